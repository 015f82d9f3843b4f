#pragma once

#include "sound/Sidetone.h"
#include "sound/keying/SidetoneTone.h"
#include "sound/pulse/PulseConnection.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

struct pa_io_event;
struct pa_stream;

// The sidetone on the PulseAudio server's default sink: one playback stream of float mono
// at 48000 Hz, open from Open to Close. An idle sidetone streams silence: a stream that
// stopped would take longer to start again than a press may wait.
//
// The server holds a buffer long enough that a busy machine does not leave it empty, and
// a key change does not wait for that buffer to play out: the main loop is woken, asks
// the server where it reads, and writes the tone again from just past that place, where
// the sink has not yet taken it. The tone is rendered again from the state it had at the
// start of the block holding that place, so the sound goes on without a seam. The server
// asks for more on the main loop's thread too, and the tone renders it there and then.
class CPulseSidetone : public ISidetone {
public:
    static constexpr int kSampleRate = 48000;
    // What the server is asked to hold in all, and how much it asks for at once, in
    // frames. With the latency adjusted, the server gives the sink (target - 2 x request)
    // / 2 of it, 2 ms, and the stream the rest: 10 ms of slack before it runs dry.
    static constexpr std::uint32_t kTargetFrames = kSampleRate * 20 / 1000;
    static constexpr std::uint32_t kRequestFrames = kSampleRate * 8 / 1000;

    explicit CPulseSidetone(std::string applicationName = "Quillon");
    ~CPulseSidetone() override;
    CPulseSidetone(const CPulseSidetone&) = delete;
    CPulseSidetone& operator=(const CPulseSidetone&) = delete;

    int Open() override;
    void Close() override;
    // One atomic exchange, and on a change a write to an eventfd that never blocks.
    void SetKeyDown(bool down) override;
    void SetTone(int hz) override { m_tone.SetTone(hz); }
    void SetRiseMs(double ms) override { m_tone.SetRiseMs(ms); }
    void SetMuted(bool muted) override;
    std::string ErrorText() const override { return m_strError; }

    // False once the server has dropped the stream (it is opened afresh by the next Open).
    bool IsPlaying() const;
    // The buffer the server settled on, in bytes: its target length and its request size.
    std::uint32_t TargetBytes() const { return m_nTargetBytes; }
    std::uint32_t RequestBytes() const { return m_nRequestBytes; }
    // Since Open: how often the server ran out of samples, and how often the tone was
    // written again for a key change.
    int Underruns() const { return m_nUnderruns.load(); }
    int Rewrites() const { return m_nRewrites.load(); }

private:
    friend struct SPulseSidetoneCallbacks; // the server's callbacks, on the main loop
    int OpenStream();
    void Fill(std::size_t bytes);
    void AskWhereTheServerReads();
    void Rewrite(std::uint64_t from);
    void Wake();
    void ReleaseStream();
    int Fail(int error, const char* what);

    CPulseConnection m_connection;
    CSidetoneTone m_tone{kSampleRate};
    int m_nWakeFd = -1;
    // The main loop's own.
    pa_stream* m_pStream = nullptr;
    pa_io_event* m_pWakeEvent = nullptr;
    bool m_bTimingAsked = false;
    std::deque<CSidetoneTone::SState> m_blocks; // the tone at the start of each recent block
    std::vector<float> m_scratch;

    std::atomic<bool> m_bFailed{false};
    std::atomic<int> m_nUnderruns{0};
    std::atomic<int> m_nRewrites{0};
    std::uint32_t m_nTargetBytes = 0;
    std::uint32_t m_nRequestBytes = 0;
    std::string m_strError;
};
