#include "sound/keying/SidetoneTone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr double kPeak = 0.7;
constexpr double kTolerance = 1e-6;

std::vector<float> Render(CSidetoneTone& tone, std::size_t frames) {
    std::vector<float> samples(frames);
    tone.Render(samples.data(), frames);
    return samples;
}

void Append(std::vector<float>& samples, CSidetoneTone& tone, std::size_t frames) {
    const std::vector<float> more = Render(tone, frames);
    samples.insert(samples.end(), more.begin(), more.end());
}

double Sine(int hz, double framesIn) {
    return std::sin(2 * std::numbers::pi * hz * framesIn / kRate);
}

double Rise(double framesIn, double riseFrames) {
    return 0.5 * (1 - std::cos(std::numbers::pi * framesIn / riseFrames));
}

double Fall(double framesIn, double riseFrames) {
    return 0.5 * (1 + std::cos(std::numbers::pi * framesIn / riseFrames));
}

// The largest step from one sample to the next: a click shows as a step far above what
// the sine and its edges make.
double LargestStep(const std::vector<float>& samples) {
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, double(std::abs(samples[i] - samples[i - 1])));
    return largest;
}

double SmoothStep(int hz, double riseFrames) {
    const double sine = 2 * std::numbers::pi * hz / kRate;
    const double edge = riseFrames > 0 ? std::numbers::pi / (2 * riseFrames) : 0;
    return kPeak * (sine + edge) * 1.01;
}

struct STone : CSidetoneTone {
    STone(int hz, double riseMs) : CSidetoneTone(kRate) {
        SetTone(hz);
        SetRiseMs(riseMs);
    }
};

TEST(SidetoneTone, SilentUntilTheKeyGoesDown) {
    STone tone(700, 5);
    for (float sample : Render(tone, 4800))
        ASSERT_EQ(sample, 0.0f);
    EXPECT_FALSE(tone.IsSounding());
}

// A held key: the rise from the first frame of the block after the press, its length to
// the frame, then the steady sine, then the fall from the block after the release.
TEST(SidetoneTone, ShapedEdgesRiseFromThePressAndFallFromTheRelease) {
    const struct {
        double dRiseMs;
        double dRiseFrames;
    } cases[] = {{5, 240}, {1, 48}, {10, 480}, {2.5, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dRiseMs);
        STone tone(600, c.dRiseMs);
        Render(tone, 100);
        tone.SetKeyDown(true);
        std::vector<float> samples = Render(tone, 2000);
        tone.SetKeyDown(false);
        Append(samples, tone, 1000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double k = double(i);
            double envelope = 1;
            if (k < c.dRiseFrames)
                envelope = Rise(k, c.dRiseFrames);
            else if (k >= 2000)
                envelope = k - 2000 <= c.dRiseFrames ? Fall(k - 2000, c.dRiseFrames) : 0;
            ASSERT_NEAR(samples[i], kPeak * envelope * Sine(600, k), kTolerance) << "frame " << i;
        }
        EXPECT_FALSE(tone.IsSounding());
    }
}

TEST(SidetoneTone, HardEdgesSwitchAtTheBlocks) {
    STone tone(800, 0);
    tone.SetKeyDown(true);
    std::vector<float> samples = Render(tone, 480);
    tone.SetKeyDown(false);
    Append(samples, tone, 480);
    for (std::size_t i = 0; i < 480; ++i)
        ASSERT_NEAR(samples[i], kPeak * Sine(800, double(i)), kTolerance) << "frame " << i;
    for (std::size_t i = 480; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], 0.0f) << "frame " << i;
}

