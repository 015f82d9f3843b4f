#pragma once

#include "sound/LiveInput.h"
#include "sound/pulse/PulseConnection.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct pa_stream;

// Live sound from a PulseAudio source on a record stream of mono floats, in pieces of
// kFragmentMs so that the decoder hears a character soon after its end. Each piece is
// pushed into the ring on the main loop's thread; a hole the server reports goes in as
// silence, so the sample clock keeps time with the sound.
class CPulseLiveInput : public ILiveInput {
public:
    static constexpr int kFragmentMs = 10;
    // The name the server gives the monitor of its default output.
    static constexpr const char* kDefaultMonitor = "@DEFAULT_MONITOR@";

    explicit CPulseLiveInput(std::string applicationName = "Quillon");
    ~CPulseLiveInput() override;

    bool Start(ELiveSource source, const std::string& name, int rate, CSampleRing* pRing) override;
    void Stop() override;
    bool IsRunning() const override { return m_bRunning.load(std::memory_order_acquire); }
    std::uint64_t SamplesDelivered() const override {
        return m_nDelivered.load(std::memory_order_acquire);
    }
    std::string ErrorText() const override { return m_strError; }

private:
    static void OnStreamRead(pa_stream* pStream, std::size_t bytes, void* pSelf);
    static void OnStreamState(pa_stream* pStream, void* pSelf);
    bool Fail(const std::string& text);
    // With the connection locked.
    void ReleaseStream();

    CPulseConnection m_connection;
    CSampleRing* m_pRing = nullptr;
    pa_stream* m_pStream = nullptr;
    std::vector<float> m_silence;
    std::atomic<bool> m_bRunning{false};
    std::atomic<std::uint64_t> m_nDelivered{0};
    std::string m_strError;
};
