/*
 * Sets up a table with one column per header, then replaces its rows whole at each filling. A
 * marked row is an index into the latest filling, so marking comes after it.
 */
#include "app/practice/TopTable.h"

#include <QHeaderView>

CTopTable::CTopTable(const QStringList& headers, QWidget* pParent)
    : QTableWidget(0, int(headers.size()), pParent) {
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves the focus on to the next widget instead of from cell to cell.
    setTabKeyNavigation(false);
}

void CTopTable::SetRows(const std::vector<std::vector<SCell>>& rows) {
    clearContents();
    setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const std::vector<SCell>& cells = rows[std::size_t(row)];
        // Cells beyond the last column are dropped; a shorter row leaves places without an item,
        // which RowText reads as empty.
        for (int column = 0; column < int(cells.size()) && column < columnCount(); ++column) {
            auto* pItem = new QTableWidgetItem(cells[std::size_t(column)].first);
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (cells[std::size_t(column)].second)
                pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item from here.
            setItem(row, column, pItem);
        }
    }
}

void CTopTable::Mark(int row, int column) {
    clearSelection();
    // The old selection is already cleared, so a negative row leaves none.
    if (row < 0)
        return;
    selectRow(row);
    setCurrentCell(row, column);
}

QString CTopTable::RowText(int row) const {
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells << (item(row, column) ? item(row, column)->text() : QString());
    return cells.join(QLatin1String(", "));
}
