#include "receive/DurationSegmenter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kHistory = 8192; // ticks kept: more than the lag, a block and a run
constexpr double kImpossible = -1e300;
constexpr int kMostTicks = 4000; // the longest run of a likely length, at the slowest speed
// The shortest mark or space, in dots: a dot or a gap in a letter sent short by a hand.
constexpr double kShortest = 0.4;
// The longest mark and space of a likely length, in dots and in units of the gaps.
constexpr double kLongestMark = 5;
constexpr double kLongestSpace = 9;
// How widely a run's length spreads about its element's, over that length: a hand's
// keying, the detector's window and the noise all move the edges.
constexpr double kSpread = 0.3;
// The odds of an unlikely length are never taken below this, so that badly timed keying
// is still split where its readings say.
constexpr double kFloor = -4;

// How much a length's odds count against the readings' ratios, which the detector's window
// makes far from independent from tick to tick.
constexpr double kWeight = 0.5;

// The log of a mixture of lengths about some means, each with its share, by the tick.
double Odds(double ticks, const double* means, const double* shares, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        const double spread = kSpread * means[i];
        const double z = (ticks - means[i]) / spread;
        sum += shares[i] / spread * std::exp(-0.5 * z * z);
    }
    return std::log(std::max(sum, 1e-300));
}

// Scaled to 0 at the likeliest length and floored.
void Normalise(std::vector<double>& odds, std::size_t from) {
    double best = kImpossible;
    for (std::size_t i = from; i < odds.size(); ++i)
        best = std::max(best, odds[i]);
    for (std::size_t i = from; i < odds.size(); ++i)
        odds[i] = kWeight * std::max(odds[i] - best, kFloor);
}

} // namespace

CDurationSegmenter::CDurationSegmenter() : m_slots(kHistory) {
    SetLengths(30, 30);
}

void CDurationSegmenter::SetLengths(double dot, double spacing) {
    dot = std::clamp(dot, 2.0, kMostTicks / kLongestMark);
    spacing = std::clamp(spacing, dot, kMostTicks / kLongestSpace);
    if (m_dDot > 0 && std::abs(dot / m_dDot - 1) < 0.03 &&
        std::abs(spacing / m_dSpacing - 1) < 0.03)
        return;
    m_dDot = dot;
    m_dSpacing = spacing;
    MakeOdds();
}

void CDurationSegmenter::SetLagTicks(int ticks) {
    m_nLag = std::clamp(ticks, 0, kMaxLagTicks);
}

void CDurationSegmenter::MakeOdds() {
    m_nShortest = std::max(1, int(std::lround(kShortest * m_dDot)));
    const std::size_t shortest = std::size_t(m_nShortest);
    const int longestMark = std::max(m_nShortest + 1, int(std::lround(kLongestMark * m_dDot)));
    const int longestSpace =
        std::max(m_nShortest + 1, int(std::lround(kLongestSpace * m_dSpacing)));
    const double markMeans[] = {m_dDot, 3 * m_dDot};
    const double markShares[] = {0.5, 0.5};
    const double spaceMeans[] = {m_dDot, 3 * m_dSpacing, 7 * m_dSpacing};
    const double spaceShares[] = {0.55, 0.3, 0.15};
    m_markOdds.assign(std::size_t(longestMark) + 1, kImpossible);
    m_spaceOdds.assign(std::size_t(longestSpace) + 1, kImpossible);
    for (std::size_t d = shortest; d < m_markOdds.size(); ++d)
        m_markOdds[d] = Odds(double(d), markMeans, markShares, 2);
    for (std::size_t d = shortest; d < m_spaceOdds.size(); ++d) {
        // A gap longer than a word's is as likely as a word's: the sender paused.
        const double at = std::min(double(d), 7 * m_dSpacing);
        m_spaceOdds[d] = Odds(at, spaceMeans, spaceShares, 3);
    }
    Normalise(m_markOdds, shortest);
    Normalise(m_spaceOdds, shortest);
}

std::size_t CDurationSegmenter::Slot(std::int64_t tick) const {
    return std::size_t(tick) % kHistory;
}

// Before the first tick the sound is taken to be silent.
double CDurationSegmenter::EndScore(bool mark, std::int64_t tick) const {
    if (tick < 0)
        return mark ? kImpossible : 0.0;
    const SSlot& slot = m_slots[Slot(tick)];
    return mark ? slot.mark.dEnd : slot.space.dEnd;
}

double CDurationSegmenter::LongScore(bool mark, std::int64_t tick) const {
    if (tick < 0)
        return mark ? kImpossible : 0.0;
    const SSlot& slot = m_slots[Slot(tick)];
    return mark ? slot.mark.dLong : slot.space.dLong;
}

double CDurationSegmenter::Sum(std::int64_t tick) const {
    return tick < 0 ? 0.0 : m_slots[Slot(tick)].dSum;
}

