#pragma once

#include <span>
#include <string>
#include <string_view>

// The 58 characters Quillon sends, their codes, practice groups and form buttons,
// and the reverse lookup from a code to its character or pro-sign letters.

enum class ECodeGroup { Letters, Numbers, ProSigns };

struct SCodeRow {
    char chCharacter;
    const char* pszCode;
    ECodeGroup group;
    int nButtonId;
    const char* pszName; // punctuation only; empty otherwise
};

class CCodeTable {
public:
    // All 58 rows: letters A to Z, digits 0 to 9, then the punctuation characters in
    // button order (the order of every loop over that group).
    static std::span<const SCodeRow> Rows();
    static std::span<const SCodeRow> Letters();
    static std::span<const SCodeRow> Digits();
    static std::span<const SCodeRow> Punctuation();

    // The row of a character, lower-case letters sharing their capital's row; null without one.
    static const SCodeRow* FindRow(char ch);
    // The bare code of a character, or empty when it has none.
    static std::string_view CodeOf(char ch);

    // Reverse lookup, the first equal code wins: digits, letters, then the punctuation
    // characters (proSigns false) or the pro-sign letters (proSigns true).
    static std::string CodeToText(std::string_view code, bool proSigns);
};
