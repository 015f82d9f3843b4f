#include "contest/ContestAudio.h"

#include "contest/ContestEngine.h"

#include <algorithm>
#include <cmath>

namespace {

// The band's stream of the run's seed, apart from every stream the engine draws from.
constexpr std::uint64_t kBandStream = 7;

} // namespace

CContestAudio::CContestAudio(const CContestEngine& engine, const SKeyingOptions& options,
                             SBandConditions conditions)
    : m_options(options) {
    std::vector<SContestTransmission> callers;
    double end = engine.EndSeconds();
    for (SContestTransmission& sent : engine.TransmissionsByTime()) {
        end = std::max(end, sent.End());
        if (sent.nStation == SContestTransmission::kOperator)
            m_operator.push_back(std::move(sent));
        else
            callers.push_back(std::move(sent));
    }
    m_nTotalFrames = CContestSignals::FrameOf(end, options.nSampleRate);
    if (!conditions.seed)
        conditions.seed = CBandRandom::StreamSeed(engine.Settings().nSeed, kBandStream);
    // The callers fade, each its own way, on a band that fades.
    m_pSignals = std::make_unique<CContestSignals>(
        std::move(callers), options,
        conditions.bEnabled && conditions.qsb != SBandConditions::EQsb::Off);
    m_pBand = std::make_unique<CBandChannel>(*m_pSignals, m_nTotalFrames, options, conditions);
}

CContestAudio::~CContestAudio() = default;

std::size_t CContestAudio::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    const std::size_t count = m_pBand->Render(pSamples, maxFrames);
    AddSidetone(pSamples, count);
    m_nFrame += count;
    return count;
}

void CContestAudio::AddSidetone(std::int16_t* pSamples, std::size_t count) {
    const std::uint64_t first = m_nFrame;
    const std::uint64_t end = first + count;
    const int rate = m_options.nSampleRate;
    while (m_nNextOperator < m_operator.size() &&
           CContestSignals::FrameOf(m_operator[m_nNextOperator].dBegin, rate) < end) {
        const SContestTransmission& sent = m_operator[m_nNextOperator];
        SContestTransmission atPitch = sent;
        atPitch.dPitchOffsetHz = 0;
        const std::uint64_t start = CContestSignals::FrameOf(sent.dBegin, rate);
        m_sidetone.push_back(
            {std::make_unique<CKeyedSignal>(
                 sent.strText, CContestSignals::OptionsOf(atPitch, m_options), sent.fist),
             start, start + CContestSignals::FrameOf(sent.dSeconds, rate)});
        ++m_nNextOperator;
    }
    if (m_sidetone.empty())
        return;
    m_mix.assign(count, 0.0);
    for (SSidetone& tone : m_sidetone) {
        const std::uint64_t from = std::max(tone.nFirst, first);
        const std::uint64_t to = std::min(tone.nEnd, end);
        if (from < to)
            tone.pSignal->Add(m_mix.data() + (from - first), static_cast<std::size_t>(to - from),
                              kSidetoneLevel, 0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const long sum = pSamples[i] + std::lround(32767.0 * m_mix[i]);
        pSamples[i] = static_cast<std::int16_t>(std::clamp(sum, -32768L, 32767L));
    }
    std::erase_if(m_sidetone, [end](const SSidetone& tone) { return tone.nEnd <= end; });
}
