#pragma once

#include "cli/CliOption.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CCliContext;
struct SBandConditions;
struct SKeyingOptions;

// The options of the keyed sound and of the band conditions that render and play share:
// each command lists them with help of its own, and both take them alike.
class CKeyingArguments {
public:
    explicit CKeyingArguments(const CCliContext& context) : m_cli(context) {}

    CCliOption Wpm(int highest, std::string help);
    CCliOption Tone(std::string help);
    CCliOption Farnsworth(std::string help);
    CCliOption Timing(std::string help);
    CCliOption EffectiveWpm(std::string help);
    CCliOption RiseMs(std::string help);
    CCliOption LeadInMs(std::string help);
    // --band, --snr, --bandwidth, --filter, --qsb, --qrm, --qrn, --drift, --fist and --seed,
    // in that order, with the help given for each (empty: listed by a note instead).
    std::vector<CCliOption> Band(const std::vector<std::string>& help);

    int Wpm() const { return m_nWpm; }
    int ToneHz() const { return m_nTone; }
    int FarnsworthFactor() const { return m_nFarnsworth; }
    // An option of the keyed sound was given: the player is to use the keyed sound.
    bool KeyingAsked() const { return m_bKeyingGiven || m_nEffectiveWpm >= 0; }

    // The band conditions the options ask for: nothing when none changes the sound; false
    // after a usage message when a value is outside its range or does not apply.
    bool TakeBand(std::optional<SBandConditions>& band) const;
    // The keyed sound the options ask for; false after a usage message when they do not go
    // together or a value is outside its range.
    bool TakeKeying(int sampleRate, SKeyingOptions& keying) const;
    // What a command that sounds a text takes, in the order of its messages: the keyed sound
    // (always, or only when an option of it was given), the band and the text of the words.
    // 0 when all were taken, else the exit code after the message.
    int TakeSound(int sampleRate, bool keyingAlways, const std::vector<std::string>& words,
                  std::optional<SKeyingOptions>& keying, std::optional<SBandConditions>& band,
                  std::string& text) const;

private:
    using FSetting = std::function<void(SBandConditions&)>;

    // A number of the band conditions, checked for its range once every option is known.
    CCliOption BandNumber(std::string longName, std::string valueName, std::string help, bool whole,
                          std::function<FSetting(double)> setting);

    const CCliContext& m_cli;
    int m_nWpm = 15;
    int m_nTone = 1000;
    int m_nFarnsworth = 0;
    bool m_bFarnsworth = false; // --farnsworth was given
    std::string m_strTiming;    // empty: tutor, unless an effective speed is given
    int m_nEffectiveWpm = -1;   // -1: not given
    double m_dRiseMs = 0;
    int m_nLeadInMs = 0;
    bool m_bKeyingGiven = false;
    // The band as asked for: the last preset, then the named conditions over it in the
    // order given, whatever their places; see TakeBand.
    std::optional<std::string> m_strBandPreset;
    std::vector<FSetting> m_bandSettings;
    bool m_bBandwidthGiven = false;
};
