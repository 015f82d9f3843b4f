#include "sound/pulse/PulseAudioOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kSampleRate = IAudioOutput::kSampleRate;
constexpr std::uint8_t kSilence = 127;
// What the server plays when no stream is there, which the stream's silence steps to when
// it closes: the step is heard as a faint click, so the stream moves there first over a
// few milliseconds, as the share of samples at the server's silence grows along a raised
// cosine (the eight bits have no level in between).
constexpr std::uint8_t kServerSilence = 128;
constexpr std::uint64_t kFadeSamples = kSampleRate * 5 / 1000;
constexpr auto kFadeTimeout = 500ms;
// Up to 100 ms queued by the worker, so that a busy machine that keeps the worker
// waiting does not cut a tone, and about 30 ms in the server. A Stop drops both, so it
// is the first tone and a speed change that they delay.
constexpr std::size_t kQueueSamples = kSampleRate / 10;
constexpr std::uint32_t kTargetBytes = kSampleRate * 3 / 100;
constexpr std::uint32_t kRequestBytes = kSampleRate / 200;
constexpr auto kServerTimeout = 3s;
// A sink that has already mixed ahead takes a new stream in by mixing that part again,
// and what its monitor had passed on of it is gone: up to about 10 ms on a sink that
// wakes for the stream. The stream begins with this much silence so that the first
// tone is whole in a recording of the monitor too.
constexpr std::size_t kLeadSamples = kSampleRate * 15 / 1000;
// How far back the elements already played are kept: well beyond what the server holds.
constexpr std::uint64_t kElementHistory = kSampleRate;

pa_sample_spec SampleSpec() {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_U8;
    spec.rate = kSampleRate;
    spec.channels = 1;
    return spec;
}

} // namespace

CPulseAudioOutput::CPulseAudioOutput(std::string applicationName)
    : m_strApplication(applicationName), m_connection(std::move(applicationName)),
      m_ring(kQueueSamples) {}

CPulseAudioOutput::~CPulseAudioOutput() {
    Close();
    m_connection.Disconnect();
}

std::string CPulseAudioOutput::ErrorText() const {
    return m_strError;
}

int CPulseAudioOutput::Fail(int error, const char* what) {
    m_nError = error ? error : PA_ERR_UNKNOWN;
    m_strError = std::string(what) + ": " + pa_strerror(m_nError);
    return m_nError;
}

void CPulseAudioOutput::OnStreamState(pa_stream* pStream, void* pSelf) {
    auto* self = static_cast<CPulseAudioOutput*>(pSelf);
    pa_threaded_mainloop_signal(self->m_connection.Mainloop(), 0);
    if (pa_stream_get_state(pStream) == PA_STREAM_FAILED) {
        std::lock_guard lock(self->m_mutex);
        self->m_bFailed = true;
        self->m_changed.notify_all();
    }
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
        m_elements.clear();
        m_waiting.clear();
        m_placed.clear();
        m_nDropFrom = m_nCutStream = kUnknown;
        m_bPrimed = m_bDraining = m_bDataEndKnown = m_bFailed = m_bClosing = false;
        m_bEnding = false;
        m_nFadeStart = kUnknown;
        m_nFadeDone = 0;
        m_dFadeError = 0;
        m_nDataEnd = 0;
    }
    const int result = OpenStream();
    if (result != 0)
        return result;
    {
        std::lock_guard lock(m_mutex);
        m_bLive = true;
    }
    m_markThread = std::thread(&CPulseAudioOutput::DeliverMarks, this);
    return 0;
}

