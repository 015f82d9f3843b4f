#pragma once

#include "sound/WaveFormat.h"

#include <cstdint>

// Asks an input device whether it would open with a format, without opening it.
class IWaveFormatQuery {
public:
    // The platform's default input device.
    static constexpr std::uint32_t kWaveMapper = 0xFFFFFFFFu;
    // What the platform's default output plays: the program's own sound among it.
    static constexpr std::uint32_t kOutputMonitor = 0xFFFFFFFEu;

    virtual ~IWaveFormatQuery() = default;
    virtual bool IsInputFormat(std::uint32_t deviceNumber, const SWaveFormat& format) = 0;
};
