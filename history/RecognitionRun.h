#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// One answer of an instant-recognition drill: the item played, whether the learner's answer
// was right, and the time from the end of the item's sound to the learner's first key, less
// the learner's own typing time.
struct SRecognitionAnswer {
    QString item;
    bool right = false;
    double responseMs = 0;
    bool operator==(const SRecognitionAnswer&) const = default;
};

// One instant-recognition drill as the history keeps it, with its answers in the order they
// were given.
struct SRecognitionRun {
    QDateTime start;    // UTC
    QString source;     // "koch", "selected" or "words"
    int lesson = 0;     // the Koch lesson, 0 for none
    QString characters; // the items drilled: the characters, or the words a blank apart
    int startWpm = 0;   // the character speed at the start and at the end
    int endWpm = 0;
    double seconds = 0; // how long the drill lasted
    int items = 0;      // the items played and answered
    int correct = 0;    // of them answered right
    std::vector<SRecognitionAnswer> answers;
};
