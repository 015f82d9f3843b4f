#pragma once

#include "sound/keying/KeyingOptions.h"
#include "sound/keying/LiveSchedule.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

// One event of a keyed text, at its place in frames at the schedule's sample rate.
struct SKeyingEvent {
    enum class EKind {
        KeyDown,  // an element begins (its nominal edge, at half amplitude when shaped)
        KeyUp,    // the element ends
        NextChar, // a character that is not a blank begins
        Progress, // a byte of the text is done
        End       // the last frame of the keyed text is behind nPosition
    };
    EKind kind = EKind::End;
    std::uint64_t nPosition = 0;
    std::uint64_t nUpPosition = 0; // KeyDown: where its element's KeyUp falls
    // KeyDown: the rise and the fall of this element in frames; 0 for hard edges. Never
    // longer than the element, than the shortest gap the speed gives, or than twice the
    // room left after the previous element's fall, so the shaped edges never overlap.
    double dRiseFrames = 0;
    char chCharacter = 0; // NextChar
};

// The events of one keyed text, pulled one at a time, so that a text of any length takes
// little memory. Every place is the running time in seconds rounded once to a whole frame,
// so no rounding error builds up along the text.
//
// Standard timing: a dot of 1.2 / wpm seconds, a dash of three, one dot between the
// elements of a character, three between characters and seven between words; with an
// effective speed below the character speed, the letter and word gaps are 3 and 7 units
// of ta / 19, ta = (60 c - 37.2 s) / (s c) seconds. A blank after a character turns the
// letter gap into a word gap; every further blank, and a blank at the start of the text,
// adds one more word gap. A byte without a code is announced and stepped like any other
// character but sounds nothing and takes no time. The text ends one letter gap after its
// last element (or the word gaps of its trailing blanks).
//
// Tutor timing: the tones and silences of the tutor's live schedule, each tone as long
// as its samples at 96000 Hz and each silence its whole milliseconds, so that at 96000 Hz
// with hard edges every element keeps the live player's length to the sample.
//
// Both begin with the lead-in, and with shaped edges half a rise more, so that the first
// rise begins where the lead-in ends.
class CKeyingSchedule {
public:
    CKeyingSchedule(std::string upperText, const SKeyingOptions& options);

    // The speed, the tutor's Farnsworth factor and the tone from now on: from the next
    // element of the tutor's timing, from the next byte of the standard timing. A tone of
    // 0 or less keys nothing: the tutor's timing then gives its elements no time, the
    // standard timing keeps their time in silence.
    void SetPace(int wpm, int farnsworth, int toneHz);

    // The next event in the order of their places; nothing after End.
    std::optional<SKeyingEvent> Next();

    int SampleRate() const { return m_options.nSampleRate; }

private:
    void TakeStandardByte();
    void TakeTutorElement();
    void PushElement(std::uint64_t down, std::uint64_t up, double gapFrames);
    std::uint64_t StandardPosition() const;
    std::uint64_t FrameOf(double seconds) const;
    double StandardDot() const;
    double StandardSpacingUnit() const;

    std::string m_strText;
    SKeyingOptions m_options;
    std::size_t m_nIndex = 0;
    std::deque<SKeyingEvent> m_events; // those of the current byte or element
    bool m_bEnded = false;
    double m_dOffsetSeconds = 0;   // the lead-in and half a rise
    double m_dPreviousFallEnd = 0; // frames

    // Standard: the running time is m_dBaseSeconds + m_nDots dots + m_nSpacing spacing
    // units, counted whole so that it is exact however long the text.
    double m_dBaseSeconds = 0;
    std::uint64_t m_nDots = 0;
    std::uint64_t m_nSpacing = 0;
    bool m_bAfterCharacter = false; // a character sounded and no blank has followed yet

    // Tutor: the running time in samples at 96000 Hz, which every length of the live
    // schedule is a whole number of.
    CLiveSchedule m_live;
    SLiveParams m_liveParams;
    std::uint64_t m_nTutorFrames96 = 0;
};
