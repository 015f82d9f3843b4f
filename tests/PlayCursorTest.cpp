#include "app/form/PlayCursor.h"

#include <gtest/gtest.h>

namespace {

// What the three displays show after each announcement: previous / current / next, with
// "-" where a display keeps what it showed before.
std::vector<std::string> Displays(const std::string& text, int announcements) {
    CPlayCursor cursor;
    cursor.Start(text);
    std::vector<std::string> shown;
    const auto show = [](const std::string& ch) { return ch.empty() ? std::string("-") : ch; };
    for (int i = 0; i < announcements; ++i) {
        cursor.OnNextChar();
        shown.push_back(show(cursor.m_strPrevChar) + "/" + show(cursor.m_strCurChar) + "/" +
                        show(cursor.m_strNextChar));
    }
    return shown;
}

TEST(PlayCursor, FollowsTheAnnouncements) {
    const struct {
        const char* name;
        const char* text;
        int announcements;
        std::vector<std::string> shown;
    } kCases[] = {
        {"worked example", "HI YOU", 5, {"-/H/I", "H/I/Y", "I/Y/O", "Y/O/U", "O/U/U"}},
        // A leading blank shows as the current character: the displays run one behind.
        {"leading blank", " AB", 2, {"-/ /A", " /A/A"}},
        {"one character", "E", 1, {"-/E/-"}},
        // A slash reached by advancing is skipped: from there the displays run one ahead.
        {"slash", "AB/CD", 4, {"-/A/B", "A/B/C", "B/C/D", "C/D/D"}},
        {"spaced slash", "A  /  B", 2, {"-/A/ ", "A/ / "}},
        // Each line break is announced; it shows as a blank and keeps the cursor in step.
        {"two lines", "AB\r\nCD", 6, {"-/A/B", "A/B/ ", "B/ / ", " / /C", " /C/D", "C/D/D"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Displays(c.text, c.announcements), c.shown);
    }
}

TEST(PlayCursor, ANewPlayStartsOver) {
    CPlayCursor cursor;
    cursor.Start("AB");
    cursor.OnNextChar();
    cursor.OnNextChar();
    cursor.Start("XY");
    cursor.OnNextChar();
    EXPECT_EQ(cursor.m_strCurChar, "X");
    EXPECT_EQ(cursor.m_strNextChar, "Y");
    EXPECT_EQ(cursor.m_strPrevChar, "");
}

} // namespace
