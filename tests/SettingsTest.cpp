/*
 * Checks that settings read, store and default correctly, with the typed settings object on one
 * side and the raw store under it on the other. The parameterized cases run once per store: the
 * fixture builds the store, then the settings object over it. Many of them write through one side
 * and read through the other, so a wrong section, name or range shows up as a mismatch. The plain
 * tests at the end use the QSettings store alone and look at the file itself: its location,
 * damaged values, batched writes, and a write followed at once by the death of the process.
 */
#include "model/CodeTable.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QSettingsStore.h"
#include "settings/QuillonSettings.h"
#include "settings/SettingsBatch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each case runs on the in-memory store and on the QSettings store over a fresh INI file.
class SettingsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            m_pStore = std::make_unique<CQSettingsStore>(m_dir.filePath("Quillon.conf"));
        else
            m_pStore = std::make_unique<CMemorySettingsStore>();
        // The settings object works on the store it is given rather than on a copy, as the cases
        // that write to m_pStore and read through m_pSettings rely on. The store must therefore
        // exist first.
        m_pSettings = std::make_unique<CQuillonSettings>(*m_pStore);
    }
    // Members are destroyed in reverse order: the settings object, then the store, then the
    // directory. Declared later, the directory would be removed while the store still had its file
    // in it.
    QTemporaryDir m_dir;
    std::unique_ptr<ISettingsStore> m_pStore;
    std::unique_ptr<CQuillonSettings> m_pSettings;
};

TEST_P(SettingsTest, FirstRunReadsEveryDefault) {
    const CQuillonSettings& s = *m_pSettings;
    // The getters run while this array is being filled, on a store nothing has been written to.
    // The names serve only the failure messages.
    const std::pair<const char*, int> kDefaults[] = {
        {"WordRate", s.GetWordRate()},
        {"ToneMHz", s.GetToneMHz()},
        {"FarnsworthFactor", s.GetFarnsworthFactor()},
        {"Mute", s.GetMute()},
        {"Speech", s.GetSpeech()},
        {"Actor", s.GetActor()},
        {"SpeechDelay", s.GetSpeechDelay()},
        {"DblSpace", s.GetDblSpace()},
        {"NumTog", s.GetNumTog()},
        {"RanProSnTog", s.GetRanProSnTog()},
        {"RandomWordCount", s.GetRandomWordCount()},
        {"RandomWordSize", s.GetRandomWordSize()},
        {"AntimateKey", s.GetAntimateKey()},
        {"Remember", s.GetWaveFileRemember()},
    };
    // Matched to kDefaults by position, fourteen entries each: the seventh, 125, belongs to
    // SpeechDelay. The loop is bounded by kDefaults, so a row added there needs its value at the
    // same place here.
    const int kExpected[] = {15, 1000, 0, 0, 0, 0, 125, 0, 0, 0, 20, 5, 0, 0};
    for (std::size_t i = 0; i < std::size(kDefaults); ++i)
        EXPECT_EQ(kDefaults[i].second, kExpected[i]) << kDefaults[i].first;
    for (const SCodeRow& row : CCodeTable::Rows())
        EXPECT_EQ(s.GetLetter(row.chCharacter), 0) << row.chCharacter;
    EXPECT_EQ(s.GetWaveFileName(), "Test01.wav");
    EXPECT_EQ(s.GetWaveFilePath(), QDir::homePath() + "/");
}

