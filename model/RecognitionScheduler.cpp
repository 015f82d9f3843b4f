/*
 * Schedules drill items in a loop: Next picks one, Answer moves its box and due step and may let
 * another course item join. Time is counted in answers, not by the clock: due steps are compared
 * with m_nStep, which Answer alone advances. Restore sets due steps back to 0, which makes the
 * restored items due at once.
 */
#include "model/RecognitionScheduler.h"

#include "model/WeightedDraw.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

CRecognitionScheduler::SItemStats Fresh(const std::string& item, long long due) {
    CRecognitionScheduler::SItemStats stats;
    stats.item = item;
    stats.nDue = due;
    return stats;
}

} // namespace

double CRecognitionScheduler::SItemStats::MedianMs() const {
    if (recentMs.empty())
        return 0;
    // Sorts a copy, because recentMs must stay in order of arrival for Answer to drop the oldest.
    std::vector<double> sorted = recentMs;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the middle two: 300 and 500 give 400.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

CRecognitionScheduler::CRecognitionScheduler(std::vector<std::string> course, int known,
                                             double fastMs, std::uint32_t seed)
    : m_course(std::move(course)), m_dFastMs(fastMs), m_engine(seed) {
    const int start = std::clamp(known, 1, static_cast<int>(m_course.size()));
    for (int i = 0; i < start && i < static_cast<int>(m_course.size()); ++i)
        m_known.push_back(Fresh(m_course[i], 0));
}

CRecognitionScheduler::SItemStats* CRecognitionScheduler::Find(const std::string& item) {
    for (SItemStats& stats : m_known) {
        if (stats.item == item)
            return &stats;
    }
    return nullptr;
}

void CRecognitionScheduler::Restore(const std::vector<SItemStats>& kept) {
    for (const SItemStats& old : kept) {
        if (SItemStats* pStats = Find(old.item)) {
            *pStats = old;
            // Answer shifts by the box number, so a kept value outside 0 to kTopBox must not get
            // in.
            pStats->nBox = std::clamp(old.nBox, 0, kTopBox);
            pStats->nDue = 0; // a new drill starts its own count of steps
        } else if (std::find(m_course.begin(), m_course.end(), old.item) != m_course.end()) {
            // Learnt in an earlier drill: it joins in the course's order.
            SItemStats joined = old;
            joined.nBox = std::clamp(old.nBox, 0, kTopBox);
            joined.nDue = 0;
            m_known.push_back(joined);
        }
    }
    // Kept items may arrive in any order. A course item still missing between them is the first
    // that JoinWhenReady adds.
    std::stable_sort(m_known.begin(), m_known.end(), [&](const SItemStats& a, const SItemStats& b) {
        return std::find(m_course.begin(), m_course.end(), a.item) <
               std::find(m_course.begin(), m_course.end(), b.item);
    });
}

std::string CRecognitionScheduler::Next() {
    // Due items first, the lowest box first, then the longest overdue; else the soonest due.
    std::vector<const SItemStats*> best;
    // The smallest tuple wins. Among due items the box outweighs the wait: box 1 due since step 9
    // goes before box 2 due since step 3. Items not yet due get box 0 here, so only their due step
    // counts.
    const auto rank = [&](const SItemStats& stats) {
        const bool due = stats.nDue <= m_nStep;
        return std::tuple<int, int, long long>(due ? 0 : 1, due ? stats.nBox : 0, stats.nDue);
    };
    for (const SItemStats& stats : m_known) {
        // An item is not played twice running unless it is the only one.
        if (m_known.size() > 1 && stats.item == m_strLast)
            continue;
        if (best.empty() || rank(stats) < rank(*best.front()))
            best = {&stats};
        else if (rank(stats) == rank(*best.front()))
            best.push_back(&stats);
    }
    if (best.empty())
        return m_strLast;
    const auto pick = CWeightedDraw::Uniform(m_engine, static_cast<std::uint32_t>(best.size()));
    m_strLast = best[pick]->item;
    return m_strLast;
}

void CRecognitionScheduler::Answer(const std::string& item, bool right, double responseMs) {
    // The step advances even for an item that is not in the drill.
    ++m_nStep;
    SItemStats* pStats = Find(item);
    if (!pStats)
        return;
    ++pStats->nAttempts;
    if (!right) {
        pStats->nBox = 0;
        pStats->nDue = m_nStep + 1;
        return;
    }
    ++pStats->nCorrect;
    pStats->recentMs.push_back(responseMs);
    if (pStats->recentMs.size() > kRecentAnswers)
        pStats->recentMs.erase(pStats->recentMs.begin());
    if (responseMs <= m_dFastMs) {
        pStats->nBox = std::min(pStats->nBox + 1, kTopBox);
        // The box is raised first: a quick answer at step 10 that lifts an item to box 2 makes it
        // due at step 14.
        pStats->nDue = m_nStep + (1LL << pStats->nBox);
    } else {
        pStats->nDue = m_nStep + 2;
    }
    JoinWhenReady();
}

// A joining item starts in box 0 and is due at once, so it holds back the next one until it has
// climbed to kJoinBox itself.
void CRecognitionScheduler::JoinWhenReady() {
    if (m_known.size() >= m_course.size())
        return;
    const bool ready = std::all_of(m_known.begin(), m_known.end(),
                                   [](const SItemStats& stats) { return stats.nBox >= kJoinBox; });
    if (!ready)
        return;
    for (const std::string& item : m_course) {
        if (!Find(item)) {
            m_known.push_back(Fresh(item, m_nStep));
            return;
        }
    }
}
