#pragma once

#include <string>
#include <vector>

// What happened to one position of a copy.
enum class EAlignOp {
    Match,        // the sent character, copied right
    Substitution, // the sent character, copied as another
    Drop,         // a sent character that was not copied
    Insertion,    // a copied character that was not sent
};

// One position of the alignment; a side that has no character holds 0.
struct SAlignedPair {
    char32_t chSent = 0;
    char32_t chCopied = 0;
    EAlignOp eOp = EAlignOp::Match;
    bool operator==(const SAlignedPair&) const = default;
};

// A copy set against the text that was sent, over the characters that are not blanks, both
// in capitals, as code points. The three display lines have one column per position, with a blank
// wherever the sent text had blanks between its groups (a run of blanks is one column), and one
// more after an extra group copied at such a boundary so that it stands apart. A side with no
// character shows kGap; the marks line has kErrorMark under every error and a blank
// elsewhere.
struct SAlignedCopy {
    static constexpr char32_t kGap = U'~';
    static constexpr char kErrorMark = '^';

    std::vector<SAlignedPair> pairs;
    std::u32string strSent;
    std::u32string strCopied;
    std::string strMarks; // one mark a column
};
