#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

// quillon-cli koch: the practice text of one lesson of a Koch course.
struct SKochRequest {
    int nLesson = 0; // 0: not given
    // Unset: the common order. A given order is checked, an empty one refused.
    std::optional<std::string> strOrder;
    int nGroups = -1; // -1: a default run's groups
    int nSize = 5;    // characters in a group
    // Unset: the time in seconds. A given seed must be a number.
    std::optional<std::string> strSeed;
};

// Prints the text and a line feed on out; a request that cannot be met is handed to usage,
// whose status is returned.
int RunKochCommand(const SKochRequest& request, std::ostream& out,
                   const std::function<int(const std::string&)>& usage);
