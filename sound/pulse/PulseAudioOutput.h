#pragma once

#include "sound/AudioOutput.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The live output on the PulseAudio server's default sink: one playback stream of
// unsigned 8-bit mono at 96000 Hz with a small buffer. The server asks for data on the
// main loop's thread, which takes the worker's samples from a short queue and plays
// silence whenever that queue is empty, so the stream never runs dry and every later
// sample keeps its place. Marks are converted to stream positions there and delivered
// by a thread of their own when the server's clock says the position is being heard.
class CPulseAudioOutput : public IAudioOutput {
public:
    explicit CPulseAudioOutput(std::string applicationName = "Quillon");
    ~CPulseAudioOutput() override;

    int Open(IMarkSink* pMarks) override;
    void Close() override;
    bool Write(const std::uint8_t* pSamples, std::size_t count) override;
    void Mark(std::uint64_t token) override;
    void Drain() override;
    std::string ErrorText() const override;

    // Whether a server answers; error says why not.
    static bool Probe(std::string& error);

private:
    struct SMark {
        std::uint64_t token;
        std::uint64_t nPosition; // in queued samples, then in stream samples once converted
    };

    static void OnContextState(pa_context* pContext, void* pSelf);
    static void OnStreamState(pa_stream* pStream, void* pSelf);
    static void OnStreamWrite(pa_stream* pStream, std::size_t bytes, void* pSelf);
    static void OnStreamStarted(pa_stream* pStream, void* pSelf);

    int Fail(int error, const char* what);
    void FillRequest(std::size_t bytes);
    bool PlayedPosition(std::uint64_t& position);
    void DeliverMarks();
    void Release();

    std::string m_strApplication;
    pa_threaded_mainloop* m_pMainloop = nullptr;
    pa_context* m_pContext = nullptr;
    pa_stream* m_pStream = nullptr;
    IMarkSink* m_pMarks = nullptr;
    int m_nError = 0;
    std::string m_strError;
    bool m_bStarted = false;

    // Shared by the worker, the main loop's thread and the mark thread.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint8_t> m_ring;
    std::size_t m_nRingStart = 0;
    std::size_t m_nRingFill = 0;
    std::uint64_t m_nQueued = 0;        // samples the worker has written
    std::uint64_t m_nConsumed = 0;      // of those, handed to the server
    std::uint64_t m_nStreamWritten = 0; // samples handed to the server, silence included
    std::deque<SMark> m_waiting;        // marks not yet placed in the stream
    std::deque<SMark> m_placed;         // marks with their stream position
    bool m_bDraining = false;
    std::uint64_t m_nDataEnd = 0; // stream position after the last sample, once drained
    bool m_bDataEndKnown = false;
    bool m_bFailed = false;
    bool m_bClosing = false;
    std::thread m_markThread;
};
