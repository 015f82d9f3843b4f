/*
 * Lets a parecord child process write raw samples to a temporary file and reads that file back at
 * the end. Start returns true only once the file has grown enough, and Stop lets late sound arrive
 * before it ends the process.
 */
#include "MonitorCapture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstring>

namespace {
QString RawPath(const QTemporaryDir& dir) {
    return dir.filePath("capture.raw");
}
} // namespace

bool CMonitorCapture::Start(QString& error) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("parecord",
                    {"--device=@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--rate=96000",
                     "--channels=1", "--latency-msec=10", RawPath(m_dir)});
    if (!m_process.waitForStarted(5000)) {
        error = "parecord did not start: " + m_process.errorString();
        return false;
    }
    // The size waited for, 96000 / 5 * 2 = 38400 bytes, is 0.2 s of two-byte samples.
    QElapsedTimer timer;
    timer.start();
    // A capture's first moments can be missing: wait until it is running steadily.
    while (QFileInfo(RawPath(m_dir)).size() < 96000 / 5 * 2) {
        // A process that has ended would never fill the file, so its state is checked besides the
        // time limit.
        if (m_process.state() != QProcess::Running || timer.elapsed() > 5000) {
            error = "parecord records nothing from the monitor";
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

std::vector<std::int16_t> CMonitorCapture::Stop() {
    QThread::msleep(150); // what is in flight through the server
    m_process.terminate();
    // The process must be gone before the file is read, or its last samples could be missing.
    m_process.waitForFinished(5000);
    QFile file(RawPath(m_dir));
    std::vector<std::int16_t> samples;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        samples.resize(std::size_t(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    }
    return samples;
}
