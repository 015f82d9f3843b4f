// Stores three whole runs, then begins a fourth and kills itself without any clean-up
// after the given statement of its transaction, as a crash or a power cut would.
#include "history/PracticeHistory.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    CPracticeHistory history;
    if (history.Open(QString::fromLocal8Bit(argv[1])) != CPracticeHistory::EOpen::Opened)
        return 3;
    SPracticeRun run;
    run.start = QDateTime(QDate(2026, 12, 18), QTime(22, 30), Qt::UTC);
    run.source = QStringLiteral("koch");
    run.lesson = 2;
    run.characterWpm = 20;
    run.effectiveWpm = 10;
    run.timing = QStringLiteral("standard");
    run.seconds = 60;
    run.score.nSent = 30;
    run.score.nCorrect = 27;
    run.score.nSubstituted = 3;
    run.score.dAccuracy = 0.9;
    run.score.characters = {{'K', 15, 13}, {'M', 15, 14}};
    run.score.confusions = {{'K', 'R', 2}, {'M', 'O', 1}};
    for (int i = 0; i < 3; ++i) {
        run.start = run.start.addSecs(60);
        if (history.AddRun(run) == 0)
            return 4;
    }
    const int killAfter = std::atoi(argv[2]);
    history.SetStatementHook([killAfter](int statement) {
        if (statement == killAfter)
            std::raise(SIGKILL);
    });
    run.start = run.start.addSecs(60);
    run.lesson = 3;
    history.AddRun(run);
    return 5; // the hook was never reached
}
