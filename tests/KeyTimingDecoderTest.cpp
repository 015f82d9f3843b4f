#include "sending/KeyTimingDecoder.h"

#include "KeyingHand.h"
#include "TestSupport.h"
#include "sending/KeyEventLog.h"

#include <QDir>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct SLiveDecode {
    std::string text;         // as TakeNewText gave it, the blank after the end cut
    double dWorstDelayMs = 0; // the longest a character took to appear after its last key-up
};

// Decodes as the Send Practice window does: the events as they come and Advance every
// few milliseconds between them, taking the new text each time.
SLiveDecode DecodeLive(const std::vector<SKeyEvent>& events, double seedWpm) {
    CKeyTimingDecoder decoder(seedWpm);
    SLiveDecode result;
    std::size_t characters = 0;
    const auto take = [&](double nowMs) {
        result.text += decoder.TakeNewText();
        for (; characters < decoder.Characters().size(); ++characters)
            result.dWorstDelayMs =
                std::max(result.dWorstDelayMs, nowMs - decoder.Characters()[characters].dEndMs);
    };
    double nowMs = events.empty() ? 0 : events.front().dTimeMs;
    for (const SKeyEvent& event : events) {
        for (; nowMs < event.dTimeMs; nowMs += 2) {
            decoder.Advance(nowMs);
            take(nowMs);
        }
        decoder.OnKeyEvent(event);
        take(event.dTimeMs);
    }
    for (const double end = nowMs + 60'000; nowMs < end; nowMs += 2) {
        decoder.Advance(nowMs);
        take(nowMs);
    }
    EXPECT_EQ(result.text, decoder.Text());
    while (!result.text.empty() && result.text.back() == ' ')
        result.text.pop_back();
    return result;
}

std::string DecodeLog(const std::vector<SKeyEvent>& events) {
    CKeyTimingDecoder decoder(CKeyTimingDecoder::EstimateWpm(events));
    for (const SKeyEvent& event : events)
        decoder.OnKeyEvent(event);
    decoder.Flush();
    return decoder.Text();
}

// The share of characters a hand may lose: none for an even hand; a character or two
// while the decoder catches up with a hand that changes at once or keys light; a rough
// hand (each length a fifth of a unit uneven, against letter gaps only one unit longer than
// element gaps) loses a character now and then, under one in ten over many seeds.
double Tolerance(const SKeyingHand& hand) {
    const std::string name = hand.pszName;
    if (name == "rough")
        return 0.15;
    return name == "sudden change" || name == "light" ? 0.07 : 0;
}

// Every hand keys every text; the decoder, seeded at the speed the hand starts at (the
// form's speed in the window), reads them back whole.
TEST(KeyTimingDecoder, ReadsEveryHandSeededAtItsSpeed) {
    for (const SKeyingHand& hand : KeyingHands()) {
        for (const std::string& text : KeyingTexts()) {
            SCOPED_TRACE(std::string(hand.pszName) + ": " + text);
            const SLiveDecode decoded = DecodeLive(hand.Key(text), hand.nWpm);
            EXPECT_LE(CharacterErrorRate(text, decoded.text), Tolerance(hand)) << decoded.text;
        }
    }
}

// A whole log is read with a seed from its own first marks, whatever its speed.
TEST(KeyTimingDecoder, ReadsEveryHandFromTheLogAlone) {
    for (const SKeyingHand& hand : KeyingHands()) {
        for (const std::string& text : KeyingTexts()) {
            SCOPED_TRACE(std::string(hand.pszName) + ": " + text);
            const std::string decoded = DecodeLog(hand.Key(text));
            EXPECT_LE(CharacterErrorRate(text, decoded), Tolerance(hand)) << decoded;
        }
    }
}

// A sender half as fast again as the decoder expects, or two thirds, is read from the start.
TEST(KeyTimingDecoder, FollowsASenderFarFromTheSeed) {
    const struct {
        int nWpm;
        double dSeedWpm;
    } kCases[] = {{14, 20}, {30, 20}, {20, 13}, {50, 35}, {60, 40}, {5, 7}, {8, 5}};
    for (const auto& c : kCases) {
        SKeyingHand hand;
        hand.nWpm = c.nWpm;
        hand.dJitter = 0.05;
        const std::string text = "PARIS PARIS THE QUICK BROWN FOX";
        SCOPED_TRACE(std::to_string(c.nWpm) + " wpm, seeded at " + std::to_string(c.dSeedWpm));
        CKeyTimingDecoder decoder(c.dSeedWpm);
        for (const SKeyEvent& event : hand.Key(text))
            decoder.OnKeyEvent(event);
        decoder.Flush();
        EXPECT_EQ(decoder.Text(), text);
        EXPECT_NEAR(decoder.Wpm(), c.nWpm, c.nWpm * 0.1);
    }
}

