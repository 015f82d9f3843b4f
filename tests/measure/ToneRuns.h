#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Tone and gap runs of a captured tone signal, found on its envelope at the tone's own
// frequency (a one-period sliding demodulation, centred) at half the tone's height,
// with the edges interpolated between samples.
struct SToneRun {
    bool bTone;
    double dStart;  // in samples
    double dLength; // in samples
};

class CToneRuns {
public:
    static std::vector<SToneRun> Find(const std::vector<std::int16_t>& samples, int sampleRate,
                                      double toneHz);
    // The runs a schedule gives, from the first tone to the last, in samples at 96000 Hz.
    static std::vector<SToneRun> Expected(const std::string& upperText, int wpm, int farnsworth,
                                          int toneHz);
};
