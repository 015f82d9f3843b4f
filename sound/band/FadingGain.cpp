#include "sound/band/FadingGain.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kStepsPerFadingHz = 200; // updates per second for each hertz of rate
} // namespace

CFadingGain::CFadingGain(double rateHz, double steadyShare, int sampleRate, std::uint64_t seed)
    : m_random(seed) {
    m_nStepsPerSecond = static_cast<std::uint64_t>(
        std::lround(std::clamp(rateHz * kStepsPerFadingHz, 20.0, 2000.0)));
    m_nSampleRate = static_cast<std::uint64_t>(std::max(sampleRate, 1));
    const double updateRate = static_cast<double>(m_nStepsPerSecond);
    const double a = std::exp(-2.0 * kPi * rateHz / updateRate);
    m_dPole = a;
    // Two stages y = a y + (1 - a) x: the power gain of white input is
    // (1 - a)^4 (1 + a^2) / (1 - a^2)^3; each of the two parts of x carries half.
    const double gain = std::pow(1 - a, 4) * (1 + a * a) / std::pow(1 - a * a, 3);
    m_dInputScale = std::sqrt(0.5 / gain);
    steadyShare = std::clamp(steadyShare, 0.0, 0.99);
    m_dSteady = std::sqrt(steadyShare);
    m_dScattered = std::sqrt(1 - steadyShare);
    // Settle for ten time constants so the first fade is as likely as any other.
    const int settle = static_cast<int>(10.0 * updateRate / (2.0 * kPi * rateHz)) + 1;
    for (int i = 0; i < settle; ++i)
        Step();
    m_dFrom = m_dTo;
    Step();
}

void CFadingGain::Step() {
    const double b = 1 - m_dPole;
    m_re1 = m_dPole * m_re1 + b * m_dInputScale * m_random.Gaussian();
    m_im1 = m_dPole * m_im1 + b * m_dInputScale * m_random.Gaussian();
    m_re2 = m_dPole * m_re2 + b * m_re1;
    m_im2 = m_dPole * m_im2 + b * m_im1;
    const double re = m_dSteady + m_dScattered * m_re2;
    const double im = m_dScattered * m_im2;
    m_dTo = std::sqrt(re * re + im * im);
}

void CFadingGain::Fill(double* pGains, std::size_t count) {
    const double rate = static_cast<double>(m_nSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        pGains[i] = m_dFrom + (m_dTo - m_dFrom) * (static_cast<double>(m_nPhase) / rate);
        m_nPhase += m_nStepsPerSecond;
        while (m_nPhase >= m_nSampleRate) {
            m_nPhase -= m_nSampleRate;
            m_dFrom = m_dTo;
            Step();
        }
    }
}
