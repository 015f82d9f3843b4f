#pragma once

#include "receive/LevelTracker.h"
#include "receive/MarkSpaceSegmenter.h"
#include "receive/MatchedWindow.h"
#include "receive/SpeedTracker.h"

#include <complex>
#include <memory>
#include <vector>

// Finds the speed without being misled by its own guess: a row of listeners, each with a
// window, a level and a split into marks and spaces set for one fixed speed from slowest to
// fastest, each measuring the speed in the marks it hears. A listener set far too fast
// hears noise broken into short marks and measures a speed faster still; one set far too
// slow merges the elements. The listener whose measurement agrees best with its own speed
// is the one tuned to the code, and its measurement is the speed.
class CSpeedBank {
public:
    // Lengths in ticks.
    CSpeedBank(double shortestDot, double longestDot);
    ~CSpeedBank();

    void Take(std::complex<double> tick, bool present);
    void Clear();

    // The measured dot, or 0 while no listener agrees with itself.
    double Dot() const;
    double Spacing() const;

private:
    struct SListener;
    int Tuned() const;
    bool Supported(std::size_t listener) const;
    void Choose();

    std::vector<std::unique_ptr<SListener>> m_listeners;
    std::vector<SMarkRun> m_runs;
    int m_nChosen = -1;
    int m_nCandidate = -1;
    int m_nCandidateChecks = 0;
    int m_nSinceCheck = 0;
};
