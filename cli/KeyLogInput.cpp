#include "cli/KeyLogInput.h"

#include "cli/CliContext.h"
#include "sending/KeyEventLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's bytes, or the reason they cannot be had.
bool ReadFile(const std::string& name, std::string& bytes, std::string& why) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat status {};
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
            if (errno == EINTR)
                continue;
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > CKeyLogInput::kMaxBytes) {
            why = "it is longer than the 64 MB a key log may hold";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

} // namespace

bool CKeyLogInput::Read(const CCliContext& cli, const std::vector<std::string>& words, bool paddles,
                        std::vector<SKeyEvent>& events) {
    const bool standardInput = words.empty() || words.front() == "-";
    const std::string name = standardInput ? "standard input" : words.front();
    std::string bytes;
    if (standardInput) {
        if (!cli.TakeText({}, bytes))
            return false;
    } else {
        std::string why;
        if (!ReadFile(name, bytes, why)) {
            cli.Fail(name + ": " + why);
            return false;
        }
    }
    CKeyEventLog::SResult result =
        paddles ? CKeyEventLog::ParsePaddles(bytes) : CKeyEventLog::ParseKeys(bytes);
    if (!result.error.empty()) {
        cli.Fail(name + ": " + result.error);
        return false;
    }
    events = std::move(result.events);
    return true;
}
