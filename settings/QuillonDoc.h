#pragma once

#include "settings/QuillonSettings.h"

#include <string>
#include <string_view>

// The exercise document: the code table's reverse lookup, the notation of a text and the
// settings accessors. The file commands and the form it serves join it in the tutor window.
class CQuillonDoc {
public:
    explicit CQuillonDoc(ISettingsStore& store) : m_settings(store) {}

    CQuillonSettings& Settings() { return m_settings; }
    const CQuillonSettings& Settings() const { return m_settings; }

    // The notation of a text; reads "DblSpace" at every call. Callers pass one character
    // at a time, so the double-spacing blank follows every character.
    std::string TextToCode(std::string text) const;
    std::string CodeToText(std::string code, bool proSigns) const;
    // The whole text written as TextToCode writes each of its characters, as the
    // translate command does.
    std::string TranslateText(std::string_view text) const;

private:
    CQuillonSettings m_settings;
};
