#pragma once

#include <QString>
#include <QTableWidget>
#include <utility>
#include <vector>

// A table of a learner's best runs, the best first, a row to a run and read only. The run
// just finished is marked, selected and made current, so that a learner sees where it
// stands among their own.
class CTopTable : public QTableWidget {
    Q_OBJECT
public:
    // The text of a row as a screen reader and a test read it.
    QString RowText(int row) const;

protected:
    CTopTable(const QStringList& headers, QWidget* pParent);

    // A cell's text, and whether it is a number (set to the right).
    using SCell = std::pair<QString, bool>;
    // Fills the table a row at a time, the rows' cells in the columns' order.
    void SetRows(const std::vector<std::vector<SCell>>& rows);
    // Selects the row (none for -1) and makes its cell of the column current.
    void Mark(int row, int column);
};
