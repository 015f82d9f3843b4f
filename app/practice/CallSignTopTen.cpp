#include "app/practice/CallSignTopTen.h"

#include <QHeaderView>
#include <QLocale>

namespace {

enum EColumn { kPlace, kScore, kTopWpm, kRight, kDay, kColumns };

QTableWidgetItem* Cell(const QString& text, bool number) {
    auto* pItem = new QTableWidgetItem(text);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pItem;
}

} // namespace

CCallSignTopTen::CCallSignTopTen(QWidget* pParent) : QTableWidget(0, kColumns, pParent) {
    setHorizontalHeaderLabels(
        {tr("Place"), tr("Score"), tr("Top speed (wpm)"), tr("Calls right"), tr("Date")});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
}

void CCallSignTopTen::Show(const std::vector<SCallSignRun>& runs, qint64 marked) {
    clearContents();
    setRowCount(int(runs.size()));
    const QLocale locale;
    int markedRow = -1;
    for (int row = 0; row < int(runs.size()); ++row) {
        const SCallSignRun& run = runs[std::size_t(row)];
        setItem(row, kPlace, Cell(QString::number(row + 1), true));
        setItem(row, kScore, Cell(QString::number(run.score), true));
        setItem(row, kTopWpm, Cell(QString::number(run.topWpm), true));
        setItem(row, kRight, Cell(tr("%1 of %2").arg(run.correct).arg(run.calls), true));
        setItem(row, kDay,
                Cell(locale.toString(run.start.toLocalTime(), QLocale::ShortFormat), false));
        if (marked != 0 && run.id == marked)
            markedRow = row;
    }
    clearSelection();
    if (markedRow >= 0) {
        selectRow(markedRow);
        setCurrentCell(markedRow, kScore);
    }
}

QString CCallSignTopTen::RowText(int row) const {
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column)
        cells << (item(row, column) ? item(row, column)->text() : QString());
    return cells.join(QLatin1String(", "));
}