// Released during its rise, or pressed and released between two blocks: the rise is
// finished and the fall follows at once, so the element is whole and makes no click.
TEST(SidetoneTone, AnElementReleasedEarlyFinishesItsRiseAndFallsCleanly) {
    const struct {
        const char* name;
        std::size_t nHeldFrames; // rendered between the press and the release
        double dRiseMs;
        double dRiseFrames;
        double dShortest; // the element's frames from the rise's start to the fall's
    } cases[] = {
        {"released during the rise", 60, 5, 240, 240},
        {"pressed and released between blocks", 0, 5, 240, 240},
        {"a tap with hard edges", 0, 0, 0, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        STone tone(700, c.dRiseMs);
        tone.SetKeyDown(true);
        std::vector<float> samples;
        if (c.nHeldFrames > 0)
            samples = Render(tone, c.nHeldFrames);
        tone.SetKeyDown(false);
        Append(samples, tone, 1000 - c.nHeldFrames);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double k = double(i);
            double envelope = 0;
            if (c.dRiseFrames == 0)
                envelope = k < c.dShortest ? 1 : 0;
            else if (k < c.dRiseFrames)
                envelope = Rise(k, c.dRiseFrames);
            else if (k - c.dShortest <= c.dRiseFrames)
                envelope = Fall(k - c.dShortest, c.dRiseFrames);
            ASSERT_NEAR(samples[i], kPeak * envelope * Sine(700, k), kTolerance) << "frame " << i;
        }
        if (c.dRiseFrames > 0) {
            EXPECT_LT(LargestStep(samples), SmoothStep(700, c.dRiseFrames));
        }
    }
}

// Pressed again during the fall, the tone rises from where the fall had got to and goes
// on with the same sine: the sample at the press is the one the fall would have given,
// and once risen the tone is the first element's sine at full level.
TEST(SidetoneTone, APressDuringTheFallRisesFromTheLevelReached) {
    constexpr std::size_t kFallFrom = 1000;
    for (const std::size_t into : {std::size_t(1), std::size_t(80), std::size_t(200)}) {
        SCOPED_TRACE(into);
        STone falling(650, 5);
        STone again(650, 5);
        std::vector<float> plain;
        std::vector<float> pressed;
        for (CSidetoneTone* tone : {&falling, &again}) {
            std::vector<float>& samples = tone == &falling ? plain : pressed;
            tone->SetKeyDown(true);
            samples = Render(*tone, kFallFrom);
            tone->SetKeyDown(false);
            Append(samples, *tone, into);
        }
        again.SetKeyDown(true);
        Append(plain, falling, 1000);
        Append(pressed, again, 1000);
        const std::size_t at = kFallFrom + into;
        EXPECT_FLOAT_EQ(pressed[at], plain[at]);
        EXPECT_LT(LargestStep(pressed), SmoothStep(650, 240));
        for (std::size_t i = at + 240; i < pressed.size(); ++i)
            ASSERT_NEAR(pressed[i], kPeak * Sine(650, double(i)), kTolerance) << "frame " << i;
    }
}

// The key is read once a block, and the sine runs on across blocks of any size.
TEST(SidetoneTone, BlocksOfAnySizeGiveTheSameTone) {
    STone whole(733, 4);
    STone pieces(733, 4);
    whole.SetKeyDown(true);
    pieces.SetKeyDown(true);
    const std::vector<float> expected = Render(whole, 4000);
    std::vector<float> samples;
    for (std::size_t size = 1; samples.size() < 4000; size = size * 3 % 97 + 1)
        Append(samples, pieces, std::min(size, 4000 - samples.size()));
    EXPECT_EQ(samples, expected);
}

TEST(SidetoneTone, MutedIsSilentAndASoundingElementFallsCleanly) {
    STone tone(700, 5);
    tone.SetMuted(true);
    tone.SetKeyDown(true);
    for (float sample : Render(tone, 2000))
        ASSERT_EQ(sample, 0.0f);
    tone.SetKeyDown(false);

    tone.SetMuted(false);
    tone.SetKeyDown(true);
    std::vector<float> samples = Render(tone, 1000);
    tone.SetMuted(true);
    Append(samples, tone, 2000);
    for (std::size_t i = 1000; i < samples.size(); ++i) {
        const double k = double(i - 1000);
        const double envelope = k <= 240 ? Fall(k, 240) : 0;
        ASSERT_NEAR(samples[i], kPeak * envelope * Sine(700, double(i)), kTolerance)
            << "frame " << i;
    }
    // Unmuted with the key still down, the tone comes back as a new element.
    tone.SetMuted(false);
    const std::vector<float> back = Render(tone, 500);
    EXPECT_NEAR(back[300], kPeak * Sine(700, 300), kTolerance);
}

