#pragma once

#include "settings/SettingsStore.h"

#include <QString>

// The accessors of the stored settings. They hold nothing: each call reads or writes the
// store at the moment of the call, with the value's section, name and default.
class CQuillonSettings {
public:
    // Sections and the defaults that more than one reader shares.
    static constexpr const char* kUserSettings = "UserSettings";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kWaveFile = "WaveFile";
    static constexpr int kDefaultToneHz = 1000;
    static constexpr int kSheetDefaultToneHz = 750; // what the configuration sheet shows
    static constexpr int kDefaultWordRate = 15;
    static constexpr int kDefaultSpeechDelay = 125;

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

    QString GetWaveFileName() const;
    QString GetWaveFilePath() const;
    int GetWaveFileRemember() const;
    // Writes name, path and the remember flag, in that order.
    void SetWaveFile(const QString& name, const QString& path, int remember);
    void SetWaveFilePath(const QString& path);

    // "Letter_" followed by the character itself.
    static QString LetterValueName(char c);
    // The folder proposed for sound files when none is stored: the user's home folder.
    static QString DefaultWaveFilePath();

private:
    int GetInt(const char* section, const char* value, int nDefault) const;
    void SetInt(const char* section, const char* value, int n);

    ISettingsStore& m_store;
};
