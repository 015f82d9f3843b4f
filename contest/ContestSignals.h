#pragma once

#include "contest/ContestTransmission.h"
#include "sound/band/BandSignals.h"
#include "sound/band/FadingGain.h"
#include "sound/band/KeyedSignal.h"
#include "sound/keying/KeyingOptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The callers' messages as the band carries them: each keyed by its station's hand at its
// station's pitch and strength, faded by its station's own fading, from the frame its time
// falls on. The receiver's pitch and the rate are the options'.
class CContestSignals : public IBandSignals {
public:
    // transmissions: in the order they begin. fading: whether the stations fade at all.
    CContestSignals(std::vector<SContestTransmission> transmissions, const SKeyingOptions& options,
                    bool fading);
    ~CContestSignals() override;

    void Add(double* pMix, std::uint64_t first, std::size_t count) override;
    // One more message, for a run heard as it goes: it takes its place among those not yet
    // begun. One begun before the frames already given is heard from the next of them.
    void Append(SContestTransmission sent);

    // Where a time falls at a rate, as every message is placed.
    static std::uint64_t FrameOf(double seconds, int sampleRate);
    // How a message is keyed at the receiver's pitch and rate.
    static SKeyingOptions OptionsOf(const SContestTransmission& sent, const SKeyingOptions& base);

private:
    struct SActive {
        std::size_t nIndex;
        std::unique_ptr<CKeyedSignal> pSignal;
        std::uint64_t nFirst;
        std::uint64_t nEnd;
    };

    CFadingGain* FadingOf(const SContestTransmission& sent);

    std::vector<SContestTransmission> m_transmissions;
    SKeyingOptions m_options;
    bool m_bFading;
    std::size_t m_nNext = 0;
    std::vector<SActive> m_active;
    std::map<int, std::unique_ptr<CFadingGain>> m_fading; // by station
    std::vector<double> m_signal;
    std::vector<double> m_gain;
};
