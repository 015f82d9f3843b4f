/*
 * Reads a file of limited size into a string, 64 KiB at a time, and gives the reason in words when
 * it cannot.
 */
#include "cli/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CBoundedFile::Read(const std::string& name, std::size_t maxBytes, const std::string& tooLong,
                        std::string& bytes, std::string& why) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat status {};
    // Opening a folder for reading succeeds, so it is told apart here.
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        why = std::strerror(EISDIR);
        return false;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal came before any byte did; the read is tried again.
            if (errno == EINTR)
                continue;
            // Taken before close, which may change errno.
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        // Exactly maxBytes is still accepted.
        if (bytes.size() > maxBytes) {
            why = tooLong;
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}
