#include "sound/band/BandPassFilter.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {
constexpr double kPi = 3.14159265358979323846;
using Complex = std::complex<double>;
} // namespace

CBandPassFilter::CBandPassFilter(double centreHz, double widthHz, int sampleRate, int nPairs) {
    const double fs = sampleRate;
    const double top = 0.45 * fs;
    m_dHighHz = std::min(centreHz + widthHz / 2, top);
    m_dLowHz = std::max(m_dHighHz - widthHz, kLowestEdgeHz);
    m_dHighHz = std::min(std::max(m_dHighHz, m_dLowHz + 1.0), top);
    const double low = 2 * fs * std::tan(kPi * m_dLowHz / fs);
    const double high = 2 * fs * std::tan(kPi * m_dHighHz / fs);
    const double w0squared = low * high;
    const double bandwidth = high - low;
    for (int k = 0; k < nPairs; ++k) {
        // A prototype pole in the left half-plane and the band-pass pole it gives in the
        // upper half-plane; its conjugate is the stage's other pole.
        const double angle = kPi * (2 * k + 1 + nPairs) / (2.0 * nPairs);
        const Complex p(std::cos(angle), std::sin(angle));
        const Complex pb = p * bandwidth;
        const Complex root = std::sqrt(pb * pb - 4.0 * w0squared);
        Complex s = (pb + root) / 2.0;
        if (s.imag() < 0)
            s = (pb - root) / 2.0;
        const Complex z = (2 * fs + s) / (2 * fs - s);
        // One zero at z = 1 and one at z = -1 for each pole pair.
        m_stages.push_back({1, 0, -1, -2 * z.real(), std::norm(z)});
    }
    // Unit gain at the geometric centre.
    const double centre = 2 * std::atan(std::sqrt(w0squared) / (2 * fs));
    const Complex e = std::polar(1.0, -centre);
    Complex response = 1;
    for (const SBiquad& q : m_stages)
        response *= (q.b0 + q.b1 * e + q.b2 * e * e) / (1.0 + q.a1 * e + q.a2 * e * e);
    m_dGain = 1 / std::abs(response);
}

void CBandPassFilter::Process(double* pSamples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        double x = pSamples[i] * m_dGain;
        for (SBiquad& q : m_stages) {
            const double y = q.b0 * x + q.z1;
            q.z1 = q.b1 * x - q.a1 * y + q.z2;
            q.z2 = q.b2 * x - q.a2 * y;
            x = y;
        }
        pSamples[i] = x;
    }
}