int CPulseAudioOutput::OpenStream() {
    // The connection of the last playback is used again while the server keeps it.
    bool ready = false;
    if (m_connection.Mainloop()) {
        m_connection.Lock();
        ready = m_connection.IsReady();
        m_connection.Unlock();
    }
    if (!ready && !m_connection.Connect()) {
        m_strError = m_connection.ErrorText();
        m_nError = PA_ERR_CONNECTIONREFUSED;
        return m_nError;
    }
    m_connection.Lock();
    int result = 0;
    const pa_sample_spec spec = SampleSpec();
    m_pStream = pa_stream_new(m_connection.Context(), "Morse code", &spec, nullptr);
    if (!m_pStream) {
        result = Fail(pa_context_errno(m_connection.Context()), "Cannot open a sound stream");
    } else {
        pa_stream_set_state_callback(m_pStream, &CPulseAudioOutput::OnStreamState, this);
        pa_stream_set_write_callback(m_pStream, &CPulseAudioOutput::OnStreamWrite, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.tlength = kTargetBytes;
        attributes.prebuf = static_cast<std::uint32_t>(-1);
        attributes.minreq = kRequestBytes;
        attributes.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(m_pStream, nullptr, &attributes, flags, nullptr, nullptr) <
            0) {
            result = Fail(pa_context_errno(m_connection.Context()), "Cannot open a sound stream");
        } else {
            // Ready is enough: the stream starts with the first samples written, so
            // nothing of the server's buffer lies as silence before the first tone.
            const bool settled = m_connection.WaitLocked(
                [&] { return pa_stream_get_state(m_pStream) != PA_STREAM_CREATING; });
            if (!settled || pa_stream_get_state(m_pStream) != PA_STREAM_READY) {
                result = Fail(settled ? pa_context_errno(m_connection.Context()) : PA_ERR_TIMEOUT,
                              "Cannot start the sound stream");
            } else {
                if (const pa_buffer_attr* pActual = pa_stream_get_buffer_attr(m_pStream))
                    m_nPrebuf = pActual->prebuf;
                const std::vector<std::uint8_t> lead(kLeadSamples, kSilence);
                pa_stream_write(m_pStream, lead.data(), lead.size(), nullptr, 0, PA_SEEK_RELATIVE);
                std::lock_guard lock(m_mutex);
                m_nStreamWritten = lead.size();
            }
        }
    }
    if (result != 0)
        ReleaseStream();
    const bool lost = !m_connection.IsReady();
    m_connection.Unlock();
    if (lost) {
        // Let a server that has gone be connected to afresh next time.
        const std::string error = m_strError;
        m_connection.Disconnect();
        m_strError = error;
    }
    return result;
}

void CPulseAudioOutput::FillRequest(std::size_t bytes) {
    if (!m_pStream || bytes == 0)
        return;
    std::unique_lock lock(m_mutex);
    // Before it plays, the stream waits for the worker's first samples rather than
    // starting with silence; once it plays it is never left without data.
    if (!m_bPrimed && m_nRingFill == 0)
        return;
    lock.unlock();
    void* pData = nullptr;
    if (pa_stream_begin_write(m_pStream, &pData, &bytes) < 0 || !pData)
        return;
    lock.lock();
    auto* pOut = static_cast<std::uint8_t*>(pData);
    std::size_t done = 0;
    const std::uint64_t consumedBefore = m_nConsumed;
    const std::uint64_t streamBefore = m_nStreamWritten;
    while (done < bytes && m_nRingFill > 0) {
        const std::size_t run = std::min({bytes - done, m_nRingFill, m_ring.size() - m_nRingStart});
        std::memcpy(pOut + done, m_ring.data() + m_nRingStart, run);
        m_nRingStart = (m_nRingStart + run) % m_ring.size();
        m_nRingFill -= run;
        done += run;
    }
    m_nConsumed += done;
    m_nStreamWritten += done;
    for (SElement& element : m_elements) {
        if (element.nStreamStart == kUnknown && element.nStart < m_nConsumed &&
            element.nStart >= consumedBefore)
            element.nStreamStart = streamBefore + (element.nStart - consumedBefore);
    }
    while (m_elements.size() > 1 && m_elements[1].nStreamStart != kUnknown &&
           m_elements[1].nStreamStart + kElementHistory < m_nStreamWritten)
        m_elements.pop_front();
    PlaceMarks();
    // Silence fills what the worker has not written yet, except before the stream plays:
    // then it would stand between the worker's first samples and the next ones.
    if (m_bPrimed) {
        FillSilence(pOut + done, bytes - done);
        m_nStreamWritten += bytes - done;
    } else {
        bytes = done;
        m_bPrimed = m_nStreamWritten >= m_nPrebuf;
    }
    m_changed.notify_all();
    lock.unlock();
    if (bytes > 0)
        pa_stream_write(m_pStream, pData, bytes, nullptr, 0, PA_SEEK_RELATIVE);
    else
        pa_stream_cancel_write(m_pStream);
}

