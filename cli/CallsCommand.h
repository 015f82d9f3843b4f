#pragma once

#include "cli/CliCommand.h"

// quillon-cli calls: random US amateur call signs, as the tutor's US Call Signs command.
class CCallsCommand : public CCliCommand {
public:
    explicit CCallsCommand(const CCliContext& context);
    int Run() override;

private:
    int m_nCount = 20;
};
