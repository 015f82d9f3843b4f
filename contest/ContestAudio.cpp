/*
 * Splits a run into two sound paths and joins them again chunk by chunk. The constructor parts the
 * messages into the callers', which go through the band channel, and the operator's, which are
 * kept for the sidetone. Render takes the band's samples and mixes the sidetone over them;
 * m_nFrame and m_nNextOperator carry the position between calls, so the sound is read once,
 * forward.
 */
#include "contest/ContestAudio.h"

#include "contest/ContestEngine.h"

#include <algorithm>
#include <cmath>

CContestAudio::CContestAudio(const CContestEngine& engine, const SKeyingOptions& options,
                             SBandConditions conditions)
    : m_options(options), m_sidetone(options) {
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
    // Moved on only now, because AddSidetone takes m_nFrame as the chunk's first frame.
    m_nFrame += count;
    return count;
}

void CContestAudio::AddSidetone(std::int16_t* pSamples, std::size_t count) {
    const std::uint64_t end = m_nFrame + count;
    const int rate = m_options.nSampleRate;
    // With m_nFrame at 4096 and a count of 1024, this adds the messages that begin before frame
    // 5120.
    while (m_nNextOperator < m_operator.size() &&
           CContestSignals::FrameOf(m_operator[m_nNextOperator].dBegin, rate) < end)
        m_sidetone.Add(m_operator[m_nNextOperator++]);
    m_sidetone.MixInto(pSamples, count, m_nFrame);
}
