#pragma once

#include "app/practice/TopTable.h"
#include "history/CallSignRun.h"

#include <vector>

// The best call-sign tests, the highest score first: place, score, top speed, calls right
// and the day.
class CCallSignTopTen : public CTopTable {
    Q_OBJECT
public:
    explicit CCallSignTopTen(QWidget* pParent = nullptr);

    // The runs in their order; the row of the run whose id is marked (none for 0) is
    // selected and made current.
    void Show(const std::vector<SCallSignRun>& runs, qint64 marked = 0);
};
