// A program using the practice history as the tutor and the command line do, for the
// tests that need several at once or a limit of the process's own:
//   store PATH COUNT [MAX_FILE_BYTES]  opens PATH for writing and stores COUNT runs, each
//                                      of its own minute; with files made no larger
//                                      than MAX_FILE_BYTES, as on a full disk
//   read PATH                          opens PATH for reading and prints its runs
// What the history says goes to standard error. Exit 0 when all went well, 3 when the
// history did not open as it was, 4 when a run was not stored.
#include "history/PracticeHistory.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void Say(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int Store(const QString& path, int count) {
    CPracticeHistory history;
    if (history.Open(path) != CPracticeHistory::EOpen::Opened) {
        Say(history.LastMessage());
        return 3;
    }
    SPracticeRun run;
    // Each program's runs apart from every other's: the process id picks the day.
    run.start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addDays(getpid() % 100000);
    run.source = QStringLiteral("groups");
    run.characterWpm = 20;
    run.effectiveWpm = 20;
    run.timing = QStringLiteral("tutor");
    run.seconds = 60;
    run.score.nSent = 10;
    run.score.nCorrect = 9;
    run.score.nSubstituted = 1;
    run.score.dAccuracy = 0.9;
    run.score.characters = {{'K', 10, 9}};
    run.score.confusions = {{'K', 'R', 1}};
    for (int i = 0; i < count; ++i) {
        run.start = run.start.addSecs(60);
        if (history.AddRun(run) == 0) {
            Say(history.LastMessage());
            return 4;
        }
    }
    return 0;
}

int Read(const QString& path) {
    CPracticeHistory history;
    if (history.Open(path, CPracticeHistory::EAccess::ReadOnly) !=
        CPracticeHistory::EOpen::Opened) {
        Say(history.LastMessage());
        return 3;
    }
    std::printf("%d\n", history.Summary().runs);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "store") == 0) {
        if (argc == 5) {
            // A write past the limit fails as on a full disk, rather than ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t bytes = std::strtoull(argv[4], nullptr, 10);
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
        }
        return Store(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "read") == 0)
        return Read(QString::fromLocal8Bit(argv[2]));
    return 2;
}
