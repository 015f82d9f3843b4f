#pragma once

#include <chrono>
#include <cstdint>

// The seed of a practice text when none is given: the time in seconds, so each run differs.
inline std::uint32_t TimeSeed() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}
