#pragma once

#include <optional>
#include <string>
#include <vector>

// One step of a live playback: announce a character, sound a tone, wait in silence, or
// step the progress bar.
struct SLiveElement {
    enum class EKind { Announce, Tone, Silence, Progress };
    EKind kind = EKind::Silence;
    char chCharacter = 0;  // Announce
    double dToneHz = 0;    // Tone
    double dSeconds = 0;   // Tone: its length; the samples are trunc(96000 x seconds)
    int nMilliseconds = 0; // Silence
    bool operator==(const SLiveElement&) const = default;

    static SLiveElement Announce(char ch) { return {EKind::Announce, ch, 0, 0, 0}; }
    static SLiveElement Tone(double hz, double seconds) { return {EKind::Tone, 0, hz, seconds, 0}; }
    static SLiveElement Silence(int ms) { return {EKind::Silence, 0, 0, 0, ms}; }
    static SLiveElement Progress() { return {EKind::Progress, 0, 0, 0, 0}; }
};

// The speed, spacing and pitch in force when an element is taken; the player reads them
// afresh for every element, so a change applies from the next element on.
struct SLiveParams {
    float fDotSeconds = 0.1f;
    int nFarnsworth = 0;
    int nToneHz = 750;
};

// The live schedule of a text, element by element. For each byte: the announcement
// (not for a space), the elements of its code each followed by an element gap, then
// the character end and a progress step. A stop request ends the symbols of the
// current character; its character end still follows, and then the schedule ends.
class CLiveSchedule {
public:
    explicit CLiveSchedule(std::string upperText) : m_strText(std::move(upperText)) {}

    std::optional<SLiveElement> Next(const SLiveParams& params, bool stopRequested);

    // The whole schedule with fixed values, for checks and measurements.
    static std::vector<SLiveElement> Build(const std::string& upperText, const SLiveParams& params);

private:
    enum class EStep {
        CharStart,
        SymbolStart,
        SpaceFarnsworth,
        SymbolGap,
        CharEnd,
        CharEndFarnsworth,
        CharProgress
    };

    std::string m_strText;
    std::size_t m_nIndex = 0;
    std::size_t m_nSymbol = 0;
    EStep m_step = EStep::CharStart;
};
