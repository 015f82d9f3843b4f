#pragma once

#include "contest/ContestSignals.h"
#include "contest/ContestTransmission.h"
#include "contest/OperatorSidetone.h"
#include "sound/SampleSource.h"
#include "sound/band/BandChannel.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyingOptions.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// A run heard while it goes on: the callers through the band and the operator's messages in
// the sidetone, as the run's render mixes them, with each message handed in as it is
// decided rather than all known at the start. A message whose time the sound has already
// passed begins at the next frame, so it is heard whole. The run's stepper hands messages in
// on its thread while the player renders on its own.
class CContestLiveAudio : public ISampleSource {
public:
    // seconds: how long the run lasts, at most; conditions expected valid.
    CContestLiveAudio(double seconds, std::uint64_t seed, const SKeyingOptions& options,
                      SBandConditions conditions);
    ~CContestLiveAudio() override;

    void Add(SContestTransmission sent);
    // How far the sound has been rendered: the clock the run is stepped by.
    double RenderedSeconds() const;

    int SampleRate() const override { return m_options.nSampleRate; }
    std::uint64_t TotalFrames() const override { return m_nTotalFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override;

private:
    SKeyingOptions m_options;
    std::uint64_t m_nTotalFrames = 0;
    std::atomic<std::uint64_t> m_nFrame{0};
    mutable std::mutex m_mutex; // over the signals, the band and the sidetone
    std::unique_ptr<CContestSignals> m_pSignals;
    std::unique_ptr<CBandChannel> m_pBand;
    COperatorSidetone m_sidetone;
};