TEST_P(SettingsTest, EveryAccessorReadsBackItsSectionAndName) {
    CQuillonSettings& s = *m_pSettings;
    struct SAccessor {
        const char* section;
        const char* name;
        int value; // not the default
        std::function<void(int)> set;
        std::function<int()> get;
    };
    // The numeric entries sit at an end of their ranges: 99 words is accepted here, while 100 is
    // refused in the range test below. The switches use 1, since their default is 0.
    const SAccessor kAccessors[] = {
        {"Settings", "WordRate", 99, [&](int n) { s.SetWordRate(n); },
         [&] { return s.GetWordRate(); }},
        {"UserSettings", "ToneMHz", 100, [&](int n) { s.SetToneMHz(n); },
         [&] { return s.GetToneMHz(); }},
        {"Settings", "FarnsworthFactor", 99, [&](int n) { s.SetFarnsworthFactor(n); },
         [&] { return s.GetFarnsworthFactor(); }},
        {"UserSettings", "Mute", 1, [&](int n) { s.SetMute(n); }, [&] { return s.GetMute(); }},
        {"UserSettings", "Speech", 1, [&](int n) { s.SetSpeech(n); },
         [&] { return s.GetSpeech(); }},
        {"UserSettings", "DblSpace", 1, [&](int n) { s.SetDblSpace(n); },
         [&] { return s.GetDblSpace(); }},
        {"UserSettings", "NumTog", 1, [&](int n) { s.SetNumTog(n); },
         [&] { return s.GetNumTog(); }},
        {"UserSettings", "RanProSnTog", 1, [&](int n) { s.SetRanProSnTog(n); },
         [&] { return s.GetRanProSnTog(); }},
        {"Settings", "RandomWordCount", 10000, [&](int n) { s.SetRandomWordCount(n); },
         [&] { return s.GetRandomWordCount(); }},
        {"Settings", "RandomWordSize", 1, [&](int n) { s.SetRandomWordSize(n); },
         [&] { return s.GetRandomWordSize(); }},
        {"UserSettings", "AntimateKey", 1, [&](int n) { s.SetAntimateKey(n != 0); },
         [&] { return int(s.GetAntimateKey()); }},
    };
    for (const SAccessor& accessor : kAccessors) {
        SCOPED_TRACE(accessor.name);
        accessor.set(accessor.value);
        EXPECT_EQ(accessor.get(), accessor.value);
        // The getter alone would agree with a setter that used the same wrong name. Reading the
        // store directly pins the section and name, and 12345, which no entry uses, comes back if
        // nothing was stored there.
        EXPECT_EQ(m_pStore->GetProfileInt(accessor.section, accessor.name, 12345), accessor.value);
    }
    // These two are written directly to the store, so only their getters are tested. 8 and 0 are
    // the last accepted values, as 9 and -1 are refused below, and both differ from the defaults 0
    // and 125.
    m_pStore->WriteProfileInt("UserSettings", "Actor", 8);
    m_pStore->WriteProfileInt("UserSettings", "SpeechDelay", 0);
    EXPECT_EQ(s.GetActor(), 8);
    EXPECT_EQ(s.GetSpeechDelay(), 0);
}

// A number the form's controls cannot show, or the players cannot use, may be left by a
// hand-edited file or an older version: it reads as the value's default, just outside
// either end of its range and far beyond it alike.
TEST_P(SettingsTest, StoredValuesOutsideTheirRangeReadAsTheirDefaults) {
    const CQuillonSettings& s = *m_pSettings;
    const struct {
        const char* section;
        const char* name;
        // Written one after another under the same name. The smallest int is spelled -2147483647 -
        // 1 because 2147483648 does not fit in an int.
        std::vector<int> outside;
        std::function<int()> get;
        int nDefault;
    } kCases[] = {
        {"Settings", "WordRate", {0, 4, 100, -5}, [&] { return s.GetWordRate(); }, 15},
        {"UserSettings",
         "ToneMHz",
         {-50, 99, 1801, 2147483647},
         [&] { return s.GetToneMHz(); },
         1000},
        {"Settings",
         "FarnsworthFactor",
         {-1, 100, 20000000},
         [&] { return s.GetFarnsworthFactor(); },
         0},
        {"UserSettings",
         "SpeechDelay",
         {-1, 2001, -2147483647 - 1},
         [&] { return s.GetSpeechDelay(); },
         125},
        {"UserSettings", "Actor", {-1, 9}, [&] { return s.GetActor(); }, 0},
        {"Settings", "RandomWordCount", {0, 10001}, [&] { return s.GetRandomWordCount(); }, 20},
        {"Settings", "RandomWordSize", {0, -3, 200001}, [&] { return s.GetRandomWordSize(); }, 5},
        {"UserSettings", "Mute", {2, -1}, [&] { return s.GetMute(); }, 0},
        {"UserSettings", "Speech", {2, 7}, [&] { return s.GetSpeech(); }, 0},
        {"UserSettings", "DblSpace", {2}, [&] { return s.GetDblSpace(); }, 0},
        {"UserSettings", "NumTog", {-1}, [&] { return s.GetNumTog(); }, 0},
        {"UserSettings", "RanProSnTog", {3}, [&] { return s.GetRanProSnTog(); }, 0},
        {"UserSettings", "AntimateKey", {5, -1}, [&] { return int(s.GetAntimateKey()); }, 0},
        {"Settings", "Letter_Q", {2, -1}, [&] { return s.GetLetter('Q'); }, 0},
        {"WaveFile", "Remember", {2}, [&] { return s.GetWaveFileRemember(); }, 0},
    };
    for (const auto& c : kCases) {
        for (int value : c.outside) {
            SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(value));
            // Goes past the setters, as a hand-edited file would. The getter must replace the
            // value with its default and not pull it to the nearest end: a stored tone of 1801
            // reads as 1000.
            m_pStore->WriteProfileInt(c.section, c.name, value);
            EXPECT_EQ(c.get(), c.nDefault);
        }
    }
}

