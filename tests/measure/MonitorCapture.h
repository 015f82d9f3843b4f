#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

// Records the default sink's monitor with parecord, as 16-bit mono at 96000 Hz.
class CMonitorCapture {
public:
    // Starts recording and returns once samples arrive; false (with the reason) otherwise.
    bool Start(QString& error);
    std::vector<std::int16_t> Stop();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
