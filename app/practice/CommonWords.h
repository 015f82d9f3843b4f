#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Common English words and the words of amateur-radio contacts, to copy whole words.
class CCommonWords {
public:
    static std::span<const std::string_view> Words();
    // count words drawn with replacement, each followed by one blank; the same seed gives
    // the same text. Empty for no count; the count is limited as the random groups are.
    static std::string MakeText(int count, std::uint32_t seed);
};
