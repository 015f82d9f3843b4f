/*
 * Steps a playing text through three displayed characters, one announcement at a time. Start must
 * come first: it empties the next character, and that emptiness tells OnNextChar to set up the
 * displays and clean the text. Later calls shift next to current and current to previous.
 */
#include "app/form/PlayCursor.h"

namespace {

std::string At(const std::string& text, std::size_t index) {
    return index < text.size() ? std::string(1, text[index]) : std::string();
}

void RemoveAll(std::string& text, const std::string& piece) {
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
}

std::string Cleaned(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The word separator goes first, because it no longer matches once the spaces are gone.
    RemoveAll(text, "  /  ");
    RemoveAll(text, " ");
    for (char& ch : text) {
        if (ch == '\r' || ch == '\n')
            ch = CPlayCursor::kLineBreak;
    }
    return text;
}

// A line break becomes a space, since an empty string would leave its display unchanged.
std::string Shown(const std::string& ch) {
    return ch == std::string(1, CPlayCursor::kLineBreak) ? std::string(" ") : ch;
}

} // namespace

void CPlayCursor::Start(const std::string& text) {
    m_strText = text;
    m_strNextChar.clear();
    m_nPlayCursor = 0;
    m_strPlayText = text;
}

void CPlayCursor::OnNextChar() {
    if (m_strNextChar.empty()) {
        m_nPlayCursor = 1;
        m_strNextChar = Shown(At(m_strText, 1));
        m_strCurChar = Shown(At(m_strText, 0));
        m_strPrevChar.clear();
        m_strPlayText = Cleaned(m_strText);
        return;
    }
    const int length = static_cast<int>(m_strPlayText.size());
    ++m_nPlayCursor;
    while (m_nPlayCursor < length && (m_strPlayText[std::size_t(m_nPlayCursor)] == ' ' ||
                                      m_strPlayText[std::size_t(m_nPlayCursor)] == '/'))
        ++m_nPlayCursor;
    if (m_nPlayCursor > length)
        m_nPlayCursor = length;
    m_strPrevChar = m_strCurChar;
    m_strCurChar = m_strNextChar;
    // For "AB C", cleaned to "ABC", the third call finds the cursor at 3, so C becomes current and
    // next keeps C.
    if (m_nPlayCursor < length)
        m_strNextChar = Shown(At(m_strPlayText, std::size_t(m_nPlayCursor)));
}
