#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the air treats the code on its way to the learner: noise at a signal-to-noise ratio
// in a stated bandwidth, the receiver's filter, fading, other stations, static crashes, a
// drifting pitch and an imperfect hand on the key. The same seed and values give the same
// sound; without a seed every run draws a fresh one.
struct SBandConditions {
    struct SRange {
        double dMin;
        double dMax;
    };
    static constexpr SRange kSnrDbRange{-10, 30};
    static constexpr SRange kBandwidthHzRange{100, 3000};
    static constexpr SRange kFilterHzRange{100, 3000}; // or 0 for no filter
    static constexpr SRange kQrmStationsRange{0, 5};
    static constexpr SRange kDriftHzRange{0, 50};
    static constexpr SRange kFistPercentRange{0, 40}; // elements stay at least a fifth long
    static constexpr SRange kWeightingRange{0.5, 2};

    // Slow fading is deep (Rayleigh, about one fade in ten seconds); fast fading is shallow
    // (a steady path beside the scattered one, a few fades a second).
    enum class EQsb { Off, Slow, Fast };

    bool bEnabled = false;
    bool bNoise = true;     // white noise at dSnrDb; every preset but Clean has it
    double dSnrDb = 10;     // the tone's power while keyed over the noise power in the bandwidth
    int nBandwidthHz = 500; // the bandwidth the noise power is counted in
    int nFilterHz = 0;      // the receiver filter's width around the tone; 0: no filter
    EQsb qsb = EQsb::Off;
    int nQrmStations = 0;    // other stations inside the passband
    bool bQrn = false;       // static crashes
    double dDriftHz = 0;     // the most the pitch wanders from the tone
    double dFistPercent = 0; // the spread of element and gap lengths
    double dWeighting = 1;   // a dash's length over three dots; 1: none
    std::optional<std::uint64_t> seed;

    // Empty when every value is within its range, else a sentence naming the first value
    // that is not, and its range.
    static std::string Validate(const SBandConditions& conditions);

    static constexpr std::array<std::string_view, 5> kPresetNames{
        "Clean", "Quiet band", "Noisy band", "Contest", "Mobile with fading"};
    // The conditions of a preset by its name; nothing for an unknown name.
    static std::optional<SBandConditions> Preset(std::string_view name);
    // Whether any condition changes the sound: noise, a filter, fading, other stations,
    // static, drift, a spread or a weighting. Without one the band gives the plain keyed
    // tone.
    bool ChangesSound() const;
};
