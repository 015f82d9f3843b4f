/*
 * Reads a key from the modem lines of a serial port and passes their levels to the parser. Start
 * opens and prepares the port and reports the first levels itself; after that the thread in Read
 * waits for a change, reads the lines and reports them. The descriptor and the parser pass from
 * Start to the thread and back to Stop, which joins before it touches either. When the port fails,
 * the thread stores the error, lifts the lines and calls the failure handler.
 */
#include "keys/SerialKeyInput.h"

#include "sending/SteadyMs.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CSerialKeyInput", text);
}

QString SystemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The group that may open the device; Debian gives every serial port to dialout.
QString DeviceGroup(const QString& device) {
    struct stat status {};
    if (stat(QFile::encodeName(device).constData(), &status) == 0) {
        // Falls back to dialout when the group has no name or is root's, since telling a user to
        // join the root group would be bad advice.
        if (const group* pGroup = getgrgid(status.st_gid); pGroup && status.st_gid != 0)
            return QString::fromLocal8Bit(pGroup->gr_name);
    }
    return QStringLiteral("dialout");
}

} // namespace

CSerialKeyInput::CSerialKeyInput(IKeyEventSink& sink) : m_parser(sink) {}

CSerialKeyInput::~CSerialKeyInput() {
    Stop();
}

QString CSerialKeyInput::OpenError(const QString& device, int error) {
    const QString reason = SystemText(error);
    switch (error) {
    case ENOENT:
        return Tr("The serial device %1 does not exist (%2): plug in the key's adapter, or "
                  "choose another device on the Key page of the configuration sheet.")
            .arg(device, reason);
    case EACCES:
    case EPERM: {
        const QString group = DeviceGroup(device);
        return Tr("No permission to open the serial device %1 (%2): add your user to the %3 "
                  "group (sudo adduser $USER %3) and log in again.")
            .arg(device, reason, group);
    }
    case EBUSY:
        return Tr("The serial device %1 is in use by another program (%2).").arg(device, reason);
    case ENXIO:
    case ENODEV:
    case EIO:
        return Tr("The serial device %1 has no port behind it (%2).").arg(device, reason);
    default:
        return Tr("The serial device %1 cannot be opened: %2.").arg(device, reason);
    }
}

QString CSerialKeyInput::Error() const {
    const std::lock_guard lock(m_mutex);
    return m_strError;
}

void CSerialKeyInput::Fail(const QString& error) {
    const std::lock_guard lock(m_mutex);
    m_strError = error;
}

bool CSerialKeyInput::Start(const QString& device) {
    Stop();
    Fail({});
    m_strDevice = device;
    if (device.trimmed().isEmpty()) {
        Fail(Tr("No serial device is chosen: choose the key's port on the Key page of the "
                "configuration sheet."));
        return false;
    }
    // O_NONBLOCK keeps the open from waiting for a carrier signal, which a key does not give, and
    // O_NOCTTY keeps the port from becoming the program's controlling terminal.
    m_fd = open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        Fail(OpenError(device, errno));
        return false;
    }
    // No other program keys through the port while the tutor reads it; the contacts are
    // fed from DTR and RTS.
    ioctl(m_fd, TIOCEXCL);
    const int feed = TIOCM_DTR | TIOCM_RTS;
    ioctl(m_fd, TIOCMBIS, &feed);
    int lines = 0;
    // This first reading also tells a real serial port from another file that could be opened,
    // which fails here.
    if (ioctl(m_fd, TIOCMGET, &lines) < 0) {
        Fail(Tr("%1 is not a serial port with modem lines (%2).").arg(device, SystemText(errno)));
        Close();
        return false;
    }
    // A contact already closed is reported now, as the wait in Read ends only at the next change.
    // The thread does not run yet, so the parser has one caller at a time.
    m_parser.OnLines(static_cast<unsigned>(lines), SteadyMs());
    m_thread.Start([this](const std::atomic<bool>& stop) { Read(stop); });
    return true;
}

void CSerialKeyInput::Read(const std::atomic<bool>& stop) {
    while (!stop) {
        if (ioctl(m_fd, TIOCMIWAIT, TIOCM_DSR | TIOCM_CTS) < 0) {
            // The signal from Stop ends the wait this way; going round tests the flag, and any
            // other signal just leads to a new wait.
            if (errno == EINTR)
                continue;
            // Kept at once, because the calls that build the message may change errno.
            const int error = errno;
            Fail(
                error == EIO
                    ? Tr("The serial device %1 went away (%2).").arg(m_strDevice, SystemText(error))
                    : Tr("The serial device %1 cannot report changes of its modem "
                         "lines (%2).")
                          .arg(m_strDevice, SystemText(error)));
            break;
        }
        // The wait tells that a line changed but not which one or to what, so the levels are read
        // anew.
        int lines = 0;
        if (ioctl(m_fd, TIOCMGET, &lines) < 0) {
            Fail(Tr("The serial device %1 went away (%2).").arg(m_strDevice, SystemText(errno)));
            break;
        }
        m_parser.OnLines(static_cast<unsigned>(lines), SteadyMs());
    }
    if (stop)
        return; // Stop lifts the lines
    // Reading ended by itself, so a held key is lifted before the handler is told. The handler
    // runs on this thread and must not call Stop, which would wait for the thread from within it.
    m_parser.ReleaseAll(SteadyMs());
    if (m_onFailure)
        m_onFailure(Error());
}

void CSerialKeyInput::Stop() {
    // Still true after the thread ended by itself, so that it is joined in that case too.
    if (m_thread.Running()) {
        m_thread.Stop();
        m_parser.ReleaseAll(SteadyMs());
    }
    Close();
}

// The thread must have ended before this, or its next ioctl could reach another file that was
// given the same descriptor number.
void CSerialKeyInput::Close() {
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}
