#include "contest/ContestLiveAudio.h"

#include <algorithm>
#include <cmath>

namespace {

// Room after the run's end for the last messages to be heard out.
constexpr double kTailSeconds = 30;
// At least the band channel's own block, which it may have made beyond the frames given.
constexpr std::uint64_t kBandBlockFrames = 256;

} // namespace

CContestLiveAudio::CContestLiveAudio(double seconds, std::uint64_t seed,
                                     const SKeyingOptions& options, SBandConditions conditions)
    : m_options(options) {
    m_nTotalFrames = CContestSignals::FrameOf(seconds + kTailSeconds, options.nSampleRate);
    if (!conditions.seed)
        conditions.seed = seed;
    m_pSignals = std::make_unique<CContestSignals>(
        std::vector<SContestTransmission>{}, options,
        conditions.bEnabled && conditions.qsb != SBandConditions::EQsb::Off);
    m_pBand = std::make_unique<CBandChannel>(*m_pSignals, m_nTotalFrames, options, conditions);
}

CContestLiveAudio::~CContestLiveAudio() = default;

double CContestLiveAudio::RenderedSeconds() const {
    return static_cast<double>(m_nFrame.load()) / m_options.nSampleRate;
}

void CContestLiveAudio::Add(SContestTransmission sent) {
    std::lock_guard lock(m_mutex);
    const int rate = m_options.nSampleRate;
    const std::uint64_t next = m_nFrame.load() + kBandBlockFrames;
    sent.dBegin = std::max(sent.dBegin, static_cast<double>(next) / rate);
    if (sent.nStation != SContestTransmission::kOperator) {
        m_pSignals->Append(std::move(sent));
        return;
    }
    sent.dPitchOffsetHz = 0; // the sidetone is at the receiver's pitch
    const std::uint64_t start = CContestSignals::FrameOf(sent.dBegin, rate);
    m_sidetone.push_back({std::make_unique<CKeyedSignal>(
                              sent.strText, CContestSignals::OptionsOf(sent, m_options), sent.fist),
                          start, start + CContestSignals::FrameOf(sent.dSeconds, rate)});
}

std::size_t CContestLiveAudio::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    std::lock_guard lock(m_mutex);
    const std::size_t count = m_pBand->Render(pSamples, maxFrames);
    AddSidetone(pSamples, count);
    m_nFrame += count;
    return count;
}

void CContestLiveAudio::AddSidetone(std::int16_t* pSamples, std::size_t count) {
    if (m_sidetone.empty())
        return;
    const std::uint64_t first = m_nFrame.load();
    const std::uint64_t end = first + count;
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
