#include "sending/FistAnalysis.h"

#include "model/CodeTable.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A hand of exact lengths in milliseconds; Gap may lengthen or shorten one gap before a
// character (its index in the text).
struct SExactHand {
    double dDit = 66, dDah = 181.5, dGap = 54, dLetter = 144, dWord = 390;
    std::function<double(std::size_t index, double gap)> gapBefore = [](std::size_t, double gap) {
        return gap;
    };
    std::function<double(std::size_t index, char element, double mark)> markOf =
        [](std::size_t, char, double mark) { return mark; };

    std::vector<SKeyEvent> Key(const std::string& text) const {
        std::vector<SKeyEvent> events;
        double at = 0;
        bool word = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ') {
                word = true;
                continue;
            }
            if (!events.empty())
                at += gapBefore(i, word ? dWord : dLetter);
            word = false;
            const std::string_view code = CCodeTable::CodeOf(text[i]);
            for (std::size_t e = 0; e < code.size(); ++e) {
                if (e > 0)
                    at += dGap;
                events.push_back({at, EKeyLine::Straight, true});
                at += markOf(i, code[e], code[e] == '-' ? dDah : dDit);
                events.push_back({at, EKeyLine::Straight, false});
            }
        }
        return events;
    }
};

// Dit 66 and gap 54 make two units of 60 ms (20 wpm) at a weight of 55; a dah of 2.75
// dits; letter gaps of 2.4 units and word gaps of 6.5.
TEST(FistAnalysis, FiguresOfAKnownHand) {
    const SFistReport report = CFistAnalysis::Analyse(SExactHand().Key("PARIS PARIS"));
    EXPECT_EQ(report.text, "PARIS PARIS");
    EXPECT_NEAR(report.dWpm, 20, 1e-9);
    EXPECT_NEAR(report.dUnitMs, 60, 1e-9);
    EXPECT_NEAR(report.dDahDitRatio, 2.75, 1e-9);
    EXPECT_NEAR(report.dWeight, 55, 1e-9);
    EXPECT_NEAR(report.dDitUnits, 1.1, 1e-9);
    EXPECT_NEAR(report.dDahUnits, 3.025, 1e-9);
    EXPECT_NEAR(report.dElementGapUnits, 0.9, 1e-9);
    EXPECT_NEAR(report.dLetterGapUnits, 2.4, 1e-9);
    EXPECT_NEAR(report.dWordGapUnits, 6.5, 1e-9);
    for (double spread : {report.dDitSpread, report.dDahSpread, report.dElementGapSpread,
                          report.dLetterGapSpread, report.dWordGapSpread})
        EXPECT_NEAR(spread, 0, 1e-9);
    EXPECT_EQ(report.nElementGaps, 18);
    EXPECT_EQ(report.nLetterGaps, 8);
    EXPECT_EQ(report.nWordGaps, 1);
    EXPECT_TRUE(report.worst.empty());
    EXPECT_TRUE(report.remarks.empty());
    EXPECT_EQ(report.markUnits.size(), 28u);
    EXPECT_EQ(report.gapUnits.size(), 27u);
    EXPECT_NEAR(report.markUnits.front(), 1.1, 1e-9);
    EXPECT_NEAR(report.gapUnits.front(), 0.9, 1e-9);
}

// The spreads are the standard deviations: letter gaps of 2, 3, 2, 3 and 2 units.
TEST(FistAnalysis, SpreadOfUnevenGaps) {
    SExactHand hand;
    hand.dDit = hand.dGap = 60;
    hand.dDah = 180;
    hand.gapBefore = [](std::size_t index, double gap) {
        return gap < 300 ? (index % 2 ? 120.0 : 180.0) : gap;
    };
    const SFistReport report = CFistAnalysis::Analyse(hand.Key("TEST MEN"));
    EXPECT_EQ(report.text, "TEST MEN");
    EXPECT_NEAR(report.dLetterGapUnits, 2.4, 1e-9);
    EXPECT_NEAR(report.dLetterGapSpread, std::sqrt(0.24), 1e-9);
}

