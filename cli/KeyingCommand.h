#pragma once

#include "cli/CliCommand.h"

#include <string>

struct SFistReport;

// quillon-cli keying: a log of key-down/up events read as the tutor's decoder reads a
// learner's key, and the fist report of it.
class CKeyingCommand : public CCliCommand {
public:
    explicit CKeyingCommand(const CCliContext& context);
    // 0 on success, 1 when the log cannot be read or parsed, 2 on a usage error.
    int Run() override;

    // {"text": ..., "wpm": ..., ...} on one line.
    static std::string FormatJson(const SFistReport& report);

private:
    bool m_bJson = false;
};
