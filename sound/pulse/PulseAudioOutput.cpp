#include "sound/pulse/PulseAudioOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSampleRate = IAudioOutput::kSampleRate;
constexpr std::uint8_t kSilence = 127;
// Up to 100 ms queued by the worker, so that a busy machine that keeps the worker
// waiting does not cut a tone, and about 30 ms in the server: the first tone is heard
// within a few tens of milliseconds and a Stop or a speed change within about 130 ms.
constexpr std::size_t kQueueSamples = kSampleRate / 10;
constexpr std::uint32_t kTargetBytes = kSampleRate * 3 / 100;
constexpr std::uint32_t kRequestBytes = kSampleRate / 200;
constexpr auto kServerTimeout = 3s;

pa_sample_spec SampleSpec() {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_U8;
    spec.rate = kSampleRate;
    spec.channels = 1;
    return spec;
}

// Runs the main loop until ready() or the timeout; the main loop is locked by the caller.
template <typename Ready> bool WaitLocked(pa_threaded_mainloop* pMainloop, Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + kServerTimeout;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        pa_threaded_mainloop_unlock(pMainloop);
        std::this_thread::sleep_for(1ms);
        pa_threaded_mainloop_lock(pMainloop);
    }
    return true;
}

} // namespace

CPulseAudioOutput::CPulseAudioOutput(std::string applicationName)
    : m_strApplication(std::move(applicationName)), m_ring(kQueueSamples) {}

CPulseAudioOutput::~CPulseAudioOutput() {
    Close();
}

std::string CPulseAudioOutput::ErrorText() const {
    return m_strError;
}

int CPulseAudioOutput::Fail(int error, const char* what) {
    m_nError = error ? error : PA_ERR_UNKNOWN;
    m_strError = std::string(what) + ": " + pa_strerror(m_nError);
    return m_nError;
}

void CPulseAudioOutput::OnContextState(pa_context*, void* pSelf) {
    pa_threaded_mainloop_signal(static_cast<CPulseAudioOutput*>(pSelf)->m_pMainloop, 0);
}

void CPulseAudioOutput::OnStreamState(pa_stream* pStream, void* pSelf) {
    auto* self = static_cast<CPulseAudioOutput*>(pSelf);
    if (pa_stream_get_state(pStream) == PA_STREAM_FAILED) {
        std::lock_guard lock(self->m_mutex);
        self->m_bFailed = true;
        self->m_changed.notify_all();
    }
}

void CPulseAudioOutput::OnStreamStarted(pa_stream*, void* pSelf) {
    static_cast<CPulseAudioOutput*>(pSelf)->m_bStarted = true;
}

void CPulseAudioOutput::OnStreamWrite(pa_stream*, std::size_t bytes, void* pSelf) {
    static_cast<CPulseAudioOutput*>(pSelf)->FillRequest(bytes);
}

