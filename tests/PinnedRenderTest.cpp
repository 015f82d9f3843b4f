#include "sound/band/BandChannel.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A seed promises the same sound on every run and in every release, not only within one
// run: a learner shares a seed to hear the same band again, and a stored exercise names
// one. These renders are pinned to the checksums of their samples, so that any change to
// a sample (a reordered draw, another rounding, a block boundary moved) shows here even
// when the renders still agree with themselves.

namespace {

// FNV-1a over the samples' bytes, low byte first, so the figure does not depend on the
// machine's byte order.
std::uint64_t Fnv1a(const std::vector<std::int16_t>& samples) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::int16_t sample : samples) {
        const auto bits = static_cast<std::uint16_t>(sample);
        for (const std::uint8_t byte : {std::uint8_t(bits & 0xff), std::uint8_t(bits >> 8)}) {
            hash ^= byte;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

std::vector<std::int16_t> RenderAll(ISampleSource& source) {
    std::vector<std::int16_t> samples(source.TotalFrames());
    std::size_t done = 0;
    // Blocks that never line up with the band's own, as a sound file pulls them.
    while (std::size_t got = source.Render(samples.data() + done,
                                           std::min<std::size_t>(777, samples.size() - done)))
        done += got;
    EXPECT_EQ(done, samples.size());
    return samples;
}

SKeyingOptions Keying(int rate) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.nEffectiveWpm = 12;
    options.nToneHz = 700;
    options.dRiseMs = 5;
    options.nLeadInMs = 50;
    options.nSampleRate = rate;
    return options;
}

SBandConditions EveryEffect() {
    SBandConditions c;
    c.bEnabled = true;
    c.dSnrDb = 3;
    c.nFilterHz = 500;
    c.qsb = SBandConditions::EQsb::Fast;
    c.nQrmStations = 2;
    c.bQrn = true;
    c.dDriftHz = 8;
    c.dFistPercent = 15;
    c.dWeighting = 1.3;
    c.seed = 20240611;
    return c;
}

struct SPinnedRender {
    const char* name;
    std::function<std::unique_ptr<ISampleSource>(int rate)> make;
    int rate;
    std::uint64_t frames;
    std::uint64_t checksum;
};

std::unique_ptr<ISampleSource> CleanTone(int rate) {
    return std::make_unique<CKeyedToneRenderer>("CQ DE K1ABC", Keying(rate));
}

std::unique_ptr<ISampleSource> TutorTone(int rate) {
    SKeyingOptions options;
    options.nFarnsworth = 2;
    options.nSampleRate = rate;
    return std::make_unique<CKeyedToneRenderer>("PARIS 73", options);
}

std::unique_ptr<ISampleSource> Band(int rate) {
    return std::make_unique<CBandChannel>("CQ DE K1ABC", Keying(rate), EveryEffect());
}

const SPinnedRender kPinned[] = {
    {"clean keyed tone", CleanTone, 48000, 519202, 0x7f4ed50317158269ull},
    {"clean keyed tone", CleanTone, 96000, 1038404, 0x8dadde0371d97f11ull},
    {"tutor's timing", TutorTone, 48000, 446400, 0x58cd82281a71d575ull},
    {"tutor's timing", TutorTone, 96000, 892800, 0xa4c4bc927202cd75ull},
    {"band with every effect", Band, 48000, 580674, 0x4d9b593f26e63f50ull},
    {"band with every effect", Band, 96000, 1161349, 0x415b85c80463338bull},
};

TEST(PinnedRenderTest, SeededRendersKeepTheirSamples) {
    for (const SPinnedRender& pinned : kPinned) {
        SCOPED_TRACE(std::string(pinned.name) + " at " + std::to_string(pinned.rate) + " Hz");
        const std::unique_ptr<ISampleSource> source = pinned.make(pinned.rate);
        ASSERT_EQ(source->SampleRate(), pinned.rate);
        const std::vector<std::int16_t> samples = RenderAll(*source);
        char found[32];
        std::snprintf(found, sizeof found, "0x%016" PRIx64, Fnv1a(samples));
        EXPECT_EQ(samples.size(), pinned.frames);
        EXPECT_EQ(Fnv1a(samples), pinned.checksum) << "the samples now hash to " << found;
    }
}

} // namespace
