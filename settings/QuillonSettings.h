#pragma once

#include "model/PracticeTextGenerator.h"
#include "settings/SettingsStore.h"
#include "sound/band/BandConditions.h"

#include <QString>
#include <cstdint>

// The accessors of the stored settings. They hold nothing: each call reads or writes the
// store at the moment of the call, with the value's section, name and default.
class CQuillonSettings {
public:
    // Sections and the defaults that more than one reader shares.
    static constexpr const char* kUserSettings = "UserSettings";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kWaveFile = "WaveFile";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kBand = "Band";
    static constexpr const char* kPractice = "Practice";
    static constexpr const char* kKey = "Key";
    static constexpr int kDefaultToneHz = 1000;
    static constexpr int kSheetDefaultToneHz = 750; // what the configuration sheet shows
    static constexpr int kDefaultWordRate = 15;
    static constexpr int kDefaultSpeechDelay = 125;

    // What the form's controls can show and the players can use. A stored number outside
    // its range (a hand-edited file, an older version) reads as the value's default.
    struct SRange {
        int nLow;
        int nHigh;
        constexpr bool Contains(int n) const { return n >= nLow && n <= nHigh; }
    };
    static constexpr SRange kWordRateRange{5, 99};      // the speed slider
    static constexpr SRange kToneRange{100, 1800};      // the pitch slider, in hertz
    static constexpr SRange kFarnsworthRange{0, 99};    // the form's field
    static constexpr SRange kSpeechDelayRange{0, 2000}; // milliseconds the form waits
    static constexpr SRange kActorRange{0, 8};          // the nine voices
    static constexpr SRange kWordCountRange{1, CPracticeTextGenerator::kMaxWordCount};
    static constexpr SRange kWordSizeRange{1, CPracticeTextGenerator::kMaxGroupCharacters};
    static constexpr SRange kTimingRange{1, 500}; // the sheet's four timing values
    static constexpr SRange kSwitchRange{0, 1};   // check boxes, flags and letters
    // The Sound page: the effective speed (0: the character speed), the edges' rise and
    // fall, and the silence before the first element.
    static constexpr SRange kEffectiveWordRateRange{0, 99};
    static constexpr SRange kRiseTimeRange{1, 10}; // milliseconds
    static constexpr SRange kLeadInRange{0, 1000}; // milliseconds
    static constexpr int kDefaultRiseTime = 5;

    // The Band page: a preset (0 Clean, the conditions off; 1 to 4 the others; 5 the
    // learner's own values) and the values of the conditions, in whole units.
    static constexpr SRange kBandPresetRange{0, 5};
    static constexpr int kCustomBand = 5;
    static constexpr SRange kSnrRange{-10, 30};
    static constexpr SRange kNoiseBandwidthRange{100, 3000};
    static constexpr SRange kFilterRange{100, 3000}; // or 0 for none
    static constexpr SRange kQsbRange{0, 2};         // off, slow, fast
    static constexpr SRange kQrmRange{0, 5};
    static constexpr SRange kDriftRange{0, 50};
    static constexpr SRange kFistRange{0, 40};

    // The set-up Copy Practice last started a run with: the source (its place in the
    // window's list), the length and what it counts (0 minutes, 1 groups), and the speeds
    // of a Koch run and of the other sources. Each reads as -1 when none is stored.
    static constexpr SRange kPracticeSourceRange{0, 5};
    static constexpr SRange kPracticeLengthRange{1, CPracticeTextGenerator::kMaxWordCount};
    static constexpr SRange kPracticeLengthUnitRange{0, 1};
    static constexpr SRange kPracticeWpmRange{1, 260};

    // The Key page: where sending practice takes its key from, the keyer's mode (in the
    // order of the keyer's own modes), its weight in percent and its dah:dit ratio.
    enum EKeyInput { kKeyboardInput = 0, kMidiInput = 1, kSerialInput = 2 };
    enum EKeyerModeChoice {
        kStraightKeyer = 0,
        kIambicAKeyer = 1,
        kIambicBKeyer = 2,
        kUltimaticKeyer = 3,
        kBugKeyer = 4
    };
    static constexpr SRange kKeyInputRange{kKeyboardInput, kSerialInput};
    static constexpr SRange kKeyerModeRange{kStraightKeyer, kBugKeyer};
    static constexpr SRange kKeyWeightRange{25, 75};
    static constexpr int kDefaultKeyWeight = 50;
    static constexpr double kMinDahDitRatio = 2.0;
    static constexpr double kMaxDahDitRatio = 4.5;
    static constexpr double kDefaultDahDitRatio = 3.0;

