/*
 * Checks a Morse course built on the Koch method: how an order of characters becomes lessons, how
 * practice texts are drawn from a lesson, and how a score leads to the next one. A course comes
 * from the default constructor, with the common order, or from FromOrder, which gives an empty
 * result and an error message when it refuses. The tests share no state and mostly walk tables
 * whose failing row is named in the output.
 */
#include "model/KochCourse.h"
#include "model/CodeTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>

namespace {

TEST(KochCourse, CommonOrderFillsTheFortyLessonsWithCharactersTheTutorSends) {
    const std::string order(CKochCourse::kDefaultOrder);
    // Lesson 1 opens with two characters and each later lesson adds one, so forty lessons need 2 +
    // 39 = 41.
    EXPECT_EQ(order.size(), 41u);
    EXPECT_EQ(std::set<char>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(CKochCourse::CheckOrder(order), "");
    EXPECT_EQ(CKochCourse().Order(), order);
}

TEST(KochCourse, LessonsAddOneCharacterEachAndReviewPastTheOrder) {
    // Lesson n holds the first n + 1 characters, so lesson 16 of the common order has 17 and ends
    // in '='. The four of "eish" are used up at lesson 3; from lesson 4 on the whole set is
    // reviewed and 0 stands for "no newest character". Lessons 0 and 41 are out of range and give
    // an empty string.
    const struct {
        const char* order; // null: the common order
        int lesson;
        const char* characters;
        char newest;
    } kCases[] = {
        {nullptr, 1, "KM", 'M'},
        {nullptr, 2, "KMU", 'U'},
        {nullptr, 16, "KMURESNAPTLWI.JZ=", '='},
        {nullptr, 39, "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60", '0'},
        {nullptr, 40, "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X", 'X'},
        {nullptr, 0, "", 0},
        {nullptr, 41, "", 0},
        {"eish", 1, "EI", 'I'},
        {"eish", 3, "EISH", 'H'},
        {"eish", 4, "EISH", 0},
        {"eish", 40, "EISH", 0},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/=", 40,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/=", '='},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.order ? c.order : "common") + " lesson " +
                     std::to_string(c.lesson));
        std::string error;
        const auto course = c.order ? CKochCourse::FromOrder(c.order, error) : CKochCourse();
        // Has to be fatal, since the checks below dereference course, which is empty after a
        // refusal.
        ASSERT_TRUE(course) << error;
        EXPECT_EQ(course->Characters(c.lesson), c.characters);
        EXPECT_EQ(course->NewCharacter(c.lesson), c.newest);
    }
}

