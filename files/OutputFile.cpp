#include "files/OutputFile.h"

#include "files/FileName.h"
#include "files/LinkTarget.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary files of the writers now open, for RemoveUnfinished().
constexpr int kSlots = 16;
std::array<std::atomic<const char*>, kSlots> g_unfinished{};

std::atomic<bool> g_unnamedAllowed{true};

QByteArray DescriptorPath(int descriptor) {
    return QByteArray("/proc/self/fd/") + QByteArray::number(descriptor);
}

// A file that has no name until it is linked in, in the folder, so that nothing of it is
// left whatever ends the program; -1 where the file system or the kernel has none (errno
// then says why), or where /proc, through which it is linked, is not there.
int OpenUnnamed(const QByteArray& folder, int flags) {
    if (!g_unnamedAllowed.load()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int descriptor = ::open(folder.constData(), O_TMPFILE | flags | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    if (::access(DescriptorPath(descriptor).constData(), F_OK) != 0) {
        ::close(descriptor);
        errno = EOPNOTSUPP;
        return -1;
    }
    return descriptor;
}

// The errors with which a file system says it has no unnamed files (or an older kernel
// that it does not know them): the named way is taken instead.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOTDIR;
}

QByteArray RandomName(const QByteArray& base) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof kLetters) - 2);
    QByteArray name = base + ".";
    for (int i = 0; i < 6; ++i)
        name += kLetters[pick(random)];
    return name + "~";
}

} // namespace

COutputFile::COutputFile(const QString& path) : COutputFile(CFileName::Encode(path)) {}

COutputFile::COutputFile(QByteArray nativePath) : m_path(std::move(nativePath)) {}

COutputFile::~COutputFile() {
    Discard();
}

bool COutputFile::Fail(int error) {
    m_bFailed = true;
    m_nErrno = error;
    setErrorString(QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

bool COutputFile::open(OpenMode mode) {
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return Fail(EINVAL);
    m_bFailed = false;
    m_nErrno = 0;
    if (m_path.isEmpty())
        return Fail(ENOENT);
    struct stat status {};
    bool exists = false;
    if (const int error = CLinkTarget::Resolve(m_path, m_target, status, exists))
        return Fail(error);
    if (!exists || S_ISREG(status.st_mode)) {
        m_kind = EKind::Replaced;
        if (!OpenTemporary(m_target, exists, status.st_mode & 07777, status.st_uid, status.st_gid))
            return false;
    } else {
        // A FIFO's reader, a device or a socket takes the bytes as they come.
        m_kind = EKind::InPlace;
        m_nDescriptor = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC);
        if (m_nDescriptor < 0)
            return Fail(errno);
        m_bOwnsDescriptor = true;
    }
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool COutputFile::OpenTemporary(const QByteArray& target, bool exists, unsigned mode,
                                unsigned owner, unsigned group) {
    const QByteArray folder = CLinkTarget::FolderOf(target);
    int descriptor = OpenUnnamed(folder.isEmpty() ? QByteArray(".") : folder, O_WRONLY);
    if (descriptor >= 0) {
        m_bUnnamed = true;
    } else {
        if (!NoUnnamedFiles(errno))
            return Fail(errno);
        descriptor = OpenNamed(target);
        if (descriptor < 0)
            return false;
    }
    m_nDescriptor = descriptor;
    m_bOwnsDescriptor = true;
    if (exists) {
        if (::fchmod(descriptor, mode) != 0) {
            const int error = errno;
            Discard();
            return Fail(error);
        }
        // Only a privileged user may give a file away; others keep their own.
        if (owner != ::geteuid() || group != ::getegid())
            (void)!::fchown(descriptor, owner, group);
    }
    return true;
}

int COutputFile::OpenNamed(const QByteArray& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = RandomName(target);
        // A new file gets the mode that the umask leaves, as any new file does.
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            Fail(errno);
            return -1;
        }
        m_temporary = name;
        Register();
        return descriptor;
    }
    Fail(EEXIST);
    return -1;
}

bool COutputFile::OpenScratch() {
    if (isOpen())
        return Fail(EINVAL);
    m_bFailed = false;
    m_nErrno = 0;
    m_kind = EKind::Scratch;
    const char* variable = std::getenv("TMPDIR");
    const QByteArray folder = variable && *variable ? QByteArray(variable) : QByteArray("/tmp");
    int descriptor = OpenUnnamed(folder, O_RDWR);
    if (descriptor < 0) {
        if (!NoUnnamedFiles(errno))
            return Fail(errno);
        // Named only until it is open: a file open without a name reads and writes on.
        QByteArray name = folder + "/quillon-XXXXXX";
        descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0)
            return Fail(errno);
        ::unlink(name.constData());
    }
    m_nDescriptor = descriptor;
    m_bOwnsDescriptor = true;
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 COutputFile::ReadAt(qint64 offset, char* data, qint64 size) {
    if (m_kind != EKind::Scratch || m_nDescriptor < 0)
        return -1;
    for (;;) {
        const ssize_t got = ::pread(m_nDescriptor, data, std::size_t(size), off_t(offset));
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            Fail(errno);
            return -1;
        }
    }
}

