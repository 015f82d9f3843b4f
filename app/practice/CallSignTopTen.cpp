/*
 * Turns call-sign runs into rows of text cells for the base table, which draws them; places follow
 * the caller's order, as nothing is sorted here.
 */
#include "app/practice/CallSignTopTen.h"

#include <QLocale>

namespace {

enum EColumn { kPlace, kScore, kTopWpm, kRight, kDay };

} // namespace

CCallSignTopTen::CCallSignTopTen(QWidget* pParent)
    : CTopTable({tr("Place"), tr("Score"), tr("Top speed (wpm)"), tr("Calls right"), tr("Date")},
                pParent) {}

void CCallSignTopTen::Show(const std::vector<SCallSignRun>& runs, qint64 marked) {
    const QLocale locale;
    std::vector<std::vector<SCell>> rows;
    int markedRow = -1;
    for (const SCallSignRun& run : runs) {
        // Taken before the row is pushed, so the third run gives index 2 and place 3. With no
        // match it stays -1.
        if (marked != 0 && run.id == marked)
            markedRow = int(rows.size());
        rows.push_back({{QString::number(rows.size() + 1), true},
                        {QString::number(run.score), true},
                        {QString::number(run.topWpm), true},
                        {tr("%1 of %2").arg(run.correct).arg(run.calls), true},
                        {locale.toString(run.start.toLocalTime(), QLocale::ShortFormat), false}});
    }
    SetRows(rows);
    Mark(markedRow, kScore);
}
