#pragma once

#include <string>
#include <vector>

// How often one character that was sent was copied as another.
struct SConfusion {
    char32_t chSent = 0; // code points, in capitals
    char32_t chCopied = 0;
    int nCount = 0;
    bool operator==(const SConfusion&) const = default;
};

// How one character fared over a copy: how often it was sent and how often copied right.
struct SCharacterResult {
    char32_t ch = 0; // a code point, in capitals
    int nSent = 0;
    int nCorrect = 0;
    bool operator==(const SCharacterResult&) const = default;
};

// The score of a copy against the text that was sent, over the characters that are not
// blanks, case ignored. Every sent character is correct, substituted or dropped; a copied
// character that matches none is inserted.
struct SCopyScore {
    int nSent = 0;
    int nCorrect = 0;
    int nSubstituted = 0;
    int nDropped = 0;
    int nInserted = 0;
    // 1 - (substituted + dropped + inserted) / sent, never below 0; 1 for nothing sent
    // and nothing copied, 0 for nothing sent and something copied.
    double dAccuracy = 0;
    std::vector<SConfusion> confusions;       // most frequent first
    std::vector<SCharacterResult> characters; // by code point
};
