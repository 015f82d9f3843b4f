#pragma once

#include "sound/band/BandRandom.h"
#include "sound/keying/KeyingSchedule.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// One station's keyed tone as it leaves the transmitter, for the band to mix: the
// elements of a keying schedule as an imperfect hand sends them, on an oscillator whose
// pitch may be moved block by block.
//
// The hand: every element and every gap after the first element is stretched by
// 1 + spread x g, g a Gaussian draw cut at +-2, so with spreads up to 40 percent nothing
// is shorter than a fifth of its length; and a dash (an element longer than two dots) is
// also stretched by the weighting. A late element pushes the rest of the text later, as
// it would on a key. With no spread and no weighting the elements are the schedule's own.
//
// The hand works in seconds, from the text's schedule at one fixed rate, so that it sends
// the same at every sample rate: each element is the schedule's own at the options' rate,
// moved by how early or late the hand is, rounded once to a frame. The tone keeps its
// phase running through the gaps, so that it too is the same at every rate.
class CKeyedSignal {
public:
    struct SFist {
        double dSpread = 0;    // a fraction, 0 to 0.4
        double dWeighting = 1; // a dash's length over three dots
        std::uint64_t nSeed = 0;
    };
    // Where one element sounds, after the hand.
    struct SElement {
        std::uint64_t nDown;
        std::uint64_t nUp;
        std::uint64_t nNominalDown; // as the schedule has it
        std::uint64_t nNominalUp;
    };

    CKeyedSignal(std::string upperText, const SKeyingOptions& options, const SFist& fist);

    // The elements in order; nothing after the last.
    std::optional<SElement> NextElement();
    // The frame the text ends at, after the hand; known once NextElement gave nothing.
    std::uint64_t EndFrame() const { return m_nEnd; }
    // The same in seconds, the same at every rate.
    double EndSeconds() const { return m_dEndSeconds; }
    // The frames of the whole text, worked out without rendering it.
    static std::uint64_t CountFrames(const std::string& upperText, const SKeyingOptions& options,
                                     const SFist& fist);
    static double CountSeconds(const std::string& upperText, const SKeyingOptions& options,
                               const SFist& fist);

    // Adds amplitude x the next count frames of the tone, at the options' tone moved by
    // pitchOffsetHz. The tone's phase runs on through the gaps.
    void Add(double* pOut, std::size_t count, double amplitude, double pitchOffsetHz);
    // All elements sounded and the end passed.
    bool Done() const { return m_bNoMore && m_nFrame >= m_nEnd; }

private:
    // The rate the hand's seconds are counted at: the tutor's own, at which its schedule is
    // exact.
    static constexpr int kHandRate = 96000;

    double Stretch();
    void TakeElement();
    std::uint64_t Moved(std::uint64_t nominal, double shiftSeconds) const;
    void End(std::uint64_t nominalEnd);
    void Turn(double hz, std::uint64_t frames);

    SKeyingOptions m_options;
    CKeyingSchedule m_schedule;
    CKeyingSchedule m_handSchedule; // the same text at kHandRate
    SFist m_fist;
    CBandRandom m_random;
    double m_dDotFrames = 0;
    bool m_bFirst = true;
    std::uint64_t m_nLastNominalUp = 0;
    std::uint64_t m_nLastUp = 0;
    std::uint64_t m_nLastHandUp = 0; // the last element's nominal end at kHandRate
    double m_dLateSeconds = 0;       // how much later than the schedule the hand is
    double m_dLastFallEnd = 0;
    std::uint64_t m_nEnd = 0;
    double m_dEndSeconds = 0;
    bool m_bEnded = false;

    // Rendering.
    std::uint64_t m_nFrame = 0;
    std::optional<SKeyingEvent> m_current; // the element being or next to be sounded
    std::uint64_t m_nSpanFirst = 0;
    std::uint64_t m_nSpanEnd = 0;
    bool m_bNoMore = false;
    double m_dSine = 0;
    double m_dCosine = 1;
};
