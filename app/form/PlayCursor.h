#pragma once

#include <string>

// Which characters the three displays show while a text plays: the previous, current
// and next character, advanced by each announcement of the player.
class CPlayCursor {
public:
    // A new playback of the text; nothing announced yet.
    void Start(const std::string& text);
    // The next announcement; afterwards the three strings hold what the displays show
    // (an empty one leaves its display as it was).
    void OnNextChar();

    std::string m_strPlayText; // the text being played, cleaned
    int m_nPlayCursor = 0;     // index of the character after the current one
    std::string m_strPrevChar;
    std::string m_strCurChar;
    std::string m_strNextChar; // empty until the first announcement of a play

    // A line break's place in the cleaned text: it keeps the cursor in step with the
    // player, which announces every carriage return and line feed, and shows as blank.
    static constexpr char kLineBreak = '\x01';

private:
    std::string m_strText; // as the form held it at the start
};
