/*
 * Gives out a sine in blocks of whatever size the caller asks for. Each sample is computed from
 * its absolute index, so the sound is the same however it is cut up, and a test can ask for the
 * expected value at an index without rendering.
 */
#pragma once

#include "sound/SampleSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// A steady sine of known rate and length, as the code renderer's samples would come,
// which keeps the largest block it was asked for.
class CToneSource : public ISampleSource {
public:
    CToneSource(int sampleRate, std::uint64_t frames, double hertz = 600.0,
                double amplitude = 12000.0)
        : m_nRate(sampleRate), m_nFrames(frames),
          m_dStep(2 * std::numbers::pi * hertz / sampleRate), m_dAmplitude(amplitude) {}

    int SampleRate() const override { return m_nRate; }
    std::uint64_t TotalFrames() const override { return m_nFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override {
        m_nLargestAsk = std::max(m_nLargestAsk, maxFrames);
        // The minimum is taken in 64 bits, before narrowing to size_t. m_nDone never passes
        // m_nFrames, so the subtraction cannot wrap, and at the end Render returns 0.
        const auto frames = std::size_t(std::min<std::uint64_t>(maxFrames, m_nFrames - m_nDone));
        for (std::size_t i = 0; i < frames; ++i)
            pSamples[i] = Sample(m_nDone + i);
        m_nDone += frames;
        return frames;
    }

    std::int16_t Sample(std::uint64_t index) const {
        return std::int16_t(std::lround(m_dAmplitude * std::sin(m_dStep * double(index))));
    }
    std::size_t LargestAsk() const { return m_nLargestAsk; }
    std::uint64_t Rendered() const { return m_nDone; }

private:
    int m_nRate;
    std::uint64_t m_nFrames;
    double m_dStep;
    double m_dAmplitude;
    std::uint64_t m_nDone = 0;
    std::size_t m_nLargestAsk = 0;
};
