/*
 * Binds a Unix socket inside a private temporary directory and sets the address last, once bind
 * and listen have succeeded; the destructor closes the descriptor, and m_dir then removes the
 * socket's file.
 */
#include "MuteServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>

CMuteServer::CMuteServer() {
    m_nSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = m_dir.filePath("native").toLocal8Bit();
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    if (m_nSocket >= 0 &&
        bind(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        listen(m_nSocket, 8) == 0)
        m_strServer = "unix:" + path;
}

CMuteServer::~CMuteServer() {
    if (m_nSocket >= 0)
        close(m_nSocket);
}
