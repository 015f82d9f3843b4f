#pragma once

#include <iosfwd>
#include <string>

// quillon-cli stats: the practice history at a glance, as text or as one JSON object.
class CStatsCommand {
public:
    CStatsCommand(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // The history file's path as the file system's bytes, empty for the user's own. 0 on
    // success; 1 when the history could not be reached or read, was damaged and has been
    // kept aside (the message says where), or holds runs whose values cannot be right (the
    // summary of the others is printed).
    int Run(const std::string& historyPath, bool json);

private:
    std::ostream& m_out;
    std::ostream& m_err;
};
