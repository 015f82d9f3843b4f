#pragma once

#include "sending/FistReport.h"
#include "sending/KeyEvent.h"

#include <string>
#include <vector>

// The fist report of a run: the key events decoded, then every mark and gap measured
// against the sender's own dot unit.
class CFistAnalysis {
public:
    // keyEvents on the Straight line in time order; other lines are ignored. initialWpm
    // seeds the decoder.
    static SFistReport Analyse(const std::vector<SKeyEvent>& keyEvents, double initialWpm = 20);
    // The report as lines of English, for the command line.
    static std::string Describe(const SFistReport& report);
};
