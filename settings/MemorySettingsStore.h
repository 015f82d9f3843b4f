#pragma once

#include "settings/SettingsStore.h"

#include <QHash>
#include <QVariant>

// A store that lives in memory only, for tests and tools that must not touch the user's settings.
class CMemorySettingsStore : public ISettingsStore {
public:
    int GetProfileInt(const QString& section, const QString& value, int nDefault) override;
    void WriteProfileInt(const QString& section, const QString& value, int nValue) override;
    QString GetProfileString(const QString& section, const QString& value,
                             const QString& strDefault) override;
    void WriteProfileString(const QString& section, const QString& value,
                            const QString& strValue) override;

private:
    static QString Key(const QString& section, const QString& value);
    QHash<QString, QVariant> m_values;
};