// A character shows within one letter gap of its last key-up; a word's blank as soon as
// a word gap has passed.
TEST(KeyTimingDecoder, ShowsACharacterWithinALetterGap) {
    for (const SKeyingHand& hand : KeyingHands()) {
        if (hand.dDrift != 1 || hand.nFarnsworth > 0)
            continue;
        SCOPED_TRACE(hand.pszName);
        const SLiveDecode decoded = DecodeLive(hand.Key("PARIS PARIS"), hand.nWpm);
        EXPECT_LE(decoded.dWorstDelayMs, 3 * 1200.0 / hand.nWpm);
    }
    CKeyTimingDecoder decoder(20);
    for (const SKeyEvent& event : SKeyingHand().Key("E"))
        decoder.OnKeyEvent(event);
    decoder.Advance(60 + 179); // the letter gap after E is 180 ms
    EXPECT_EQ(decoder.TakeNewText(), "E");
    decoder.Advance(60 + 30'000);
    EXPECT_EQ(decoder.TakeNewText(), " ");
    decoder.Advance(60 + 60'000);
    EXPECT_EQ(decoder.TakeNewText(), "");
}

TEST(KeyTimingDecoder, AnUnreadablePatternIsAStar) {
    // Seven dits in a row are no character; here between two words.
    SKeyingHand hand;
    std::vector<SKeyEvent> log = hand.Key("TEST ");
    double at = log.back().dTimeMs + 7 * 60;
    for (int i = 0; i < 7; ++i, at += 120) {
        log.push_back({at, EKeyLine::Straight, true});
        log.push_back({at + 60, EKeyLine::Straight, false});
    }
    at += 7 * 60;
    for (const SKeyEvent& event : hand.Key("OK"))
        log.push_back({event.dTimeMs + at, event.line, event.bDown});
    EXPECT_EQ(DecodeLog(log), "TEST * OK");
}

// Repeated and out-of-order events, paddle lines and a time running back are taken
// without harm.
TEST(KeyTimingDecoder, OddEventsDoNoHarm) {
    CKeyTimingDecoder decoder(20);
    const std::vector<SKeyEvent> events{
        {0, EKeyLine::Straight, true},     {0, EKeyLine::Straight, true},
        {60, EKeyLine::Straight, false},   {60, EKeyLine::Straight, false},
        {70, EKeyLine::Dit, true},         {120, EKeyLine::Straight, true},
        {100, EKeyLine::Straight, false}, // earlier than its key-down
        {1e308, EKeyLine::Straight, true}, {NAN, EKeyLine::Straight, false},
    };
    for (const SKeyEvent& event : events)
        decoder.OnKeyEvent(event);
    decoder.Advance(INFINITY);
    decoder.Advance(NAN);
    decoder.Flush();
    EXPECT_FALSE(decoder.Text().empty());
    EXPECT_TRUE(std::isfinite(decoder.Wpm()));
}

// Stored logs of uneven hands, each with the text that was sent in its first line.
TEST(KeyTimingDecoder, ReadsTheStoredLogs) {
    const QDir folder(TestDataPath("keying"));
    const QStringList logs = folder.entryList({"*.log"}, QDir::Files);
    ASSERT_FALSE(logs.isEmpty());
    for (const QString& name : logs) {
        SCOPED_TRACE(name.toStdString());
        std::ifstream in(folder.filePath(name).toStdString());
        std::string first;
        std::getline(in, first); // "# sent: TEXT"
        ASSERT_EQ(first.rfind("# sent: ", 0), 0u);
        const CKeyEventLog::SResult log = CKeyEventLog::ParseKeys(in);
        ASSERT_EQ(log.error, "");
        EXPECT_EQ(DecodeLog(log.events), first.substr(8));
    }
}

} // namespace
