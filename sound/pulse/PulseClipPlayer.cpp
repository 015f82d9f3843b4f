#include "sound/pulse/PulseClipPlayer.h"

#include "sound/wave/Wave.h"
#include "sound/wave/WaveFileError.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <QBuffer>
#include <algorithm>

namespace {

// Long enough for a busy server to answer, short enough that a hung one is given up on
// before the next letter is due.
constexpr pa_usec_t kServerTimeout = 3 * PA_USEC_PER_SEC;
// The server's buffer: a clip starts within about this much of Play.
constexpr pa_usec_t kTargetLatency = 100 * PA_USEC_PER_MSEC;

pa_sample_spec ClipSpec(std::uint32_t rate) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE; // WAV samples are little-endian on every machine
    spec.rate = rate;
    spec.channels = 1;
    return spec;
}

// The samples and rate of a 16-bit mono PCM WAV file; false for anything else.
bool Decode(const QByteArray& wavFile, QByteArray& samples, std::uint32_t& rate) {
    QBuffer buffer;
    buffer.setData(wavFile);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    CWave wave;
    try {
        wave.LoadFrom(buffer, QStringLiteral("clip"));
    } catch (const CWaveFileError&) {
        return false;
    }
    const SWaveFormat& format = wave.GetFormat();
    const pa_sample_spec spec = ClipSpec(format.nSamplesPerSec);
    if (format.wFormatTag != 1 || format.nChannels != 1 || format.wBitsPerSample != 16 ||
        format.nBlockAlign != 2 || wave.GetNumSamples() == 0 || !pa_sample_spec_valid(&spec))
        return false;
    samples = QByteArray(reinterpret_cast<const char*>(wave.GetBuffer()),
                         static_cast<qsizetype>(wave.GetBufferLength()));
    rate = format.nSamplesPerSec;
    return true;
}

} // namespace

CPulseClipPlayer::CPulseClipPlayer(std::string applicationName)
    : m_strApplication(std::move(applicationName)) {}

CPulseClipPlayer::~CPulseClipPlayer() {
    if (!m_pMainloop)
        return;
    pa_threaded_mainloop_lock(m_pMainloop);
    m_bPending = false;
    ReleaseContext();
    pa_threaded_mainloop_unlock(m_pMainloop);
    pa_threaded_mainloop_stop(m_pMainloop);
    pa_threaded_mainloop_free(m_pMainloop);
}

bool CPulseClipPlayer::StartMainloop() {
    if (m_pMainloop)
        return true;
    m_pMainloop = pa_threaded_mainloop_new();
    if (m_pMainloop && pa_threaded_mainloop_start(m_pMainloop) == 0)
        return true;
    if (m_pMainloop)
        pa_threaded_mainloop_free(m_pMainloop);
    m_pMainloop = nullptr;
    return false;
}

void CPulseClipPlayer::Play(const QByteArray& wavFile) {
    QByteArray samples;
    std::uint32_t rate = 0;
    const bool playable = Decode(wavFile, samples, rate);
    if (!m_pMainloop && !playable)
        return;
    if (!StartMainloop())
        return;
    pa_threaded_mainloop_lock(m_pMainloop);
    // Whatever was playing ends here, even when the new clip cannot be played: a stream
    // that can take the new clip is given it on the main loop's thread, any other goes.
    if (!playable || rate != m_nStreamRate)
        CloseStream();
    m_samples = playable ? samples : QByteArray();
    m_nRate = rate;
    m_nWritten = 0;
    m_bPending = playable;
    m_bPlaying = playable;
    if (playable)
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(m_pMainloop), &CPulseClipPlayer::OnStart,
                             this);
    pa_threaded_mainloop_unlock(m_pMainloop);
}

void CPulseClipPlayer::Stop() {
    if (!m_pMainloop)
        return;
    pa_threaded_mainloop_lock(m_pMainloop);
    m_bPending = false;
    m_bPlaying = false;
    CloseStream();
    pa_threaded_mainloop_unlock(m_pMainloop);
}

void CPulseClipPlayer::OnStart(pa_mainloop_api*, void* pSelf) {
    static_cast<CPulseClipPlayer*>(pSelf)->Start();
}

