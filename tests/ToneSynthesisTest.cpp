/*
 * Pins the tone generator's numbers: a duration becomes a sample count at 96000 a second with the
 * fraction cut off, and a tone becomes unsigned bytes swinging 125 either way around 127.
 */
#include "sound/keying/ToneSynthesis.h"

#include "sound/keying/CodeTiming.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ToneSynthesis, SampleCountsOfDotsAndDashes) {
    const struct {
        int wpm;
        std::int32_t dot;
        // At 99 words a minute a dot is 1.2 / 99 s, or 1163.6 samples, cut to 1163. At 15 the
        // product falls just short of 7680 in float and gives 7679.
        std::int32_t dash;
    } kCases[] = {{12, 9600, 28800}, {15, 7679, 23039}, {5, 23039, 69119}, {99, 1163, 3490}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.wpm);
        const float d = CCodeTiming::GetDotSeconds(c.wpm);
        EXPECT_EQ(CToneSynthesis::SampleCount(d), c.dot);
        EXPECT_EQ(CToneSynthesis::SampleCount(static_cast<double>(3.0f * d)), c.dash);
    }
    EXPECT_EQ(CToneSynthesis::SampleCount(0), 0);
    EXPECT_EQ(CToneSynthesis::SampleCount(-1), 0);
}

TEST(ToneSynthesis, SineAroundTheMidpointTruncated) {
    const auto samples = CToneSynthesis::SynthesizeTone(750, 0.100000001f);
    ASSERT_EQ(samples.size(), 9600u);
    // At 750 Hz a period is 96000 / 750 = 128 samples, so the peak is at 32 and the trough at 96.
    EXPECT_EQ(samples[0], 127);
    EXPECT_EQ(samples[32], 252);
    EXPECT_EQ(samples[96], 2);
    EXPECT_EQ(samples[64], 127); // sin(pi) is a hair above 0, and truncation keeps 127
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), 2);
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 252);
    // Sample 16 of 750 Hz: trunc(sin(pi/4) x 125 + 127) = trunc(215.388...) = 215.
    EXPECT_EQ(samples[16], 215);
}

TEST(ToneSynthesis, EveryToneStartsAgainAtPhaseZero) {
    std::vector<std::uint8_t> run;
    CToneSynthesis::AppendTone(run, 1000, 0.001);
    CToneSynthesis::AppendTone(run, 1000, 0.001);
    ASSERT_EQ(run.size(), 192u);
    EXPECT_TRUE(std::equal(run.begin(), run.begin() + 96, run.begin() + 96));
    EXPECT_EQ(run[96], 127);
}

} // namespace
