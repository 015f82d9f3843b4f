#pragma once

#include "sound/pulse/PulseConnection.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct pa_stream;

// Records the default sink's monitor in one-millisecond pieces, as 16-bit mono at 96000 Hz,
// and dates each sample: a piece's samples reached the monitor at the piece's arrival less
// the recording's latency. Tells when a tone first reached the monitor after a moment.
class CMonitorClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = 96000;

    CMonitorClock() = default;
    ~CMonitorClock();
    CMonitorClock(const CMonitorClock&) = delete;
    CMonitorClock& operator=(const CMonitorClock&) = delete;

    // Starts recording and returns once it runs steadily; false with the reason otherwise.
    bool Start(std::string& error);
    void Stop();

    std::size_t Count();

    // When the first sample louder than threshold after `from` reached the monitor.
    std::optional<Clock::time_point> FirstLoud(Clock::time_point from, int threshold);

private:
    struct SPiece {
        std::size_t nEnd; // samples up to this piece's end
        Clock::time_point arrived;
        std::uint64_t nLatencyUs;
    };

    static Clock::time_point SampleTime(const SPiece& piece, std::size_t i);
    static void OnRead(pa_stream* pStream, std::size_t, void* pSelf);

    CPulseConnection m_connection{"Quillon latency probe"};
    pa_stream* m_pStream = nullptr;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<SPiece> m_pieces;
};
