#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// One contact of a pile-up run as the log judged it: what the learner logged, what the
// station sent, and the judgement ("ok", "busted_call", "busted_exchange", "not_in_log" or
// "dup").
struct SPileupContact {
    double time = 0; // seconds from the start of the run
    QString call;
    QString trueCall; // empty when no station answered
    QString exchange;
    QString trueExchange;
    QString status;
    bool operator==(const SPileupContact&) const = default;
};

// One pile-up run as the history keeps it, with its contacts in the order they were logged.
// The seed and the settings are kept so that a run can be worked again as it was.
struct SPileupRun {
    qint64 id = 0;      // the history's number of it, 0 before it is kept
    QDateTime start;    // UTC
    double minutes = 0; // the length the run was set to
    double seconds = 0; // how long it went on before it ended
    QString mode;       // "wpx", "cqww", "sprint", "single" or "qso"
    int activity = 0;   // 1 to 9
    quint64 seed = 0;
    QString myCall;
    int wpm = 0;  // the learner's speed
    QString band; // the conditions preset, empty for the Band page's own
    int claimed = 0;
    int verified = 0;
    int points = 0;
    double ratePerHour = 0;
    int bustedCalls = 0;
    int bustedExchanges = 0;
    int notInLog = 0;
    int dups = 0;
    std::vector<SPileupContact> contacts;
};
