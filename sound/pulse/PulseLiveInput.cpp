/*
 * Feeds a record stream's sound into the caller's ring. Start clears away the previous run,
 * connects, opens the stream and waits until the server accepts or refuses it; OnStreamRead then
 * pushes samples on the main loop's thread. The running flag and the delivered count are atomics,
 * so they can be read without the connection's lock. A stream that dies only clears the flag: its
 * resources stay until Stop, the next Start or the destructor.
 */
#include "sound/pulse/PulseLiveInput.h"

#include "sound/SampleRing.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

CPulseLiveInput::CPulseLiveInput(std::string applicationName)
    : m_connection(std::move(applicationName)) {}

CPulseLiveInput::~CPulseLiveInput() {
    Stop();
}

// Takes the lock itself and then stops the main loop, so Start gives up the lock before calling
// it.
bool CPulseLiveInput::Fail(const std::string& text) {
    m_strError = text;
    if (m_connection.Mainloop()) {
        m_connection.Lock();
        ReleaseStream();
        m_connection.Unlock();
    }
    m_connection.Disconnect();
    m_bRunning.store(false, std::memory_order_release);
    return false;
}

void CPulseLiveInput::OnStreamState(pa_stream* pStream, void* pSelf) {
    auto* self = static_cast<CPulseLiveInput*>(pSelf);
    const pa_stream_state_t state = pa_stream_get_state(pStream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        self->m_bRunning.store(false, std::memory_order_release);
    pa_threaded_mainloop_signal(self->m_connection.Mainloop(), 0);
}

void CPulseLiveInput::OnStreamRead(pa_stream* pStream, std::size_t, void* pSelf) {
    auto* self = static_cast<CPulseLiveInput*>(pSelf);
    const void* pData = nullptr;
    std::size_t bytes = 0;
    // One call may find several fragments, so it reads until nothing is left. Bytes with a null
    // pointer mean a hole; zero bytes mean an empty buffer, which has nothing to drop.
    while (pa_stream_readable_size(pStream) > 0 && pa_stream_peek(pStream, &pData, &bytes) == 0) {
        if (bytes == 0)
            break;
        const std::size_t count = bytes / sizeof(float);
        if (pData) {
            self->m_pRing->Push(static_cast<const float*>(pData), count);
        } else {
            // Grows to the longest hole so far and is only ever filled with zeros, so it can be
            // reused as it is.
            if (self->m_silence.size() < count)
                self->m_silence.assign(count, 0.0f);
            self->m_pRing->Push(self->m_silence.data(), count);
        }
        self->m_nDelivered.fetch_add(count, std::memory_order_acq_rel);
        pa_stream_drop(pStream);
    }
}

bool CPulseLiveInput::Start(ELiveSource source, const std::string& name, int rate,
                            CSampleRing* pRing) {
    // Stopping joins the old loop's thread, so no callback is using the ring pointer or the count
    // while they are replaced.
    Stop();
    m_strError.clear();
    m_nDelivered.store(0, std::memory_order_release);
    if (!pRing || rate <= 0 || std::uint32_t(rate) > PA_RATE_MAX)
        return Fail("The sound input cannot be opened at this rate");
    m_pRing = pRing;
    if (!m_connection.Connect())
        return Fail(m_connection.ErrorText());
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.rate = std::uint32_t(rate);
    spec.channels = 1;
    // A null name leaves the choice to the server, also for a named source whose name is empty.
    const char* pszDevice = nullptr;
    if (source == ELiveSource::OwnOutput)
        pszDevice = kDefaultMonitor;
    else if (source == ELiveSource::Named && !name.empty())
        pszDevice = name.c_str();

    m_connection.Lock();
    std::string failure;
    m_pStream = pa_stream_new(m_connection.Context(), "Receiving", &spec, nullptr);
    if (!m_pStream) {
        m_connection.FailFromContext("Cannot open a stream from the sound input");
        failure = m_connection.ErrorText();
    } else {
        pa_stream_set_state_callback(m_pStream, &CPulseLiveInput::OnStreamState, this);
        pa_stream_set_read_callback(m_pStream, &CPulseLiveInput::OnStreamRead, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.tlength = attributes.prebuf = attributes.minreq = static_cast<std::uint32_t>(-1);
        // In bytes: at 48000 Hz, 48000 * 10 / 1000 = 480 samples, or 1920 bytes. Below 100 Hz the
        // division gives 0, which is raised to one sample.
        attributes.fragsize =
            std::uint32_t(std::max(1, rate * kFragmentMs / 1000)) * std::uint32_t(sizeof(float));
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_record(m_pStream, pszDevice, &attributes, flags) < 0) {
            m_connection.FailFromContext("Cannot listen to the sound input");
            failure = m_connection.ErrorText();
        } else if (!m_connection.WaitLocked(
                       [&] { return pa_stream_get_state(m_pStream) != PA_STREAM_CREATING; })) {
            m_connection.Fail(PA_ERR_TIMEOUT, "Cannot listen to the sound input");
            failure = m_connection.ErrorText();
        } else if (pa_stream_get_state(m_pStream) != PA_STREAM_READY) {
            m_connection.FailFromContext(pszDevice && source == ELiveSource::Named
                                             ? "The sound server has no such source"
                                             : "Cannot listen to the sound input");
            failure = m_connection.ErrorText();
        } else {
            // The lock has been held since the state was checked, so a failure reported by the
            // callback comes after this and its false stands.
            m_bRunning.store(true, std::memory_order_release);
        }
    }
    m_connection.Unlock();
    if (!failure.empty())
        return Fail(failure);
    return true;
}

void CPulseLiveInput::ReleaseStream() {
    CPulseConnection::ReleaseRecordStream(m_pStream);
}

void CPulseLiveInput::Stop() {
    if (m_connection.Mainloop()) {
        m_connection.Lock();
        ReleaseStream();
        m_connection.Unlock();
    }
    m_connection.Disconnect();
    m_bRunning.store(false, std::memory_order_release);
}
