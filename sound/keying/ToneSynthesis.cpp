/*
 * Computes the live tone's bytes from a pitch and a length, with SampleCount fixing how many are
 * appended.
 */
#include "sound/keying/ToneSynthesis.h"

#include <cmath>
#include <limits>

std::int32_t CToneSynthesis::SampleCount(double seconds) {
    const double count = std::trunc(kSampleRate * seconds);
    // Written as a negation so that NaN also gives 0.
    if (!(count > 0))
        return 0;
    // Converting a double beyond the 32-bit range would be undefined, so it is capped first.
    if (count >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(count);
}

void CToneSynthesis::AppendTone(std::vector<std::uint8_t>& samples, double hz, double seconds) {
    const std::int32_t count = SampleCount(seconds);
    const double omega = (6.283185307179586 / kSampleRate) * hz;
    samples.reserve(samples.size() + static_cast<std::size_t>(count));
    // Values run from 2 to 252, so the byte never wraps.
    for (std::int32_t i = 0; i < count; ++i)
        samples.push_back(static_cast<std::uint8_t>(
            static_cast<int>(std::trunc(std::sin(i * omega) * 125.0 + 127.0))));
}

std::vector<std::uint8_t> CToneSynthesis::SynthesizeTone(double hz, double seconds) {
    std::vector<std::uint8_t> samples;
    AppendTone(samples, hz, seconds);
    return samples;
}