void CPulseClipPlayer::Start() {
    // Several Plays may queue a start before it runs; the first one opens the stream.
    if (!m_bPending)
        return;
    // A server that went away, or was given up on, is tried afresh.
    if (m_pContext && !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_pContext)))
        ReleaseContext();
    if (!m_pContext)
        Connect();
    else if (pa_context_get_state(m_pContext) == PA_CONTEXT_READY && !ReuseStream())
        OpenStream();
    // Otherwise the connection is under way and opens the stream once it is ready.
}

bool CPulseClipPlayer::ReuseStream() {
    if (!m_pStream || m_nStreamRate != m_nRate)
        return false;
    switch (pa_stream_get_state(m_pStream)) {
    case PA_STREAM_CREATING:
        // Once made, it asks for samples and is given the new clip's.
        m_bPending = false;
        return true;
    case PA_STREAM_READY:
        break;
    default:
        return false;
    }
    m_bPending = false;
    if (m_pDrain) {
        pa_operation_cancel(m_pDrain);
        pa_operation_unref(m_pDrain);
        m_pDrain = nullptr;
    }
    // What the server still holds of the last clip is dropped, so the new one starts
    // within the stream's latency.
    if (pa_operation* pFlush = pa_stream_flush(m_pStream, nullptr, nullptr))
        pa_operation_unref(pFlush);
    m_nWritten = 0;
    pa_stream_set_write_callback(m_pStream, &CPulseClipPlayer::OnStreamWrite, this);
    const std::size_t writable = pa_stream_writable_size(m_pStream);
    if (writable != static_cast<std::size_t>(-1) && writable > 0)
        OnStreamWrite(m_pStream, writable, this);
    return true;
}

void CPulseClipPlayer::Connect() {
    m_pContext =
        pa_context_new(pa_threaded_mainloop_get_api(m_pMainloop), m_strApplication.c_str());
    if (!m_pContext) {
        m_bPending = false;
        m_bPlaying = false;
        return;
    }
    pa_context_set_state_callback(m_pContext, &CPulseClipPlayer::OnContextState, this);
    if (pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_bPending = false;
        m_bPlaying = false;
        ReleaseContext();
        return;
    }
    ArmTimeout();
}

void CPulseClipPlayer::OnContextState(pa_context* pContext, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    const pa_context_state_t state = pa_context_get_state(pContext);
    if (state == PA_CONTEXT_READY && self->m_bPending)
        self->OpenStream();
    else if (!PA_CONTEXT_IS_GOOD(state)) {
        self->m_bPending = false; // the context is let go by the next Start
        self->m_bPlaying = false;
    }
}

void CPulseClipPlayer::OpenStream() {
    CloseStream();
    m_bPending = false;
    const pa_sample_spec spec = ClipSpec(m_nRate);
    m_pStream = pa_stream_new(m_pContext, "Spoken letter", &spec, nullptr);
    if (!m_pStream) {
        m_bPlaying = false;
        return;
    }
    m_nStreamRate = m_nRate;
    pa_stream_set_state_callback(m_pStream, &CPulseClipPlayer::OnStreamState, this);
    pa_stream_set_write_callback(m_pStream, &CPulseClipPlayer::OnStreamWrite, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &spec));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(m_pStream, nullptr, &attributes, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr) < 0) {
        CloseStream();
        m_bPlaying = false;
        return;
    }
    ArmTimeout();
}

void CPulseClipPlayer::OnStreamState(pa_stream* pStream, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    // A stream the server ended or refused is let go by the next clip.
    if (pStream == self->m_pStream && !PA_STREAM_IS_GOOD(pa_stream_get_state(pStream)))
        self->m_bPlaying = false;
}

void CPulseClipPlayer::OnStreamWrite(pa_stream* pStream, std::size_t bytes, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    const qsizetype count = std::min<qsizetype>(static_cast<qsizetype>(bytes),
                                                self->m_samples.size() - self->m_nWritten);
    if (count > 0 &&
        pa_stream_write(pStream, self->m_samples.constData() + self->m_nWritten,
                        static_cast<std::size_t>(count), nullptr, 0, PA_SEEK_RELATIVE) == 0)
        self->m_nWritten += count;
    if (self->m_nWritten < self->m_samples.size())
        return;
    // All given: the drain starts a clip shorter than the server's prebuffer, and its end
    // tells that the clip has been heard.
    pa_stream_set_write_callback(pStream, nullptr, nullptr);
    self->m_pDrain = pa_stream_drain(pStream, &CPulseClipPlayer::OnDrained, self);
}