TEST(FistAnalysis, RemarksWhereTheyHappen) {
    SExactHand hand;
    hand.gapBefore = [](std::size_t index, double gap) {
        if (index == 8) // A to R of the second word: 1.3 units, and they run together
            return 78.0;
        if (index == 6) // the word gap: 4.5 units
            return 270.0;
        return gap;
    };
    const SFistReport report = CFistAnalysis::Analyse(hand.Key("PARIS PARIS"));
    EXPECT_EQ(report.text, "PARIS P+IS");
    ASSERT_EQ(report.remarks.size(), 2u);
    EXPECT_EQ(report.remarks[0].kind, EFistRemark::WordGapsTooShort);
    EXPECT_EQ(report.remarks[0].where, "S P");
    EXPECT_EQ(report.remarks[1].kind, EFistRemark::LettersRunTogether);
    EXPECT_EQ(report.remarks[1].where, "AR");
    EXPECT_STREQ(SFistRemark::EnglishText(EFistRemark::LettersRunTogether), "letters run together");
    EXPECT_STREQ(SFistRemark::EnglishText(EFistRemark::WordGapsTooShort), "word gaps too short");
}

// The R's dah is keyed short each time: R is the character sent worst.
TEST(FistAnalysis, TheCharacterSentWorst) {
    SExactHand hand;
    const std::string text = "PARIS PARIS";
    hand.markOf = [&text](std::size_t index, char element, double mark) {
        return text[index] == 'R' && element == '-' ? 120.0 : mark;
    };
    const SFistReport report = CFistAnalysis::Analyse(hand.Key(text));
    EXPECT_EQ(report.text, text);
    ASSERT_FALSE(report.worst.empty());
    EXPECT_EQ(report.worst.front().chText, 'R');
    EXPECT_EQ(report.worst.front().nCount, 2);
    // Its dah 46.125 ms from the mean dah of 166.125, over its five elements, in units.
    EXPECT_NEAR(report.worst.front().dDeviationUnits, 46.125 / 5 / 60, 1e-9);
    for (const SFistCharacter& other : report.worst)
        EXPECT_LE(other.dDeviationUnits, report.worst.front().dDeviationUnits);
}

// A contact's bounce between two elements is no element and moves no figure.
TEST(FistAnalysis, ABounceIsNoElement) {
    std::vector<SKeyEvent> events = SExactHand().Key("PARIS PARIS");
    const double at = events[5].dTimeMs + 20; // in the gap after P's third element
    events.insert(events.begin() + 6,
                  {{at, EKeyLine::Straight, true}, {at + 0.5, EKeyLine::Straight, false}});
    const SFistReport report = CFistAnalysis::Analyse(events);
    EXPECT_EQ(report.text, "PARIS PARIS");
    EXPECT_EQ(report.nMarks, 28);
    EXPECT_NEAR(report.dDahDitRatio, 2.75, 1e-9);
    EXPECT_NEAR(report.dLetterGapUnits, 2.4, 1e-9);
}

TEST(FistAnalysis, NothingKeyedAndOneMark) {
    const SFistReport none = CFistAnalysis::Analyse({});
    EXPECT_EQ(none.nMarks, 0);
    EXPECT_EQ(none.text, "");
    EXPECT_EQ(none.dWpm, 0);
    const SFistReport one =
        CFistAnalysis::Analyse({{0, EKeyLine::Straight, true}, {60, EKeyLine::Straight, false}});
    EXPECT_EQ(one.nMarks, 1);
    EXPECT_EQ(one.text.size(), 1u);
    EXPECT_GT(one.dWpm, 0);
    EXPECT_NE(CFistAnalysis::Describe(one).find("Speed:"), std::string::npos);
}

} // namespace
