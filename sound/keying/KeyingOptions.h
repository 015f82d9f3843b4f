#pragma once

#include <string>

// How a text is keyed: the tutor's own timing, or the standard timing of words per
// minute with the ARRL Farnsworth spacing; the tone, its edges and the silence before
// the first element.
enum class ETiming { Tutor, Standard };

struct SKeyingOptions {
    struct SRange {
        int nMin;
        int nMax;
    };
    static constexpr SRange kWpmRange{1, 260};
    static constexpr SRange kEffectiveWpmRange{0, 260}; // 0: no Farnsworth spacing
    static constexpr SRange kFarnsworthRange{0, 99};
    static constexpr SRange kToneRange{100, 3000}; // hertz; below the lowest rate's half
    static constexpr SRange kRiseMsRange{1, 10};   // or 0 for hard edges
    static constexpr SRange kLeadInMsRange{0, 1000};
    static constexpr SRange kSampleRateRange{8000, 96000};

    ETiming timing = ETiming::Tutor;
    int nWpm = 12; // the character speed
    // Standard timing: the overall speed of the Farnsworth spacing; 0, or at least nWpm,
    // means none.
    int nEffectiveWpm = 0;
    int nFarnsworth = 0; // Tutor timing: extra dot lengths after each character
    int nToneHz = 750;
    double dRiseMs = 0; // 0: hard edges; else a raised-cosine rise and fall of this length
    int nLeadInMs = 0;  // silence before the first element
    int nSampleRate = 48000;

    // True when the Standard timing spreads the characters out.
    bool HasEffectiveSpeed() const { return nEffectiveWpm > 0 && nEffectiveWpm < nWpm; }
    // The tutor's timing with hard edges and no lead-in: the live player's own path.
    bool IsTutorPlain() const { return timing == ETiming::Tutor && dRiseMs == 0 && nLeadInMs == 0; }

    // Empty when every value is within its range, else a sentence naming the first value
    // that is not, and its range, for the command line and the window alike.
    static std::string Validate(const SKeyingOptions& options);
};
