/*
 * Mixes sound with a rotating phasor into one complex sum per tick, carrying the phase and any
 * unfinished tick over between Feed calls.
 */
#include "receive/ToneDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// At 44100 Hz, 88.2 rounds to 88 samples, so a tick is slightly under 2 ms.
CToneDetector::CToneDetector(int sampleRate)
    : m_nRate(sampleRate),
      m_nTickSamples(std::max(1, int(std::lround(sampleRate * kTickSeconds)))) {}

void CToneDetector::SetPitch(double hz) {
    m_dPitch = hz;
    // The oscillator's phase is kept, so a retune makes no jump.
    m_step = std::polar(1.0, -2 * std::numbers::pi * hz / m_nRate);
}

void CToneDetector::Feed(const float* pSamples, std::size_t count,
                         std::vector<std::complex<double>>& ticks) {
    for (std::size_t i = 0; i < count; ++i) {
        m_tickSum += double(pSamples[i]) * m_oscillator;
        m_oscillator *= m_step;
        if (++m_nInTick < m_nTickSamples)
            continue;
        m_nInTick = 0;
        // Keeps the oscillator on the unit circle.
        m_oscillator /= std::abs(m_oscillator);
        ticks.push_back(m_tickSum);
        m_tickSum = {};
    }
}
