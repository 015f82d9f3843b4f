#pragma once

#include <cstddef>
#include <vector>

// A receiver's narrow filter: a Butterworth band-pass of 2 x nPairs poles, made from the
// low-pass prototype by the band-pass transform and the bilinear transform with both edges
// prewarped, so that the response is 3 dB down at the stated edges and 1 at their
// geometric centre. It rings on every edge as a real crystal filter does. Cascaded
// biquads in transposed direct form II.
class CBandPassFilter {
public:
    static constexpr int kDefaultPairs = 4;
    static constexpr double kLowestEdgeHz = 30;

    // The passband is centreHz +- widthHz / 2, kept above kLowestEdgeHz and below 0.45 of
    // the sample rate.
    CBandPassFilter(double centreHz, double widthHz, int sampleRate, int nPairs = kDefaultPairs);

    void Process(double* pSamples, std::size_t count);
    double LowEdgeHz() const { return m_dLowHz; }
    double HighEdgeHz() const { return m_dHighHz; }

private:
    struct SBiquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0, z2 = 0;
    };
    std::vector<SBiquad> m_stages;
    double m_dGain = 1;
    double m_dLowHz = 0;
    double m_dHighHz = 0;
};
