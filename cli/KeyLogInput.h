#pragma once

#include "sending/KeyEvent.h"

#include <string>
#include <vector>

class CCliContext;

// The key log a command reads: the file its word names, or standard input for none or
// '-'. Errors are said on standard error with the file's name and line.
class CKeyLogInput {
public:
    // The most a log may hold; a longer one (or a device without end) is refused.
    static constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;

    // False after saying why the log could not be read or parsed; paddles reads the
    // paddle format.
    static bool Read(const CCliContext& cli, const std::vector<std::string>& words, bool paddles,
                     std::vector<SKeyEvent>& events);
};
