/*
 * Turns the receiver's runs into press and release events, laying them end to end so that each
 * time follows from the tick counts before it.
 */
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
}

void CSoundKeyEdges::Take(std::vector<SKeyEvent>& events) {
    const std::vector<SMarkRun> runs = m_receiver.TakeKeptRuns();
    if (runs.empty())
        return;
    // Set once, from the first batch; later batches carry on where the last run ended.
    if (m_dNextMs < 0)
        m_dNextMs = m_dStartMs + m_receiver.FirstRunSeconds() * 1000;
    const double tickMs = m_receiver.TickSeconds() * 1000;
    // A run comes whole: a mark is a press at its start and a release at its end.
    for (const SMarkRun& run : runs) {
        // With 2 ms ticks, a run of 30 starting at 100 ends at 160.
        const double endMs = m_dNextMs + run.nTicks * tickMs;
        if (run.bMark && run.nTicks > 0) {
            events.push_back({m_dNextMs, EKeyLine::Straight, true});
            events.push_back({endMs, EKeyLine::Straight, false});
        }
        // Spaces give no event but must still move the time on, or later presses would be stamped
        // early.
        m_dNextMs = endMs;
    }
}

double CSoundKeyEdges::DecidedMs() const {
    return m_dStartMs + m_receiver.DecidedSeconds() * 1000;
}
