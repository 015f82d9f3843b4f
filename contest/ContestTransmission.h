#pragma once

#include "sound/band/BandConditions.h"
#include "sound/band/KeyedSignal.h"

#include <string>

// One message one station sends: who, what, when and how it sounds. The operator's own go
// out as the keyer sends them, heard in the sidetone; a caller's through the band.
struct SContestTransmission {
    static constexpr int kOperator = -1;

    double dBegin = 0;        // seconds from the start of the run
    double dSeconds = 0;      // how long it is keyed, the same at every sample rate
    int nStation = kOperator; // the caller's index, or kOperator
    std::string strStation;   // the sender's call
    std::string strText;
    int nWpm = 25;
    double dPitchOffsetHz = 0;
    double dAmplitude = 1;
    SBandConditions::EQsb fading = SBandConditions::EQsb::Off;
    std::uint64_t nFadingSeed = 0;
    CKeyedSignal::SFist fist;

    double End() const { return dBegin + dSeconds; }
};
