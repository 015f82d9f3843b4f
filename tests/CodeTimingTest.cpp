/*
 * Checks the timing arithmetic of the keying with worked values: speed to dot length, dot length
 * to milliseconds, text to units, units to seconds, and seconds to a clock text. The expected
 * numbers include the rounding of single precision, so a change to double shows up here.
 */
#include "sound/keying/CodeTiming.h"

#include <gtest/gtest.h>

namespace {

TEST(CodeTiming, DotLengthIsKeptInSinglePrecision) {
    const struct {
        int wpm;
        float dot;
        int gapMs;
    } kCases[] = {
        {12, 0.100000001f, 100},
        {15, 0.0799999982f, 79},
        {5, 0.239999995f, 239},
        {99, 0.0121212117f, 12},
        {1, 1.20000005f, 1200},
        // Speeds below 1 would divide by zero or wait for ever: they count as 1.
        {0, 1.20000005f, 1200},
        {-40, 1.20000005f, 1200},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.wpm);
        const float dot = CCodeTiming::GetDotSeconds(c.wpm);
        EXPECT_EQ(dot, c.dot);
        // The conversion cuts the fraction off: at 15 wpm the float lies just below 0.08, so
        // 79.9999982 ms becomes 79, not 80.
        EXPECT_EQ(CCodeTiming::ToMilliseconds(static_cast<double>(dot) * 1000.0), c.gapMs);
    }
    EXPECT_EQ(static_cast<double>(CCodeTiming::GetDotSeconds(15)), 0.07999999821186066);
}

TEST(CodeTiming, PlayersCodeOnlyBytesFrom32To95) {
    EXPECT_EQ(CCodeTiming::GetCharCode(' '), " ");
    EXPECT_EQ(CCodeTiming::GetCharCode('A'), ".-");
    EXPECT_EQ(CCodeTiming::GetCharCode('_'), "..--.-");
    EXPECT_EQ(CCodeTiming::GetCharCode('^'), "-.-");
    // '<' and the backslash lie within 32 to 95 but have no code, so they give an empty text like
    // the bytes outside the range.
    for (unsigned char c : {'a', '<', '\\', '\n', '\t', '{', '~', '\x80', '\xff'})
        EXPECT_EQ(CCodeTiming::GetCharCode(c), "") << int(c);
}

TEST(CodeTiming, CountsUnitsOfTheEstimate) {
    const struct {
        const char* text;
        int farnsworth;
        std::uint32_t units;
    } kCases[] = {
        {"A B", 0, 26}, // 7 + 8 + 11
        {"EEE", 0, 9},
        {" ", 0, 8},
        {" ", 3, 8 + 1 + 3}, // trunc(3 x 0.5 + 6) + 1, then F,
                             // then 1
        {" ", -2, 8},
        {"\n", 0, 1},
        {"\r\n", 4, 2 * (1 + 4)},
        {"<", 0, 1},
        {"E", 10, 2 + 10 + 1},
        {"", 5, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" F=" << c.farnsworth);
        // A dot counts 2 units and a dash 4, each with its gap, plus 1 for the character: A is 2 +
        // 4 + 1 = 7. A negative Farnsworth value counts as 0, so the blank stays at 8.
        EXPECT_EQ(CCodeTiming::CountUnits(c.text, c.farnsworth), c.units);
    }
    EXPECT_DOUBLE_EQ(CCodeTiming::GetPlayTime(CCodeTiming::GetDotSeconds(12), 9),
                     0.9000000134110451);
}

TEST(CodeTiming, FormatsTheCompletionTime) {
    const struct {
        double seconds;
        const char* text;
    } kCases[] = {
        {2.6, "00:00:02"},       {59.9, "00:00:59"},     {0, "00:00:00"},    {3600, "01:00:00"},
        {25 * 3600, "01:00:00"}, {86399.99, "23:59:59"}, {3723, "01:02:03"}, {-5, "00:00:00"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.seconds);
        // Fractions are dropped, hours start again after 24 (25 h shows as 01:00:00) and a
        // negative time shows as zero.
        EXPECT_EQ(CCodeTiming::FormatCompletionTime(c.seconds), c.text);
    }
}

TEST(CodeTiming, UpperCasesOnlyAsciiLetters) {
    EXPECT_EQ(CCodeTiming::UpperCase("cq de w1aw\xe9"), "CQ DE W1AW\xe9");
}

} // namespace
