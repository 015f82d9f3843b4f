#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// One call of a call-sign test: the call sent, what the learner typed for it, the speed it
// was sent at, whether it was heard a second time, and the points it earned.
struct SCallSignAnswer {
    QString sent;
    QString typed;
    int wpm = 0;
    bool heardAgain = false;
    int points = 0;
    bool Right() const { return sent.compare(typed, Qt::CaseInsensitive) == 0; }
    bool operator==(const SCallSignAnswer&) const = default;
};

// One call-sign test as the history keeps it, with its calls in the order they were sent.
struct SCallSignRun {
    qint64 id = 0;      // the history's number of it, 0 before it is kept
    QDateTime start;    // UTC
    QString source;     // "world", or "list" for a call list of the learner's
    int startWpm = 0;   // the speed of the first call
    int topWpm = 0;     // the fastest a call was copied right at, 0 for none
    int calls = 0;      // the calls sent and answered
    int correct = 0;    // of them copied right
    int score = 0;      // the points of every call
    double seconds = 0; // how long the test lasted
    std::vector<SCallSignAnswer> answers;
};
