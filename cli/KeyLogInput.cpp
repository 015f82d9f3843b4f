/*
 * Fetches the bytes of a key log from one of two sources and parses them as paddle or straight key
 * events. Both sources fill the same buffer, and the name chosen at the start labels the messages
 * given here.
 */
#include "cli/KeyLogInput.h"

#include "cli/BoundedFile.h"
#include "cli/CliContext.h"
#include "sending/KeyEventLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {} // namespace

bool CKeyLogInput::Read(const CCliContext& cli, const std::vector<std::string>& words, bool paddles,
                        std::vector<SKeyEvent>& events) {
    const bool standardInput = words.empty() || words.front() == "-";
    const std::string name = standardInput ? "standard input" : words.front();
    std::string bytes;
    if (standardInput) {
        // The empty word list stands for standard input, so a "-" is not passed on as if it were
        // text.
        if (!cli.TakeText({}, bytes))
            return false;
    } else {
        std::string why;
        if (!CBoundedFile::Read(name, CKeyLogInput::kMaxBytes,
                                "it is longer than the 64 MB a key log may hold", bytes, why)) {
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
    // The caller's list is replaced only here, so it is unchanged after a failure.
    events = std::move(result.events);
    return true;
}
