#pragma once

#include <cstddef>
#include <vector>

// The level of the tone and of the noise in the detector's readings, so that the decision
// follows fading and a changing noise floor. The noise is read off a low percentile of
// the last stretch of some tens of elements (the quietest readings are noise alone: its
// power is exponentially spread, so the tenth percentile is a known fraction of its mean);
// the tone off a high percentile of a shorter, newer stretch, a couple of letters, less
// the noise, so that it follows a fade. From the two, each reading's amplitude gets the log
// of how much likelier it is under a keyed tone than under noise alone, the noise taken as
// Gaussian about the tone's amplitude and about nothing alike (the decision is then at
// half the tone's amplitude, where the edges of an element are, whatever the ratio),
// divided by the detector's window, as neighbouring readings share most of it.
class CLevelTracker {
public:
    // How many readings the noise and the tone are taken over.
    void SetSpans(std::size_t noiseTicks, std::size_t toneTicks);
    void SetWindowTicks(int ticks) { m_nWindowTicks = ticks; }
    // Whether a mark may also be a faded tone, fainter than the level measured.
    void SetFollowFades(bool follow) { m_bFollowFades = follow; }

    void Take(float power);
    double LogLikelihoodRatio(float power) const;
    // Whether the tone stands so far above the noise that fainter marks are heard too.
    bool HearsFades() const;

    // The mean powers of the tone (without the noise) and of the noise in a reading.
    double Tone() const { return m_dTone; }
    double Noise() const { return m_dNoise; }
    // The noise's mean power once the share of the readings that are noise alone is known:
    // the low percentile it is read off is then a higher one of the noise's own readings.
    double NoiseAmong(double noiseShare) const;
    bool Ready() const { return m_bReady; }

private:
    double Quantile(std::size_t newest, double q);
    void Estimate(bool noise);

    std::vector<float> m_recent; // the last noise span, a ring
    std::size_t m_nNoiseSpan = 0;
    std::size_t m_nToneSpan = 100;
    std::size_t m_nNext = 0;
    std::size_t m_nCount = 0;
    std::size_t m_nSinceNoise = 0;
    std::size_t m_nSinceTone = 0;
    std::vector<float> m_sorted;
    mutable std::vector<double> m_faded; // scratch for the ratio
    int m_nWindowTicks = 8;
    bool m_bFollowFades = false;
    double m_dTone = 0;
    double m_dNoise = 0;
    double m_dLongTone = 0;
    bool m_bReady = false;
};