void CPulseAudioOutput::FillSilence(std::uint8_t* pOut, std::size_t count) {
    if (!m_bEnding) {
        std::memset(pOut, kSilence, count);
        return;
    }
    if (m_nFadeStart == kUnknown)
        m_nFadeStart = m_nStreamWritten;
    std::size_t i = 0;
    for (; i < count && m_nFadeDone < kFadeSamples; ++i, ++m_nFadeDone) {
        // The share wanted so far, and each sample the one that keeps the running sum nearest.
        const double x = (static_cast<double>(m_nFadeDone) + 0.5) / kFadeSamples;
        m_dFadeError += 0.5 - 0.5 * std::cos(3.14159265358979323846 * x);
        const bool up = m_dFadeError >= 0.5;
        if (up)
            m_dFadeError -= 1;
        pOut[i] = up ? kServerSilence : kSilence;
    }
    std::memset(pOut + i, kServerSilence, count - i);
}

void CPulseAudioOutput::PlaceMarks() {
    // A mark is placed once the sample it stands before has gone to the server, or, at
    // the end of a drained playback, right after the last sample.
    const bool drained = m_bDraining && m_nRingFill == 0;
    while (!m_waiting.empty() && (m_waiting.front().nPosition < m_nConsumed ||
                                  (drained && m_waiting.front().nPosition <= m_nConsumed))) {
        SMark mark = m_waiting.front();
        m_waiting.pop_front();
        mark.nPosition = m_nStreamWritten - (m_nConsumed - mark.nPosition);
        if (m_nCutStream != kUnknown)
            mark.nPosition = std::min(mark.nPosition, m_nCutStream);
        m_placed.push_back(mark);
    }
    if (drained && m_waiting.empty() && !m_bDataEndKnown) {
        m_nDataEnd = std::min(m_nStreamWritten, m_nCutStream);
        m_bDataEndKnown = true;
    }
}

void CPulseAudioOutput::Prime(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    m_connection.Lock();
    if (m_pStream)
        FillRequest(pa_stream_writable_size(m_pStream));
    m_connection.Unlock();
    lock.lock();
}

bool CPulseAudioOutput::Write(const std::uint8_t* pSamples, std::size_t count) {
    std::unique_lock lock(m_mutex);
    if (m_bFailed)
        return false;
    const std::uint64_t start = m_nQueued;
    if (start >= m_nDropFrom || count == 0)
        return true;
    m_elements.push_back({start, start + count});
    while (count > 0) {
        if (m_bFailed)
            return false;
        if (start >= m_nDropFrom)
            return true; // cut off by a Discard before it was heard
        if (m_nRingFill == m_ring.size()) {
            if (!m_bPrimed) {
                const std::size_t before = m_nRingFill;
                Prime(lock);
                if (m_nRingFill < before)
                    continue;
            }
            // The server takes data every few milliseconds; silence from it for this
            // long means it has gone.
            if (!m_changed.wait_for(lock, kServerTimeout, [&] {
                    return m_bFailed || m_nRingFill < m_ring.size() || start >= m_nDropFrom;
                })) {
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
    if (!m_bPrimed)
        Prime(lock);
    return true;
}

void CPulseAudioOutput::Mark(std::uint64_t token) {
    std::lock_guard lock(m_mutex);
    if (m_nCutStream != kUnknown && m_nQueued >= m_nDropFrom)
        m_placed.push_back({token, m_nCutStream}); // nothing more is heard after the cut
    else
        m_waiting.push_back({token, m_nQueued});
    m_changed.notify_all();
}

void CPulseAudioOutput::Discard() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_bLive)
            return;
        ++m_nDiscarding;
    }
    m_connection.Lock();
    if (m_pStream) {
        std::uint64_t played = 0;
        const bool known = PlayedPosition(played);
        CutAfterHeard(played, known);
    }
    m_connection.Unlock();
    std::lock_guard lock(m_mutex);
    --m_nDiscarding;
    m_changed.notify_all();
}

