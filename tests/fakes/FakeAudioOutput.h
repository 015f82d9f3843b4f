#pragma once

#include "sound/AudioOutput.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Records what would have been played: every sample with its place in the stream, and
// every mark with the sample it would have been heard at. Optionally paces the writer
// as a real device would (speedup 1 is real time, 0 returns at once); a paced Write is
// the element being heard while it lasts, so a Discard lets it finish and records
// nothing written after it.
class CFakeAudioOutput : public IAudioOutput {
public:
    struct SMark {
        std::uint64_t token;
        std::uint64_t nSample; // stream position; its time is nSample / 96000 s
    };

    explicit CFakeAudioOutput(double speedup = 0) : m_dSpeedup(speedup) {}

    int Open(IMarkSink* pMarks) override;
    void Close() override;
    bool Write(const std::uint8_t* pSamples, std::size_t count) override;
    void Mark(std::uint64_t token) override;
    void Drain() override {}
    void Discard() override;
    std::string ErrorText() const override { return m_nOpenResult ? "no such device" : ""; }

    // The result the next Open returns.
    void SetOpenResult(int result) { m_nOpenResult = result; }
    // How long Open takes, as on a slow sound server.
    void SetOpenDelay(std::chrono::milliseconds delay) { m_openDelay = delay; }

    std::vector<std::uint8_t> Samples() const;
    std::vector<SMark> Marks() const;
    // Waits until at least count samples are recorded; false when the timeout ran out.
    bool WaitForSamples(std::size_t count, std::chrono::milliseconds timeout) const;
    int OpenCount() const { return m_nOpens; }
    int CloseCount() const { return m_nCloses; }
    int DiscardCount() const { return m_nDiscards; }
    // The most samples one Write handed over: what the writer held in memory at once.
    std::size_t LargestWrite() const { return m_nLargestWrite; }
    // True while two players would share the device: a fault.
    bool Overlapped() const { return m_bOverlapped; }

private:
    double m_dSpeedup;
    int m_nOpenResult = 0;
    std::chrono::milliseconds m_openDelay{0};
    IMarkSink* m_pMarks = nullptr;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_written;
    std::vector<std::uint8_t> m_samples;
    std::vector<SMark> m_marks;
    bool m_bDiscarding = false; // with m_mutex; until the next Open
    std::atomic<int> m_nOpens{0};
    std::atomic<int> m_nCloses{0};
    std::atomic<int> m_nDiscards{0};
    std::atomic<std::size_t> m_nLargestWrite{0};
    std::atomic<int> m_nOpenNow{0};
    std::atomic<bool> m_bOverlapped{false};
};
