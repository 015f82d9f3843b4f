#include "receive/SpeedBank.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kStep = 1.36; // between the listeners' speeds
constexpr int kFewestMarks = 16;
// Each listener measures within this factor of its own speed; one whose measurement runs
// to an end of it hears noise or merged elements.
constexpr double kRange = 1.6;
// How far a measurement may be from the listener's own speed for it to count.
const double kMostMismatch = std::log(1.3);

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
}

// Of the listeners that agree with themselves, the one whose marks and spaces fit its
// measurement best. A listener set too fast may agree with itself on the pieces noise
// breaks the code into, one set too slow on the dashes alone, but neither fits the rest.
int CSpeedBank::Tuned() const {
    int best = -1;
    double bestFit = 0;
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const SListener& listener = *m_listeners[i];
        if (listener.speed.MarksTaken() < kFewestMarks ||
            std::abs(std::log(listener.speed.Dot() / listener.dDot)) >= kMostMismatch)
            continue;
        if (best < 0 || listener.speed.Fit() < bestFit) {
            best = int(i);
            bestFit = listener.speed.Fit();
        }
    }
    return best;
}

void CSpeedBank::Dump() const { // DEBUG
    for (auto& l : m_listeners) fprintf(stderr, " [%.1f: %.1f %d %.2f]", l->dDot, l->speed.Dot(), l->speed.MarksTaken(), l->speed.Fit()); // DEBUG
    fprintf(stderr, "\n"); // DEBUG
} // DEBUG

double CSpeedBank::Dot() const {
    const int tuned = Tuned();
    return tuned < 0 ? 0 : m_listeners[std::size_t(tuned)]->speed.Dot();
}

double CSpeedBank::Spacing() const {
    const int tuned = Tuned();
    return tuned < 0 ? 0 : m_listeners[std::size_t(tuned)]->speed.Spacing();
}
