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

namespace {

// Each case runs on the in-memory store and on the QSettings store over a fresh INI file.
class SettingsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            m_pStore = std::make_unique<CQSettingsStore>(m_dir.filePath("Quillon.conf"));
        else
            m_pStore = std::make_unique<CMemorySettingsStore>();
        m_pSettings = std::make_unique<CQuillonSettings>(*m_pStore);
    }
    QTemporaryDir m_dir;
    std::unique_ptr<ISettingsStore> m_pStore;
    std::unique_ptr<CQuillonSettings> m_pSettings;
};

TEST_P(SettingsTest, FirstRunReadsEveryDefault) {
    const CQuillonSettings& s = *m_pSettings;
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
        std::function<void(int)> set;
        std::function<int()> get;
    };
    const SAccessor kAccessors[] = {
        {"Settings", "WordRate", [&](int n) { s.SetWordRate(n); }, [&] { return s.GetWordRate(); }},
        {"UserSettings", "ToneMHz", [&](int n) { s.SetToneMHz(n); },
         [&] { return s.GetToneMHz(); }},
        {"Settings", "FarnsworthFactor", [&](int n) { s.SetFarnsworthFactor(n); },
         [&] { return s.GetFarnsworthFactor(); }},
        {"UserSettings", "Mute", [&](int n) { s.SetMute(n); }, [&] { return s.GetMute(); }},
        {"UserSettings", "Speech", [&](int n) { s.SetSpeech(n); }, [&] { return s.GetSpeech(); }},
        {"UserSettings", "DblSpace", [&](int n) { s.SetDblSpace(n); },
         [&] { return s.GetDblSpace(); }},
        {"UserSettings", "NumTog", [&](int n) { s.SetNumTog(n); }, [&] { return s.GetNumTog(); }},
        {"UserSettings", "RanProSnTog", [&](int n) { s.SetRanProSnTog(n); },
         [&] { return s.GetRanProSnTog(); }},
        {"Settings", "RandomWordCount", [&](int n) { s.SetRandomWordCount(n); },
         [&] { return s.GetRandomWordCount(); }},
        {"Settings", "RandomWordSize", [&](int n) { s.SetRandomWordSize(n); },
         [&] { return s.GetRandomWordSize(); }},
    };
    int value = -750; // a negative number is kept as it is: no reader checks a range
    for (const SAccessor& accessor : kAccessors) {
        SCOPED_TRACE(accessor.name);
        accessor.set(value);
        EXPECT_EQ(accessor.get(), value);
        EXPECT_EQ(m_pStore->GetProfileInt(accessor.section, accessor.name, 12345), value);
        value += 7;
    }
    m_pStore->WriteProfileInt("UserSettings", "Actor", 4);
    m_pStore->WriteProfileInt("UserSettings", "SpeechDelay", -3);
    EXPECT_EQ(s.GetActor(), 4);
    EXPECT_EQ(s.GetSpeechDelay(), -3);
    s.SetAntimateKey(true);
    EXPECT_EQ(m_pStore->GetProfileInt("UserSettings", "AntimateKey", 0), 1);
    m_pStore->WriteProfileInt("UserSettings", "AntimateKey", 5);
    EXPECT_TRUE(s.GetAntimateKey());
}

TEST_P(SettingsTest, LettersAreStoredUnderTheirOwnCharacter) {
    CQuillonSettings& s = *m_pSettings;
    int n = 1;
    for (const SCodeRow& row : CCodeTable::Rows())
        s.SetLetter(row.chCharacter, n++);
    n = 1;
    for (const SCodeRow& row : CCodeTable::Rows())
        EXPECT_EQ(s.GetLetter(row.chCharacter), n++) << row.chCharacter;
    EXPECT_EQ(CQuillonSettings::LetterValueName('"'), "Letter_\"");
    EXPECT_EQ(m_pStore->GetProfileInt("Settings", "Letter_\"", 0), s.GetLetter('"'));
    EXPECT_EQ(m_pStore->GetProfileInt("Settings", "Letter_/", 0), s.GetLetter('/'));
}

TEST_P(SettingsTest, WaveFileValuesAreWrittenTogether) {
    m_pSettings->SetWaveFile("Lesson 3.wav", "/srv/morse/", 1);
    EXPECT_EQ(m_pSettings->GetWaveFileName(), "Lesson 3.wav");
    EXPECT_EQ(m_pSettings->GetWaveFilePath(), "/srv/morse/");
    EXPECT_EQ(m_pSettings->GetWaveFileRemember(), 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "QSettings" : "Memory"; });

TEST(QSettingsStore, UsesTheVellamarkQuillonLocation) {
    CQSettingsStore store;
    EXPECT_TRUE(store.FileName().endsWith("Vellamark/Quillon.conf"))
        << store.FileName().toStdString();
}

TEST(QSettingsStore, SurvivesANewStoreAndIgnoresDamagedValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    {
        CQSettingsStore store(path);
        CQuillonSettings(store).SetWordRate(31);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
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
        EXPECT_NE(storedRate(), 33);
    }
    EXPECT_EQ(storedRate(), 33);
    CQuillonSettings(store).SetWordRate(34);
    EXPECT_EQ(storedRate(), 34);
}

TEST(QSettingsStore, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quillon.conf");
    QProcess probe;
    probe.start(QUILLON_KILL_PROBE, {path, "42"});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitStatus(), QProcess::CrashExit) << "the probe must die by SIGKILL";
    CQSettingsStore store(path);
    EXPECT_EQ(CQuillonSettings(store).GetWordRate(), 42);
}

} // namespace
