#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The items of a drill: words, calls or single characters, each made of characters the
// tutor sends, in capitals. A text gives one item for each run of non-blanks; a file gives
// one item a line, '#' beginning a comment and blank lines skipped.
class CDrillItems {
public:
    static constexpr std::size_t kMaxItemLength = 32;
    static constexpr std::size_t kMaxItems = 100000;

    // False with a message naming the first item that is not one, or saying there is none.
    static bool FromText(const std::string& text, std::vector<std::string>& items,
                         std::string& error);
    static bool FromLines(const std::string& text, std::vector<std::string>& items,
                          std::string& error);
    // Each character of a lesson's characters as an item of its own.
    static std::vector<std::string> FromCharacters(const std::string& characters);
};
