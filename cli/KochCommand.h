#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// quillon-cli koch: the practice text of one lesson of a Koch course.
struct SKochRequest {
    int nLesson = 0;      // 0: not given
    std::string strOrder; // empty: the common order
    int nGroups = -1;     // -1: a default run's groups
    int nSize = 5;        // characters in a group
    std::string strSeed;  // empty: the time in seconds
};

// Prints the text and a line feed on out; a request that cannot be met is handed to usage,
// whose status is returned.
int RunKochCommand(const SKochRequest& request, std::ostream& out,
                   const std::function<int(const std::string&)>& usage);
