#pragma once

#include "cli/CliCommand.h"

// quillon-cli groups: random groups of chosen characters, as the tutor's Random button.
class CGroupsCommand : public CCliCommand {
public:
    explicit CGroupsCommand(const CCliContext& context);
    int Run() override;

private:
    int m_nCount = 20;
    int m_nSize = 5;
    std::string m_strChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};
