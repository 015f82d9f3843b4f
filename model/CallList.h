#pragma once

#include <string>
#include <vector>

// A list of call signs a learner chooses: one call a line, '#' begins a comment, blank
// lines are skipped, letters are taken in either case. A call holds letters, digits and
// '/', 3 to 15 characters.
class CCallList {
public:
    static constexpr std::size_t kMinLength = 3;
    static constexpr std::size_t kMaxLength = 15;

    // The calls in their order, each once; false with a message naming the first line that
    // is not a call, or saying that there is none.
    static bool Parse(const std::string& text, std::vector<std::string>& calls, std::string& error);
};
