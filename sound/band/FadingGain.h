#pragma once

#include "sound/band/BandRandom.h"

#include <cstddef>
#include <cstdint>

// The amplitude of a faded signal, frame by frame: a complex Gaussian low-pass filtered at
// the fading rate (two one-pole stages), beside a steady path of a chosen share of the
// power, so that with no steady path the amplitude is Rayleigh-distributed. The mean power
// is 1. The filter runs a fixed number of steps a second, whatever the sample rate, and
// its amplitude is interpolated between steps by the time of each frame, so a long sound
// costs little and the same seed fades the same at every rate.
class CFadingGain {
public:
    // steadyShare: the steady path's part of the power, 0 (Rayleigh, deep) to below 1.
    CFadingGain(double rateHz, double steadyShare, int sampleRate, std::uint64_t seed);

    // The next count amplitudes.
    void Fill(double* pGains, std::size_t count);

private:
    void Step();

    CBandRandom m_random;
    double m_dPole = 0;       // each stage's feedback at the step rate
    double m_dInputScale = 0; // so that the filtered path has unit power
    double m_dSteady = 0;     // the steady path's amplitude
    double m_dScattered = 0;  // the filtered path's amplitude
    double m_re1 = 0, m_im1 = 0, m_re2 = 0, m_im2 = 0;
    std::uint64_t m_nStepsPerSecond = 1;
    std::uint64_t m_nSampleRate = 1;
    // The time since the last step, in units of 1 / (rate x steps per second): it grows by
    // the steps per second each frame and a step is due once it reaches the rate.
    std::uint64_t m_nPhase = 0;
    double m_dFrom = 0; // the amplitude at the last step
    double m_dTo = 0;   // and at the next
};
