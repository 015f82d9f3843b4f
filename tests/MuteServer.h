#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A listening socket that never accepts: a sound server that takes the connection and
// then says nothing, so a client can only give up on it.
class CMuteServer {
public:
    CMuteServer();
    ~CMuteServer();
    CMuteServer(const CMuteServer&) = delete;
    CMuteServer& operator=(const CMuteServer&) = delete;

    // The address for PULSE_SERVER; empty when the socket could not be made.
    const QByteArray& Server() const { return m_strServer; }

private:
    QTemporaryDir m_dir;
    int m_nSocket = -1;
    QByteArray m_strServer;
};
