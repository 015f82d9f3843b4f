/*
 * Makes up a practice run by arithmetic on its index, with no random numbers, so the same index
 * and start give the same run.
 */
#include "PracticeYear.h"

SPracticeRun PracticeYear::Run(int index, const QDateTime& yearStart) {
    static const char kCharacters[] = "KMRSUAPTLOWI.NJ";
    SPracticeRun run;
    run.start = yearStart.addSecs(static_cast<qint64>(index / kRunsPerDay) * 86400 +
                                  (index % kRunsPerDay) * 3 * 3600);
    run.source = index % 3 == 0 ? QStringLiteral("koch") : QStringLiteral("groups");
    // Index 300, for example, is a koch run at lesson 4.
    run.lesson = run.source == QLatin1String("koch") ? 1 + index / 100 : 0;
    run.characterWpm = 20;
    run.effectiveWpm = 12;
    run.timing = QStringLiteral("standard");
    run.seconds = 300;
    for (int i = 0; i < 15; ++i) {
        // From index 0 up, 8 to 12 are sent and at most 2 missed, so the division for dAccuracy
        // never meets zero.
        const int sent = 8 + (index + i) % 5;
        const int correct = sent - (index * 7 + i) % 3;
        run.score.characters.push_back({char32_t(kCharacters[i]), sent, correct});
        run.score.nSent += sent;
        run.score.nCorrect += correct;
    }
    // Five places apart among 15, a pair's two characters always differ.
    for (int i = 0; i < 4; ++i)
        run.score.confusions.push_back({char32_t(kCharacters[(index + i) % 15]),
                                        char32_t(kCharacters[(index + i + 5) % 15]), 4 - i});
    run.score.nSubstituted = run.score.nSent - run.score.nCorrect;
    run.score.dAccuracy = double(run.score.nCorrect) / run.score.nSent;
    return run;
}
