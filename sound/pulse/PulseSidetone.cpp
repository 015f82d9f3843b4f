#include "sound/pulse/PulseSidetone.h"

#include <pulse/pulseaudio.h>

namespace {

constexpr std::size_t kFrameBytes = sizeof(float);

pa_sample_spec SampleSpec() {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.rate = CPulseSidetone::kSampleRate;
    spec.channels = 1;
    return spec;
}

} // namespace

CPulseSidetone::CPulseSidetone(std::string applicationName)
    : m_connection(std::move(applicationName)) {}

CPulseSidetone::~CPulseSidetone() {
    Close();
}

int CPulseSidetone::Fail(int error, const char* what) {
    const int code = error ? error : PA_ERR_UNKNOWN;
    m_strError = std::string(what) + ": " + pa_strerror(code);
    return code;
}

bool CPulseSidetone::IsPlaying() const {
    return m_pStream && !m_bFailed.load();
}

void CPulseSidetone::OnStreamState(pa_stream* pStream, void* pSelf) {
    auto* self = static_cast<CPulseSidetone*>(pSelf);
    const pa_stream_state_t state = pa_stream_get_state(pStream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
        self->m_bFailed = true;
    pa_threaded_mainloop_signal(self->m_connection.Mainloop(), 0);
}

void CPulseSidetone::OnStreamWrite(pa_stream*, std::size_t bytes, void* pSelf) {
    static_cast<CPulseSidetone*>(pSelf)->Fill(bytes);
}

void CPulseSidetone::OnUnderflow(pa_stream*, void* pSelf) {
    ++static_cast<CPulseSidetone*>(pSelf)->m_nUnderruns;
}

int CPulseSidetone::Open() {
    if (IsPlaying())
        return 0;
    Close();
    m_strError.clear();
    m_bFailed = false;
    m_nUnderruns = 0;
    if (!m_connection.Connect()) {
        m_strError = m_connection.ErrorText();
        return PA_ERR_CONNECTIONREFUSED;
    }
    m_connection.Lock();
    const int result = OpenStream();
    if (result != 0)
        ReleaseStream();
    m_connection.Unlock();
    if (result != 0)
        m_connection.Disconnect();
    return result;
}

// With the main loop locked.
int CPulseSidetone::OpenStream() {
    const pa_sample_spec spec = SampleSpec();
    m_pStream = pa_stream_new(m_connection.Context(), "Sidetone", &spec, nullptr);
    if (!m_pStream)
        return Fail(pa_context_errno(m_connection.Context()), "Cannot open the sidetone's stream");
    pa_stream_set_state_callback(m_pStream, &CPulseSidetone::OnStreamState, this);
    pa_stream_set_write_callback(m_pStream, &CPulseSidetone::OnStreamWrite, this);
    pa_stream_set_underflow_callback(m_pStream, &CPulseSidetone::OnUnderflow, this);
    // The target length is the whole way from the stream to the sink, with the latency
    // adjusted the server keeps its sink's buffer as short as this stream asks.
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = kTargetFrames * kFrameBytes;
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = kRequestFrames * kFrameBytes;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_pStream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
        return Fail(pa_context_errno(m_connection.Context()), "Cannot open the sidetone's stream");
    const bool settled = m_connection.WaitLocked(
        [&] { return pa_stream_get_state(m_pStream) != PA_STREAM_CREATING; });
    if (!settled || pa_stream_get_state(m_pStream) != PA_STREAM_READY)
        return Fail(settled ? pa_context_errno(m_connection.Context()) : PA_ERR_TIMEOUT,
                    "Cannot start the sidetone's stream");
    if (const pa_buffer_attr* pActual = pa_stream_get_buffer_attr(m_pStream)) {
        m_nTargetBytes = pActual->tlength;
        m_nRequestBytes = pActual->minreq;
    }
    return 0;
}

// On the main loop's thread, when the server asks: the tone renders straight into the
// server's own buffer.
void CPulseSidetone::Fill(std::size_t bytes) {
    if (!m_pStream || bytes < kFrameBytes)
        return;
    void* pData = nullptr;
    if (pa_stream_begin_write(m_pStream, &pData, &bytes) < 0 || !pData)
        return;
    const std::size_t frames = bytes / kFrameBytes;
    m_tone.Render(static_cast<float*>(pData), frames);
    pa_stream_write(m_pStream, pData, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
}

void CPulseSidetone::Close() {
    if (m_connection.Mainloop()) {
        m_connection.Lock();
        ReleaseStream();
        m_connection.Unlock();
    }
    m_connection.Disconnect();
    m_tone.SetKeyDown(false);
}

// With the main loop locked.
void CPulseSidetone::ReleaseStream() {
    if (!m_pStream)
        return;
    pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_underflow_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
    pa_stream_disconnect(m_pStream);
    pa_stream_unref(m_pStream);
    m_pStream = nullptr;
}
