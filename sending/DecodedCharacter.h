#pragma once

#include <string>

// One character the key-timing decoder closed: what it read, the pattern of dits and
// dahs as keyed, and where it stood in the key log.
struct SDecodedCharacter {
    char chText = '*';   // '*' for a pattern that is no character
    std::string code;    // ".-" style
    double dStartMs = 0; // first key-down
    double dEndMs = 0;   // last key-up
    int nFirstMark = 0;  // index of its first mark among the log's marks
    int nMarks = 0;
    bool bWordBefore = false; // a word gap came before it
};
