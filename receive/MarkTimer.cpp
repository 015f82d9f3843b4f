/*
 * Keeps recent amplitudes in a ring and finds each mark in them by adding up run lengths, so runs
 * must follow on without gaps from the first reading, after the readings they cover. Ticks trimmed
 * off a mark's front join the space held in m_space; those off its end wait in m_nCarried for the
 * next space.
 */
#include "receive/MarkTimer.h"

#include <algorithm>
#include <cmath>

namespace {

// More than the longest mark and the split's lag: 16 seconds of ticks.
constexpr std::size_t kKept = 8192;
constexpr double kPlateauShare = 0.02;

} // namespace

CMarkTimer::CMarkTimer() : m_amplitudes(kKept) {}

void CMarkTimer::TakeReading(float power, bool faint) {
    m_bFaint = faint;
    m_amplitudes[std::size_t(m_nReadings) % kKept] = std::sqrt(std::max(power, 0.0f));
    ++m_nReadings;
}

float CMarkTimer::Amplitude(std::int64_t tick) const {
    return m_amplitudes[std::size_t(tick) % kKept];
}

void CMarkTimer::Take(const std::vector<SMarkRun>& runs, std::vector<SMarkRun>& measured) {
    for (const SMarkRun& run : runs) {
        if (run.bMark) {
            Measure(run, measured);
        } else {
            m_space.bMark = false;
            m_space.nTicks += run.nTicks;
        }
        m_nRunsEnd += run.nTicks;
    }
}

void CMarkTimer::Measure(const SMarkRun& mark, std::vector<SMarkRun>& measured) {
    const std::int64_t begin = m_nRunsEnd;
    const std::int64_t end = begin + mark.nTicks;
    int lead = 0;
    int trail = 0;
    // Only a mark whose readings are still kept is measured.
    if (m_bFaint && end <= m_nReadings && m_nReadings - begin <= std::int64_t(kKept)) {
        float peak = 0;
        for (std::int64_t t = begin; t < end; ++t)
            peak = std::max(peak, Amplitude(t));
        const float half = 0.5f * peak;
        while (lead < mark.nTicks && Amplitude(begin + lead) < half)
            ++lead;
        while (trail < mark.nTicks - lead && Amplitude(end - 1 - trail) < half)
            ++trail;
    }
    TakePlateau(begin + lead, end - trail);
    m_space.bMark = false;
    // With a space of 20 held, nothing carried and a mark of 30 trimmed by 3 and 4, this gives out
    // a space of 23 and a mark of 23, and carries 4 onward.
    m_space.nTicks += m_nCarried + lead;
    if (m_space.nTicks > 0)
        measured.push_back(m_space);
    measured.push_back({true, std::max(1, mark.nTicks - lead - trail)});
    m_space = {};
    m_nCarried = trail;
}

void CMarkTimer::TakePlateau(std::int64_t begin, std::int64_t end) {
    // With a window of 8, a mark of 8 ticks or fewer has no middle left and the mean stays as it
    // was.
    begin += m_nWindow / 2;
    end -= m_nWindow / 2;
    if (end <= begin || end > m_nReadings || m_nReadings - begin > std::int64_t(kKept))
        return;
    double sum = 0;
    for (std::int64_t t = begin; t < end; ++t)
        sum += double(Amplitude(t)) * Amplitude(t);
    // The mean over about the last fifty marks, so that it follows a fade.
    ++m_nPlateaus;
    // The first mark sets the mean outright and the next weigh in equally; from the fiftieth on,
    // each new one counts for 0.02.
    const double share = std::max(1.0 / m_nPlateaus, kPlateauShare);
    m_dPlateau += share * (sum / double(end - begin) - m_dPlateau);
}

void CMarkTimer::Finish(std::vector<SMarkRun>& measured) {
    m_space.bMark = false;
    // What was trimmed off the last mark's end has no later mark to bring it out, so it is added
    // here.
    m_space.nTicks += m_nCarried;
    m_nCarried = 0;
    if (m_space.nTicks > 0)
        measured.push_back(m_space);
    m_space = {};
}
