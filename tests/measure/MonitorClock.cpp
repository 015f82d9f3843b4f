/*
 * Records the monitor through a PulseAudio read callback and works out when each sample got there.
 * OnRead appends the samples and one entry per piece, and FirstLoud walks the two lists together
 * to date a sample. m_mutex guards both lists, while the connection's lock covers the calls that
 * set up and take down the stream.
 */
#include "MonitorClock.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

CMonitorClock::~CMonitorClock() {
    Stop();
}

bool CMonitorClock::Start(std::string& error) {
    if (!m_connection.Connect()) {
        error = m_connection.ErrorText();
        return false;
    }
    m_connection.Lock();
    pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    m_pStream = pa_stream_new(m_connection.Context(), "latency probe", &spec, nullptr);
    pa_stream_set_read_callback(m_pStream, &CMonitorClock::OnRead, this);
    pa_buffer_attr attributes{};
    // The value -1 leaves the maximum length to the server; fragsize is 96000 / 1000 * 2 = 192
    // bytes, one millisecond of two-byte samples.
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.fragsize = kRate / 1000 * 2;
    // Interpolated timing with automatic updates lets OnRead ask for the latency without a round
    // trip to the server.
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    // The connect call only begins the work. The stream leaves the creating state later, either
    // ready or failed, so the state is tested again after the wait.
    const bool connected =
        pa_stream_connect_record(m_pStream, "@DEFAULT_MONITOR@", &attributes, flags) == 0 &&
        m_connection.WaitLocked(
            [&] { return pa_stream_get_state(m_pStream) != PA_STREAM_CREATING; }) &&
        pa_stream_get_state(m_pStream) == PA_STREAM_READY;
    m_connection.Unlock();
    if (!connected) {
        error = "cannot record the default sink's monitor";
        return false;
    }
    // Steady once a fifth of a second has come.
    const auto deadline = Clock::now() + 5s;
    // Polls with the connection's lock released, so that the callback can run and add samples.
    while (Count() < kRate / 5) {
        if (Clock::now() > deadline) {
            error = "the monitor sends nothing";
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void CMonitorClock::Stop() {
    if (m_pStream) {
        m_connection.Lock();
        // The callback goes first, so OnRead is not called for a stream being taken down. Clearing
        // the pointer lets the destructor call Stop again after an explicit one.
        pa_stream_set_read_callback(m_pStream, nullptr, nullptr);
        pa_stream_disconnect(m_pStream);
        pa_stream_unref(m_pStream);
        m_pStream = nullptr;
        m_connection.Unlock();
    }
    m_connection.Disconnect();
}

std::size_t CMonitorClock::Count() {
    std::lock_guard lock(m_mutex);
    return m_samples.size();
}

std::optional<CMonitorClock::Clock::time_point> CMonitorClock::FirstLoud(Clock::time_point from,
                                                                         int threshold) {
    std::lock_guard lock(m_mutex);
    std::size_t piece = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        // nEnd is exclusive: with ends at 96 and 192, sample 96 belongs to the second piece. The
        // last end equals the sample count, so piece stays in range.
        while (m_pieces[piece].nEnd <= i)
            ++piece;
        const Clock::time_point at = SampleTime(m_pieces[piece], i);
        if (at >= from && std::abs(int(m_samples[i])) > threshold)
            return at;
    }
    return std::nullopt;
}

CMonitorClock::Clock::time_point CMonitorClock::SampleTime(const SPiece& piece, std::size_t i) {
    // For nEnd 192, sample 96 and a latency of 2000 us, this is 1 ms + 2 ms, so the sample is
    // dated 3 ms before the arrival.
    const double back = double(piece.nEnd - i) / kRate + double(piece.nLatencyUs) / 1e6;
    return piece.arrived -
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(back));
}

void CMonitorClock::OnRead(pa_stream* pStream, std::size_t, void* pSelf) {
    auto* self = static_cast<CMonitorClock*>(pSelf);
    const Clock::time_point now = Clock::now();
    pa_usec_t latency = 0;
    int negative = 0;
    // With no timing known yet, or a negative latency, the arrival time is used uncorrected.
    if (pa_stream_get_latency(pStream, &latency, &negative) < 0 || negative)
        latency = 0;
    const void* pData = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(pStream) > 0 && pa_stream_peek(pStream, &pData, &bytes) == 0 &&
           bytes > 0) {
        std::lock_guard lock(self->m_mutex);
        const std::size_t count = bytes / 2;
        if (pData) {
            const auto* pSamples = static_cast<const std::int16_t*>(pData);
            self->m_samples.insert(self->m_samples.end(), pSamples, pSamples + count);
        } else {
            // Data that is null with a size above zero is a hole in the stream; zeros fill it so
            // that sample positions still match time.
            self->m_samples.resize(self->m_samples.size() + count, 0);
        }
        // Added under the same lock as the samples, so FirstLoud finds a piece for each sample.
        self->m_pieces.push_back({self->m_samples.size(), now, latency});
        pa_stream_drop(pStream);
    }
}
