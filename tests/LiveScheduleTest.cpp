/*
 * Fixes the order and the lengths of the steps that a text becomes when it is played live: a
 * character is announced, its tones and silences follow, and a progress mark ends it. Two ways
 * through the schedule are checked. Build makes the whole list at once, while Next gives one
 * element per call and takes the current parameters and a stop flag each time, since both can
 * change during playback. Next moves the schedule on, so the order of those calls is part of what
 * is tested.
 */
#include "sound/keying/LiveSchedule.h"

#include "sound/keying/CodeTiming.h"

#include <gtest/gtest.h>

namespace {

using E = SLiveElement;

// A Farnsworth value of 0 adds no pause, and a tone of 0 or less leaves the tones out, as the
// cases below show.
SLiveParams Params(int wpm, int farnsworth = 0, int tone = 750) {
    return {CCodeTiming::GetDotSeconds(wpm), farnsworth, tone};
}

// Writes a schedule as one line that can be compared at a glance. Tone lengths are in 96000ths of
// a second and lose their fraction: a dot at 15 wpm is 0.0799999982 s, which gives T7679 and not
// T7680.
std::string Describe(const std::vector<E>& elements) {
    std::string text;
    for (const E& e : elements) {
        switch (e.kind) {
        case E::EKind::Announce:
            text += std::string("[") + e.chCharacter + "]";
            break;
        case E::EKind::Tone:
            text += "T" + std::to_string(int(e.dSeconds * 96000)) + " ";
            break;
        case E::EKind::Silence:
            text += "S" + std::to_string(e.nMilliseconds) + " ";
            break;
        case E::EKind::Progress:
            text += "P ";
            break;
        }
    }
    return text;
}

TEST(LiveSchedule, FollowsTheCodeOfEachCharacter) {
    // Each symbol is followed by one dot of silence and the character by one more. "\n" and "<"
    // have no code but still get the closing silence. Farnsworth 3 at 12 wpm adds 3 x 100 ms
    // before the P. At 5 wpm 20000000 dots of 240 ms would be 4800000000 ms, more than an int
    // holds, so the pause stops at 2147483647.
    const struct {
        const char* text;
        SLiveParams params;
        const char* schedule;
    } kCases[] = {
        {"E", Params(12), "[E]T9600 S100 S100 P "},
        {"T", Params(12), "[T]T28800 S100 S100 P "},
        {"A", Params(15), "[A]T7679 S79 T23039 S79 S79 P "},
        {" ", Params(12), "S300 S100 S100 P "},
        {"  ", Params(12), "S300 S100 S100 P S300 S100 S100 P "},
        {"\n", Params(12), "[\n]S100 P "},
        {"<", Params(12, 3), "[<]S100 S300 P "},
        {"E", Params(12, 0, 0), "[E]S100 S100 P "},
        {"E", Params(12, 0, -5), "[E]S100 S100 P "},
        {"E", Params(12, 3), "[E]T9600 S100 S100 S300 P "},
        {" ", Params(12, 3), "S300 S150 S100 S100 S300 P "},
        {"E", Params(99), "[E]T1163 S12 S12 P "},
        // Farnsworth factors far beyond the form's range: the pause is as long as an int holds.
        {"<", Params(12, 20000000), "[<]S100 S2000000029 P "},
        {"<", Params(5, 20000000), "[<]S239 S2147483647 P "},
        {"", Params(12), ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(Describe(CLiveSchedule::Build(c.text, c.params)), c.schedule);
    }
}

TEST(LiveSchedule, ElementsCarryTheirExactLengthsAndPitch) {
    const auto elements = CLiveSchedule::Build("M", Params(15, 0, 600));
    ASSERT_GE(elements.size(), 2u);
    // The first element is the announcement, so the first dash is at 1. It is compared as a full
    // double here, because Describe would hide a small difference.
    EXPECT_EQ(elements[1], E::Tone(600, static_cast<double>(3.0f * 0.0799999982f)));
    EXPECT_EQ(elements[1].dSeconds, 0.23999999463558197);
}

TEST(LiveSchedule, WordSpacingComesToSevenDots) {
    // Gaps at 12 wpm: 2 dots ending "E", then 3 + 1 + 1 for the space.
    const auto elements = CLiveSchedule::Build("E E", Params(12));
    int silence = 0;
    bool afterFirstTone = false;
    // Adds up what lies between the two tones. The progress marks and the second announcement take
    // no time and are passed over.
    for (const E& e : elements) {
        if (e.kind == E::EKind::Tone && afterFirstTone)
            break;
        if (e.kind == E::EKind::Tone)
            afterFirstTone = true;
        else if (e.kind == E::EKind::Silence && afterFirstTone)
            silence += e.nMilliseconds;
    }
    EXPECT_EQ(silence, 700);
}

TEST(LiveSchedule, TakesNewValuesAtEachElementAndStopsAfterTheCharacter) {
    CLiveSchedule schedule("EE");
    // Two letters, so that the stop has something to leave out: the second "E" is never announced.
    const SLiveParams slow = Params(12), fast = Params(24, 2, 900);
    EXPECT_EQ(schedule.Next(slow, false), E::Announce('E'));
    EXPECT_EQ(schedule.Next(slow, false), E::Tone(750, static_cast<double>(slow.fDotSeconds)));
    // A change during playback applies from the next element on.
    EXPECT_EQ(schedule.Next(fast, false), E::Silence(50));
    // A stop ends the symbols; the character end is still waited, then nothing follows.
    EXPECT_EQ(schedule.Next(fast, true), E::Silence(50));
    // The added Farnsworth pause with the fast values: 2 dots of 50 ms.
    EXPECT_EQ(schedule.Next(fast, true), E::Silence(100));
    EXPECT_EQ(schedule.Next(fast, true), E::Progress());
    EXPECT_EQ(schedule.Next(fast, true), std::nullopt);
}

TEST(LiveSchedule, StopBeforeASymbolSkipsTheRestOfTheCode) {
    CLiveSchedule schedule("S");
    const SLiveParams p = Params(12);
    EXPECT_EQ(schedule.Next(p, false), E::Announce('S'));
    EXPECT_EQ(schedule.Next(p, false).value().kind, E::EKind::Tone);
    EXPECT_EQ(schedule.Next(p, false), E::Silence(100));
    EXPECT_EQ(schedule.Next(p, true), E::Silence(100)); // the character end, no second dot
    EXPECT_EQ(schedule.Next(p, true), E::Progress());
    // The stop flag is off again, yet the two dots that were skipped do not come back.
    EXPECT_EQ(schedule.Next(p, false), std::nullopt);
}

} // namespace
