#pragma once

#include "history/CallSignRun.h"
#include "history/PracticeHistory.h"

#include <QWidget>
#include <vector>

class CCallSignTopTen;
class QLabel;

// The Statistics window's page of the call-sign tests: a line with the number of tests and
// the best score, which a screen reader reads as it is, over the table of the best tests.
class CCallSignStatsTab : public QWidget {
    Q_OBJECT
public:
    explicit CCallSignStatsTab(QWidget* pParent = nullptr);

    // The tests at a glance and the best of them, the highest score first.
    void Draw(const SCallSignSummary& summary, const std::vector<SCallSignRun>& best);
    static QString Line(const SCallSignSummary& summary);

private:
    QLabel* m_pLine = nullptr;
    CCallSignTopTen* m_pBest = nullptr;
};
