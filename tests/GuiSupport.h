#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Answers the next modal dialog or message box once it is up: press is called with it
// (for example to click a button); without one the dialog is rejected. The text of the
// box is kept for the test to read.
void AnswerNextModal(std::function<void(QWidget*)> press = {}, QString* pText = nullptr);

// The messages the forms showed, in order (the test program answers them itself).
QStringList& FormMessages();
