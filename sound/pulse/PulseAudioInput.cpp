/*
 * Records from a PulseAudio source into a sink. Open settles the format, source and sink and
 * connects; Start makes a new stream with a fresh byte count, so one Open can serve several
 * recordings. OnStreamRead feeds the sink and counts bytes while Start and Stop handle the same
 * stream under the connection's lock. Stop compares that count with the stream's clock before it
 * releases the stream.
 */
#include "sound/pulse/PulseAudioInput.h"

#include "sound/pulse/PulseSampleSpec.h"

#include <pulse/pulseaudio.h>

#include <vector>

namespace {

// How long Stop waits for the sound of its moment: a fragment and the server's latency.
constexpr int kTailTimeoutMs = 500;

} // namespace

CPulseAudioInput::CPulseAudioInput(std::string applicationName)
    : m_connection(std::move(applicationName)) {}

CPulseAudioInput::~CPulseAudioInput() {
    Close();
}

int CPulseAudioInput::Open(std::uint32_t deviceNumber, const SWaveFormat& format,
                           IAudioInputSink* pSink) {
    // The earlier session ends before the format is checked, so a failed Open does not leave it
    // running.
    Close();
    const auto spec = PulseSampleSpec(format);
    if (!spec)
        return m_connection.Fail(PA_ERR_NOTSUPPORTED, "The sound server cannot record this format");
    if (!m_connection.Connect())
        return PA_ERR_CONNECTIONREFUSED;
    m_spec = *spec;
    m_strSource = PulseSourceName(deviceNumber);
    m_pSink = pSink;
    return 0;
}

void CPulseAudioInput::OnStreamState(pa_stream*, void* pSelf) {
    pa_threaded_mainloop_signal(static_cast<CPulseAudioInput*>(pSelf)->m_connection.Mainloop(), 0);
}

void CPulseAudioInput::OnStreamRead(pa_stream* pStream, std::size_t, void* pSelf) {
    auto* self = static_cast<CPulseAudioInput*>(pSelf);
    const void* pData = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(pStream) > 0 && pa_stream_peek(pStream, &pData, &bytes) == 0) {
        // No data and no length means an empty buffer, which must not be dropped; null data with a
        // length is a hole.
        if (bytes == 0)
            break;
        if (pData) {
            self->m_pSink->OnCaptured(static_cast<const std::uint8_t*>(pData), bytes);
        } else {
            // Unsigned eight-bit samples rest at 0x80, signed ones at zero.
            const std::vector<std::uint8_t> silence(bytes,
                                                    self->m_spec.format == PA_SAMPLE_U8 ? 0x80 : 0);
            self->m_pSink->OnCaptured(silence.data(), bytes);
        }
        // Holes count too, or the total would fall behind the clock that Stop measures it against.
        self->m_nReceived += bytes;
        // Peek returns the same fragment until it is dropped, and the drop ends the life of pData,
        // so the sink is served first.
        pa_stream_drop(pStream);
    }
}

int CPulseAudioInput::Start() {
    if (!m_connection.Mainloop())
        return m_connection.Fail(PA_ERR_BADSTATE, "The input is not open");
    m_connection.Lock();
    ReleaseStream();
    m_nReceived = 0;
    int result = 0;
    if (!m_connection.IsReady()) {
        result = m_connection.FailFromContext("The sound server has gone");
    } else if (m_pStream =
                   pa_stream_new(m_connection.Context(), "Session recording", &m_spec, nullptr);
               !m_pStream) {
        result = m_connection.FailFromContext("Cannot open a recording stream");
    } else {
        pa_stream_set_state_callback(m_pStream, &CPulseAudioInput::OnStreamState, this);
        pa_stream_set_read_callback(m_pStream, &CPulseAudioInput::OnStreamRead, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.tlength = attributes.prebuf = attributes.minreq = static_cast<std::uint32_t>(-1);
        // For recording, only this and maxlength matter; -1 leaves a value to the server. At 96000
        // bytes a second, 4096 bytes are about 43 ms.
        attributes.fragsize = kFragmentBytes;
        // Stop reads the stream's clock, which needs the timing updates; interpolation moves it on
        // between them.
        const auto flags = static_cast<pa_stream_flags_t>(
            PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_record(m_pStream, m_strSource.c_str(), &attributes, flags) < 0) {
            result = m_connection.FailFromContext("Cannot start recording");
        } else if (!m_connection.WaitLocked(
                       [&] { return pa_stream_get_state(m_pStream) != PA_STREAM_CREATING; })) {
            // The wait also ends when the stream fails or is terminated, so readiness is checked
            // separately below.
            result = m_connection.Fail(PA_ERR_TIMEOUT, "Cannot start recording");
        } else if (pa_stream_get_state(m_pStream) != PA_STREAM_READY) {
            result = m_connection.FailFromContext("Cannot start recording");
        }
    }
    if (result != 0)
        ReleaseStream();
    m_connection.Unlock();
    return result;
}

int CPulseAudioInput::Stop() {
    if (!m_connection.Mainloop())
        return 0;
    m_connection.Lock();
    int result = 0;
    // A stream that is no longer ready lost the server during the recording: what came
    // before is kept, and the caller is told.
    if (m_pStream && pa_stream_get_state(m_pStream) != PA_STREAM_READY)
        result = m_connection.FailFromContext("The sound server stopped the recording");
    if (m_pStream && pa_stream_get_state(m_pStream) == PA_STREAM_READY) {
        // The sound of this moment is still in the server's buffers; it has come once
        // the stream holds as many bytes as its clock has run.
        pa_usec_t now = 0;
        if (pa_stream_get_time(m_pStream, &now) == 0) {
            // At 96000 Hz with one byte a sample, a clock at 2 s makes 192000 bytes due.
            const std::uint64_t due = pa_usec_to_bytes(now, &m_spec);
            m_connection.WaitLocked(
                [&] {
                    // A broken stream brings no more bytes, so its state ends the wait as well.
                    return m_nReceived >= due || pa_stream_get_state(m_pStream) != PA_STREAM_READY;
                },
                kTailTimeoutMs);
        }
    }
    ReleaseStream();
    m_connection.Unlock();
    return result;
}

void CPulseAudioInput::ReleaseStream() {
    CPulseConnection::ReleaseRecordStream(m_pStream);
}

void CPulseAudioInput::Close() {
    // The stream goes before the sink pointer is cleared, because OnStreamRead uses that pointer
    // unchecked. Stop's result is dropped here, so a caller who needs it calls Stop first.
    Stop();
    m_connection.Disconnect();
    m_pSink = nullptr;
}