int CPulseAudioOutput::Open(IMarkSink* pMarks) {
    Close();
    m_pMarks = pMarks;
    m_nError = 0;
    m_strError.clear();
    {
        std::lock_guard lock(m_mutex);
        m_nRingStart = m_nRingFill = 0;
        m_nQueued = m_nConsumed = m_nStreamWritten = 0;
        m_waiting.clear();
        m_placed.clear();
        m_bDraining = m_bDataEndKnown = m_bFailed = m_bClosing = false;
        m_nDataEnd = 0;
    }
    m_bStarted = false;

    m_pMainloop = pa_threaded_mainloop_new();
    if (!m_pMainloop || pa_threaded_mainloop_start(m_pMainloop) < 0) {
        Release();
        return Fail(PA_ERR_INTERNAL, "Cannot start the sound server connection");
    }
    pa_threaded_mainloop_lock(m_pMainloop);
    m_pContext =
        pa_context_new(pa_threaded_mainloop_get_api(m_pMainloop), m_strApplication.c_str());
    int result = 0;
    if (!m_pContext) {
        result = Fail(PA_ERR_INTERNAL, "Cannot reach the sound server");
    } else {
        pa_context_set_state_callback(m_pContext, &CPulseAudioOutput::OnContextState, this);
        if (pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            result = Fail(pa_context_errno(m_pContext), "Cannot reach the sound server");
        } else {
            const bool settled = WaitLocked(m_pMainloop, [&] {
                const pa_context_state_t state = pa_context_get_state(m_pContext);
                return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
            });
            if (!settled || pa_context_get_state(m_pContext) != PA_CONTEXT_READY)
                result = Fail(settled ? pa_context_errno(m_pContext) : PA_ERR_TIMEOUT,
                              "Cannot reach the sound server");
        }
    }
    if (result == 0) {
        const pa_sample_spec spec = SampleSpec();
        m_pStream = pa_stream_new(m_pContext, "Morse code", &spec, nullptr);
        if (!m_pStream) {
            result = Fail(pa_context_errno(m_pContext), "Cannot open a sound stream");
        } else {
            pa_stream_set_state_callback(m_pStream, &CPulseAudioOutput::OnStreamState, this);
            pa_stream_set_write_callback(m_pStream, &CPulseAudioOutput::OnStreamWrite, this);
            pa_stream_set_started_callback(m_pStream, &CPulseAudioOutput::OnStreamStarted, this);
            pa_buffer_attr attributes{};
            attributes.maxlength = static_cast<std::uint32_t>(-1);
            attributes.tlength = kTargetBytes;
            attributes.prebuf = static_cast<std::uint32_t>(-1);
            attributes.minreq = kRequestBytes;
            attributes.fragsize = static_cast<std::uint32_t>(-1);
            const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING |
                                                              PA_STREAM_AUTO_TIMING_UPDATE |
                                                              PA_STREAM_ADJUST_LATENCY);
            if (pa_stream_connect_playback(m_pStream, nullptr, &attributes, flags, nullptr,
                                           nullptr) < 0) {
                result = Fail(pa_context_errno(m_pContext), "Cannot open a sound stream");
            } else {
                // Primed: the stream is playing (silence so far) before the first tone is queued.
                const bool started = WaitLocked(m_pMainloop, [&] {
                    const pa_stream_state_t state = pa_stream_get_state(m_pStream);
                    return (state == PA_STREAM_READY && m_bStarted) || !PA_STREAM_IS_GOOD(state);
                });
                if (!started || pa_stream_get_state(m_pStream) != PA_STREAM_READY)
                    result = Fail(started ? pa_context_errno(m_pContext) : PA_ERR_TIMEOUT,
                                  "Cannot start the sound stream");
            }
        }
    }
    pa_threaded_mainloop_unlock(m_pMainloop);
    if (result != 0) {
        Release();
        return result;
    }
    m_markThread = std::thread(&CPulseAudioOutput::DeliverMarks, this);
    return 0;
}