    // The timings the code can be played and written with.
    enum ETimingChoice { kTutorTiming = 0, kStandardTiming = 1 };
    // What Record Session records.
    enum ERecordSource { kRecordInput = 0, kRecordOutput = 1 };

    explicit CQuillonSettings(ISettingsStore& store) : m_store(store) {}

    ISettingsStore& Store() const { return m_store; }

    int GetWordRate() const;
    void SetWordRate(int n);
    int GetToneMHz() const;
    void SetToneMHz(int n);
    int GetFarnsworthFactor() const;
    void SetFarnsworthFactor(int n);
    int GetMute() const;
    void SetMute(int n);
    int GetSpeech() const;
    void SetSpeech(int n);
    int GetActor() const;
    int GetSpeechDelay() const;
    int GetDblSpace() const;
    void SetDblSpace(int n);
    int GetNumTog() const;
    void SetNumTog(int n);
    int GetRanProSnTog() const;
    void SetRanProSnTog(int n);
    int GetRandomWordCount() const;
    void SetRandomWordCount(int n);
    int GetRandomWordSize() const;
    void SetRandomWordSize(int n);
    bool GetAntimateKey() const;
    void SetAntimateKey(bool on);
    int GetLetter(char c) const;
    void SetLetter(char c, int n);

    int GetTiming() const;
    int GetEffectiveWordRate() const;
    bool GetShapedKeying() const;
    int GetRiseTime() const;
    int GetLeadIn() const;
    int GetRecordSource() const;
    // The stored band conditions (off for the Clean preset), and the preset's name:
    // empty for Clean, "Custom" for the learner's own values.
    SBandConditions GetBand() const;
    QString GetBandName() const;
    // The band's seed, any 64-bit number as the command line takes it (0: a fresh draw each
    // time); stored as text, so that older files' smaller numbers read the same.
    std::uint64_t GetBandSeed() const;
    void SetBandSeed(std::uint64_t seed);
    // A seed written in decimal, blanks around it allowed.
    static bool ParseSeed(const QString& text, std::uint64_t& seed);

    int GetPracticeSource() const;
    void SetPracticeSource(int n);
    int GetPracticeLength() const;
    void SetPracticeLength(int n);
    int GetPracticeLengthUnit() const;
    void SetPracticeLengthUnit(int n);
    int GetPracticeCharacterWpm(bool koch) const;
    void SetPracticeCharacterWpm(bool koch, int n);
    int GetPracticeEffectiveWpm(bool koch) const;
    void SetPracticeEffectiveWpm(bool koch, int n);

    int GetKeyInput() const;
    void SetKeyInput(int n);
    // The MIDI port by its name ("client:port", as the Key page lists them) and the serial
    // device by its path; empty when none is chosen.
    QString GetMidiKeyPort() const;
    void SetMidiKeyPort(const QString& name);
    QString GetSerialKeyDevice() const;
    void SetSerialKeyDevice(const QString& path);
    bool GetPaddleSwap() const;
    void SetPaddleSwap(bool swap);
    int GetKeyerMode() const;
    void SetKeyerMode(int n);
    int GetKeyWeight() const;
    void SetKeyWeight(int n);
    // Stored as text ("3.0"); a text that is no number in range reads as the default.
    double GetDahDitRatio() const;
    void SetDahDitRatio(double ratio);
    // A ratio written with a point or a comma, blanks around it allowed, in hundredths;
    // false for a text that is no number or lies outside the ratio's range.
    static bool ParseDahDitRatio(const QString& text, double& ratio);
    // The ratio as the page and the file show it: one decimal, or two where it has them.
    static QString FormatDahDitRatio(double ratio);

    QString GetWaveFileName() const;
    QString GetWaveFilePath() const;
    int GetWaveFileRemember() const;
    // Writes name, path and the remember flag, in that order.
    void SetWaveFile(const QString& name, const QString& path, int remember);
    void SetWaveFilePath(const QString& path);

    // A number of the store, or nDefault when it is absent or outside range.
    int GetInt(const char* section, const char* value, int nDefault, SRange range) const;

    // "Letter_" followed by the character itself.
    static QString LetterValueName(char c);
    // The folder proposed for sound files when none is stored: the user's home folder.
    static QString DefaultWaveFilePath();

private:
    void SetInt(const char* section, const char* value, int n);

    ISettingsStore& m_store;
};
