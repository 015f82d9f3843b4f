#pragma once

#include "receive/MarkSpaceSegmenter.h"

#include <cstdint>
#include <vector>

// Splits the detector's readings into marks and spaces by the lengths Morse code is made
// of as well as by the readings: the split that best explains the readings' log-likelihood
// ratios together with how likely each run's length is (a mark of a dot or a dash, a space
// between elements, letters or words at the speed heard), found by a search over runs of
// every length. In deep noise a stretch of readings that only just leans one way is then
// read as the element or gap its length makes likely, where a split by the readings alone
// breaks it up or runs it together. A tick is decided once the search has looked a lag
// beyond it; runs longer than the longest element or gap are taken at that length's odds.
class CDurationSegmenter {
public:
    CDurationSegmenter();

    // The dot and the unit of the gaps between letters and words, in ticks.
    void SetLengths(double dot, double spacing);
    void SetLagTicks(int ticks);

    // The ratio of one more tick; appends the runs it completes.
    void Take(double logLikelihoodRatio, std::vector<SMarkRun>& runs);
    // Decides every tick taken and appends the rest, the last run included.
    void Finish(std::vector<SMarkRun>& runs);
    // The run the decided ticks end in, not yet complete.
    SMarkRun OpenRun() const { return m_open; }

    static constexpr int kMaxLagTicks = 1024;

private:
    struct SState {
        double dEnd = 0;               // best score of the ticks so far with a run ending here
        double dLong = 0;              // ... with a run longer than the longest ending here
        std::uint16_t nLength = 0;     // of the best run of a likely length ending here
        std::uint16_t nLongLength = 0; // the longest likely length, when the long run began
        bool bEndsLong = false;        // the best run ending here is a long one
        bool bLongGoesOn = false;      // the long run ending here began before the last tick
    };
    struct SSlot {
        SState mark;
        SState space;
        double dSum = 0; // running sum of the ratios, halved
    };

    std::size_t Slot(std::int64_t tick) const;
    double EndScore(bool mark, std::int64_t tick) const;
    double LongScore(bool mark, std::int64_t tick) const;
    double Sum(std::int64_t tick) const;
    void Score(bool mark, std::int64_t t, SState& state) const;
    void MakeOdds();
    void Decide(std::int64_t upTo, std::vector<SMarkRun>& runs);
    void Rebase();

    std::vector<SSlot> m_slots;
    // The log odds of a mark's and a space's length, by its ticks, up to the longest.
    std::vector<double> m_markOdds;
    std::vector<double> m_spaceOdds;
    int m_nShortest = 8;
    double m_dDot = 0;
    double m_dSpacing = 0;
    std::int64_t m_nTicks = 0;
    std::int64_t m_nDecided = 0;
    int m_nLag = 16;
    SMarkRun m_open;
    std::vector<std::uint8_t> m_trace;
};
