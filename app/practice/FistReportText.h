#pragma once

#include "sending/FistReport.h"

#include <QCoreApplication>
#include <QString>

struct SSendingRun;

// The report of a learner's fist as text a learner (and a screen reader) reads: speed,
// ratio, weight, the three gaps with their spread, the characters sent worst and what to
// mend, one line each; a figure the run did not give is left out.
class CFistReportText {
    Q_DECLARE_TR_FUNCTIONS(CFistReportText)

public:
    static QString Text(const SFistReport& report);
    static QString RemarkText(EFistRemark kind);
    // The report's figures into the run the history keeps.
    static void Fill(SSendingRun& run, const SFistReport& report);
};
