#pragma once

#include "settings/SettingsStore.h"

#include <QSettings>
#include <QStringList>
#include <memory>

// The user's settings on disk: QSettings under "Vellamark" / "Quillon", one group per
// section. Every write is synced at once, so a process killed right after it keeps it.
class CQSettingsStore : public ISettingsStore {
public:
    static constexpr const char* kOrganization = "Vellamark";
    static constexpr const char* kApplication = "Quillon";

    CQSettingsStore();
    // For tests and tools: a store kept in one given INI file.
    explicit CQSettingsStore(const QString& iniFilePath);
    ~CQSettingsStore() override;

    int GetProfileInt(const QString& section, const QString& value, int nDefault) override;
    void WriteProfileInt(const QString& section, const QString& value, int nValue) override;
    QString GetProfileString(const QString& section, const QString& value,
                             const QString& strDefault) override;
    void WriteProfileString(const QString& section, const QString& value,
                            const QString& strValue) override;
    void BeginBatch() override { ++m_nBatchDepth; }
    void EndBatch() override;

    QString FileName() const;

    // The files the user's store reads or locks, its own file first, found without
    // opening any: QSettings opens them all as it starts, and would wait forever on one
    // that is a pipe.
    static QStringList UserFileNames();

    // QSettings reads "/" and "\" in a key as group separators, which would merge
    // "Letter_/" and "Letter_\" into other keys; they are stored escaped instead.
    static QString EncodeValueName(const QString& value);

private:
    QString Key(const QString& section, const QString& value) const;
    void Write(const QString& key, const QVariant& data);

    std::unique_ptr<QSettings> m_pSettings;
    int m_nBatchDepth = 0;
};
