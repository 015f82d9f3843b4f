#include "sound/pulse/PulseSidetone.h"

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::size_t kFrameBytes = sizeof(float);
// A key change is written past where the server reads by what the sink may take at its
// next wake (its configured latency) and this much more, for the write's way there.
constexpr std::uint64_t kRewriteLeadFrames = CPulseSidetone::kSampleRate / 1000;
// An answer older than this is taken as this old: the server holds no more than that.
constexpr pa_usec_t kMaxAgeUs = 100000;
// The blocks kept to render again from: far more than the server ever holds.
constexpr std::size_t kBlocksKept = 256;

pa_sample_spec SampleSpec() {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.rate = CPulseSidetone::kSampleRate;
    spec.channels = 1;
    return spec;
}

} // namespace

struct SPulseSidetoneCallbacks {
    static void OnState(pa_stream* pStream, void* pSelf) {
        auto* self = static_cast<CPulseSidetone*>(pSelf);
        const pa_stream_state_t state = pa_stream_get_state(pStream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            self->m_bFailed = true;
        pa_threaded_mainloop_signal(self->m_connection.Mainloop(), 0);
    }
    static void OnWrite(pa_stream*, std::size_t bytes, void* pSelf) {
        static_cast<CPulseSidetone*>(pSelf)->Fill(bytes);
    }
    static void OnUnderflow(pa_stream*, void* pSelf) {
        ++static_cast<CPulseSidetone*>(pSelf)->m_nUnderruns;
    }
    static void OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* pSelf) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t got = read(fd, &count, sizeof count);
        static_cast<CPulseSidetone*>(pSelf)->AskWhereTheServerReads();
    }
    static void OnTiming(pa_stream* pStream, int success, void* pSelf) {
        auto* self = static_cast<CPulseSidetone*>(pSelf);
        self->m_bTimingAsked = false;
        const pa_timing_info* pInfo = success ? pa_stream_get_timing_info(pStream) : nullptr;
        if (!pInfo || pInfo->read_index_corrupt || pInfo->read_index < 0)
            return;
        // What the sink has taken is beyond reach, and so is what it takes next; the rest
        // is written again.
        const auto read = static_cast<std::uint64_t>(pInfo->read_index) / kFrameBytes;
        const pa_usec_t sinkUs = std::max(pInfo->sink_usec, pInfo->configured_sink_usec);
        const std::uint64_t sink = sinkUs * CPulseSidetone::kSampleRate / 1000000;
        // A loaded machine may run this long after the answer came: the server has read on
        // meanwhile, and a rewrite behind it would start the tone mid-edge, with a click.
        const pa_usec_t ageUs =
            pInfo->playing ? std::min(pa_timeval_age(&pInfo->timestamp), kMaxAgeUs) : 0;
        const std::uint64_t since = ageUs * CPulseSidetone::kSampleRate / 1000000;
        self->Rewrite(read + since + sink + kRewriteLeadFrames);
    }
};

CPulseSidetone::CPulseSidetone(std::string applicationName)
    : m_connection(std::move(applicationName)), m_nWakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CPulseSidetone::~CPulseSidetone() {
    Close();
    if (m_nWakeFd >= 0)
        close(m_nWakeFd);
}

int CPulseSidetone::Fail(int error, const char* what) {
    const int code = error ? error : PA_ERR_UNKNOWN;
    m_strError = std::string(what) + ": " + pa_strerror(code);
    return code;
}

bool CPulseSidetone::IsPlaying() const {
    return m_pStream && !m_bFailed.load();
}

void CPulseSidetone::SetKeyDown(bool down) {
    if (m_tone.SetKeyDown(down))
        Wake();
}

void CPulseSidetone::SetMuted(bool muted) {
    m_tone.SetMuted(muted);
    Wake();
}

