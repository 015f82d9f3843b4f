#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A sound server of the test's own, which it can end and start again on one address.
class CPrivateServer {
public:
    CPrivateServer() = default;
    ~CPrivateServer() { End(); }
    CPrivateServer(const CPrivateServer&) = delete;
    CPrivateServer& operator=(const CPrivateServer&) = delete;

    QByteArray Address() const { return "unix:" + m_dir.filePath("native").toUtf8(); }
    // Starts the server and returns once it answers, or false within ten seconds.
    bool Start();
    void End();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
