#pragma once

#include "sound/BandRandom.h"

#include <cstddef>
#include <cstdint>

// The amplitude of a faded signal, frame by frame: a complex Gaussian low-pass filtered at
// the fading rate (two one-pole stages), beside a steady path of a chosen share of the
// power, so that with no steady path the amplitude is Rayleigh-distributed. The mean power
// is 1. The filter runs at a fraction of the sample rate and its amplitude is interpolated
// between updates, so a long sound costs little.
class CFadingGain {
public:
    // steadyShare: the steady path's part of the power, 0 (Rayleigh, deep) to below 1.
    CFadingGain(double rateHz, double steadyShare, int sampleRate, std::uint64_t seed);

    // The next count amplitudes.
    void Fill(double* pGains, std::size_t count);

private:
    void Step();

    CBandRandom m_random;
    double m_dPole = 0;       // each stage's feedback at the update rate
    double m_dInputScale = 0; // so that the filtered path has unit power
    double m_dSteady = 0;     // the steady path's amplitude
    double m_dScattered = 0;  // the filtered path's amplitude
    double m_re1 = 0, m_im1 = 0, m_re2 = 0, m_im2 = 0;
    int m_nFramesPerStep = 1;
    int m_nPhase = 0;   // frames since the last update
    double m_dFrom = 0; // the amplitude at the last update
    double m_dTo = 0;   // and at the next
};
