#pragma once

#include "cli/CliCommand.h"

#include <string>

// quillon-cli stats: the practice history at a glance, as text or as one JSON object.
class CStatsCommand : public CCliCommand {
public:
    explicit CStatsCommand(const CCliContext& context);

    // 0 on success; 1 when the history could not be reached or read, was damaged and has
    // been kept aside (the message says where), or holds runs whose values cannot be right
    // (the summary of the others is printed).
    int Run() override;

private:
    // The history file's path as the file system's bytes, empty for the user's own.
    std::string m_strHistory;
    bool m_bJson = false;
};
