// The core of the recognition drills and the call-sign test: which item comes next, how
// the speed follows the learner, what a call is worth, the calls drawn and the lists read.
#include "model/CallList.h"
#include "model/CallSignPoints.h"
#include "model/DrillSpeed.h"
#include "model/RecognitionScheduler.h"
#include "model/WorldCallSigns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using CScheduler = CRecognitionScheduler;

// The limit between quick and slow answers, in milliseconds: the tests use 300 for quick and 1500
// or 2000 for slow.
constexpr double kFastMs = 800;

TEST(RecognitionScheduler, AMissComesBackAfterOneOtherItem) {
    // The second argument is how many items are known from the start, taken from the front of the
    // list; here it is all four.
    CScheduler scheduler({"K", "M", "R", "S"}, 4, kFastMs, 1);
    for (const char* item : {"K", "M", "R", "S"})
        scheduler.Answer(item, true, 300); // all quick: each away for 2 items
    scheduler.Answer("M", false, 0);
    // M is due again after one other item, and before the quick ones' turn ends.
    const std::string first = scheduler.Next();
    // The item drawn has to be answered before the next draw, as that makes it the one other item
    // that passes before M returns.
    scheduler.Answer(first, true, 300);
    EXPECT_EQ(scheduler.Next(), "M");
}

// K is answered right and quickly in both cases, while M is either missed or right after 2000 ms,
// well over the limit of 800. M must then turn up within two draws.
TEST(RecognitionScheduler, SlowAndWrongItemsComeBeforeMasteredOnes) {
    struct SCase {
        const char* name;
        std::map<std::string, std::vector<std::pair<bool, double>>> answers;
        std::set<std::string> expectedAmongFirstTwo;
    };
    const SCase cases[] = {
        {"a miss first", {{"K", {{true, 300}, {true, 300}}}, {"M", {{false, 0}}}}, {"M"}},
        {"slow before quick",
         {{"K", {{true, 300}, {true, 300}, {true, 300}}}, {"M", {{true, 2000}}}},
         {"M"}},
    };
    for (const SCase& c : cases) {
        CScheduler scheduler({"K", "M"}, 2, kFastMs, 7);
        // The map is walked in key order, so K's answers are given before M's whatever the order
        // in the table.
        for (const auto& [item, answers] : c.answers)
            for (const auto& [right, ms] : answers)
                scheduler.Answer(item, right, ms);
        // Both draws are made without an answer between them.
        std::set<std::string> firstTwo{scheduler.Next()};
        firstTwo.insert(scheduler.Next());
        for (const std::string& expected : c.expectedAmongFirstTwo)
            EXPECT_TRUE(firstTwo.count(expected)) << c.name;
    }
}

// R waits outside the two known items until both conditions hold. Twenty right answers at 1500 ms
// must not let it in, as being right is not enough.
TEST(RecognitionScheduler, ANewCharacterJoinsOnlyWhenTheKnownOnesAreFastAndRight) {
    CScheduler scheduler({"K", "M", "R"}, 2, kFastMs, 3);
    // Right but slow: no new character however long it goes on.
    for (int i = 0; i < 20; ++i) {
        const std::string item = scheduler.Next();
        scheduler.Answer(item, true, 1500);
    }
    EXPECT_EQ(scheduler.Known().size(), 2u);
    // Quick and right: R joins, and is played next.
    while (scheduler.Known().size() == 2) {
        const std::string item = scheduler.Next();
        scheduler.Answer(item, true, 300);
    }
    // A new item is added at the end of the known ones.
    EXPECT_EQ(scheduler.Known().back().item, "R");
    EXPECT_EQ(scheduler.Next(), "R");
}

// Restoring widens the known set: it starts with K alone, and M joins because it has figures from
// before. Q is not in the item list and is ignored.
TEST(RecognitionScheduler, KeptFiguresCarryOverAndMedianIsOfRightAnswers) {
    // Ten answers with 8 right give an accuracy of 0.8. The times sort to 400, 500, 900, so the
    // median is 500, where the mean would be 600.
    CScheduler::SItemStats kept{"M", 10, 8, {400, 900, 500}, 3, 55};
    CScheduler scheduler({"K", "M", "R"}, 1, kFastMs, 1);
    scheduler.Restore({kept, {"Q", 1, 1, {300}, 1, 0}});
    ASSERT_EQ(scheduler.Known().size(), 2u); // K, then M from the earlier drill; Q dropped
    EXPECT_EQ(scheduler.Known()[1].item, "M");
    EXPECT_EQ(scheduler.Known()[1].nBox, 3);
    EXPECT_DOUBLE_EQ(scheduler.Known()[1].MedianMs(), 500);
    EXPECT_DOUBLE_EQ(scheduler.Known()[1].Accuracy(), 0.8);
}