// The best run of each length ending at a tick, after the best split before it.
void CDurationSegmenter::Score(bool mark, std::int64_t t, SState& state) const {
    const std::vector<double>& odds = mark ? m_markOdds : m_spaceOdds;
    const double sign = mark ? 1.0 : -1.0;
    const double sum = Sum(t);
    const int longest = int(odds.size()) - 1;
    double best = kImpossible;
    int length = m_nShortest;
    for (int d = m_nShortest; d < longest; ++d) {
        const double score = EndScore(!mark, t - d) + sign * (sum - Sum(t - d)) + odds[d];
        if (score > best) {
            best = score;
            length = d;
        }
    }
    const double goesOn = LongScore(mark, t - 1) + sign * (sum - Sum(t - 1));
    const double starts =
        EndScore(!mark, t - longest) + sign * (sum - Sum(t - longest)) + odds[longest];
    state.bLongGoesOn = goesOn > starts;
    state.dLong = std::max(goesOn, starts);
    state.nLongLength = std::uint16_t(longest);
    state.nLength = std::uint16_t(length);
    state.bEndsLong = state.dLong > best;
    state.dEnd = std::max(state.dLong, best);
}

void CDurationSegmenter::Take(double logLikelihoodRatio, std::vector<SMarkRun>& runs) {
    const std::int64_t t = m_nTicks;
    SSlot& slot = m_slots[Slot(t)];
    slot.dSum = Sum(t - 1) + 0.5 * logLikelihoodRatio;
    Score(true, t, slot.mark);
    Score(false, t, slot.space);
    ++m_nTicks;
    if ((m_nTicks & 0xFFFF) == 0)
        Rebase();
    // Decides in blocks of half a lag, so the traceback costs little per tick.
    if (m_nTicks - m_nLag - m_nDecided >= std::max(1, m_nLag / 2))
        Decide(m_nTicks - m_nLag, runs);
}

void CDurationSegmenter::Finish(std::vector<SMarkRun>& runs) {
    Decide(m_nTicks, runs);
    if (m_open.nTicks > 0)
        runs.push_back(m_open);
    m_open = {};
}

// Only differences matter: keeps the scores and sums near zero on a long stream.
void CDurationSegmenter::Rebase() {
    const SSlot& last = m_slots[Slot(m_nTicks - 1)];
    const double score = std::max(last.mark.dEnd, last.space.dEnd);
    const double sum = last.dSum;
    for (SSlot& slot : m_slots) {
        for (SState* pState : {&slot.mark, &slot.space}) {
            pState->dEnd = std::max(pState->dEnd - score, kImpossible);
            pState->dLong = std::max(pState->dLong - score, kImpossible);
        }
        slot.dSum -= sum;
    }
}

void CDurationSegmenter::Decide(std::int64_t upTo, std::vector<SMarkRun>& runs) {
    upTo = std::min(upTo, m_nTicks);
    if (upTo <= m_nDecided)
        return;
    m_trace.assign(std::size_t(upTo - m_nDecided), 0);
    const auto fill = [&](bool mark, std::int64_t from, std::int64_t to) {
        // The ticks after from up to to.
        for (std::int64_t k = std::max(from + 1, m_nDecided); k <= to && k < upTo; ++k)
            m_trace[std::size_t(k - m_nDecided)] = mark;
    };
    // The newest run is still going on: its length is not yet known, so it is taken at
    // whatever length its readings say, up to the longest likely one.
    std::int64_t t = m_nTicks - 1;
    bool mark = false;
    double best = kImpossible;
    int open = 0;
    for (bool state : {true, false}) {
        const std::vector<double>& odds = state ? m_markOdds : m_spaceOdds;
        const double sign = state ? 1.0 : -1.0;
        const int longest = int(odds.size()) - 1;
        if (EndScore(state, t) > best) {
            best = EndScore(state, t);
            mark = state;
            open = 0;
        }
        for (int d = 1; d <= longest; ++d) {
            const double score = EndScore(!state, t - d) + sign * (Sum(t) - Sum(t - d));
            if (score > best) {
                best = score;
                mark = state;
                open = d;
            }
        }
    }
    if (open > 0) {
        fill(mark, t - open, t);
        t -= open;
        mark = !mark;
    }
    while (t >= m_nDecided) {
        const SSlot& slot = m_slots[Slot(t)];
        const SState& state = mark ? slot.mark : slot.space;
        std::int64_t from = t - state.nLength;
        if (state.bEndsLong) {
            const auto at = [&](std::int64_t k) -> const SState& {
                return mark ? m_slots[Slot(k)].mark : m_slots[Slot(k)].space;
            };
            std::int64_t k = t;
            while (k >= m_nDecided && at(k).bLongGoesOn)
                --k;
            from = k < m_nDecided ? k : k - at(k).nLongLength;
        }
        fill(mark, from, t);
        t = from;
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