void CPulseClipPlayer::OnDrained(pa_stream* pStream, int, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    if (pStream != self->m_pStream)
        return;
    // The library holds the operation until this returns; only our reference goes here.
    if (self->m_pDrain)
        pa_operation_unref(self->m_pDrain);
    self->m_pDrain = nullptr;
    // A clip given since then is still to be heard.
    if (!self->m_bPending)
        self->m_bPlaying = false;
    self->ArmLinger();
}

void CPulseClipPlayer::ArmLinger() {
    const pa_usec_t when = pa_rtclock_now() + kLingerMs * PA_USEC_PER_MSEC;
    if (m_pLinger)
        pa_context_rttime_restart(m_pContext, m_pLinger, when);
    else
        m_pLinger = pa_context_rttime_new(m_pContext, when, &CPulseClipPlayer::OnLinger, this);
}

void CPulseClipPlayer::OnLinger(pa_mainloop_api*, pa_time_event*, const timeval*, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    // No clip came in time: the stream goes, so the sink can sleep until the next.
    if (!self->m_bPlaying && !self->m_bPending)
        self->CloseStream();
}

void CPulseClipPlayer::ArmTimeout() {
    const pa_usec_t when = pa_rtclock_now() + kServerTimeout;
    if (m_pTimeout)
        pa_context_rttime_restart(m_pContext, m_pTimeout, when);
    else
        m_pTimeout = pa_context_rttime_new(m_pContext, when, &CPulseClipPlayer::OnTimeout, this);
}

void CPulseClipPlayer::OnTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* pSelf) {
    auto* self = static_cast<CPulseClipPlayer*>(pSelf);
    if (!self->m_pContext)
        return;
    if (pa_context_get_state(self->m_pContext) != PA_CONTEXT_READY) {
        // No answer: this clip stays silent, and the next one connects anew.
        self->m_bPending = false;
        self->m_bPlaying = false;
        pa_context_disconnect(self->m_pContext);
    } else if (self->m_pStream && pa_stream_get_state(self->m_pStream) != PA_STREAM_READY) {
        self->CloseStream();
        self->m_bPlaying = false;
    }
}

void CPulseClipPlayer::CloseStream() {
    if (m_pDrain) {
        pa_operation_cancel(m_pDrain);
        pa_operation_unref(m_pDrain);
        m_pDrain = nullptr;
    }
    if (!m_pStream)
        return;
    pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
    m_nStreamRate = 0;
    if (pa_stream_get_state(m_pStream) == PA_STREAM_CREATING) {
        // The server has not made it yet and it cannot be removed before it is made: it
        // keeps itself until then, and never plays, having no samples.
        pa_stream_set_state_callback(m_pStream, &CPulseClipPlayer::OnAbandonedState, nullptr);
    } else {
        // Removing the stream from the server cuts off what it still had to play.
        if (pa_stream_get_state(m_pStream) == PA_STREAM_READY)
            pa_stream_disconnect(m_pStream);
        pa_stream_unref(m_pStream);
    }
    m_pStream = nullptr;
}

void CPulseClipPlayer::OnAbandonedState(pa_stream* pStream, void*) {
    const pa_stream_state_t state = pa_stream_get_state(pStream);
    if (state == PA_STREAM_READY) {
        pa_stream_disconnect(pStream); // comes back here as terminated
    } else if (!PA_STREAM_IS_GOOD(state)) {
        // The library holds the stream until this returns; this lets go of ours.
        pa_stream_set_state_callback(pStream, nullptr, nullptr);
        pa_stream_unref(pStream);
    }
}

void CPulseClipPlayer::ReleaseContext() {
    CloseStream();
    if (!m_pContext)
        return;
    for (pa_time_event** ppEvent : {&m_pTimeout, &m_pLinger}) {
        if (*ppEvent)
            pa_threaded_mainloop_get_api(m_pMainloop)->time_free(*ppEvent);
        *ppEvent = nullptr;
    }
    pa_context_set_state_callback(m_pContext, nullptr, nullptr);
    pa_context_disconnect(m_pContext);
    pa_context_unref(m_pContext);
    m_pContext = nullptr;
}