// Never blocks: a full counter (which takes billions of changes unread) only skips a wake.
void CPulseSidetone::Wake() {
    if (m_nWakeFd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t put = write(m_nWakeFd, &one, sizeof one);
}

int CPulseSidetone::Open() {
    if (IsPlaying())
        return 0;
    Close();
    m_strError.clear();
    m_bFailed = false;
    m_nUnderruns = 0;
    m_nRewrites = 0;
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
    // The stream's places count from 0, and the tone's with them.
    m_tone.Restart();
    m_blocks.clear();
    m_scratch.assign(kTargetFrames * 4, 0.0f);
    m_bTimingAsked = false;
    const pa_sample_spec spec = SampleSpec();
    m_pStream = pa_stream_new(m_connection.Context(), "Sidetone", &spec, nullptr);
    if (!m_pStream)
        return Fail(pa_context_errno(m_connection.Context()), "Cannot open the sidetone's stream");
    pa_stream_set_state_callback(m_pStream, &SPulseSidetoneCallbacks::OnState, this);
    pa_stream_set_write_callback(m_pStream, &SPulseSidetoneCallbacks::OnWrite, this);
    pa_stream_set_underflow_callback(m_pStream, &SPulseSidetoneCallbacks::OnUnderflow, this);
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
    if (m_nWakeFd >= 0) {
        pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_connection.Mainloop());
        m_pWakeEvent = pApi->io_new(pApi, m_nWakeFd, PA_IO_EVENT_INPUT,
                                    &SPulseSidetoneCallbacks::OnWake, this);
    }
    return 0;
}

// On the main loop's thread, when the server asks: the tone renders straight into the
// server's own buffer, reading the key as it starts.
void CPulseSidetone::Fill(std::size_t bytes) {
    if (!m_pStream || bytes < kFrameBytes)
        return;
    void* pData = nullptr;
    if (pa_stream_begin_write(m_pStream, &pData, &bytes) < 0 || !pData)
        return;
    const std::size_t frames = bytes / kFrameBytes;
    m_tone.ReadKey();
    m_blocks.push_back(m_tone.State());
    if (m_blocks.size() > kBlocksKept)
        m_blocks.pop_front();
    m_tone.RenderOn(static_cast<float*>(pData), frames);
    pa_stream_write(m_pStream, pData, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
}

// Where the server reads comes with its answer; changes that come meanwhile are taken
// with the one being asked about.
void CPulseSidetone::AskWhereTheServerReads() {
    if (!m_pStream || m_bTimingAsked)
        return;
    pa_operation* pOperation =
        pa_stream_update_timing_info(m_pStream, &SPulseSidetoneCallbacks::OnTiming, this);
    if (!pOperation)
        return;
    m_bTimingAsked = true;
    pa_operation_unref(pOperation);
}

// Renders again from the frame `from` to what was written, with the key read at `from`,
// and puts it in the server's buffer in place of what was there.
void CPulseSidetone::Rewrite(std::uint64_t from) {
    const std::uint64_t written = m_tone.FramesRendered();
    if (!m_pStream || m_blocks.empty() || from >= written)
        return;
    from = std::max(from, m_blocks.front().nFrame);
    std::size_t block = m_blocks.size() - 1;
    while (m_blocks[block].nFrame > from)
        --block;
    m_tone.Restore(m_blocks[block]);
    m_blocks.resize(block + 1);
    const auto before = static_cast<std::size_t>(from - m_blocks[block].nFrame);
    const auto after = static_cast<std::size_t>(written - from);
    if (m_scratch.size() < std::max(before, after))
        m_scratch.resize(std::max(before, after));
    m_tone.RenderOn(m_scratch.data(), before); // the same as was written
    m_tone.ReadKey();
    if (before == 0)
        m_blocks.back() = m_tone.State();
    else
        m_blocks.push_back(m_tone.State());
    m_tone.RenderOn(m_scratch.data(), after);
    pa_stream_write(m_pStream, m_scratch.data(), after * kFrameBytes, nullptr,
                    static_cast<std::int64_t>(from * kFrameBytes), PA_SEEK_ABSOLUTE);
    ++m_nRewrites;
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
    if (m_pWakeEvent) {
        pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_connection.Mainloop());
        pApi->io_free(m_pWakeEvent);
        m_pWakeEvent = nullptr;
    }
    if (!m_pStream)
        return;
    pa_stream_set_write_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_underflow_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
    pa_stream_disconnect(m_pStream);
    pa_stream_unref(m_pStream);
    m_pStream = nullptr;
}