TEST_P(SettingsTest, LettersAreStoredUnderTheirOwnCharacter) {
    CQuillonSettings& s = *m_pSettings;
    // Each letter switched on alone reads back on, and no other letter with it.
    for (const SCodeRow& row : CCodeTable::Rows()) {
        s.SetLetter(row.chCharacter, 1);
        // Comparing addresses tells the rows apart, which works only while both loops walk the
        // same stored rows and not copies of them.
        for (const SCodeRow& other : CCodeTable::Rows())
            EXPECT_EQ(s.GetLetter(other.chCharacter), &other == &row ? 1 : 0)
                << row.chCharacter << " " << other.chCharacter;
        // Switched off again so that the next row starts with no letter on; otherwise the earlier
        // letters would read 1 in its inner loop.
        s.SetLetter(row.chCharacter, 0);
    }
    // Punctuation is the hard case for a value name: QSettings takes a slash in a key as a group
    // separator, yet the letter must still be found under its plain name.
    s.SetLetter('"', 1);
    s.SetLetter('/', 1);
    EXPECT_EQ(CQuillonSettings::LetterValueName('"'), "Letter_\"");
    EXPECT_EQ(m_pStore->GetProfileInt("Settings", "Letter_\"", 0), s.GetLetter('"'));
    EXPECT_EQ(m_pStore->GetProfileInt("Settings", "Letter_/", 0), s.GetLetter('/'));
}

TEST_P(SettingsTest, WaveFileValuesAreWrittenTogether) {
    // All three values differ from what a first run reads, so one left unwritten would show its
    // default.
    m_pSettings->SetWaveFile("Lesson 3.wav", "/srv/morse/", 1);
    EXPECT_EQ(m_pSettings->GetWaveFileName(), "Lesson 3.wav");
    EXPECT_EQ(m_pSettings->GetWaveFilePath(), "/srv/morse/");
    EXPECT_EQ(m_pSettings->GetWaveFileRemember(), 1);
}

// The band's name, as the practice history records it, is the preset's only while the
// stored values are the preset's; values that differ from it play as Custom.
TEST_P(SettingsTest, TheBandIsNamedAfterTheValuesPlayed) {
    // Mobile with fading (preset 4), as the Band page stores it.
    const std::pair<const char*, int> kMobile[] = {{"Preset", 4}, {"SnrDb", 6}, {"Filter", 800},
                                                   {"Qsb", 2},    {"Qrn", 1},   {"Drift", 3},
                                                   {"Fist", 10}};
    // Each change is laid over the full set of kMobile values. With SnrDb 7 in place of 6, the
    // stored values no longer match preset 4 and the name becomes Custom, although Preset still
    // says 4.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> changes;
        const char* expected;
    } kCases[] = {
        {"the preset's values", {}, "Mobile with fading"},
        {"no fading", {{"Qsb", 0}}, "Custom"},
        {"another ratio", {{"SnrDb", 7}}, "Custom"},
        {"a value out of its range, read as its default",
         {{"Bandwidth", 99999}},
         "Mobile with fading"},
        {"Custom", {{"Preset", 5}}, "Custom"},
        {"Clean, whatever the values", {{"Preset", 0}, {"Qsb", 0}}, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, value] : kMobile)
            m_pStore->WriteProfileInt("Band", name, value);
        // Must follow the kMobile writes, since the later write to a name wins: Qsb is first 2,
        // then 0.
        for (const auto& [name, value] : c.changes)
            m_pStore->WriteProfileInt("Band", name, value);
        EXPECT_EQ(m_pSettings->GetBandName(), c.expected);
        // Bandwidth is not among the kMobile values, so rewriting those would leave 99999 in place
        // for the next case.
        m_pStore->WriteProfileInt("Band", "Bandwidth", 500);
    }
}