void CPulseAudioOutput::FillRequest(std::size_t bytes) {
    void* pData = nullptr;
    if (pa_stream_begin_write(m_pStream, &pData, &bytes) < 0 || !pData)
        return;
    auto* pOut = static_cast<std::uint8_t*>(pData);
    std::size_t done = 0;
    {
        std::lock_guard lock(m_mutex);
        while (done < bytes && m_nRingFill > 0) {
            const std::size_t run =
                std::min({bytes - done, m_nRingFill, m_ring.size() - m_nRingStart});
            std::memcpy(pOut + done, m_ring.data() + m_nRingStart, run);
            m_nRingStart = (m_nRingStart + run) % m_ring.size();
            m_nRingFill -= run;
            done += run;
            m_nConsumed += run;
            m_nStreamWritten += run;
        }
        // A mark is placed once the sample it stands before has gone to the server, or,
        // at the end of a drained playback, right after the last sample.
        while (!m_waiting.empty() &&
               (m_waiting.front().nPosition < m_nConsumed ||
                (m_bDraining && m_nRingFill == 0 && m_waiting.front().nPosition <= m_nConsumed))) {
            SMark mark = m_waiting.front();
            m_waiting.pop_front();
            mark.nPosition = m_nStreamWritten - (m_nConsumed - mark.nPosition);
            m_placed.push_back(mark);
        }
        if (m_bDraining && m_nRingFill == 0 && m_waiting.empty() && !m_bDataEndKnown) {
            m_nDataEnd = m_nStreamWritten;
            m_bDataEndKnown = true;
        }
        m_nStreamWritten += bytes - done;
        m_changed.notify_all();
    }
    std::memset(pOut + done, kSilence, bytes - done);
    pa_stream_write(m_pStream, pData, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

bool CPulseAudioOutput::Write(const std::uint8_t* pSamples, std::size_t count) {
    std::unique_lock lock(m_mutex);
    while (count > 0) {
        if (m_bFailed)
            return false;
        if (m_nRingFill == m_ring.size()) {
            // The server takes data every few milliseconds; silence from it for this
            // long means it has gone.
            if (!m_changed.wait_for(lock, kServerTimeout,
                                    [&] { return m_bFailed || m_nRingFill < m_ring.size(); })) {
                m_bFailed = true;
                return false;
            }
            continue;
        }
        const std::size_t end = (m_nRingStart + m_nRingFill) % m_ring.size();
        const std::size_t run = std::min({count, m_ring.size() - m_nRingFill, m_ring.size() - end});
        std::memcpy(m_ring.data() + end, pSamples, run);
        m_nRingFill += run;
        m_nQueued += run;
        pSamples += run;
        count -= run;
    }
    return true;
}

void CPulseAudioOutput::Mark(std::uint64_t token) {
    std::lock_guard lock(m_mutex);
    m_waiting.push_back({token, m_nQueued});
}

bool CPulseAudioOutput::PlayedPosition(std::uint64_t& position) {
    pa_usec_t usec = 0;
    pa_threaded_mainloop_lock(m_pMainloop);
    const int result = pa_stream_get_time(m_pStream, &usec);
    pa_threaded_mainloop_unlock(m_pMainloop);
    if (result < 0)
        return false;
    position = usec * kSampleRate / 1000000;
    return true;
}

void CPulseAudioOutput::DeliverMarks() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait_for(lock, 2ms, [&] { return m_bClosing || !m_placed.empty(); });
        if (m_bClosing)
            return;
        if (m_placed.empty())
            continue;
        const SMark next = m_placed.front();
        lock.unlock();
        std::uint64_t played = 0;
        const bool known = PlayedPosition(played);
        if (known && played >= next.nPosition) {
            m_pMarks->OnMarkPlayed(next.token);
            lock.lock();
            m_placed.pop_front();
            m_changed.notify_all();
            continue;
        }
        // Sleep until about when the position comes round, in steps short enough to
        // keep each message within a millisecond of its sample.
        const std::uint64_t ahead = known ? next.nPosition - played : kSampleRate / 1000;
        const auto wait = std::chrono::microseconds(
            std::clamp<std::uint64_t>(ahead * 1000000 / kSampleRate / 2, 200, 5000));
        std::this_thread::sleep_for(wait);
        lock.lock();
    }
}

void CPulseAudioOutput::Drain() {
    std::unique_lock lock(m_mutex);
    m_bDraining = true;
    const auto deadline = std::chrono::steady_clock::now() + kServerTimeout;
    // Every queued sample goes to the server and every mark is heard.
    if (!m_changed.wait_until(lock, deadline, [&] {
            return m_bFailed || (m_bDataEndKnown && m_waiting.empty() && m_placed.empty());
        }))
        return;
    const std::uint64_t end = m_nDataEnd;
    lock.unlock();
    // Then the last sample itself is heard.
    for (;;) {
        std::uint64_t played = 0;
        if (!PlayedPosition(played) || played >= end || std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(1ms);
    }
}

void CPulseAudioOutput::Close() {
    {
        std::lock_guard lock(m_mutex);
        m_bClosing = true;
        m_changed.notify_all();
    }
    if (m_markThread.joinable())
        m_markThread.join();
    Release();
}

void CPulseAudioOutput::Release() {
    if (m_pMainloop)
        pa_threaded_mainloop_lock(m_pMainloop);
    if (m_pStream) {
        pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
        pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
        pa_stream_set_started_callback(m_pStream, nullptr, nullptr);
        pa_stream_disconnect(m_pStream);
        pa_stream_unref(m_pStream);
        m_pStream = nullptr;
    }
    if (m_pContext) {
        pa_context_set_state_callback(m_pContext, nullptr, nullptr);
        pa_context_disconnect(m_pContext);
        pa_context_unref(m_pContext);
        m_pContext = nullptr;
    }
    if (m_pMainloop) {
        pa_threaded_mainloop_unlock(m_pMainloop);
        pa_threaded_mainloop_stop(m_pMainloop);
        pa_threaded_mainloop_free(m_pMainloop);
        m_pMainloop = nullptr;
    }
}

bool CPulseAudioOutput::Probe(std::string& error) {
    CPulseAudioOutput output("Quillon probe");
    struct SNoMarks : IMarkSink {
        void OnMarkPlayed(std::uint64_t) override {}
    } noMarks;
    if (output.Open(&noMarks) != 0) {
        error = output.ErrorText();
        return false;
    }
    output.Close();
    return true;
}
