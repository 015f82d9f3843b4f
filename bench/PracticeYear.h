#pragma once

#include "history/PracticeRun.h"

#include <QDateTime>

// A year of practice as the history measurements fill it: five runs a day, each scoring
// fifteen characters with a few confusions.
namespace PracticeYear {
constexpr int kDays = 365;
constexpr int kRunsPerDay = 5;
constexpr int kRuns = kDays * kRunsPerDay;

// The index-th run of a year that begins at yearStart, three hours after the one before
// on its day.
SPracticeRun Run(int index, const QDateTime& yearStart);
} // namespace PracticeYear
