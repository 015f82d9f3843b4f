/*
 * Checks the text form of a key event log in both directions: text read into events for a straight
 * key and for paddles, and events written back to text. A parse result carries an error and the
 * events together; good text leaves the error empty, and refused text gives a message with its
 * line and no events.
 */
#include "sending/KeyEventLog.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using K = EKeyLine;

TEST(KeyEventLog, ReadsKeysAndPaddles) {
    // Blank and comment lines, leading blanks, a tab, a comment after an event, a CRLF ending and
    // an exponent are all accepted; 1e3 is 1000, so 1000.25 still comes after it.
    const CKeyEventLog::SResult keys =
        CKeyEventLog::ParseKeys("# a comment\n\n  0 down\n12.5\tup  # after the event\r\n"
                                "1e3 down\n1000.25 up\n");
    EXPECT_EQ(keys.error, "");
    EXPECT_EQ(keys.events, (std::vector<SKeyEvent>{{0, K::Straight, true},
                                                   {12.5, K::Straight, false},
                                                   {1000, K::Straight, true},
                                                   {1000.25, K::Straight, false}}));
    // Two events may share a time, as both paddles do at 0; a line that names no paddle is the
    // straight key's.
    const CKeyEventLog::SResult paddles =
        CKeyEventLog::ParsePaddles("0 dit down\n0 dah down\n40 down\n50.5 dit up\n60 up\n");
    EXPECT_EQ(paddles.error, "");
    EXPECT_EQ(paddles.events, (std::vector<SKeyEvent>{{0, K::Dit, true},
                                                      {0, K::Dah, true},
                                                      {40, K::Straight, true},
                                                      {50.5, K::Dit, false},
                                                      {60, K::Straight, false}}));
}

TEST(KeyEventLog, ErrorsNameTheLine) {
    const struct {
        const char* pszText;
        bool bPaddles;
        const char* pszError;
    } kCases[] = {
        {"0 down\n\nx up\n", false, "line 3: 'x' is not a time in milliseconds"},
        {"0 down\n10 dit up\n", false, "line 2: expected 'MS down' or 'MS up'"},
        {"0 pressed\n", false, "line 1: 'pressed' is not down or up"},
        {"0\n", false, "line 1: expected 'MS down' or 'MS up'"},
        {"5 down\n4 up\n", false, "line 2: the time goes back, below the line before"},
        {"-1 down\n", false, "line 1: '-1' is not a time in milliseconds"},
        {"inf down\n", false, "line 1: 'inf' is not a time in milliseconds"},
        {"nan down\n", false, "line 1: 'nan' is not a time in milliseconds"},
        {"0x10 down\n", false, "line 1: '0x10' is not a time in milliseconds"},
        {"0 key down\n", true, "line 1: 'key' is not dit or dah"},
        {"0 dit down now\n", true, "line 1: expected 'MS down', 'MS up' or 'MS dit|dah down|up'"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszText);
        const CKeyEventLog::SResult result =
            c.bPaddles ? CKeyEventLog::ParsePaddles(c.pszText) : CKeyEventLog::ParseKeys(c.pszText);
        EXPECT_EQ(result.error, c.pszError);
        // One bad line drops the good ones before it too: '5 down' is not kept when '4 up' fails.
        EXPECT_TRUE(result.events.empty());
    }
}

// What is written reads back as it was, fractions kept to the last digit.
TEST(KeyEventLog, WritesWhatItReads) {
    // 1e7 + 0.1 takes nine significant digits; a stream's default six would write 1e+07 and lose
    // the fraction.
    const std::vector<SKeyEvent> events{{0, K::Straight, true},
                                        {60.125, K::Straight, false},
                                        {1e7 + 0.1, K::Dit, true},
                                        {1e7 + 0.3, K::Dah, false}};
    const std::string text = CKeyEventLog::Format(events);
    EXPECT_EQ(text, "0 down\n60.125 up\n10000000.1 dit down\n10000000.3 dah up\n");
    EXPECT_EQ(CKeyEventLog::ParsePaddles(text).events, events);
    std::istringstream in(text);
    EXPECT_EQ(CKeyEventLog::ParsePaddles(in).events, events);
}

} // namespace
