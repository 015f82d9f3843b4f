#include "contest/ContestLiveAudio.h"

#include "contest/ContestAudio.h"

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
    : m_options(options), m_sidetone(options) {
    m_nTotalFrames = CContestSignals::FrameOf(seconds + kTailSeconds, options.nSampleRate);
    if (!conditions.seed) // the band of the run's render
        conditions.seed = CBandRandom::StreamSeed(seed, CContestAudio::kBandStream);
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
    m_sidetone.Add(sent);
}

std::size_t CContestLiveAudio::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    std::lock_guard lock(m_mutex);
    const std::size_t count = m_pBand->Render(pSamples, maxFrames);
    m_sidetone.MixInto(pSamples, count, m_nFrame.load());
    m_nFrame += count;
    return count;
}
