#pragma once

#include "sending/KeyEvent.h"

#include <iosfwd>
#include <string>
#include <vector>

// Key logs, one event a line: "MS down" / "MS up" for a key, "MS dit|dah down|up" for
// paddles. MS is milliseconds, fractions allowed; '#' starts a comment, blank lines are
// skipped.
class CKeyEventLog {
public:
    struct SResult {
        std::vector<SKeyEvent> events;
        std::string error; // empty on success, else "line N: ..."
    };

    // A key log: every event on the Straight line.
    static SResult ParseKeys(std::istream& in);
    // A paddle log: Dit and Dah lines; a plain "MS down|up" line is a straight key.
    static SResult ParsePaddles(std::istream& in);
    static SResult ParseKeys(const std::string& text);
    static SResult ParsePaddles(const std::string& text);

    // One line for an event, "12.5 down" or "12.5 dit up"; times keep their fractions.
    static std::string FormatEvent(const SKeyEvent& event);
    static void Write(std::ostream& out, const std::vector<SKeyEvent>& events);
    static std::string Format(const std::vector<SKeyEvent>& events);
};
