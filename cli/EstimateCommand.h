#pragma once

#include "cli/CliCommand.h"

// quillon-cli estimate: how long a text takes to send in the tutor's timing.
class CEstimateCommand : public CCliCommand {
public:
    explicit CEstimateCommand(const CCliContext& context);
    int Run() override;

private:
    int m_nWpm = 15;
    int m_nFarnsworth = 0;
    bool m_bUnits = false;
};
