#include "receive/SpeedTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kMarksKept = 24;
constexpr std::size_t kSpacesKept = 32;
constexpr double kStep = 1.02; // the grid of candidate lengths
constexpr double kCap = 0.4;   // the most one run costs: a log-ratio of about 0.63

double Cost(double ticks, double expected) {
    const double x = std::log(ticks / expected);
    return std::min(x * x, kCap);
}

// A mark far longer than a dash is no stray: a dot that long would make the dashes
// three times longer still, so it costs in full (up to a higher cap).
double MarkCost(double ticks, double dot) {
    if (ticks > 4.5 * dot) {
        const double x = std::log(ticks / (3 * dot));
        return std::min(x * x, 2.0);
    }
    return std::min(Cost(ticks, dot), Cost(ticks, 3 * dot));
}

} // namespace

void CSpeedTracker::SetDotRange(double shortest, double longest) {
    m_dShortest = shortest;
    m_dLongest = longest;
    m_dDot = std::clamp(m_dDot, shortest, longest);
    m_dSpacing = std::max(m_dSpacing, m_dDot);
}

void CSpeedTracker::Prime(double dotTicks, double spacingTicks) {
    m_dDot = std::clamp(dotTicks, m_dShortest, m_dLongest);
    m_dSpacing = std::max(spacingTicks, m_dDot);
}

void CSpeedTracker::TakeMark(int ticks) {
    m_marks.push_back(ticks);
    if (m_marks.size() > kMarksKept)
        m_marks.pop_front();
    ++m_nMarks;
    if (m_marks.size() >= 4)
        EstimateDot();
}

void CSpeedTracker::TakeSpace(int ticks) {
    m_spaces.push_back(ticks);
    if (m_spaces.size() > kSpacesKept)
        m_spaces.pop_front();
    if (m_marks.size() >= 4)
        EstimateSpacing();
}

void CSpeedTracker::EstimateDot() {
    double best = std::numeric_limits<double>::max();
    double bestDot = m_dDot;
    for (double dot = m_dShortest; dot <= m_dLongest; dot *= kStep) {
        double cost = 0;
        for (int mark : m_marks)
            cost += MarkCost(mark, dot);
        // The gaps inside a letter are a dot long whatever the spacing; the others are
        // at least three.
        for (int space : m_spaces)
            cost += space < 2 * dot ? Cost(space, dot)
                                    : 0.5 * Cost(std::min(space, int(3 * dot)), 3 * dot);
        if (cost < best) {
            best = cost;
            bestDot = dot;
        }
    }
    m_dDot = bestDot;
    m_dFit = best / double(m_marks.size() + m_spaces.size());
    m_dSpacing = std::max(m_dSpacing, m_dDot);
}

void CSpeedTracker::EstimateSpacing() {
    int gaps = 0;
    for (int space : m_spaces)
        gaps += space >= 2 * m_dDot;
    // Too few gaps between letters to measure: the spacing stays as it was.
    if (gaps < 3) {
        m_dSpacing = std::max(m_dSpacing, m_dDot);
        return;
    }
    double best = std::numeric_limits<double>::max();
    double bestUnit = m_dDot;
    for (double unit = m_dDot; unit <= 6 * m_dDot; unit *= kStep) {
        double cost = 0;
        for (int space : m_spaces) {
            if (space < 2 * m_dDot)
                continue;
            // A pause much longer than a word gap costs no more than a poor fit.
            cost += std::min(Cost(space, 3 * unit), Cost(space, 7 * unit));
        }
        if (cost < best - 1e-9) {
            best = cost;
            bestUnit = unit;
        }
    }
    m_dSpacing = bestUnit;
}
