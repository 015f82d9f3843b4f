/*
 * Builds the message from the quoted native path, a colon and the reason.
 */
#include "sound/wave/WaveFileError.h"

#include <QDir>

CWaveFileError::CWaveFileError(const QString& path, const QString& why)
    : std::runtime_error(
          QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(path), why).toStdString()),
      m_strPath(path) {}
