#pragma once

#include "sound/ClipPlayer.h"

#include <QByteArray>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

struct pa_context;
struct pa_mainloop_api;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

// Plays clips on the PulseAudio server's default sink through one playback stream in the
// clips' own 16-bit mono format and rate, so the server resamples and nothing here does.
// The stream stays with the server for a while after a clip has been heard, and the next
// clip of the same rate replaces whatever it still holds: a sink that has gone idle can
// take seconds to start a new stream, which would cut off or delay every letter of a
// read-back. The user-interface thread only swaps the clip under the main loop's lock; the
// connection and the stream are made on the main loop's thread, so Play never waits for
// the server. A server that is not there, or does not answer within a few seconds,
// leaves the clip silent, and the next clip tries again.
class CPulseClipPlayer : public IClipPlayer {
public:
    // How long the stream waits for another clip before it lets the sink go idle.
    static constexpr int kLingerMs = 2000;

    explicit CPulseClipPlayer(std::string applicationName = "Quillon");
    ~CPulseClipPlayer() override;
    CPulseClipPlayer(const CPulseClipPlayer&) = delete;
    CPulseClipPlayer& operator=(const CPulseClipPlayer&) = delete;

    void Play(const QByteArray& wavFile) override;
    void Stop() override;
    bool IsPlaying() const override { return m_bPlaying; }

private:
    static void OnStart(pa_mainloop_api* pApi, void* pSelf);
    static void OnContextState(pa_context* pContext, void* pSelf);
    static void OnStreamState(pa_stream* pStream, void* pSelf);
    static void OnStreamWrite(pa_stream* pStream, std::size_t bytes, void* pSelf);
    static void OnAbandonedState(pa_stream* pStream, void*);
    static void OnDrained(pa_stream* pStream, int success, void* pSelf);
    static void OnTimeout(pa_mainloop_api* pApi, pa_time_event* pEvent, const timeval* pWhen,
                          void* pSelf);
    static void OnLinger(pa_mainloop_api* pApi, pa_time_event* pEvent, const timeval* pWhen,
                         void* pSelf);

    bool StartMainloop();
    // On the main loop's thread, or with its lock held.
    void Start();
    void Connect();
    void OpenStream();
    // The stream made for an earlier clip takes this one: true when it could.
    bool ReuseStream();
    void ArmTimeout();
    void ArmLinger();
    void CloseStream();
    void ReleaseContext();

    std::string m_strApplication;
    pa_threaded_mainloop* m_pMainloop = nullptr;
    pa_context* m_pContext = nullptr;
    pa_time_event* m_pTimeout = nullptr;
    pa_time_event* m_pLinger = nullptr;
    pa_stream* m_pStream = nullptr;
    std::uint32_t m_nStreamRate = 0;
    pa_operation* m_pDrain = nullptr;
    // The clip, guarded by the main loop's lock: its samples, their rate, how much of
    // them the stream has been given, and whether it still waits for its stream.
    QByteArray m_samples;
    std::uint32_t m_nRate = 0;
    qsizetype m_nWritten = 0;
    bool m_bPending = false;
    // Read by the user-interface thread without the lock.
    std::atomic<bool> m_bPlaying = false;
};
