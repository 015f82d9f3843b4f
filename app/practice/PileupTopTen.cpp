/*
 * Turns a list of runs into table rows, placed in the order the list has, and marks the row of one
 * run when asked.
 */
#include "app/practice/PileupTopTen.h"

#include <QLocale>

namespace {

// The order must match the headings in the constructor and the cells in Show, since Mark is given
// kPoints as a column number.
enum EColumn { kPlace, kPoints, kVerified, kRate, kMode, kActivity, kDay };

} // namespace

CPileupTopTen::CPileupTopTen(QWidget* pParent)
    : CTopTable({tr("Place"), tr("Points"), tr("Verified of claimed"), tr("Rate an hour"),
                 tr("Mode"), tr("Activity"), tr("Date")},
                pParent) {}

QString CPileupTopTen::ModeText(const QString& mode) const {
    if (mode == QLatin1String("wpx"))
        return tr("WPX");
    if (mode == QLatin1String("cqww"))
        return tr("CQ WW");
    if (mode == QLatin1String("sprint"))
        return tr("Sprint");
    if (mode == QLatin1String("single"))
        return tr("Single caller");
    if (mode == QLatin1String("qso"))
        return tr("Plain contact");
    return mode; // of a later Quillon: its own name
}

void CPileupTopTen::Show(const std::vector<SPileupRun>& runs, qint64 marked) {
    const QLocale locale;
    std::vector<std::vector<SCell>> rows;
    int markedRow = -1;
    for (const SPileupRun& run : runs) {
        // The row is not yet added, so the size is the index it will get: the third run has index
        // 2 and place 3. With no match the index stays -1.
        if (marked != 0 && run.id == marked)
            markedRow = int(rows.size());
        // The flag beside each text is true for the cells that hold figures and false for the mode
        // and the date.
        rows.push_back({{QString::number(rows.size() + 1), true},
                        {QString::number(run.points), true},
                        {tr("%1 of %2").arg(run.verified).arg(run.claimed), true},
                        {QString::number(qRound(run.ratePerHour)), true},
                        {ModeText(run.mode), false},
                        {QString::number(run.activity), true},
                        {locale.toString(run.start.toLocalTime(), QLocale::ShortFormat), false}});
    }
    SetRows(rows);
    Mark(markedRow, kPoints);
}
