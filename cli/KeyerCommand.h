#pragma once

#include "cli/CliCommand.h"
#include "sending/KeyerOptions.h"

// quillon-cli keyer: paddle events through the tutor's keyer, and the key events it makes.
class CKeyerCommand : public CCliCommand {
public:
    // More would be a paddle held for days; the command stops there rather than fill a disk.
    static constexpr long kMaxEvents = 10'000'000;

    explicit CKeyerCommand(const CCliContext& context);
    // 0 on success, 1 when the log cannot be read or parsed, 2 on a usage error.
    int Run() override;

private:
    SKeyerOptions m_options;
};
