#pragma once

#include <string>
#include <string_view>

// The dot-dash notation of the code box: " .-" per coded character, " /" per space,
// nothing for other characters, and one more blank per character when double spacing.
class CCodeNotation {
public:
    static std::string TextToCode(std::string_view text, bool doubleSpace);
    // Cuts at every blank, trims each piece, "/" is a space, other pieces are decoded
    // in punctuation mode; pieces without a match vanish.
    static std::string CodeToText(std::string_view notation);
};
