/*
 * Sorts mark and gap lengths into bins and draws them as two sets of bars. MakeView gives a view
 * with an empty chart, and each Show replaces that chart with a new one, so no series or axes are
 * left from an earlier report.
 */
#include "app/practice/FistHistogram.h"

#include "sending/FistReport.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// The set has no parent here; it passes to the series it is appended to.
QBarSet* Bars(const QString& name, const std::vector<double>& dots, const QColor& colour) {
    auto* pSet = new QBarSet(name);
    pSet->setColor(colour);
    for (const int count : CFistHistogram::Count(dots))
        pSet->append(count);
    return pSet;
}

} // namespace

QChartView* CFistHistogram::MakeView(QWidget* pParent) {
    auto* pView = new QChartView(new QChart, pParent);
    pView->setObjectName("Histogram");
    pView->setAccessibleName(tr("Histogram of mark and gap lengths"));
    pView->setAccessibleDescription(
        tr("How many marks and gaps had each length, in dots: a good fist gathers them at "
           "one, three and seven dots"));
    pView->setToolTip(pView->accessibleDescription());
    pView->setRenderHint(QPainter::Antialiasing);
    pView->setMinimumSize(320, 220);
    return pView;
}

std::vector<int> CFistHistogram::Count(const std::vector<double>& dots) {
    std::vector<int> counts(kBins, 0);
    for (const double length : dots) {
        // Tested before rounding, as lround has no defined result for infinities or NaN, and a
        // negative length could give a negative index.
        if (!std::isfinite(length) || length < 0)
            continue;
        // Rounding to the nearest bin centres each on its value: 1.3 dots gives 2.6, so bin 3,
        // labelled 1.5. A length of 20 dots gives 40 and is held to bin 18.
        const int bin = std::min(kBins - 1, static_cast<int>(std::lround(length / kBinDots)));
        ++counts[static_cast<std::size_t>(bin)];
    }
    return counts;
}

void CFistHistogram::Show(QChartView* pView, const SFistReport& report) {
    QChart* pOld = pView->chart();
    auto* pChart = new QChart;
    pChart->setTitle(tr("Lengths in dots"));
    auto* pSeries = new QBarSeries;
    pSeries->append(Bars(tr("Marks"), report.markUnits, QColor(0x15, 0x65, 0xc0)));
    pSeries->append(Bars(tr("Gaps"), report.gapUnits, QColor(0xe6, 0x51, 0x00)));
    pChart->addSeries(pSeries);

    QStringList bins;
    // One category for each bin, in the order Count fills them, so that bars and labels match:
    // 0.0, 0.5 and on to 9.0.
    for (int i = 0; i < kBins; ++i)
        bins << QString::number(i * kBinDots, 'f', 1);
    auto* pLengths = new QBarCategoryAxis;
    pLengths->append(bins);
    pLengths->setTitleText(tr("Dots"));
    // An axis must belong to the chart before the series can be attached to it.
    pChart->addAxis(pLengths, Qt::AlignBottom);
    pSeries->attachAxis(pLengths);
    auto* pCounts = new QValueAxis;
    pCounts->setLabelFormat(QStringLiteral("%d"));
    pCounts->setMin(0);
    pChart->addAxis(pCounts, Qt::AlignLeft);
    pSeries->attachAxis(pCounts);
    pView->setChart(pChart);
    // setChart hands the old chart back to the caller without deleting it, so it is freed here,
    // once the view no longer uses it.
    delete pOld;
}
