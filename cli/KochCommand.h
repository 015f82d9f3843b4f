#pragma once

#include "cli/CliCommand.h"

#include <optional>
#include <string>

// quillon-cli koch: the practice text of one lesson of a Koch course.
class CKochCommand : public CCliCommand {
public:
    explicit CKochCommand(const CCliContext& context);
    int Run() override;

private:
    int m_nLesson = 0; // 0: not given
    // Unset: the common order. A given order is checked, an empty one refused.
    std::optional<std::string> m_strOrder;
    int m_nGroups = -1; // -1: a default run's groups
    int m_nSize = 5;    // characters in a group
    // Unset: the time in seconds. A given seed must be a number.
    std::optional<std::string> m_strSeed;
};
