/*
 * Labels ticks as mark or space by dynamic programming over whole runs. Take extends two scores,
 * one for each state a tick may end in, and notes in ring buffers which choice won; Decide later
 * walks those notes back from the newest tick and turns the settled labels into runs. The run
 * still growing stays in m_open between blocks, and Finish settles what the lag held back.
 */
#include "receive/MarkSpaceSegmenter.h"

#include <algorithm>

namespace {

constexpr std::size_t kHistory = 8192; // ticks kept: more than the lag, a block and a run
constexpr double kSwitchCost = 0.5;
constexpr double kImpossible = -1e300;

} // namespace

CMarkSpaceSegmenter::CMarkSpaceSegmenter()
    : m_mark(kHistory), m_space(kHistory), m_sum(kHistory), m_markStarts(kHistory),
      m_spaceStarts(kHistory), m_shortestAt(kHistory) {}

void CMarkSpaceSegmenter::SetShortestTicks(int ticks) {
    m_nShortest = std::clamp(ticks, 1, kMaxShortestTicks);
}

void CMarkSpaceSegmenter::SetLagTicks(int ticks) {
    m_nLag = std::clamp(ticks, 0, kMaxLagTicks);
}

std::size_t CMarkSpaceSegmenter::Slot(std::int64_t tick) const {
    return std::size_t(tick) % kHistory;
}

// Before the first tick the sound is taken to be silent.
double CMarkSpaceSegmenter::MarkScore(std::int64_t tick) const {
    return tick < 0 ? kImpossible : m_mark[Slot(tick)];
}

double CMarkSpaceSegmenter::SpaceScore(std::int64_t tick) const {
    return tick < 0 ? 0.0 : m_space[Slot(tick)];
}

double CMarkSpaceSegmenter::Sum(std::int64_t tick) const {
    return tick < 0 ? 0.0 : m_sum[Slot(tick)];
}

void CMarkSpaceSegmenter::Take(double logLikelihoodRatio, std::vector<SMarkRun>& runs) {
    const std::int64_t t = m_nTicks;
    const std::int64_t m = m_nShortest;
    const double half = 0.5 * logLikelihoodRatio;
    const double sum = Sum(t - 1) + half;
    // The halved ratios of the last m ticks. A new run enters with all m at once, which enforces
    // the shortest length; at the very beginning part of it may lie before the first tick.
    const double window = sum - Sum(t - m);
    const double keepMark = MarkScore(t - 1) + half;
    // A mark inside a space pays the cost twice, so the ratios over it must add up to more than 1
    // to be worth it.
    const double startMark = SpaceScore(t - m) + window - kSwitchCost;
    const double keepSpace = SpaceScore(t - 1) - half;
    const double startSpace = MarkScore(t - m) - window - kSwitchCost;
    const std::size_t slot = Slot(t);
    m_sum[slot] = sum;
    // The shortest length may change between ticks, so the traceback needs the one in force here.
    m_shortestAt[slot] = std::uint16_t(m);
    m_markStarts[slot] = startMark > keepMark;
    m_mark[slot] = std::max(keepMark, startMark);
    m_spaceStarts[slot] = startSpace > keepSpace;
    m_space[slot] = std::max(keepSpace, startSpace);
    ++m_nTicks;
    if ((m_nTicks & 0xFFFF) == 0)
        Rebase();
    // Decides in blocks of half a lag, so the traceback costs little per tick.
    if (m_nTicks - m_nLag - m_nDecided >= std::max(1, m_nLag / 2))
        Decide(m_nTicks - m_nLag, runs);
}

void CMarkSpaceSegmenter::Finish(std::vector<SMarkRun>& runs) {
    Decide(m_nTicks, runs);
    if (m_open.nTicks > 0)
        runs.push_back(m_open);
    m_open = {};
}

// Only differences matter: keeps the scores and sums near zero on a long stream.
void CMarkSpaceSegmenter::Rebase() {
    const std::size_t last = Slot(m_nTicks - 1);
    const double score = std::max(m_mark[last], m_space[last]);
    const double sum = m_sum[last];
    for (std::size_t i = 0; i < kHistory; ++i) {
        m_mark[i] = std::max(m_mark[i] - score, kImpossible);
        m_space[i] -= score;
        m_sum[i] -= sum;
    }
}

void CMarkSpaceSegmenter::Decide(std::int64_t upTo, std::vector<SMarkRun>& runs) {
    upTo = std::min(upTo, m_nTicks);
    if (upTo <= m_nDecided)
        return;
    // Traces the best path back from the newest tick to the first undecided one.
    std::int64_t t = m_nTicks - 1;
    bool mark = MarkScore(t) > SpaceScore(t);
    m_trace.assign(std::size_t(upTo - m_nDecided), 0);
    while (t >= m_nDecided) {
        const std::size_t slot = Slot(t);
        const bool starts = mark ? m_markStarts[slot] : m_spaceStarts[slot];
        // A started run covers its shortest length in one step: with m = 8 at tick 20 the trace
        // labels 20 down to 13 and goes on at 12 in the other state.
        const std::int64_t from = starts ? t - m_shortestAt[slot] : t - 1;
        for (std::int64_t k = t; k > from && k >= m_nDecided; --k) {
            // Ticks from upTo on only steer the trace; they are labelled in a later block.
            if (k < upTo)
                m_trace[std::size_t(k - m_nDecided)] = mark;
        }
        t = from;
        if (starts)
            mark = !mark;
    }
    for (std::uint8_t state : m_trace) {
        if (m_open.nTicks > 0 && bool(state) != m_open.bMark) {
            runs.push_back(m_open);
            m_open = {};
        }
        m_open.bMark = state;
        ++m_open.nTicks;
    }
    m_nDecided = upTo;
}
