#include "receive/LevelTracker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoiseQuantile = 0.10;
constexpr double kToneQuantile = 0.97;
// In noise the high percentile takes in the noise's peaks on the marks as well, and sets
// the tone louder than it is (in a fade, louder than it is now): the ratio takes the tone
// a little under it, so that weak elements are not lost below a threshold set too high.
constexpr double kToneShare = 0.85;
// -ln(1 - q): the q-quantile of an exponential power over its mean.
const double kNoiseQuantileOverMean = -std::log(1 - kNoiseQuantile);
constexpr double kMostPerReading = 40;
// The tone's power over the noise's in a reading above which the tone is clear of it.
constexpr double kClearOverNoise = 30;
constexpr std::size_t kFewest = 50;
// In a long word gap the short stretch holds no tone; the tone is then taken to have
// faded to no less than this share of the long stretch's.
constexpr double kDeepestFade = 0.05;
// The fainter amplitudes a faded tone is looked for at: in steps of 2 dB, down to this many
// times the noise's amplitude.
const double kFadeStep = std::pow(10.0, -2.0 / 20);
constexpr double kFaintestOverNoise = 4.0;
// and no deeper than this under the level: below it the readings in the gap between two
// elements, which a window a little longer than the gap does not leave empty, would be
// heard as the tone going on.
constexpr double kDeepestHeardFade = 0.25;

} // namespace

void CLevelTracker::SetSpans(std::size_t noiseTicks, std::size_t toneTicks) {
    noiseTicks = std::max(noiseTicks, 2 * kFewest);
    m_nToneSpan = std::clamp(toneTicks, kFewest, noiseTicks);
    if (noiseTicks == m_nNoiseSpan)
        return;
    // Keeps the newest readings in their order.
    std::vector<float> kept;
    const std::size_t have = std::min(m_nCount, m_recent.size());
    for (std::size_t i = std::min(have, noiseTicks); i > 0; --i)
        kept.push_back(m_recent[(m_nNext + m_recent.size() - i) % m_recent.size()]);
    m_nNoiseSpan = noiseTicks;
    m_recent.assign(noiseTicks, 0.0f);
    std::copy(kept.begin(), kept.end(), m_recent.begin());
    m_nCount = kept.size();
    m_nNext = kept.size() % noiseTicks;
}

void CLevelTracker::Take(float power) {
    if (m_recent.empty())
        SetSpans(1000, 100);
    m_recent[m_nNext] = power;
    m_nNext = (m_nNext + 1) % m_recent.size();
    ++m_nCount;
    // Often at first, then some ten times a span.
    const std::size_t have = std::min(m_nCount, m_recent.size());
    if (++m_nSinceNoise >= std::max<std::size_t>(20, have / 10)) {
        m_nSinceNoise = 0;
        Estimate(true);
    }
    if (++m_nSinceTone >= std::max<std::size_t>(5, m_nToneSpan / 10)) {
        m_nSinceTone = 0;
        Estimate(false);
    }
}

double CLevelTracker::Quantile(std::size_t newest, double q) {
    m_sorted.clear();
    for (std::size_t i = newest; i > 0; --i)
        m_sorted.push_back(m_recent[(m_nNext + m_recent.size() - i) % m_recent.size()]);
    const auto k = std::ptrdiff_t(q * double(newest - 1));
    std::nth_element(m_sorted.begin(), m_sorted.begin() + k, m_sorted.end());
    return m_sorted[std::size_t(k)];
}

void CLevelTracker::Estimate(bool noise) {
    const std::size_t have = std::min(m_nCount, m_recent.size());
    if (have < kFewest)
        return;
    const auto tone = [this](double high) { return std::max(high - m_dNoise, 0.0); };
    if (noise) {
        m_dNoise = Quantile(have, kNoiseQuantile) / kNoiseQuantileOverMean;
        m_dLongTone = tone(Quantile(have, kToneQuantile));
    }
    double recent = tone(Quantile(std::min(have, m_nToneSpan), kToneQuantile));
    // A tone that stands clear of the noise is measured as well on a shorter stretch, which
    // follows a fade sooner; in noise the longer one keeps the level steady.
    if (recent > kClearOverNoise * m_dNoise) {
        const std::size_t shorter = std::max(kFewest, m_nToneSpan * 5 / 8);
        recent = tone(Quantile(std::min(have, shorter), kToneQuantile));
    }
    m_dTone = std::max(recent, kDeepestFade * m_dLongTone);
    m_bReady = true;
}

double CLevelTracker::NoiseAmong(double noiseShare) const {
    const double share = std::clamp(noiseShare, 2 * kNoiseQuantile, 1.0);
    return m_dNoise * kNoiseQuantileOverMean / -std::log(1 - kNoiseQuantile / share);
}

bool CLevelTracker::HearsFades() const {
    return m_bFollowFades &&
           m_dTone * kFadeStep * kFadeStep > kFaintestOverNoise * kFaintestOverNoise * m_dNoise;
}

double CLevelTracker::LogLikelihoodRatio(float power) const {
    // Before any tone was measured a loud reading speaks for itself.
    const double tone =
        kToneShare *
        (m_dLongTone > 0 ? m_dTone : std::max(m_dTone, 0.5 * (double(power) - m_dNoise)));
    if (tone <= 0)
        return -1.0 / std::max(1, m_nWindowTicks);
    // A clean sound has no noise in its gaps; a floor keeps the ratio finite.
    const double noise = std::max(m_dNoise, tone * 1e-3);
    const double amplitude = std::sqrt(std::max(0.0f, power));
    // A keyed tone of an amplitude A against nothing: the log of how much likelier the
    // reading is under one than under the other.
    const auto given = [&](double keyed) { return 2 * (amplitude - 0.5 * keyed) * keyed / noise; };
    const double full = std::sqrt(tone);
    // A fade may have taken the tone below what the last letters measured: the tone is taken
    // at its measured amplitude or, as likely together, at any of some fainter ones still
    // clear of the noise, so that a mark of a fading signal is not lost below a threshold
    // set for its louder past. In noise the fainter ones are too close to it to count.
    const double faintest =
        m_bFollowFades ? std::max(kFaintestOverNoise * std::sqrt(noise), kDeepestHeardFade * full)
                       : full;
    double best = given(full);
    m_faded.clear();
    for (double keyed = full * kFadeStep; keyed >= faintest; keyed *= kFadeStep) {
        m_faded.push_back(given(keyed));
        best = std::max(best, m_faded.back());
    }
    double ratio = best;
    if (!m_faded.empty()) {
        double sum = 0.5 * std::exp(given(full) - best);
        const double each = 0.5 / double(m_faded.size());
        for (double faded : m_faded)
            sum += each * std::exp(faded - best);
        ratio = best + std::log(sum);
    }
    ratio = std::clamp(ratio, -kMostPerReading, kMostPerReading);
    return ratio / std::max(1, m_nWindowTicks);
}
