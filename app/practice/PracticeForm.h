#pragma once

#include <QString>
#include <functional>
#include <string>

class QObject;

// What the practice windows take from the form: its text, the group size and Farnsworth
// value, the characters selected on it and its voice. The windows are handed this, not the
// form, so that they know nothing of its controls and parts.
class IPracticeForm {
public:
    virtual ~IPracticeForm() = default;

    // The text box's text in the exercise's 8-bit code page, as a run plays it.
    virtual std::string PracticeText() = 0;
    // The text box's text as shown.
    virtual QString ShownText() const = 0;
    virtual int WordSize() const = 0;
    virtual int Farnsworth() const = 0;
    // The characters whose buttons are on, in the code table's order.
    virtual std::string SelectedCharacters() const = 0;
    // Says a character in the form's voice, when the form speaks.
    virtual void SpeakCharacter(const std::string& character) = 0;
    // Calls changed after each change of the text, or of the selection, for as long as
    // context lives.
    virtual void WatchText(QObject* pContext, std::function<void()> changed) = 0;
    virtual void WatchSelection(QObject* pContext, std::function<void()> changed) = 0;
};