TEST(DrillSpeed, FasterAfterARunOfQuickRightAnswersSlowerAfterAMiss) {
    struct SStep {
        bool right;
        bool quick;
        int wpm;
    };
    // Three quick right answers raise 20 to 22. The slow right answer neither lowers the speed nor
    // counts towards the next rise: if it counted, 24 would come one step earlier. A single miss
    // takes 2 off at once.
    const SStep steps[] = {{true, true, 20},  {true, true, 20},  {true, true, 22},
                           {true, false, 22}, {true, true, 22},  {true, true, 22},
                           {true, true, 24},  {false, false, 22}};
    CDrillSpeed speed(20, {});
    for (const SStep& step : steps) {
        speed.Answer(step.right, step.quick);
        EXPECT_EQ(speed.Wpm(), step.wpm);
    }
    // With the default limits the speed stays within 15 to 60: six quick answers at 60 change
    // nothing, and a start at 10 is lifted to 15 before any answer.
    CDrillSpeed bounded(60, {});
    for (int i = 0; i < 6; ++i)
        bounded.Answer(true, true);
    EXPECT_EQ(bounded.Wpm(), 60);
    CDrillSpeed low(10, {});
    EXPECT_EQ(low.Wpm(), 15);
    low.Answer(false, false);
    EXPECT_EQ(low.Wpm(), 15);
}

// A right call earns its length times the speed: 6 * 25 = 150 and 4 * 30 = 120. One wrong or
// missing character leaves two thirds, 100, and hearing the call again leaves half, 75. Case is
// ignored, and a call too far off or left empty earns 0, never less.
TEST(CallSignPoints, GrowWithSpeedAndLengthFallWithErrors) {
    struct SCase {
        const char* sent;
        const char* typed;
        int wpm;
        bool again;
        int points;
    };
    const SCase cases[] = {
        {"DL1ABC", "DL1ABC", 25, false, 150}, {"DL1ABC", "dl1abc", 25, false, 150},
        {"DL1ABC", "DL1ABD", 25, false, 100}, {"DL1ABC", "DL1AB", 25, false, 100},
        {"DL1ABC", "DL1ABC", 25, true, 75},   {"DL1ABC", "G4XYZ", 25, false, 0},
        {"K1AB", "K1AB", 30, false, 120},     {"DL1ABC", "", 25, false, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CCallSignPoints::Points(c.sent, c.typed, c.wpm, c.again), c.points)
            << c.sent << " typed as " << c.typed;
}

// Two generators with the same seed must agree call by call. All calls are then run through
// CCallList::Parse, so whatever the generator makes must also be accepted in a user's list.
TEST(WorldCallSigns, CallsOfManyCountriesEachACallAndTheSameForASeed) {
    CWorldCallSigns calls(2026), again(2026);
    std::set<std::string> prefixes;
    std::string list;
    for (int i = 0; i < 2000; ++i) {
        const std::string call = calls.Next();
        EXPECT_EQ(call, again.Next());
        EXPECT_LE(call.size(), CWorldCallSigns::kMaxLength) << call;
        // The first two characters stand for the country here, a rough measure that is enough to
        // show variety.
        prefixes.insert(call.substr(0, 2));
        list += call + "\n";
    }
    std::vector<std::string> parsed;
    std::string error;
    // Parse drops repeated calls, so parsed may hold fewer than 2000 entries.
    EXPECT_TRUE(CCallList::Parse(list, parsed, error)) << error;
    EXPECT_GT(prefixes.size(), 60u);
    EXPECT_TRUE(prefixes.count("DL") && prefixes.count("JA") && prefixes.count("VK"));
}

// "w1aw" and "W1AW" are one call once in capitals, and the first place in the list is kept. Empty
// and comment lines still count in the line number of an error.
TEST(CallList, OneCallALineWithComments) {
    struct SCase {
        const char* text;
        std::vector<std::string> calls;
        const char* error;
    };
    // An empty error text marks a list that must be accepted; only then are the calls compared.
    const SCase cases[] = {
        {"# my list\nw1aw\n\n  DL1ABC  # a friend\nW1AW\n", {"W1AW", "DL1ABC"}, ""},
        {"G4XYZ/P\r\nVK2AB\r\n", {"G4XYZ/P", "VK2AB"}, ""},
        {"W1AW\nHELLO\n", {}, "line 2 is not a call sign: 'HELLO'"},
        {"# nothing\n\n", {}, "the list holds no call signs"},
    };
    for (const SCase& c : cases) {
        std::vector<std::string> calls;
        std::string error;
        EXPECT_EQ(CCallList::Parse(c.text, calls, error), *c.error == 0) << c.text;
        if (*c.error == 0)
            EXPECT_EQ(calls, c.calls);
        else
            EXPECT_EQ(error, c.error);
    }
}

} // namespace
