#pragma once

#include "history/PileupRun.h"
#include "history/PracticeHistory.h"

#include <QWidget>
#include <vector>

class CPileupTopTen;
class QLabel;

// The Statistics window's page of the pile-up runs: a line with the number of runs and the
// most points of one, which a screen reader reads as it is, over the table of the best runs.
class CPileupStatsTab : public QWidget {
    Q_OBJECT
public:
    explicit CPileupStatsTab(QWidget* pParent = nullptr);

    // The runs at a glance and the best of them, the most points first.
    void Draw(const SPileupSummary& summary, const std::vector<SPileupRun>& best);
    static QString Line(const SPileupSummary& summary);

private:
    QLabel* m_pLine = nullptr;
    CPileupTopTen* m_pBest = nullptr;
};
