#pragma once

#include "model/CopyScore.h"

#include <QDateTime>
#include <QString>
#include <limits>

// One sending run as the history keeps it: what was to be sent, what the learner's keying
// decoded as, the score of the one against the other and the figures of the learner's fist.
//
// A figure of the fist that the run did not give (no dah sent, no word gap) is NaN; the
// history keeps it as none and gives NaN back.
struct SSendingRun {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    QDateTime start;    // UTC
    QString source;     // "text", "koch", "words", "calls" or "groups"
    int lesson = 0;     // the Koch lesson, 0 for none
    QString input;      // "keyboard", "mouse", "midi", "serial" or "sound"
    QString keyer;      // "straight", "iambic-a", "iambic-b", "ultimatic" or "bug"
    int formWpm = 0;    // the speed set on the form, which the keyer keys at
    QString text;       // the text to send
    QString decoded;    // the text as it was keyed, an unreadable pattern as '*'
    double seconds = 0; // how long the run lasted
    // The decoded text scored against the text with the copy scorer: its counts, accuracy,
    // per-character results and confusions.
    SCopyScore score;

    // The fist as its report gives it: the speed in words a minute (PARIS), the dah:dit
    // ratio, the weight in percent, and the element, letter and word gaps in dot units, each
    // with its spread (the standard deviation, in dot units too).
    double wpm = kNone;
    double dahDitRatio = kNone;
    double weight = kNone;
    double elementGap = kNone;
    double elementGapSpread = kNone;
    double letterGap = kNone;
    double letterGapSpread = kNone;
    double wordGap = kNone;
    double wordGapSpread = kNone;
};
