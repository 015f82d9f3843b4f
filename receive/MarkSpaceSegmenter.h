#pragma once

#include <cstdint>
#include <vector>

// One stretch of tone (a mark) or of silence (a space), in detector ticks.
struct SMarkRun {
    bool bMark = false;
    int nTicks = 0;
};

// Splits the detector's readings into marks and spaces: the split into runs of at least a
// shortest length that best explains the readings' log-likelihood ratios (a Viterbi search
// over runs), so that a noise spike or a short dropout is not taken for an element or a
// gap. A tick is decided once the search has looked a lag beyond it.
class CMarkSpaceSegmenter {
public:
    CMarkSpaceSegmenter();

    void SetShortestTicks(int ticks);
    void SetLagTicks(int ticks);

    // The ratio of one more tick; appends the runs it completes.
    void Take(double logLikelihoodRatio, std::vector<SMarkRun>& runs);
    // Decides every tick taken and appends the rest, the last run included.
    void Finish(std::vector<SMarkRun>& runs);
    // The run the decided ticks end in, not yet complete.
    SMarkRun OpenRun() const { return m_open; }

    static constexpr int kMaxShortestTicks = 1024;
    static constexpr int kMaxLagTicks = 1024;

private:
    std::size_t Slot(std::int64_t tick) const;
    double MarkScore(std::int64_t tick) const;
    double SpaceScore(std::int64_t tick) const;
    double Sum(std::int64_t tick) const;
    void Decide(std::int64_t upTo, std::vector<SMarkRun>& runs);
    void Rebase();

    std::vector<double> m_mark;              // best score of the ticks so far ending in a mark
    std::vector<double> m_space;             // ... ending in a space
    std::vector<double> m_sum;               // running sum of the ratios, halved
    std::vector<std::uint8_t> m_markStarts;  // the best mark ending here began m ticks back
    std::vector<std::uint8_t> m_spaceStarts; // the same for a space
    std::vector<std::uint16_t> m_shortestAt; // m at each tick
    std::int64_t m_nTicks = 0;
    std::int64_t m_nDecided = 0;
    int m_nShortest = 8;
    int m_nLag = 16;
    SMarkRun m_open;
    std::vector<std::uint8_t> m_trace;
};
