#pragma once

#include <QString>

// A persistent key-value store in sections, in the manner of a profile: absent values
// read as the caller's default, writes take effect at once and report nothing.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual int GetProfileInt(const QString& section, const QString& value, int nDefault) = 0;
    virtual void WriteProfileInt(const QString& section, const QString& value, int nValue) = 0;
    virtual QString GetProfileString(const QString& section, const QString& value,
                                     const QString& strDefault) = 0;
    virtual void WriteProfileString(const QString& section, const QString& value,
                                    const QString& strValue) = 0;
    // Writes between the two reach the disk together when the outermost batch ends:
    // a command that stores many values waits for the disk once.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};
