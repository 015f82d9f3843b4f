#pragma once

#include <QString>
#include <stdexcept>

// A WAV file that cannot be opened, written or read; the message names the file.
class CWaveFileError : public std::runtime_error {
public:
    CWaveFileError(const QString& path, const QString& why);
    const QString& Path() const { return m_strPath; }
    QString Message() const { return QString::fromUtf8(what()); }

private:
    QString m_strPath;
};
