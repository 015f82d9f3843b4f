/*
 * Writes text as dots and dashes and reads such notation back, both by way of CCodeTable, cutting
 * only at blanks when it reads.
 */
#include "model/CodeNotation.h"

#include "model/CodeTable.h"

namespace {

bool IsTrimmedSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

std::string_view Trim(std::string_view piece) {
    while (!piece.empty() && IsTrimmedSpace(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsTrimmedSpace(piece.back()))
        piece.remove_suffix(1);
    return piece;
}

} // namespace

std::string CCodeNotation::TextToCode(std::string_view text, bool doubleSpace) {
    std::string notation;
    // Room for a blank and five signs per character, as a digit takes; longer codes only make the
    // string grow.
    notation.reserve(text.size() * 6);
    for (char ch : text) {
        if (ch == ' ') {
            notation += " /";
        } else if (std::string_view code = CCodeTable::CodeOf(ch); !code.empty()) {
            notation += ' ';
            notation += code;
        }
        if (doubleSpace)
            notation += ' ';
    }
    return notation;
}

std::string CCodeNotation::CodeToText(std::string_view notation) {
    std::string text;
    std::size_t position = 0;
    for (;;) {
        const std::size_t blank = notation.find(' ', position);
        // At the last piece blank is npos, and npos - position still covers all that is left. The
        // position is at most the length, so substr does not throw, and a trailing or doubled
        // blank gives an empty piece.
        const std::string_view piece = Trim(notation.substr(position, blank - position));
        if (piece == "/")
            text += ' ';
        else if (!piece.empty())
            text += CCodeTable::CodeToText(piece, false);
        if (blank == std::string_view::npos)
            break;
        position = blank + 1;
    }
    return text;
}
