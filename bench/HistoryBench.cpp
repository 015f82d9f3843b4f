#include "PracticeYear.h"
#include "history/PracticeHistory.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using PracticeYear::kDays;
using PracticeYear::kRunsPerDay;
const QDateTime kYearStart(QDate(2026, 1, 1), QTime(6, 0), Qt::UTC);

struct SYear {
    QTemporaryDir dir;
    QString path;
};

const SYear& Year() {
    static const std::unique_ptr<SYear> year = [] {
        auto made = std::make_unique<SYear>();
        made->path = made->dir.filePath(QStringLiteral("history.sqlite"));
        CPracticeHistory history;
        history.Open(made->path);
        for (int i = 0; i < kDays * kRunsPerDay; ++i)
            history.AddRun(PracticeYear::Run(i, kYearStart));
        return made;
    }();
    return *year;
}

// What the Statistics window does as it opens: the file opened and checked, then every
// query it draws from.
void BM_OpenAndQueryAYear(benchmark::State& state) {
    const SYear& year = Year();
    const QDateTime end = kYearStart.addDays(kDays);
    for (auto _ : state) {
        CPracticeHistory history;
        if (history.Open(year.path) != CPracticeHistory::EOpen::Opened) {
            state.SkipWithError("the year's history did not open");
            break;
        }
        const auto runs = history.Runs(kYearStart, end);
        const auto characters = history.CharacterTotals(0);
        const auto confusions = history.ConfusionTotals(0);
        const auto days = history.MinutesPerDay(kYearStart, end);
        benchmark::DoNotOptimize(characters.data());
        benchmark::DoNotOptimize(confusions.data());
        if (runs.size() != kDays * kRunsPerDay || days.size() != kDays) {
            state.SkipWithError("the year's queries came back short");
            break;
        }
    }
}
BENCHMARK(BM_OpenAndQueryAYear)->Unit(benchmark::kMillisecond);

// Each step alone on an open history: 0 Open, 1 Runs, 2 CharacterTotals, 3 ConfusionTotals
// (both over the last 50 runs, as a drill takes them, and over all), 4 MinutesPerDay.
void BM_YearStep(benchmark::State& state) {
    const SYear& year = Year();
    const QDateTime end = kYearStart.addDays(kDays);
    CPracticeHistory history;
    history.Open(year.path);
    const int lastRuns = static_cast<int>(state.range(1));
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: {
            CPracticeHistory again;
            benchmark::DoNotOptimize(again.Open(year.path));
            break;
        }
        case 1:
            benchmark::DoNotOptimize(history.Runs(kYearStart, end).size());
            break;
        case 2:
            benchmark::DoNotOptimize(history.CharacterTotals(lastRuns).size());
            break;
        case 3:
            benchmark::DoNotOptimize(history.ConfusionTotals(lastRuns).size());
            break;
        default:
            benchmark::DoNotOptimize(history.MinutesPerDay(kYearStart, end).size());
            break;
        }
    }
}
BENCHMARK(BM_YearStep)
    ->ArgNames({"step", "last"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 50})
    ->Args({2, 0})
    ->Args({3, 50})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond);

// One run stored, committed to the disk, on top of a year.
void BM_AddRunToAYear(benchmark::State& state) {
    const SYear& year = Year();
    CPracticeHistory history;
    history.Open(year.path);
    int index = kDays * kRunsPerDay;
    for (auto _ : state)
        benchmark::DoNotOptimize(history.AddRun(PracticeYear::Run(index++, kYearStart)));
}
BENCHMARK(BM_AddRunToAYear)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

// Qt SQL loads its SQLite driver as a plugin, which needs an application object.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
