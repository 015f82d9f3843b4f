#include "receive/SpeedBank.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStep = 1.36; // between the listeners' speeds
constexpr int kFewestMarks = 16;
// Each listener measures within this factor of its own speed; one whose measurement runs
// to an end of it hears noise or merged elements.
constexpr double kRange = 1.6;
constexpr double kFitMargin = 1.5;
// The choice is checked every tenth of a second, and made or moved once a listener has
// looked tuned for one or four seconds.
constexpr int kCheckTicks = 50;
constexpr int kChecksToChoose = 10;
constexpr int kChecksToMove = 40;

// How far a measurement may be from the listener's own speed for it to count.
const double kMostMismatch = std::log(1.3);
// How near a neighbour's measurement must be to bear a listener's out.
constexpr double kSupport = 1.2;
// A measurement this close to an end of a listener's range is held there, not measured.
constexpr double kPinned = 1.03;

} // namespace

struct CSpeedBank::SListener {
    double dDot = 0;
    CMatchedWindow window;
    CLevelTracker level;
    CMarkSpaceSegmenter segmenter;
    CSpeedTracker speed;
};

CSpeedBank::CSpeedBank(double shortestDot, double longestDot) {
    for (double dot = shortestDot; dot <= longestDot * 1.01; dot *= kStep) {
        auto listener = std::make_unique<SListener>();
        listener->dDot = dot;
        const int window = std::max(1, int(std::lround(0.5 * dot)));
        listener->window.SetTicks(window);
        listener->level.SetWindowTicks(window);
        listener->level.SetSpans(std::size_t(std::clamp(50 * dot, 500.0, 6000.0)),
                                 std::size_t(std::clamp(16 * dot, 100.0, 2000.0)));
        listener->segmenter.SetShortestTicks(std::max(1, int(std::lround(0.4 * dot))));
        listener->segmenter.SetLagTicks(std::max(2, int(std::lround(dot))));
        listener->speed.SetDotRange(dot / kRange, dot * kRange);
        listener->speed.Prime(dot);
        m_listeners.push_back(std::move(listener));
    }
}

CSpeedBank::~CSpeedBank() = default;

void CSpeedBank::Clear() {
    for (auto& listener : m_listeners)
        listener->window.Clear();
}

void CSpeedBank::Take(std::complex<double> tick, bool present) {
    for (auto& listener : m_listeners) {
        const float power = listener->window.Take(tick);
        listener->level.Take(power);
        const double ratio = present ? listener->level.LogLikelihoodRatio(power) : -1.0;
        listener->segmenter.Take(ratio, m_runs);
        for (const SMarkRun& run : m_runs) {
            if (run.bMark)
                listener->speed.TakeMark(run.nTicks);
            else
                listener->speed.TakeSpace(run.nTicks);
        }
        m_runs.clear();
    }
    if (++m_nSinceCheck >= kCheckTicks) {
        m_nSinceCheck = 0;
        Choose();
    }
}

// Of the listeners that agree with themselves and fit their runs about as well as the
// best, the slowest. A listener set too fast may agree with itself on the pieces noise
// breaks the code into, and fit them well; a slower one hears the code more clearly. One
// set much too slow may agree with itself on the dashes alone, but then fits the dots
// poorly.
int CSpeedBank::Tuned() const {
    std::vector<int> agreeing;
    double bestFit = 0;
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const SListener& listener = *m_listeners[i];
        if (listener.speed.MarksTaken() < kFewestMarks ||
            std::abs(std::log(listener.speed.Dot() / listener.dDot)) >= kMostMismatch)
            continue;
        if (!Supported(i))
            continue;
        if (agreeing.empty() || listener.speed.Fit() < bestFit)
            bestFit = listener.speed.Fit();
        agreeing.push_back(int(i));
    }
    for (auto i = agreeing.rbegin(); i != agreeing.rend(); ++i) {
        if (m_listeners[std::size_t(*i)]->speed.Fit() <= kFitMargin * bestFit + 0.01)
            return *i;
    }
    return -1;
}

// Whether a neighbour hears the speed a listener measures. In deep noise a listener set
// much too slow merges the elements of a letter and may agree with itself on them; the
// faster one beside it then hears the elements and is held at the fast end of its range.
// One set too fast measures the pieces noise breaks the code into, which its neighbours
// do not hear alike. A listener tuned to the code has a neighbour that measures it too.
bool CSpeedBank::Supported(std::size_t i) const {
    const auto pinnedFast = [this](std::size_t j) {
        const SListener& listener = *m_listeners[j];
        return listener.speed.Dot() <= listener.dDot / kRange * kPinned;
    };
    const auto pinnedSlow = [this](std::size_t j) {
        const SListener& listener = *m_listeners[j];
        return listener.speed.Dot() >= listener.dDot * kRange / kPinned;
    };
    if (i > 0 && pinnedFast(i - 1))
        return false;
    const double dot = m_listeners[i]->speed.Dot();
    for (std::size_t j : {i - 1, i + 1}) {
        if (j >= m_listeners.size() || pinnedFast(j) || pinnedSlow(j))
            continue;
        if (std::abs(std::log(m_listeners[j]->speed.Dot() / dot)) < std::log(kSupport))
            return true;
    }
    return false;
}

// Noise now and then makes another listener look tuned for a moment: the choice moves
// only to one that has looked tuned for a while.
void CSpeedBank::Choose() {
    const int tuned = Tuned();
    if (tuned < 0 || tuned == m_nChosen) {
        m_nCandidateChecks = 0;
        return;
    }
    if (tuned == m_nCandidate) {
        ++m_nCandidateChecks;
    } else {
        m_nCandidate = tuned;
        m_nCandidateChecks = 1;
    }
    if (m_nCandidateChecks >= (m_nChosen < 0 ? kChecksToChoose : kChecksToMove)) {
        m_nChosen = tuned;
        m_nCandidateChecks = 0;
    }
}

double CSpeedBank::Dot() const {
    return m_nChosen < 0 ? 0 : m_listeners[std::size_t(m_nChosen)]->speed.Dot();
}

double CSpeedBank::Spacing() const {
    return m_nChosen < 0 ? 0 : m_listeners[std::size_t(m_nChosen)]->speed.Spacing();
}
