#pragma once

#include "model/CopyScore.h"

#include <QDateTime>
#include <QString>

// One practice run as the history keeps it: what was practised, how fast, for how long,
// and the score of the copy.
struct SPracticeRun {
    QDateTime start;      // UTC
    QString source;       // "text", "koch", "drill", "groups", "calls" or "words"
    int lesson = 0;       // the Koch lesson, 0 for none
    int characterWpm = 0; // the speed of each character
    int effectiveWpm = 0; // the overall speed, gaps included
    QString timing;       // "tutor" or "standard"
    QString band;         // the conditions preset, empty for none
    double seconds = 0;   // how long the run lasted
    SCopyScore score;
};
