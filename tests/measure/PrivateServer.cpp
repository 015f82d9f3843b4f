/*
 * Runs a separate pulseaudio process with a null sink and a socket in a temporary directory. Start
 * returns true once a probe gets through, and End kills the process.
 */
#include "PrivateServer.h"

#include "sound/pulse/PulseAudioOutput.h"

#include <QProcessEnvironment>
#include <chrono>
#include <string>
#include <thread>

using namespace std::chrono_literals;

bool CPrivateServer::Start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", m_dir.path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Staying in the foreground keeps the server a direct child, so m_process can watch and kill
    // it. With -n the default startup script is skipped, and only the modules named here are
    // loaded.
    m_process.start(
        "pulseaudio",
        {"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no", "--system=no",
         "--disallow-exit=yes",
         "--load=module-null-sink sink_name=quillon_private rate=96000 channels=1",
         "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_dir.filePath("native"),
         "--log-target=file:" + m_dir.filePath("pulse.log")});
    if (!m_process.waitForStarted(5000))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::string error;
    // A started process may not be listening yet, so the probe is repeated until it succeeds, the
    // process ends or ten seconds pass.
    while (!CPulseAudioOutput::Probe(error)) {
        if (std::chrono::steady_clock::now() > deadline || m_process.state() != QProcess::Running)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

void CPrivateServer::End() {
    m_process.kill();
    m_process.waitForFinished(5000);
}
