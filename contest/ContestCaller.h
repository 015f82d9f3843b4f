#pragma once

#include "sound/band/BandConditions.h"

#include <string>

// One station that answers the operator: who it is, how it sounds and how long it waits,
// what it sends as its exchange, and where it stands with the operator.
struct SContestCaller {
    enum class EState {
        Calling,  // in the pile, sending its call
        Answered, // heard its call, sent its exchange and waits for the TU
        Logged,   // worked: the operator is in its log
        Gone      // gave up and left
    };

    std::string strCall;
    std::string strExchange;     // as the log holds it: "599 14"
    std::string strExchangeSent; // as it is keyed: "5NN T14"
    double dPitchOffsetHz = 0;   // from the receiver's pitch, within the passband
    int nWpm = 25;
    double dAmplitude = 1; // 1: as strong as the band's own station
    SBandConditions::EQsb fading = SBandConditions::EQsb::Off;
    double dPatienceSeconds = 30; // how long it calls before it leaves
    double dSpread = 0;           // its hand: the spread of its elements, a fraction
    double dWeighting = 1;
    std::uint64_t nFadingSeed = 0;

    EState state = EState::Calling;
    double dArrived = 0; // when it began to call, this time
    int nUnanswered = 0; // its messages the operator let pass without a word
    bool bCallsTwice = false;
    std::string strLastSent;
};
