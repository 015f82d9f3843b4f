#pragma once

#include "app/common/SoundServices.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <source_location>

class QWidget;

// How long a test waits for a dialog to come up, for an open dialog to be answered or
// to close after its answer, and for the form to reach a state it waits for. Far more
// than any of them takes on a busy machine, far less than the test program's limit.
inline constexpr std::chrono::seconds kGuiDeadline{20};

// Answers the next modal dialog or message box once it is up: press is called with it
// (for example to click a button); without one the dialog is rejected. The text of the
// box is kept for the test to read. Answers are used in the order they were given. One
// whose dialog does not come up within the deadline, or is still unused when the test
// ends, fails the test naming where it was given.
void AnswerNextModal(std::function<void(QWidget*)> press = {}, QString* pText = nullptr,
                     std::source_location where = std::source_location::current());

// Watches every modal dialog of the test program: one that stays open past the deadline,
// unanswered or after its answer, fails the test that showed it and is closed, so that
// no test waits for ever inside a dialog. Started by the window tests' main.
void GuardModalDialogs();

// Runs the event loop until condition holds; a failure naming what was waited for when
// the deadline passes first.
testing::AssertionResult WaitUntil(const std::function<bool()>& condition, const QString& what,
                                   std::chrono::milliseconds deadline = kGuiDeadline);

// The messages the forms showed, in order: a frame given AppendFormMessage as its message
// handler keeps them here rather than in boxes that wait for an answer.
QStringList& FormMessages();
void AppendFormMessage(const QString& text);

// The sound of the window tests: the test command's private sound server, except that the
// forms have no master volume, since the server's volume is shared by every suite that runs
// at the same time. A test replaces a backend by setting its factory.
SSoundServices TestSoundServices();
