#pragma once

#include "sending/DecodedCharacter.h"
#include "sending/KeyEvent.h"

#include <string>
#include <vector>

// Reads text from the timing of a hand key: key-down/up events (Straight line) in, the
// letters out as they are sent. It learns the sender's speed and weight as it goes: marks
// are split into dits and dahs and gaps into element, letter and word gaps by running
// estimates of the sender's own lengths, never by a fixed speed, so it follows 5 to
// 60 wpm, a change of speed, wide Farnsworth spacing and a heavy or light hand.
class CKeyTimingDecoder {
public:
    // Shorter marks are a contact's bounce and no element.
    static constexpr double kShortestMarkMs = 1;

    // initialWpm seeds the estimates until the sender's first marks have taught it.
    explicit CKeyTimingDecoder(double initialWpm = 20);

    void OnKeyEvent(const SKeyEvent& event);
    // Closes the character once a letter gap has passed since the last key-up, and the
    // word once a word gap has.
    void Advance(double nowMs);
    // Closes whatever is open, as at the end of a run.
    void Flush();

    // The text decoded since the last call.
    std::string TakeNewText();
    // All the text so far: capitals, digits, punctuation, ' ' between words, '*' for a
    // pattern that is no character.
    std::string Text() const { return m_text; }
    // The sender's speed as now estimated, by PARIS from a dit plus its gap.
    double Wpm() const;
    // The estimates, in milliseconds.
    double DitMs() const { return m_dDitMs; }
    double DahMs() const { return m_dDahMs; }
    double ElementGapMs() const { return m_dGapDits * m_dDitMs; }
    const std::vector<SDecodedCharacter>& Characters() const { return m_characters; }
    // How long after the last key-up the open character closes, and the word after it.
    double LetterCloseMs() const;
    double WordCloseMs() const;

    // A speed to seed a decoder with for a whole log read at once: from the clusters of
    // its first marks and gaps; fallback when the log has too few marks to tell.
    static double EstimateWpm(const std::vector<SKeyEvent>& keyEvents, double fallback = 20);

private:
    void OnDown(double timeMs);
    void OnUp(double timeMs);
    // The gap before a mark that proved to be one: within the open character or before a new one.
    void TakeGapBefore(double downMs);
    bool IsDah(double markMs) const;
    // The open character's pattern: by the estimates, or while the decoder is still
    // learning, by the split its own marks show.
    std::string OpenCode();
    void LearnMark(double markMs);
    void LearnInnerGap(double gapMs);
    void LearnCharacterGap(double gapMs, bool word);
    // Rescales every estimate when a mark shows the speed is far from the estimate.
    void Rescale(double factor);
    void MendElementGap();
    void CloseCharacter();
    void CloseWord();
    double DahThresholdMs() const;
    double LetterThresholdMs() const;
    double WordThresholdMs() const;
    // The sender's letter gap, in dits.
    double LetterDits() const;

    bool m_bDown = false;
    double m_dDownMs = 0;
    double m_dUpMs = 0;
    bool m_bOpen = false;       // a character has marks and is not yet closed
    bool m_bWordOpen = false;   // a character was written since the last blank
    bool m_bWordBefore = false; // the open character follows a word gap

    double m_dDitMs;
    double m_dDahMs;
    // Gaps in dits, so that they follow a change of speed the marks show.
    double m_dGapDits = 1;
    double m_dWordDits = 0;              // 0 until a word gap is seen
    std::vector<double> m_characterGaps; // the latest gaps between characters, in dits
    std::vector<double> m_recentGaps;    // the latest gaps of every kind, in dits
    int m_nMarks = 0;
    int m_nCharacterGaps = 0;

    std::vector<double> m_openMarks;
    SDecodedCharacter m_open;

    std::vector<SDecodedCharacter> m_characters;
    std::string m_text;
    std::string m_new;
};
