#pragma once

#include "contest/ContestFormat.h"
#include "sound/band/BandConditions.h"

#include <cstdint>
#include <string>
#include <vector>

// What a run is made of: its format, how busy the band is, who the operator is, how long it
// lasts and the seed every decision is drawn from.
struct SContestSettings {
    static constexpr int kMinActivity = 1;
    static constexpr int kMaxActivity = 9;

    EContestMode mode = EContestMode::Wpx;
    int nActivity = 5; // 1 to 9: how many answer a CQ
    std::string strMyCall = "N0CALL";
    int nWpm = 25; // the operator's keyer
    std::string strMyName = "ALEX";
    std::string strMyQth = "BERN";
    int nMyZone = 14;
    double dSeconds = 600; // the run's length
    std::uint64_t nSeed = 1;
    // The calls the callers take, each once at a time; empty: calls from the world over.
    std::vector<std::string> calls;
    // The receiver's passband, which the callers' pitches lie within.
    double dPassbandHz = 500;

    // The passband of a run heard through these conditions: the filter's width, or else
    // the bandwidth the noise is counted in; the default when they leave the sound as it is.
    static double PassbandOf(const SBandConditions& band) {
        if (!band.bEnabled || !band.ChangesSound())
            return SContestSettings{}.dPassbandHz;
        return band.nFilterHz > 0 ? band.nFilterHz : band.nBandwidthHz;
    }
};
