#pragma once

#include "contest/ContestSignals.h"
#include "contest/ContestTransmission.h"
#include "contest/OperatorSidetone.h"
#include "sound/SampleSource.h"
#include "sound/band/BandChannel.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyingOptions.h"

#include <cstdint>
#include <memory>
#include <vector>

class CContestEngine;

// A whole run as the operator hears it: every caller through the band (its noise, filter,
// other stations and static, each caller fading its own way), and the operator's own
// messages in the sidetone at the receiver's pitch, beside the band. The band is drawn from
// the run's seed unless the conditions name one, so a seed and a script sound the same at
// every render. The sound lasts the run, or to the end of the last message begun in it.
class CContestAudio : public ISampleSource {
public:
    // The band's stream of the run's seed, apart from every stream the engine draws from.
    static constexpr std::uint64_t kBandStream = 7;

    // options: the receiver's pitch and the rate; conditions expected valid.
    CContestAudio(const CContestEngine& engine, const SKeyingOptions& options,
                  SBandConditions conditions);
    ~CContestAudio() override;

    int SampleRate() const override { return m_options.nSampleRate; }
    std::uint64_t TotalFrames() const override { return m_nTotalFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override;

private:
    void AddSidetone(std::int16_t* pSamples, std::size_t count);

    SKeyingOptions m_options;
    std::uint64_t m_nTotalFrames = 0;
    std::uint64_t m_nFrame = 0;
    std::unique_ptr<CContestSignals> m_pSignals;
    std::unique_ptr<CBandChannel> m_pBand;
    std::vector<SContestTransmission> m_operator; // in the order they begin
    std::size_t m_nNextOperator = 0;
    COperatorSidetone m_sidetone;
};
