// How long the Statistics window takes to open on a year of practice (five runs a day,
// 1825 runs): the history opened and read, every tab drawn, the window shown and painted
// once, on the offscreen platform. Five openings; the median, and the five in order.
// The construction alone (the history read, the charts made) is given too.
// With --all the period is every run, drawn again after the window is up.
#include "PracticeYear.h"
#include "app/common/FileChooser.h"
#include "app/practice/StatisticsWindow.h"
#include "history/PracticeHistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using PracticeYear::kDays;
using PracticeYear::kRunsPerDay;
constexpr int kOpenings = 5;

// Never asked: the measurement exports nothing.
class CNoFileChooser : public IFileChooser {
public:
    QString GetOpenFileName(QWidget*, const SFileRequest&) override { return {}; }
    QString GetSaveFileName(QWidget*, const SFileRequest&) override { return {}; }
    QString GetExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
};

bool FillYear(const QString& path) {
    CPracticeHistory history;
    if (history.Open(path) == CPracticeHistory::EOpen::Failed)
        return false;
    const QDateTime yearStart =
        QDateTime(QDate::currentDate().addDays(-kDays + 1), QTime(6, 0)).toUTC();
    for (int i = 0; i < kDays * kRunsPerDay; ++i) {
        if (history.AddRun(PracticeYear::Run(i, yearStart)) == 0)
            return false;
    }
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    if (!dir.isValid() || !FillYear(path)) {
        std::fprintf(stderr, "quillon_statistics_startup: the year's history could not be made\n");
        return 1;
    }
    CNoFileChooser chooser;
    bool failed = false;
    const auto complain = [&](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        failed = true;
    };
    std::vector<double> openings, constructions, redraws;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        CStatisticsWindow window(path, chooser, complain);
        constructions.push_back(timer.nsecsElapsed() / 1e6);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            std::fprintf(stderr, "quillon_statistics_startup: the window was not exposed\n");
            return 1;
        }
        window.repaint();
        QApplication::processEvents();
        openings.push_back(timer.nsecsElapsed() / 1e6);
        if (all) {
            timer.restart();
            window.SetPeriod(CStatisticsWindow::EPeriod::All);
            window.repaint();
            QApplication::processEvents();
            redraws.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    if (failed)
        return 1;
    std::printf("%d runs: opened, drawn and painted in %.1f ms (median of %d:", kDays * kRunsPerDay,
                Median(openings), kOpenings);
    for (double ms : openings)
        std::printf(" %.1f", ms);
    std::printf(")\nof which the history read and the tabs drawn: %.1f ms (median)\n",
                Median(constructions));
    if (all)
        std::printf("every run drawn again in %.1f ms (median)\n", Median(redraws));
    return 0;
}
