#pragma once

#include "sound/AudioOutput.h"
#include "sound/pulse/PulseConnection.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_stream;

// The live output on the PulseAudio server's default sink: one playback stream of
// unsigned 8-bit mono at 96000 Hz with a small buffer. The server asks for data on the
// main loop's thread, which takes the worker's samples from a short queue and plays
// silence whenever that queue is empty, so the stream never runs dry and every later
// sample keeps its place. Marks are converted to stream positions there and delivered
// by a thread of their own when the server's clock says the position is being heard.
// The connection to the server stays open between playbacks, so a playback only has to
// open its stream; a server that has gone is connected to afresh at the next Open.
class CPulseAudioOutput : public IAudioOutput {
public:
    explicit CPulseAudioOutput(std::string applicationName = "Quillon");
    ~CPulseAudioOutput() override;

    int Open(IMarkSink* pMarks) override;
    void Close() override;
    bool Write(const std::uint8_t* pSamples, std::size_t count) override;
    void Mark(std::uint64_t token) override;
    void Drain() override;
    void Discard() override;
    std::string ErrorText() const override;

    // Whether a server answers; error says why not.
    static bool Probe(std::string& error);

private:
    static constexpr std::uint64_t kUnknown = ~std::uint64_t(0);

    struct SMark {
        std::uint64_t token;
        std::uint64_t nPosition; // in queued samples, then in stream samples once placed
    };
    // What one Write queued, in queued samples, and where its first sample went in the
    // stream once it has gone to the server.
    struct SElement {
        std::uint64_t nStart;
        std::uint64_t nEnd;
        std::uint64_t nStreamStart = kUnknown;
    };

    static void OnStreamState(pa_stream* pStream, void* pSelf);
    static void OnStreamWrite(pa_stream* pStream, std::size_t bytes, void* pSelf);

    int Fail(int error, const char* what);
    int OpenStream();
    // With the main loop locked.
    void FillRequest(std::size_t bytes);
    // With m_mutex held: the silence after what the worker wrote, or the fade once ending.
    void FillSilence(std::uint8_t* pOut, std::size_t count);
    void FadeOut();
    void PlaceMarks();
    void CutAfterHeard(std::uint64_t played, bool known);
    void ReleaseStream();
    // With m_mutex held: lets the main loop take what is queued before the stream plays.
    void Prime(std::unique_lock<std::mutex>& lock);
    bool PlayedPosition(std::uint64_t& position);
    // Without m_mutex: returns once the server has played up to end, or at the deadline.
    void WaitPlayedTo(std::uint64_t end, std::chrono::steady_clock::time_point deadline);
    void DeliverMarks();

    std::string m_strApplication;
    CPulseConnection m_connection;
    pa_stream* m_pStream = nullptr; // with the main loop locked
    IMarkSink* m_pMarks = nullptr;
    int m_nError = 0;
    std::string m_strError;
    std::size_t m_nPrebuf = 0; // what the server holds before it starts to play

    // Shared by the worker, the main loop's thread, the mark thread and a Discard.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint8_t> m_ring;
    std::size_t m_nRingStart = 0;
    std::size_t m_nRingFill = 0;
    std::uint64_t m_nQueued = 0;           // samples the worker has written
    std::uint64_t m_nConsumed = 0;         // of those, handed to the server
    std::uint64_t m_nStreamWritten = 0;    // samples handed to the server, silence included
    std::deque<SElement> m_elements;       // the recent ones, for a Discard to find its place
    std::deque<SMark> m_waiting;           // marks not yet placed in the stream
    std::deque<SMark> m_placed;            // marks with their stream position
    std::uint64_t m_nDropFrom = kUnknown;  // queued position from which writes are dropped
    std::uint64_t m_nCutStream = kUnknown; // stream position after which all is silence
    bool m_bPrimed = false; // the server has been given enough to start, or told to start
    bool m_bDraining = false;
    std::uint64_t m_nDataEnd = 0; // stream position after the last sample, once drained
    bool m_bDataEndKnown = false;
    bool m_bFailed = false;
    bool m_bClosing = false;
    bool m_bLive = false;                  // a stream is open, so a Discard may reach it
    bool m_bEnding = false;                // closing: the silence fades to the server's
    std::uint64_t m_nFadeStart = kUnknown; // stream position where the fade begins
    std::uint64_t m_nFadeDone = 0;         // samples of it handed to the server
    double m_dFadeError = 0;
    int m_nDiscarding = 0; // Discards under way, which Open and Close wait out
    std::thread m_markThread;
};