TEST(KochCourse, RefusesOrdersThatMakeNoCourse) {
    // Letter case is folded before duplicates are looked for, so "Kk" is 'K' twice. A clash names
    // the two characters in the order they were given. The last order has 42 characters, one over
    // the limit.
    const struct {
        const char* order;
        const char* reason; // part of the message
    } kCases[] = {
        {"", "the order is empty"},
        {"K^", "'K' and '^' share the code -.-, which no ear can tell apart"},
        {"^mk", "'^' and 'K' share the code -.-"},
        {"K", "at least 2"},
        {"KMK", "'K' comes twice"},
        {"Kk", "'K' comes twice"},
        {"KM<", "'<' is not a character Quillon sends"},
        {"K M", "a blank is not a character"},
        {"K\xD0\xB6", "byte 0xD0 is not a character"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,?/=+", "at most 41"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.order);
        std::string error;
        EXPECT_FALSE(CKochCourse::FromOrder(c.order, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The characters' shares over many seeds: the newest at its weight, the others even,
// nothing from outside the lesson.
TEST(KochCourse, TextsDrawTheNewestCharacterAtItsWeight) {
    std::string error;
    const CKochCourse common;
    const CKochCourse own = *CKochCourse::FromOrder("EISH5", error);
    // The newest character weighs 2 and each other one 1, with the share capped at a half: lesson
    // 1 would otherwise give 2 / 3. Lesson 4 of the five-character order gives 2 / (2 + 4).
    const struct {
        const CKochCourse& course;
        int lesson;
        double newestShare;
    } kCases[] = {
        {common, 1, 0.5},       // two characters: the cap makes it even
        {common, 2, 0.5},       // 2 / (2 + 1 + 1)
        {common, 10, 2.0 / 12}, // twice each of ten others
        {common, 40, 2.0 / 42}, {own, 4, 2.0 / 6}, {own, 5, 0}, // the review: all even
    };
    // Each case draws 100 * 200 * 5 = 100,000 characters. The sampling error of a share of 0.5 is
    // then about 0.0016, well inside the 0.01 allowed below.
    constexpr int kSeeds = 100, kGroups = 200, kSize = 5;
    for (const auto& c : kCases) {
        const CKochCourse& course = c.course;
        SCOPED_TRACE(course.Order() + " lesson " + std::to_string(c.lesson));
        EXPECT_NEAR(course.NewCharacterShare(c.lesson), c.newestShare, 1e-12);
        const std::string characters = course.Characters(c.lesson);
        std::map<char, long> counts;
        long drawn = 0;
        for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
            const std::string text = course.MakeText(c.lesson, kGroups, kSize, seed);
            ASSERT_EQ(text.size(), static_cast<std::size_t>(kGroups * (kSize + 1)));
            for (std::size_t i = 0; i < text.size(); ++i) {
                // A blank follows each group, the last one included, so with groups of five the
                // blanks sit at indexes 5, 11, 17 and so on.
                if (i % (kSize + 1) == kSize) {
                    ASSERT_EQ(text[i], ' ') << "at " << i;
                    continue;
                }
                ASSERT_NE(characters.find(text[i]), std::string::npos) << text[i];
                ++counts[text[i]];
                ++drawn;
            }
        }
        // In the review newest is 0 and matches no character, so all are held to an equal share.
        // Otherwise the rest split what the newest leaves: 1 / 12 each in lesson 10.
        const char newest = course.NewCharacter(c.lesson);
        const double newestShare = newest ? c.newestShare : 1.0 / characters.size();
        const double otherShare =
            newest ? (1 - newestShare) / (characters.size() - 1) : newestShare;
        for (const char ch : characters) {
            SCOPED_TRACE(std::string(1, ch));
            const double share = static_cast<double>(counts[ch]) / drawn;
            EXPECT_NEAR(share, ch == newest ? newestShare : otherShare, 0.01);
        }
    }
}

TEST(KochCourse, TheSameSeedGivesTheSameText) {
    const CKochCourse course;
    EXPECT_EQ(course.MakeText(5, 50, 5, 7), course.MakeText(5, 50, 5, 7));
    EXPECT_NE(course.MakeText(5, 50, 5, 7), course.MakeText(5, 50, 5, 8));
    // The draws stand on the Mersenne twister's own output alone, so this text is the
    // same with every compiler and standard library.
    EXPECT_EQ(course.MakeText(3, 4, 5, 1), "KRRRR RMMRU RRMRR KUMUM ");
}

TEST(KochCourse, EmptyTextForNoLessonNoGroupsOrAnEmptySize) {
    const CKochCourse course;
    EXPECT_EQ(course.MakeText(0, 10, 5, 1), "");
    EXPECT_EQ(course.MakeText(41, 10, 5, 1), "");
    EXPECT_EQ(course.MakeText(1, 0, 5, 1), "");
    EXPECT_EQ(course.MakeText(1, 10, 0, 1), "");
    // Counts past the random groups' limits are cut to them.
    EXPECT_EQ(course.MakeText(1, 20000, 1000, 1).size(), 10000u * 21u);
}

TEST(KochCourse, GroupsOfARunAndTheNextLesson) {
    // Groups are minutes times words per minute, up to 10000. Each factor needs its own sign
    // check, because -5 * -10 would give a plausible 50.
    const struct {
        int minutes, wpm, groups;
    } kRuns[] = {{5, 10, 50}, {1, 20, 20},  {0, 10, 0},
                 {5, 0, 0},   {-5, -10, 0}, {1000, 1000, 10000}};
    for (const auto& c : kRuns)
        EXPECT_EQ(CKochCourse::GroupsForMinutes(c.minutes, c.wpm), c.groups)
            << c.minutes << " min at " << c.wpm;
    EXPECT_EQ(CKochCourse::DefaultGroups(), 50);

    // A run passes at the pass mark over at least kPassCharacters sent characters.
    constexpr int kLong = CKochCourse::kPassCharacters;
    // Passing takes both an accuracy of at least 0.90 and enough characters sent. NaN must keep
    // the lesson, so the mark has to be tested in a way that NaN fails. The result also stays
    // within lessons 1 to 40: 0 becomes 1 even without a pass, and 99 becomes 40.
    const struct {
        int lesson;
        double accuracy;
        int sent;
        int next;
    } kScores[] = {
        {1, 0.90, kLong, 2},    {1, 1 - 5.0 / 50, 50, 2}, // 90 % as a score computes it
        {1, 45.0 / 50, 250, 2}, {1, 0.8999, 250, 1},
        {7, 0, kLong, 7},       {39, 0.95, kLong, 40},
        {40, 1.0, kLong, 40},   {5, std::numeric_limits<double>::quiet_NaN(), kLong, 5},
        {0, 0.5, kLong, 1},     {99, 1.0, kLong, 40},
        {1, 1.0, 5, 1}, // one group copied right is too short to pass
        {1, 1.0, kLong - 1, 1}, {1, 1.0, 0, 1},
    };
    for (const auto& c : kScores)
        EXPECT_EQ(CKochCourse::NextLesson(c.lesson, c.accuracy, c.sent), c.next)
            << "lesson " << c.lesson << " at " << c.accuracy << " over " << c.sent;
}

} // namespace
