/*
 * Translates wave formats and device numbers into PulseAudio's terms; a format is first mapped by
 * its sample width, then checked as a whole.
 */
#include "sound/pulse/PulseSampleSpec.h"

#include "sound/WaveFormatQuery.h"

std::optional<pa_sample_spec> PulseSampleSpec(const SWaveFormat& format) {
    pa_sample_spec spec{};
    switch (format.wBitsPerSample) {
    case 8:
        spec.format = PA_SAMPLE_U8;
        break;
    case 16:
        spec.format = PA_SAMPLE_S16LE;
        break;
    case 24:
        spec.format = PA_SAMPLE_S24LE;
        break;
    case 32:
        spec.format = PA_SAMPLE_S32LE;
        break;
    default:
        return std::nullopt;
    }
    spec.rate = format.nSamplesPerSec;
    spec.channels = static_cast<std::uint8_t>(format.nChannels);
    // The channel count is checked in its original width, because the cast above would turn 257
    // into 1. The block size must match tightly packed samples: 16-bit stereo needs 2 * 16 / 8 = 4
    // bytes.
    if (format.wFormatTag != 1 || format.nChannels > PA_CHANNELS_MAX ||
        format.nBlockAlign != format.nChannels * format.wBitsPerSample / 8 ||
        !pa_sample_spec_valid(&spec))
        return std::nullopt;
    return spec;
}

std::string PulseSourceName(std::uint32_t deviceNumber) {
    switch (deviceNumber) {
    case IWaveFormatQuery::kWaveMapper:
        return "@DEFAULT_SOURCE@";
    case IWaveFormatQuery::kOutputMonitor:
        return "@DEFAULT_MONITOR@";
    default:
        return std::to_string(deviceNumber);
    }
}