// The Key page's values: their defaults, each read back from its place, and a stored value
// that no keyer can use read as its default.
TEST_P(SettingsTest, TheKeySettingsKeepTheirRangesAndDefaults) {
    using S = CQuillonSettings;
    CQuillonSettings& s = *m_pSettings;
    EXPECT_EQ(s.GetKeyInput(), S::kKeyboardInput);
    EXPECT_EQ(s.GetMidiKeyPort(), "");
    EXPECT_EQ(s.GetSerialKeyDevice(), "");
    EXPECT_FALSE(s.GetPaddleSwap());
    EXPECT_EQ(s.GetKeyerMode(), S::kIambicBKeyer);
    EXPECT_EQ(s.GetKeyWeight(), 50);
    EXPECT_EQ(s.GetDahDitRatio(), 3.0);

    s.SetKeyInput(S::kSerialInput);
    s.SetMidiKeyPort("USB Keyer:USB Keyer MIDI 1");
    s.SetSerialKeyDevice("/dev/serial/by-id/usb-FTDI_keyer-if00-port0");
    s.SetPaddleSwap(true);
    s.SetKeyerMode(S::kBugKeyer);
    s.SetKeyWeight(75);
    s.SetDahDitRatio(4.25);
    // Plain numbers instead of the constants pin what is in the file: serial input is 2 and the
    // bug keyer 4. Renumbering the constants would change the meaning of files already saved. The
    // fallback -1 shows a value that was not written.
    EXPECT_EQ(m_pStore->GetProfileInt("Key", "Input", -1), 2);
    EXPECT_EQ(m_pStore->GetProfileString("Key", "MidiPort", ""), "USB Keyer:USB Keyer MIDI 1");
    EXPECT_EQ(s.GetSerialKeyDevice(), "/dev/serial/by-id/usb-FTDI_keyer-if00-port0");
    EXPECT_EQ(m_pStore->GetProfileInt("Key", "PaddleSwap", -1), 1);
    EXPECT_EQ(m_pStore->GetProfileInt("Key", "KeyerMode", -1), 4);
    EXPECT_EQ(m_pStore->GetProfileInt("Key", "Weight", -1), 75);
    EXPECT_EQ(m_pStore->GetProfileString("Key", "DahDitRatio", ""), "4.25");
    // An exact comparison is sound here, because 4.25 has an exact binary form and survives the
    // trip through text.
    EXPECT_EQ(s.GetDahDitRatio(), 4.25);

    const struct {
        const char* name;
        std::vector<int> outside;
        std::function<int()> get;
        int nDefault;
    } kInts[] = {
        {"Input", {-1, 3}, [&] { return s.GetKeyInput(); }, 0},
        {"PaddleSwap", {2, -1}, [&] { return int(s.GetPaddleSwap()); }, 0},
        {"KeyerMode", {-1, 5, 2147483647}, [&] { return s.GetKeyerMode(); }, 2},
        {"Weight", {24, 76, 0}, [&] { return s.GetKeyWeight(); }, 50},
    };
    for (const auto& c : kInts) {
        for (int value : c.outside) {
            SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(value));
            m_pStore->WriteProfileInt("Key", c.name, value);
            EXPECT_EQ(c.get(), c.nDefault);
        }
    }
    // The ratio is stored as text, so its parsing is tested too. Surrounding spaces and a decimal
    // comma are accepted, and 2.504 is rounded to 2.5. Text that is not wholly a finite number
    // from 2.0 to 4.5 reads as 3.0, including 3.5x with its trailing letter and 1e309, which
    // overflows a double.
    const struct {
        const char* stored;
        double read;
    } kRatios[] = {{"2.0", 2.0},  {" 4,5 ", 4.5}, {"2.504", 2.5}, {"1.99", 3.0},
                   {"4.51", 3.0}, {"", 3.0},      {"three", 3.0}, {"nan", 3.0},
                   {"inf", 3.0},  {"3.5x", 3.0},  {"1e309", 3.0}, {"-3", 3.0}};
    for (const auto& c : kRatios) {
        SCOPED_TRACE(c.stored);
        m_pStore->WriteProfileString("Key", "DahDitRatio", c.stored);
        EXPECT_DOUBLE_EQ(s.GetDahDitRatio(), c.read);
    }
    // At least one decimal is kept, and a second only when it is needed.
    EXPECT_EQ(S::FormatDahDitRatio(3.0), "3.0");
    EXPECT_EQ(S::FormatDahDitRatio(2.75), "2.75");
}