// A new tone or rise waits for the next element, which starts at phase 0.
TEST(SidetoneTone, ToneAndRiseChangeBetweenElements) {
    STone tone(600, 5);
    tone.SetKeyDown(true);
    std::vector<float> first = Render(tone, 500);
    tone.SetTone(900);
    tone.SetRiseMs(2);
    Append(first, tone, 500);
    tone.SetKeyDown(false);
    Append(first, tone, 500);
    for (std::size_t i = 240; i < 1000; ++i)
        ASSERT_NEAR(first[i], kPeak * Sine(600, double(i)), kTolerance) << "frame " << i;

    tone.SetKeyDown(true);
    const std::vector<float> second = Render(tone, 500);
    for (std::size_t i = 0; i < second.size(); ++i) {
        const double envelope = i < 96 ? Rise(double(i), 96) : 1;
        ASSERT_NEAR(second[i], kPeak * envelope * Sine(900, double(i)), kTolerance)
            << "frame " << i;
    }
}

TEST(SidetoneTone, OutOfRangeSettingsAreHeldToTheirRanges) {
    const struct {
        int nHz;
        double dRiseMs;
        int nHeardHz;
        double dRiseFrames;
    } cases[] = {
        {50, 20, 100, 480},         // the lowest tone, the longest rise
        {9000, 0.5, 3000, 0},       // the highest tone; below the shortest rise, hard edges
        {700, std::nan(""), 700, 0} // nonsense is hard edges
    };
    for (const auto& c : cases) {
        STone tone(c.nHz, c.dRiseMs);
        tone.SetKeyDown(true);
        const std::vector<float> samples = Render(tone, 1000);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double envelope = double(i) < c.dRiseFrames ? Rise(double(i), c.dRiseFrames) : 1;
            ASSERT_NEAR(samples[i], kPeak * envelope * Sine(c.nHeardHz, double(i)), kTolerance)
                << c.nHz << " Hz, frame " << i;
        }
    }
    STone none(0, 5);
    none.SetKeyDown(true);
    for (float sample : Render(none, 1000))
        ASSERT_EQ(sample, 0.0f);
}

// Back at the state of a block's start, the tone renders that block again to the sample,
// and a key read there acts as if the block had begun at that frame.
TEST(SidetoneTone, RendersAgainFromAStateAsIfTheBlockBeganThere) {
    STone reference(720, 5);
    reference.SetKeyDown(true);
    std::vector<float> expected = Render(reference, 500);
    Append(expected, reference, 200);
    reference.SetKeyDown(false);
    Append(expected, reference, 800);

    STone tone(720, 5);
    tone.SetKeyDown(true);
    std::vector<float> samples = Render(tone, 500);
    tone.ReadKey();
    const CSidetoneTone::SState atBlock = tone.State();
    std::vector<float> block(1000);
    tone.RenderOn(block.data(), block.size());
    tone.SetKeyDown(false);

    tone.Restore(atBlock);
    std::vector<float> again(200);
    tone.RenderOn(again.data(), again.size());
    EXPECT_TRUE(std::equal(again.begin(), again.end(), block.begin()));
    samples.insert(samples.end(), again.begin(), again.end());
    Append(samples, tone, 800); // reads the key: up
    EXPECT_EQ(samples, expected);
}

// A new stream starts silent at frame 0, and a press heard on the last one is not heard
// again.
TEST(SidetoneTone, RestartsSilentAtFrameZero) {
    STone tone(700, 5);
    tone.SetKeyDown(true);
    tone.SetKeyDown(false);
    Render(tone, 100);
    tone.SetKeyDown(true);
    tone.SetKeyDown(false);
    tone.Restart();
    EXPECT_EQ(tone.FramesRendered(), 0u);
    for (float sample : Render(tone, 1000))
        ASSERT_EQ(sample, 0.0f);
    tone.SetKeyDown(true);
    EXPECT_NEAR(Render(tone, 300)[250], kPeak * Sine(700, 250), kTolerance);
}

} // namespace