void CPulseAudioOutput::CutAfterHeard(std::uint64_t played, bool known) {
    std::lock_guard lock(m_mutex);
    if (m_nDropFrom != kUnknown)
        return;
    // The element being heard is the last one that has begun to play; before the stream
    // plays, none is.
    std::uint64_t keep = m_elements.empty() ? m_nQueued : m_elements.front().nStart;
    std::uint64_t cutStream = kUnknown;
    if (m_bPrimed && known) {
        for (const SElement& element : m_elements) {
            if (element.nStreamStart == kUnknown || element.nStreamStart > played) {
                if (element.nStreamStart != kUnknown)
                    cutStream = element.nStreamStart;
                break;
            }
            keep = element.nEnd;
        }
    }
    m_nDropFrom = keep;
    if (keep >= m_nConsumed) {
        // The cut lies in our own queue.
        const std::uint64_t kept = keep - m_nConsumed;
        if (kept < m_nRingFill) {
            m_nRingFill = static_cast<std::size_t>(kept);
            m_nQueued = keep;
        }
    } else {
        // The server holds samples after the element being heard: they become silence.
        if (cutStream == kUnknown)
            cutStream = m_nStreamWritten - (m_nConsumed - keep);
        m_nRingFill = 0;
        m_nQueued = m_nConsumed = keep;
        if (cutStream < m_nStreamWritten) {
            const std::vector<std::uint8_t> silence(m_nStreamWritten - cutStream, kSilence);
            pa_stream_write(m_pStream, silence.data(), silence.size(), nullptr,
                            static_cast<std::int64_t>(cutStream), PA_SEEK_ABSOLUTE);
        }
        m_nCutStream = cutStream;
        for (SMark& mark : m_placed)
            mark.nPosition = std::min(mark.nPosition, cutStream);
    }
    // Every mark after the cut comes due with it, in order.
    for (SMark& mark : m_waiting)
        mark.nPosition = std::min(mark.nPosition, keep);
    if (m_nCutStream != kUnknown) {
        for (SMark& mark : m_waiting)
            m_placed.push_back({mark.token, m_nCutStream});
        m_waiting.clear();
    }
    while (!m_elements.empty() && m_elements.back().nStart >= keep)
        m_elements.pop_back();
    m_changed.notify_all();
}

bool CPulseAudioOutput::PlayedPosition(std::uint64_t& position) {
    pa_usec_t usec = 0;
    m_connection.Lock();
    const int result = m_pStream ? pa_stream_get_time(m_pStream, &usec) : -1;
    m_connection.Unlock();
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

void CPulseAudioOutput::WaitPlayedTo(std::uint64_t end,
                                     std::chrono::steady_clock::time_point deadline) {
    // The server's clock is read, not waited on: it tells no one when a sample is heard.
    for (;;) {
        std::uint64_t played = 0;
        if (!PlayedPosition(played) || played >= end || std::chrono::steady_clock::now() > deadline)
            return;
        std::this_thread::sleep_for(1ms);
    }
}

void CPulseAudioOutput::Drain() {
    std::unique_lock lock(m_mutex);
    if (!m_bLive)
        return;
    m_bDraining = true;
    if (!m_bPrimed) {
        // Too little was written to start the stream by itself: play what there is.
        lock.unlock();
        m_connection.Lock();
        if (m_pStream) {
            {
                std::lock_guard primed(m_mutex);
                m_bPrimed = true;
            }
            FillRequest(pa_stream_writable_size(m_pStream));
            pa_operation_unref(pa_stream_trigger(m_pStream, nullptr, nullptr));
        }
        m_connection.Unlock();
        lock.lock();
    }
    const auto deadline = std::chrono::steady_clock::now() + kServerTimeout;
    // Every queued sample goes to the server and every mark is heard.
    if (!m_changed.wait_until(lock, deadline, [&] {
            return m_bFailed || (m_bDataEndKnown && m_waiting.empty() && m_placed.empty());
        }))
        return;
    const std::uint64_t end = m_nDataEnd;
    lock.unlock();
    // Then the last sample itself is heard.
    WaitPlayedTo(end, deadline);
}

// Once the last sample has gone, the stream's silence moves to the server's, and the move
// is heard before the stream goes.
void CPulseAudioOutput::FadeOut() {
    std::unique_lock lock(m_mutex);
    if (!m_bLive || !m_bPrimed || m_bFailed)
        return;
    m_bEnding = true;
    const auto deadline = std::chrono::steady_clock::now() + kFadeTimeout;
    if (!m_changed.wait_until(lock, deadline,
                              [&] { return m_bFailed || m_nFadeDone == kFadeSamples; }) ||
        m_bFailed)
        return;
    const std::uint64_t end = m_nFadeStart + kFadeSamples;
    lock.unlock();
    WaitPlayedTo(end, deadline);
}

void CPulseAudioOutput::Close() {
    FadeOut();
    {
        std::unique_lock lock(m_mutex);
        m_bLive = false;
        m_bClosing = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_nDiscarding == 0; });
    }
    if (m_markThread.joinable())
        m_markThread.join();
    if (m_connection.Mainloop()) {
        m_connection.Lock();
        ReleaseStream();
        m_connection.Unlock();
    }
}

void CPulseAudioOutput::ReleaseStream() {
    if (!m_pStream)
        return;
    pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
    pa_stream_disconnect(m_pStream);
    pa_stream_unref(m_pStream);
    m_pStream = nullptr;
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
