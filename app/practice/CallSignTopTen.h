#pragma once

#include "history/CallSignRun.h"

#include <QTableWidget>
#include <vector>

// The best call-sign tests as a table, the highest score first: place, score, top speed,
// calls right and the day. The test just finished is marked, so that a learner sees where
// it stands among their own.
class CCallSignTopTen : public QTableWidget {
    Q_OBJECT
public:
    explicit CCallSignTopTen(QWidget* pParent = nullptr);

    // The runs in their order; the row of the run whose id is marked (none for 0) is
    // selected and made current.
    void Show(const std::vector<SCallSignRun>& runs, qint64 marked = 0);
    // The text of a row as a screen reader and a test read it.
    QString RowText(int row) const;
};
