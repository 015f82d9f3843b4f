#pragma once

#include "receive/MarkSpaceSegmenter.h"

#include <cstdint>
#include <vector>

// Measures each mark at half of its own amplitude. The split into marks and spaces hears a
// faded mark at a level well below the one it last measured, so it takes in the edges of a
// loud mark further out than where the tone rose and fell; each mark is trimmed to the
// readings above half its own peak, and what is trimmed goes to the spaces beside it, so
// the lengths the speed and the letters are decided from are those of the keying.
class CMarkTimer {
public:
    CMarkTimer();

    // The detector's reading (a power) at each tick, in order, and whether the split heard
    // marks fainter than the level (only then are they trimmed: otherwise the split's
    // edges are at half the level already, and in noise a mark's peak is noise too).
    void TakeReading(float power, bool faint);
    // The runs the split completed, in order; appends the runs measured. A mark's space
    // before it is held back until the mark is measured.
    void Take(const std::vector<SMarkRun>& runs, std::vector<SMarkRun>& measured);
    // The end of the sound: the space held back is given out.
    void Finish(std::vector<SMarkRun>& measured);
    // What the space going on now has gained from the mark before it.
    int CarriedTicks() const { return m_nCarried; }
    // The ticks taken and not yet given out: the space held back and what it has gained.
    int HeldTicks() const { return m_space.nTicks + m_nCarried; }
    // The detector's window, in ticks: a mark's readings are of the tone alone, with noise,
    // from half a window after its start to half a window before its end.
    void SetWindowTicks(int ticks) { m_nWindow = ticks; }
    // The mean power of those readings, over the last marks (0 before any).
    double PlateauPower() const { return m_dPlateau; }

private:
    float Amplitude(std::int64_t tick) const;
    void Measure(const SMarkRun& mark, std::vector<SMarkRun>& measured);
    void TakePlateau(std::int64_t begin, std::int64_t end);

    std::vector<float> m_amplitudes; // the last readings, a ring
    std::int64_t m_nReadings = 0;
    bool m_bFaint = false;
    std::int64_t m_nRunsEnd = 0; // the tick the runs taken so far end at
    SMarkRun m_space;            // the space before the next mark, held back
    int m_nCarried = 0;          // trimmed off the end of the last mark
    int m_nWindow = 8;
    double m_dPlateau = 0;
    int m_nPlateaus = 0;
};