void COutputFile::SetUnnamedAllowed(bool allowed) {
    g_unnamedAllowed.store(allowed);
}

bool COutputFile::OpenDescriptor(int descriptor) {
    if (isOpen() || descriptor < 0)
        return Fail(EINVAL);
    m_bFailed = false;
    m_nErrno = 0;
    m_kind = EKind::Descriptor;
    m_nDescriptor = descriptor;
    m_bOwnsDescriptor = false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 COutputFile::readData(char*, qint64) {
    return -1;
}

qint64 COutputFile::writeData(const char* data, qint64 size) {
    if (m_bFailed || m_nDescriptor < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(m_nDescriptor, data + done, std::size_t(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
            return -1;
        }
        done += written;
    }
    return done;
}

bool COutputFile::Commit() {
    if (!isOpen() || m_bFailed) {
        if (!m_bFailed)
            Fail(EBADF);
        Discard();
        return false;
    }
    if (m_kind == EKind::Replaced) {
        // The data must be on the disk before the name points at it.
        if (::fsync(m_nDescriptor) != 0 || (m_bUnnamed && !LinkUnnamed())) {
            if (!m_bFailed)
                Fail(errno);
            Discard();
            return false;
        }
    }
    if (m_bOwnsDescriptor) {
        const int result = ::close(m_nDescriptor);
        m_nDescriptor = -1;
        m_bOwnsDescriptor = false;
        if (result != 0 && errno != EINTR) {
            Fail(errno);
            if (m_bLinkedAsTarget)
                ::unlink(m_target.constData()); // it was not there before
            Discard();
            return false;
        }
    }
    if (m_kind == EKind::Replaced && !m_temporary.isEmpty()) {
        if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
            Fail(errno);
            Discard();
            return false;
        }
        Unregister();
        m_temporary.clear();
    }
    m_nDescriptor = -1;
    QIODevice::close();
    return true;
}

// Gives the unnamed file its name: straight as the target when there is none yet, else
// a temporary name beside it that is renamed over the target, so that the old file stays
// whole until the new one takes its place.
bool COutputFile::LinkUnnamed() {
    const QByteArray source = DescriptorPath(m_nDescriptor);
    if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, m_target.constData(), AT_SYMLINK_FOLLOW) ==
        0) {
        m_bUnnamed = false;
        m_bLinkedAsTarget = true;
        return true;
    }
    if (errno != EEXIST)
        return Fail(errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = RandomName(m_target);
        if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) !=
            0) {
            if (errno == EEXIST)
                continue;
            return Fail(errno);
        }
        // Renamed over the target when the descriptor is closed, as a named temporary is.
        m_temporary = name;
        Register();
        m_bUnnamed = false;
        return true;
    }
    return Fail(EEXIST);
}

void COutputFile::Discard() {
    CloseDescriptor();
    m_bUnnamed = false;
    m_bLinkedAsTarget = false;
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        Unregister();
        m_temporary.clear();
    }
    if (isOpen())
        QIODevice::close();
}

bool COutputFile::Seek(qint64 offset) {
    if (!isOpen() || m_bFailed || !CanSeek() || m_nDescriptor < 0 || offset < 0)
        return false;
    if (::lseek(m_nDescriptor, off_t(offset), SEEK_SET) < 0)
        return Fail(errno);
    return true;
}

void COutputFile::close() {
    Discard();
}

void COutputFile::CloseDescriptor() {
    if (m_bOwnsDescriptor && m_nDescriptor >= 0)
        ::close(m_nDescriptor);
    m_nDescriptor = -1;
    m_bOwnsDescriptor = false;
}

void COutputFile::Register() {
    for (int i = 0; i < kSlots; ++i) {
        const char* expected = nullptr;
        if (g_unfinished[i].compare_exchange_strong(expected, m_temporary.constData())) {
            m_nSlot = i;
            return;
        }
    }
}

void COutputFile::Unregister() {
    if (m_nSlot >= 0)
        g_unfinished[m_nSlot].store(nullptr);
    m_nSlot = -1;
}

void COutputFile::RemoveUnfinished() {
    for (auto& slot : g_unfinished) {
        if (const char* path = slot.load())
            ::unlink(path);
    }
}
