#include "settings/QuillonDoc.h"

#include "model/CodeNotation.h"
#include "model/CodeTable.h"

std::string CQuillonDoc::TextToCode(std::string text) const {
    std::string code = CCodeNotation::TextToCode(text, false);
    if (m_settings.GetDblSpace() != 0)
        code += ' ';
    return code;
}

std::string CQuillonDoc::CodeToText(std::string code, bool proSigns) const {
    return CCodeTable::CodeToText(code, proSigns);
}

std::string CQuillonDoc::TranslateText(std::string_view text) const {
    // The same as TextToCode character by character, with the setting read once: the
    // store is not touched a million times for a long text.
    return CCodeNotation::TextToCode(text, m_settings.GetDblSpace() != 0);
}
