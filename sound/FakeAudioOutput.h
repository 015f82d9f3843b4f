#pragma once

#include "sound/AudioOutput.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

// Records what would have been played: every sample with its place in the stream, and
// every mark with the sample it would have been heard at. Optionally paces the writer
// as a real device would (speedup 1 is real time, 0 returns at once).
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
    std::string ErrorText() const override { return m_nOpenResult ? "no such device" : ""; }

    // The result the next Open returns.
    void SetOpenResult(int result) { m_nOpenResult = result; }

    std::vector<std::uint8_t> Samples() const;
    std::vector<SMark> Marks() const;
    int OpenCount() const { return m_nOpens; }
    int CloseCount() const { return m_nCloses; }
    // True while two players would share the device: a fault.
    bool Overlapped() const { return m_bOverlapped; }

private:
    double m_dSpeedup;
    int m_nOpenResult = 0;
    IMarkSink* m_pMarks = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_samples;
    std::vector<SMark> m_marks;
    std::atomic<int> m_nOpens{0};
    std::atomic<int> m_nCloses{0};
    std::atomic<int> m_nOpenNow{0};
    std::atomic<bool> m_bOverlapped{false};
};
