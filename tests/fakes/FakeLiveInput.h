#pragma once

#include "sound/LiveInput.h"

#include <atomic>
#include <cstddef>
#include <string>

// A live input with no device: a test hands it samples with Deliver, which pushes them into
// the ring as the capture thread would. A failure to give is set before Start.
class CFakeLiveInput : public ILiveInput {
public:
    bool Start(ELiveSource source, const std::string& name, int rate, CSampleRing* pRing) override;
    void Stop() override;
    bool IsRunning() const override { return m_pRing != nullptr; }
    std::uint64_t SamplesDelivered() const override { return m_nDelivered.load(); }
    std::string ErrorText() const override { return m_strError; }

    // Pushes samples while started; false when not.
    bool Deliver(const float* pSamples, std::size_t count);
    // The input goes away, as a server that ends would.
    void Lose() { m_pRing = nullptr; }

    std::string m_strFailure; // when not empty, Start fails with it
    ELiveSource m_source = ELiveSource::DefaultInput;
    std::string m_strName;
    int m_nRate = 0;
    int m_nStarts = 0;

private:
    CSampleRing* m_pRing = nullptr;
    std::atomic<std::uint64_t> m_nDelivered{0};
    std::string m_strError;
};
