#pragma once

#include <cstdint>

// The wave format record: PCM tag, channels, rate, bytes per second, frame size, bits.
struct SWaveFormat {
    std::uint16_t wFormatTag = 1;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;
    bool operator==(const SWaveFormat&) const = default;
};
