#include "receive/SoundKeyEdges.h"

CSoundKeyEdges::CSoundKeyEdges(int sampleRate, double startMs)
    : m_receiver(sampleRate), m_dStartMs(startMs) {
    m_receiver.KeepRuns(true);
}

void CSoundKeyEdges::Feed(const float* pSamples, std::size_t count,
                          std::vector<SKeyEvent>& events) {
    m_receiver.Feed(pSamples, count);
    Take(events);
}

void CSoundKeyEdges::Finish(std::vector<SKeyEvent>& events) {
    m_receiver.Finish();
    Take(events);
    if (m_bDown) {
        m_bDown = false;
        events.push_back({m_dNextMs, EKeyLine::Straight, false});
    }
}

void CSoundKeyEdges::Take(std::vector<SKeyEvent>& events) {
    const std::vector<SMarkRun> runs = m_receiver.TakeKeptRuns();
    if (runs.empty())
        return;
    if (m_dNextMs < 0)
        m_dNextMs = m_dStartMs + m_receiver.FirstRunSeconds() * 1000;
    const double tickMs = m_receiver.TickSeconds() * 1000;
    for (const SMarkRun& run : runs) {
        // A run is a mark or a space whole; two of a kind in a row are one.
        if (run.bMark != m_bDown) {
            m_bDown = run.bMark;
            events.push_back({m_dNextMs, EKeyLine::Straight, m_bDown});
        }
        m_dNextMs += run.nTicks * tickMs;
    }
}

double CSoundKeyEdges::DecidedMs() const {
    return m_dStartMs + m_receiver.DecidedSeconds() * 1000;
}
