#pragma once

#include <deque>

// The speed of the code from the lengths of its last marks and spaces: the dot length
// that best sorts the marks into dots and dashes of three dots and the short spaces into
// gaps of one, and, apart from it, the spacing unit of the letter and word gaps (three and
// seven units), which Farnsworth spacing makes longer than a dot. Each cost is a squared
// log-ratio capped, so that a stray run cannot pull the estimate far.
class CSpeedTracker {
public:
    // Lengths in ticks.
    void Prime(double dotTicks, double spacingTicks = 0);
    void TakeMark(int ticks);
    void TakeSpace(int ticks);

    double Dot() const { return m_dDot; }
    // The unit of the letter and word gaps; the dot without Farnsworth spacing.
    double Spacing() const { return m_dSpacing; }
    int MarksTaken() const { return m_nMarks; }
    // How poorly the dot fits the last runs: the mean cost of a run, 0 for a perfect fit.
    double Fit() const { return m_dFit; }

    void SetDotRange(double shortest, double longest);

private:
    void EstimateDot();
    void EstimateSpacing();

    std::deque<int> m_marks;
    std::deque<int> m_spaces;
    double m_dDot = 30;
    double m_dSpacing = 30;
    double m_dShortest = 10;
    double m_dLongest = 120;
    int m_nMarks = 0;
    double m_dFit = 1;
};
