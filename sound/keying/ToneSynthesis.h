#pragma once

#include <cstdint>
#include <vector>

// The live tone: unsigned 8-bit mono at 96000 Hz, a sine of amplitude 125 around 127,
// starting at phase 0 with no ramp, samples truncated.
class CToneSynthesis {
public:
    static constexpr int kSampleRate = 96000;
    static constexpr std::uint8_t kSilence = 127;

    // trunc(96000 x seconds) as a 32-bit count; nothing for durations of 0 or less.
    static std::int32_t SampleCount(double seconds);
    static std::vector<std::uint8_t> SynthesizeTone(double hz, double seconds);
    // Appends the same samples to an existing buffer.
    static void AppendTone(std::vector<std::uint8_t>& samples, double hz, double seconds);
};
