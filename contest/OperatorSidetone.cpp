/*
 * Keeps the operator's messages as tones with a start and an end frame and mixes them into 16-bit
 * samples. Add queues a tone, and MixInto then sounds its share of each block and erases it once
 * the block reaches its end.
 */
#include "contest/OperatorSidetone.h"

#include "contest/ContestSignals.h"

#include <algorithm>
#include <cmath>

COperatorSidetone::COperatorSidetone(const SKeyingOptions& options) : m_options(options) {}

COperatorSidetone::~COperatorSidetone() = default;

void COperatorSidetone::Add(const SContestTransmission& sent) {
    // The copy's offset is cleared so that OptionsOf works from the receiver's own pitch.
    SContestTransmission atPitch = sent;
    atPitch.dPitchOffsetHz = 0;
    const int rate = m_options.nSampleRate;
    const std::uint64_t start = CContestSignals::FrameOf(sent.dBegin, rate);
    m_tones.push_back({std::make_unique<CKeyedSignal>(
                           sent.strText, CContestSignals::OptionsOf(atPitch, m_options), sent.fist),
                       start, start + CContestSignals::FrameOf(sent.dSeconds, rate)});
}

void COperatorSidetone::MixInto(std::int16_t* pSamples, std::size_t count, std::uint64_t first) {
    if (m_tones.empty())
        return;
    const std::uint64_t end = first + count;
    m_mix.assign(count, 0.0);
    for (STone& tone : m_tones) {
        const std::uint64_t from = std::max(tone.nFirst, first);
        const std::uint64_t to = std::min(tone.nEnd, end);
        if (from < to)
            tone.pSignal->Add(m_mix.data() + (from - first), static_cast<std::size_t>(to - from),
                              kLevel, 0);
    }
    // Tones are summed as doubles first, so clipping happens once, on the total; a mix value of
    // 0.2 adds 6553 to a sample.
    for (std::size_t i = 0; i < count; ++i) {
        const long sum = pSamples[i] + std::lround(32767.0 * m_mix[i]);
        pSamples[i] = static_cast<std::int16_t>(std::clamp(sum, -32768L, 32767L));
    }
    std::erase_if(m_tones, [end](const STone& tone) { return tone.nEnd <= end; });
}
