#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// A narrow detector at the pitch: the sound is mixed down to zero by a quadrature
// oscillator and summed over each tick (about 2 ms). CMatchedWindow sums the ticks further
// over a window matched to the speed; since the window is a whole number of ticks, each of
// its readings is the exact sum over its window, and nothing of the noise folds in by
// reading it only once a tick.
class CToneDetector {
public:
    explicit CToneDetector(int sampleRate);

    static constexpr double kTickSeconds = 0.002;

    double TickSeconds() const { return double(m_nTickSamples) / m_nRate; }
    int SamplesPerTick() const { return m_nTickSamples; }

    void SetPitch(double hz);
    double Pitch() const { return m_dPitch; }

    // Appends the sum of every tick completed by these samples.
    void Feed(const float* pSamples, std::size_t count, std::vector<std::complex<double>>& ticks);

private:
    int m_nRate;
    int m_nTickSamples;
    double m_dPitch = 0;
    std::complex<double> m_oscillator{1, 0};
    std::complex<double> m_step{1, 0};
    std::complex<double> m_tickSum{0, 0};
    int m_nInTick = 0;
};
