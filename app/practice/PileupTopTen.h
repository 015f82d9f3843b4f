#pragma once

#include "app/practice/TopTable.h"
#include "history/PileupRun.h"

#include <vector>

// The best pile-up runs, the most points first: place, points, contacts claimed and
// verified, the rate, the mode, the activity and the day.
class CPileupTopTen : public CTopTable {
    Q_OBJECT
public:
    explicit CPileupTopTen(QWidget* pParent = nullptr);

    // The runs in their order; the row of the run whose id is marked (none for 0) is
    // selected and made current.
    void Show(const std::vector<SPileupRun>& runs, qint64 marked = 0);

private:
    QString ModeText(const QString& mode) const;
};
