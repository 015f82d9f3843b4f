#include "receive/SoundKeyEdges.h"
#include "sending/FistAnalysis.h"
#include "sending/KeyTimingDecoder.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 8000;
constexpr double kStartMs = 5000; // the clock's time of the first sample

// A keyed oscillator: the text at the standard timing, then a second of silence.
std::vector<float> Keyed(const std::string& text, int wpm, int toneHz, double riseMs) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = wpm;
    options.nToneHz = toneHz;
    options.dRiseMs = riseMs;
    options.nLeadInMs = 500;
    options.nSampleRate = kRate;
    CKeyedToneRenderer renderer(text, options);
    std::vector<float> samples;
    std::vector<std::int16_t> block(999);
    while (const std::size_t got = renderer.Render(block.data(), block.size())) {
        for (std::size_t i = 0; i < got; ++i)
            samples.push_back(float(block[i]) / 32768.0f);
    }
    samples.resize(samples.size() + kRate, 0.0f);
    return samples;
}

// Fed in odd blocks, as a capture stream would give them.
std::vector<SKeyEvent> Edges(const std::vector<float>& samples, CSoundKeyEdges& edges) {
    std::vector<SKeyEvent> events;
    double decided = 0;
    for (std::size_t at = 0; at < samples.size(); at += 173) {
        const std::size_t n = std::min<std::size_t>(173, samples.size() - at);
        edges.Feed(samples.data() + at, n, events);
        EXPECT_GE(edges.DecidedMs(), decided);
        decided = edges.DecidedMs();
        // Nothing is given that is not decided.
        if (!events.empty()) {
            EXPECT_LE(events.back().dTimeMs, decided + 1e-6);
        }
    }
    edges.Finish(events);
    return events;
}

TEST(SoundKeyEdgesTest, AKeyedToneGivesTheKeysChangesAtItsOwnTiming) {
    const struct {
        int wpm;
        int toneHz;
        double riseMs;
    } kCases[] = {{15, 600, 0}, {20, 700, 5}, {30, 900, 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.wpm << " wpm at " << c.toneHz << " Hz");
        CSoundKeyEdges edges(kRate, kStartMs);
        const std::vector<SKeyEvent> events =
            Edges(Keyed("CQ CQ DE", c.wpm, c.toneHz, c.riseMs), edges);
        // C Q C Q D E: 4 + 4 + 4 + 4 + 3 + 1 elements, each a press and a release.
        ASSERT_EQ(events.size(), 40u);
        const double dotMs = 1200.0 / c.wpm;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].bDown, i % 2 == 0) << "event " << i;
            EXPECT_EQ(events[i].line, EKeyLine::Straight);
            if (i == 0)
                continue;
            // Every mark and gap is a whole number of dots (1, 3 or 7), to a tick or two;
            // the very first mark, heard while the levels settle, to a quarter of a dot.
            const double units = (events[i].dTimeMs - events[i - 1].dTimeMs) / dotMs;
            EXPECT_NEAR(units, std::round(units), i == 1 ? 0.35 : 0.1) << "event " << i;
        }
        // The first press is where the lead-in ends, on the clock it was given.
        EXPECT_NEAR(events.front().dTimeMs, kStartMs + 500, dotMs);

        CKeyTimingDecoder decoder(c.wpm);
        for (const SKeyEvent& event : events)
            decoder.OnKeyEvent(event);
        decoder.Flush();
        EXPECT_EQ(decoder.Text(), "CQ CQ DE");
        const SFistReport report = CFistAnalysis::Analyse(events, c.wpm);
        EXPECT_EQ(report.text, "CQ CQ DE");
        EXPECT_NEAR(report.dWpm, c.wpm, 0.1 * c.wpm);
        EXPECT_NEAR(report.dDahDitRatio, 3, 0.3);
    }
}

TEST(SoundKeyEdgesTest, SilenceGivesNoKey) {
    CSoundKeyEdges edges(kRate, 0);
    EXPECT_TRUE(Edges(std::vector<float>(4 * kRate, 0.0f), edges).empty());
}

} // namespace