// Runs the TEST_P cases once with false and once with true. The returned names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "QSettings" : "Memory"; });

TEST(QSettingsStore, UsesTheVellamarkQuillonLocation) {
    CQSettingsStore store;
    // Only the end of the path is compared, because the configuration folder before it depends on
    // the user and platform.
    EXPECT_TRUE(store.FileName().endsWith("Vellamark/Quillon.conf"))
        << store.FileName().toStdString();
}

TEST(QSettingsStore, SurvivesANewStoreAndIgnoresDamagedValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    {
        // The inner scope destroys this store before the file is edited by hand, so its value is
        // already written and it cannot write over the added lines later.
        CQSettingsStore store(path);
        CQuillonSettings(store).SetWordRate(31);
    }
    QFile file(path);
    // Stops the test on failure: without the damaged lines, tone and mute would read as their
    // defaults anyway and the checks would prove nothing.
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The leading newline keeps the section header on a line of its own. One value is not a
    // number, and the other is beyond the int maximum of 2147483647.
    file.write("\n[UserSettings]\nToneMHz=loud\nMute=99999999999\n");
    file.close();
    CQSettingsStore store(path);
    CQuillonSettings settings(store);
    EXPECT_EQ(settings.GetWordRate(), 31);
    EXPECT_EQ(settings.GetToneMHz(), 1000);
    EXPECT_EQ(settings.GetMute(), 0);
}

TEST(QSettingsStore, ABatchReachesTheDiskWhenItsOutermostScopeEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    CQSettingsStore store(path);
    // The file itself: another store in this process would share the unsaved values.
    const auto storedRate = [&] {
        QFile file(path);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const qsizetype at = text.indexOf("WordRate=");
        // Skips the nine characters of "WordRate=" and takes two digits, so it suits only
        // two-digit rates such as 33. It gives -1 while the file or the entry does not exist.
        return at < 0 ? -1 : text.mid(at + 9, 2).toInt();
    };
    {
        const CSettingsBatch outer(store);
        {
            const CSettingsBatch inner(store);
            CQuillonSettings(store).SetWordRate(33);
        }
        // Read back at once by the writer, on disk only when the outer batch ends.
        EXPECT_EQ(CQuillonSettings(store).GetWordRate(), 33);
        // The inner batch has ended by now, so this shows that closing a nested batch does not
        // write the file.
        EXPECT_NE(storedRate(), 33);
    }
    EXPECT_EQ(storedRate(), 33);
    // With no batch open, the setter must have the value on disk by the time it returns.
    CQuillonSettings(store).SetWordRate(34);
    EXPECT_EQ(storedRate(), 34);
}

TEST(QSettingsStore, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    QProcess probe;
    probe.start(QUILLON_KILL_PROBE, {path, "42"});
    // Waits up to 30 seconds. It also returns false if the probe could not be started.
    ASSERT_TRUE(probe.waitForFinished(30000));
    // A normal exit would mean the probe refused its arguments or outlived its signal, and reading
    // the file would then say nothing about a killed process.
    ASSERT_EQ(probe.exitStatus(), QProcess::CrashExit) << "the probe must die by SIGKILL";
    CQSettingsStore store(path);
    // A lost write would read as the default, 15.
    EXPECT_EQ(CQuillonSettings(store).GetWordRate(), 42);
}

} // namespace
