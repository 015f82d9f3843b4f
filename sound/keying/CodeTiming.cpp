/*
 * Holds the arithmetic of Morse timing and the text helpers around it: codes of bytes, dot length,
 * whole milliseconds, and an estimate of playing time. For the estimate, CountUnits adds up a
 * text's dot units, GetPlayTime multiplies them by the dot length, and one of the two formatters
 * writes the result. The functions keep no state.
 */
#include "sound/keying/CodeTiming.h"

#include "model/CodeTable.h"

#include <cmath>
#include <cstdio>
#include <limits>

// Lower-case letters lie above 95 and so have no code here; text has to pass through UpperCase
// first.
std::string_view CCodeTiming::GetCharCode(unsigned char c) {
    if (c == ' ')
        return " ";
    if (c < 33 || c > 95)
        return {};
    return CCodeTable::CodeOf(static_cast<char>(c));
}

float CCodeTiming::GetDotSeconds(int wordsPerMinute) {
    const int w = wordsPerMinute < 1 ? 1 : wordsPerMinute;
    // At 12 words per minute this is (12 / 12) / 10 = 0.1 s.
    return static_cast<float>((12.0 / static_cast<double>(static_cast<float>(w))) / 10.0);
}

int CCodeTiming::ToMilliseconds(double milliseconds) {
    const double whole = std::trunc(milliseconds);
    // A huge Farnsworth factor asks for more than an int holds: the longest wait there is.
    if (!(whole < 2147483647.0))
        return std::numeric_limits<int>::max();
    if (whole < -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Each symbol counts its own length plus one unit, and each byte one more plus the Farnsworth
// factor. The code .- gives (1 + 1) + (3 + 1) + 1 = 7 units, or 9 with a factor of 2. A space
// gives 6 + 1 + 1 = 8, or 7 + 1 + 2 + 1 = 11 with that factor. A byte without a code still counts
// the last part.
std::uint32_t CCodeTiming::CountUnits(std::string_view text, int farnsworth) {
    std::uint32_t units = 0;
    for (char ch : text) {
        for (char symbol : GetCharCode(static_cast<unsigned char>(ch))) {
            if (symbol == '.')
                units += 1;
            else if (symbol == '-')
                units += 3;
            else if (symbol == ' ')
                units += farnsworth <= 0 ? 6
                                         : static_cast<std::uint32_t>(
                                               static_cast<std::int64_t>(farnsworth * 0.5 + 6.0));
            units += 1;
        }
        if (farnsworth > 0)
            units += static_cast<std::uint32_t>(farnsworth);
        units += 1;
    }
    return units;
}

double CCodeTiming::GetPlayTime(float dotSeconds, std::uint32_t units) {
    return static_cast<double>(dotSeconds) * units;
}

namespace {
// NaN and negative durations show as nothing; the bound keeps the count a whole number.
long long WholeSeconds(double seconds) {
    return static_cast<long long>(std::trunc(seconds > 0 ? std::fmin(seconds, 1e15) : 0.0));
}
} // namespace

std::string CCodeTiming::FormatCompletionTime(double seconds) {
    // Far beyond a day only the hours wrap.
    const long long whole = WholeSeconds(seconds);
    char text[16];
    // 90061 seconds are 25 hours, 1 minute and 1 second, shown as 01:01:01.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

std::string CCodeTiming::FormatTotalTime(double seconds) {
    const long long whole = WholeSeconds(seconds);
    char text[32];
    // The hours are not wrapped: 90061 seconds give 25:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string CCodeTiming::UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper) {
        // Compared by byte value, so the locale has no effect and bytes outside a to z pass
        // unchanged.
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return upper;
}
