/*
 * Mixes a time-ordered queue of keyed messages into the band's sound, block by block. Add turns
 * each message that begins before the block's end into an active signal, adds the frames that fall
 * inside the block and drops it after its last frame. Append may extend the queue between blocks,
 * and m_nNext divides the messages already started from those still waiting. Fading gains are kept
 * by station and outlive single messages.
 */
#include "contest/ContestSignals.h"

#include <algorithm>
#include <cmath>

namespace {

// As the band fades its own station: slow and deep, or fast and shallow.
constexpr double kSlowFadingHz = 0.1;
constexpr double kFastFadingHz = 2.0;
constexpr double kFastSteadyShare = 0.75;
constexpr double kRiseMs = 4;

} // namespace

CContestSignals::CContestSignals(std::vector<SContestTransmission> transmissions,
                                 const SKeyingOptions& options, bool fading)
    : m_transmissions(std::move(transmissions)), m_options(options), m_bFading(fading) {}

CContestSignals::~CContestSignals() = default;

// Negative times count as frame 0, and others round to the nearest frame: 1.5 s at 8000 Hz is
// frame 12000.
std::uint64_t CContestSignals::FrameOf(double seconds, int sampleRate) {
    return static_cast<std::uint64_t>(std::llround(std::max(0.0, seconds) * sampleRate));
}

SKeyingOptions CContestSignals::OptionsOf(const SContestTransmission& sent,
                                          const SKeyingOptions& base) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = sent.nWpm;
    // The upper bound keeps the tone below half the sample rate, beyond which it would alias: at
    // 8000 Hz it is 3200 Hz.
    options.nToneHz =
        std::clamp(static_cast<int>(std::lround(base.nToneHz + sent.dPitchOffsetHz)),
                   SKeyingOptions::kToneRange.nMin, static_cast<int>(0.4 * base.nSampleRate));
    options.dRiseMs = kRiseMs;
    options.nSampleRate = base.nSampleRate;
    return options;
}

CFadingGain* CContestSignals::FadingOf(const SContestTransmission& sent) {
    if (!m_bFading || sent.fading == SBandConditions::EQsb::Off)
        return nullptr;
    // One gain serves a station's successive messages, so its fading is not started afresh with
    // each; the seed is taken from the first message that fades.
    auto& gain = m_fading[sent.nStation];
    if (!gain) {
        const bool slow = sent.fading == SBandConditions::EQsb::Slow;
        gain = std::make_unique<CFadingGain>(slow ? kSlowFadingHz : kFastFadingHz,
                                             slow ? 0.0 : kFastSteadyShare, m_options.nSampleRate,
                                             sent.nFadingSeed);
    }
    return gain.get();
}

void CContestSignals::Append(SContestTransmission sent) {
    // The search starts at m_nNext because active signals hold indices into this vector, which an
    // insertion further forward would shift. A message goes after those with the same time.
    const auto later = std::upper_bound(
        m_transmissions.begin() + static_cast<std::ptrdiff_t>(m_nNext), m_transmissions.end(),
        sent.dBegin,
        [](double begin, const SContestTransmission& other) { return begin < other.dBegin; });
    m_transmissions.insert(later, std::move(sent));
}

void CContestSignals::Add(double* pMix, std::uint64_t first, std::size_t count) {
    const std::uint64_t blockEnd = first + count;
    const int rate = m_options.nSampleRate;
    while (m_nNext < m_transmissions.size() &&
           FrameOf(m_transmissions[m_nNext].dBegin, rate) < blockEnd) {
        const SContestTransmission& sent = m_transmissions[m_nNext];
        const std::uint64_t start = FrameOf(sent.dBegin, rate);
        m_active.push_back(
            {m_nNext,
             std::make_unique<CKeyedSignal>(sent.strText, OptionsOf(sent, m_options), sent.fist),
             start, start + FrameOf(sent.dSeconds, rate)});
        ++m_nNext;
    }
    for (SActive& active : m_active) {
        const std::uint64_t from = std::max(active.nFirst, first);
        const std::uint64_t to = std::min(active.nEnd, blockEnd);
        if (from >= to)
            continue;
        const std::size_t n = static_cast<std::size_t>(to - from);
        const SContestTransmission& sent = m_transmissions[active.nIndex];
        // Built apart from the mix, so that the fading scales this message alone.
        m_signal.assign(n, 0.0);
        active.pSignal->Add(m_signal.data(), n, sent.dAmplitude, 0);
        if (CFadingGain* fading = FadingOf(sent)) {
            m_gain.resize(n);
            fading->Fill(m_gain.data(), n);
            for (std::size_t i = 0; i < n; ++i)
                m_signal[i] *= m_gain[i];
        }
        double* out = pMix + (from - first);
        for (std::size_t i = 0; i < n; ++i)
            out[i] += m_signal[i];
    }
    // nEnd is exclusive, so a message ending exactly at the block's end is done.
    std::erase_if(m_active, [blockEnd](const SActive& active) { return active.nEnd <= blockEnd; });
}
