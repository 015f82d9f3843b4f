// How long a Listen takes to be heard: the delay from starting the live player to the
// first tone at the default sink's monitor, for the first Listen of a program and for
// the ones after it. The monitor is recorded in one-millisecond pieces by this program
// itself; each piece's samples are dated by its arrival less the recording's latency.
// Run it with scripts/measure-live.sh --latency [PRESSES].
#include "sound/CodeSoundGen.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRate = 96000;

// The monitor's samples with the moment each arrived piece ended at the monitor.
class CMonitorClock {
public:
    bool Start(std::string& error) {
        if (!m_connection.Connect()) {
            error = m_connection.ErrorText();
            return false;
        }
        m_connection.Lock();
        pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        m_pStream = pa_stream_new(m_connection.Context(), "latency probe", &spec, nullptr);
        pa_stream_set_read_callback(m_pStream, &CMonitorClock::OnRead, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.fragsize = kRate / 1000 * 2;
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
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
        while (Count() < kRate / 5) {
            if (Clock::now() > deadline) {
                error = "the monitor sends nothing";
                return false;
            }
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    void Stop() {
        m_connection.Lock();
        if (m_pStream) {
            pa_stream_set_read_callback(m_pStream, nullptr, nullptr);
            pa_stream_disconnect(m_pStream);
            pa_stream_unref(m_pStream);
            m_pStream = nullptr;
        }
        m_connection.Unlock();
        m_connection.Disconnect();
    }

    std::size_t Count() {
        std::lock_guard lock(m_mutex);
        return m_samples.size();
    }

    // When the first sample louder than threshold after `from` reached the monitor.
    std::optional<Clock::time_point> FirstLoud(Clock::time_point from, int threshold) {
        std::lock_guard lock(m_mutex);
        std::size_t piece = 0;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            while (m_pieces[piece].nEnd <= i)
                ++piece;
            const Clock::time_point at = SampleTime(m_pieces[piece], i);
            if (at >= from && std::abs(int(m_samples[i])) > threshold)
                return at;
        }
        return std::nullopt;
    }

private:
    struct SPiece {
        std::size_t nEnd; // samples up to this piece's end
        Clock::time_point arrived;
        pa_usec_t latency;
    };

    static Clock::time_point SampleTime(const SPiece& piece, std::size_t i) {
        const double back = double(piece.nEnd - i) / kRate + double(piece.latency) / 1e6;
        return piece.arrived -
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(back));
    }

    static void OnRead(pa_stream* pStream, std::size_t, void* pSelf) {
        auto* self = static_cast<CMonitorClock*>(pSelf);
        const Clock::time_point now = Clock::now();
        pa_usec_t latency = 0;
        int negative = 0;
        if (pa_stream_get_latency(pStream, &latency, &negative) < 0 || negative)
            latency = 0;
        const void* pData = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_readable_size(pStream) > 0 &&
               pa_stream_peek(pStream, &pData, &bytes) == 0 && bytes > 0) {
            std::lock_guard lock(self->m_mutex);
            const std::size_t count = bytes / 2;
            if (pData) {
                const auto* pSamples = static_cast<const std::int16_t*>(pData);
                self->m_samples.insert(self->m_samples.end(), pSamples, pSamples + count);
            } else {
                self->m_samples.resize(self->m_samples.size() + count, 0);
            }
            self->m_pieces.push_back({self->m_samples.size(), now, latency});
            pa_stream_drop(pStream);
        }
    }

    CPulseConnection m_connection{"Quillon latency probe"};
    pa_stream* m_pStream = nullptr;
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::vector<SPiece> m_pieces;
};

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    std::string error;
    if (!CPulseAudioOutput::Probe(error)) {
        std::fprintf(stderr, "no sound server: %s\n", error.c_str());
        return 1;
    }
    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // One output and one player for the whole run, as the form holds them.
    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    player.SetWPM(20);
    player.SetTone(1000);
    player.SetText("E");
    std::vector<double> delays;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        player.Toggle();
        bool finished = false;
        while (const auto message = queue.Take(10s)) {
            if (message->nMessage == QuillonMessage::kPlayFinished) {
                finished = true;
                break;
            }
        }
        if (!finished) {
            std::fprintf(stderr, "playback %d did not end\n", i + 1);
            return 1;
        }
        // The tone's way to the monitor, then a moment of quiet before the next press.
        std::optional<Clock::time_point> heard;
        for (const auto deadline = Clock::now() + 3s; !heard && Clock::now() < deadline;) {
            std::this_thread::sleep_for(20ms);
            heard = monitor.FirstLoud(pressed, 8000);
        }
        std::this_thread::sleep_for(100ms);
        if (!heard) {
            std::fprintf(stderr, "the tone of Listen %d never reached the monitor\n", i + 1);
            return 1;
        }
        delays.push_back(Milliseconds(*heard - pressed));
    }
    monitor.Stop();
    std::printf("Listen to first tone at the monitor, %d presses of \"E\" at 20 wpm:\n", presses);
    std::printf("  first Listen: %.1f ms\n", delays.front());
    std::vector<double> later(delays.begin() + 1, delays.end());
    std::sort(later.begin(), later.end());
    std::printf("  later ones:   min %.1f ms, median %.1f ms, max %.1f ms\n", later.front(),
                later[later.size() / 2], later.back());
    return 0;
}
