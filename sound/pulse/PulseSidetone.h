#pragma once

#include "sound/Sidetone.h"
#include "sound/keying/SidetoneTone.h"
#include "sound/pulse/PulseConnection.h"

#include <atomic>
#include <cstdint>
#include <string>

struct pa_stream;

// The sidetone on the PulseAudio server's default sink: one playback stream of float mono
// at 48000 Hz, open from Open to Close, with a buffer of a few milliseconds. The server
// asks for samples on the main loop's thread, and the tone renders them there and then,
// so the key state is read as late as it can be and a press is heard within the buffer's
// length. An idle sidetone streams silence: a stream that stopped would take longer to
// start again than the press may wait.
class CPulseSidetone : public ISidetone {
public:
    static constexpr int kSampleRate = 48000;
    // What the server is asked to hold, and how much it asks for at once, in frames.
    static constexpr std::uint32_t kTargetFrames = kSampleRate * 3 / 1000;
    static constexpr std::uint32_t kRequestFrames = kSampleRate / 1000;

    explicit CPulseSidetone(std::string applicationName = "Quillon");
    ~CPulseSidetone() override;
    CPulseSidetone(const CPulseSidetone&) = delete;
    CPulseSidetone& operator=(const CPulseSidetone&) = delete;

    int Open() override;
    void Close() override;
    void SetKeyDown(bool down) override { m_tone.SetKeyDown(down); }
    void SetTone(int hz) override { m_tone.SetTone(hz); }
    void SetRiseMs(double ms) override { m_tone.SetRiseMs(ms); }
    void SetMuted(bool muted) override { m_tone.SetMuted(muted); }
    std::string ErrorText() const override { return m_strError; }

    // False once the server has dropped the stream (it is opened afresh by the next Open).
    bool IsPlaying() const;
    // The buffer the server settled on, in bytes: its target length and its request size.
    std::uint32_t TargetBytes() const { return m_nTargetBytes; }
    std::uint32_t RequestBytes() const { return m_nRequestBytes; }
    // How often the server ran out of samples since Open.
    int Underruns() const { return m_nUnderruns.load(); }

private:
    static void OnStreamState(pa_stream* pStream, void* pSelf);
    static void OnStreamWrite(pa_stream* pStream, std::size_t bytes, void* pSelf);
    static void OnUnderflow(pa_stream* pStream, void* pSelf);
    int OpenStream();
    void Fill(std::size_t bytes);
    void ReleaseStream();
    int Fail(int error, const char* what);

    CPulseConnection m_connection;
    CSidetoneTone m_tone{kSampleRate};
    pa_stream* m_pStream = nullptr;
    std::atomic<bool> m_bFailed{false};
    std::atomic<int> m_nUnderruns{0};
    std::uint32_t m_nTargetBytes = 0;
    std::uint32_t m_nRequestBytes = 0;
    std::string m_strError;
};
