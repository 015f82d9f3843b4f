/*
 * Shows how the learner's finished sending runs have gone: a sentence on the latest run and two
 * charts, with a choice of which one is in view. Draw is the way in: it writes the sentence from
 * the whole history, picks out the runs of the asked period, and either shows a message in place
 * of the charts or builds both anew from shared helpers for lines and axes. The runs must come
 * oldest first, as the last is taken for the latest and the lines join their points in the order
 * given. A figure that is not finite counts as missing.
 */
#include "app/practice/SendingStatsTab.h"

#include "app/practice/StatisticsWindow.h"
#include "history/SendingRun.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Accuracy and letter gap share one blue; they are never in the same chart, and within each chart
// the colours differ.
const QColor kAccuracyColour(0x15, 0x65, 0xc0);
const QColor kSpeedColour(0xe6, 0x51, 0x00);
const QColor kRatioColour(0x6a, 0x1b, 0x9a);
const QColor kElementColour(0x2e, 0x7d, 0x32);
const QColor kLetterColour(0x15, 0x65, 0xc0);
const QColor kWordColour(0xc6, 0x28, 0x28);

// The accuracy's axis reaches a little past 0 and 100, so that a run at either keeps its
// whole point inside the chart.
constexpr double kPercentMargin = 4;

// The first moment of the day in local time, in milliseconds since the epoch, the unit of the
// runs' points on the time axis. Callers step to the next day with addDays, not by adding 24
// hours, since a day with a clock change is shorter or longer.
double DayStart(const QDate& day) {
    return double(day.startOfDay().toMSecsSinceEpoch());
}

QChartView* MakeChartView(const QString& name, const QString& accessibleName, QWidget* pParent) {
    auto* pView = new QChartView(new QChart, pParent);
    pView->setObjectName(name);
    pView->setAccessibleName(accessibleName);
    pView->setRenderHint(QPainter::Antialiasing);
    return pView;
}

// A new, empty chart in the view: series and axes of the last drawing go with the old one.
QChart* FreshChart(QChartView* pView) {
    // The old chart is fetched before setChart puts the new one in its place. The view then gives
    // up its ownership, so the old chart has to be deleted here, and only after the view has
    // stopped using it.
    QChart* pOld = pView->chart();
    auto* pChart = new QChart;
    pChart->legend()->setAlignment(Qt::AlignTop);
    // Square and close to the edges: the tab shares the window with the line above.
    pChart->setBackgroundRoundness(0);
    pChart->setMargins(QMargins(4, 4, 4, 4));
    pView->setChart(pChart);
    delete pOld;
    return pChart;
}

QCategoryAxis* TimeAxis(QChart* pChart, const QDate& first, const QDate& last) {
    auto* pAxis = new QCategoryAxis;
    pAxis->setTitleText(CSendingStatsTab::tr("Date"));
    pAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The axis ends where the day after the last begins, so the last day has its full width: a
    // period from the 1st to the 3rd ends at the start of the 4th.
    const double from = DayStart(first), to = DayStart(last.addDays(1));
    pAxis->setStartValue(from);
    // Each label stands at the middle of its day, about noon. A category axis ignores a category
    // that repeats a label or does not end after the one before, so the labels must differ and
    // come in date order.
    for (const CStatisticsWindow::STimeLabel& label : CStatisticsWindow::TimeLabels(first, last))
        pAxis->append(label.text, (DayStart(label.date) + DayStart(label.date.addDays(1))) / 2);
    pAxis->setRange(from, to);
    pChart->addAxis(pAxis, Qt::AlignBottom);
    return pAxis;
}

// A line through the runs' figures, with a point at each; a run without the figure has
// no point, and the line goes on from the run before.
QLineSeries* FigureLine(const QString& name, const QColor& colour,
                        const std::vector<const SSendingRun*>& runs,
                        double (*figure)(const SSendingRun&)) {
    // The series has no owner until the caller adds it to a chart.
    auto* pSeries = new QLineSeries;
    pSeries->setName(name);
    pSeries->setPen(QPen(colour, 2));
    pSeries->setColor(colour);
    pSeries->setPointsVisible(true);
    pSeries->setMarkerSize(7);
    // The points are gathered first and handed over in one go, so the series reports a single
    // change instead of one for each point.
    QList<QPointF> points;
    for (const SSendingRun* pRun : runs) {
        const double value = figure(*pRun);
        if (std::isfinite(value))
            points.append(QPointF(double(pRun->start.toMSecsSinceEpoch()), value));
    }
    pSeries->replace(points);
    return pSeries;
}

// The top of a value axis from 0: a whole number of steps above the highest figure, and
// at least the floor.
double AxisTop(const std::vector<QLineSeries*>& lines, double floor, double step) {
    // Starting from the floor gives a usable axis even when no line has a point.
    double most = floor;
    for (const QLineSeries* pLine : lines) {
        for (const QPointF& point : pLine->points())
            most = std::max(most, point.y());
    }
    // With a step of 10, a highest speed of 23.4 gives 2.34, rounded up to 3, so a top of 30;
    // exactly 30 stays 30. The tiny subtraction keeps a quotient that rounding has left a hair
    // above a whole number from adding an empty step.
    return std::ceil(most / step - 1e-9) * step;
}

// Ticks are counted from 0 by step, so a top from AxisTop with the same step falls on a tick. The
// labels are whole numbers, which suits whole steps only.
QValueAxis* ValueAxis(QChart* pChart, const QString& title, double top, double step,
                      Qt::Alignment side) {
    auto* pAxis = new QValueAxis;
    pAxis->setRange(0, top);
    pAxis->setTickType(QValueAxis::TicksDynamic);
    pAxis->setTickAnchor(0);
    pAxis->setTickInterval(step);
    pAxis->setLabelFormat(QStringLiteral("%d"));
    pAxis->setTitleText(title);
    pChart->addAxis(pAxis, side);
    return pAxis;
}

QString Figure(double value) {
    return QLocale().toString(value, 'f', 1);
}

} // namespace

CSendingStatsTab::CSendingStatsTab(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("SendingTab"));
    m_pLatest = new QLabel(this);
    m_pLatest->setObjectName(QStringLiteral("SendingLatest"));
    m_pLatest->setWordWrap(true);
    m_pLatest->setTextFormat(Qt::PlainText);
    m_pLatest->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pLatest->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pLatest->setAccessibleDescription(tr("The latest sending run's figures"));

    m_pShow = new QComboBox(this);
    m_pShow->setObjectName(QStringLiteral("SendingChartChoice"));
    m_pShow->setAccessibleName(tr("Sending chart"));
    m_pShow->addItems({tr("Accuracy and speed"), tr("Dah:dit ratio and gaps")});
    auto* pShowLabel = new QLabel(tr("&Show:"), this);
    pShowLabel->setBuddy(m_pShow);

    // One chart at a time: two would leave neither room for its labels in a small window.
    m_pPages = new QStackedWidget(this);
    // Two stacks, one inside the other: the outer switches between charts and message, the inner
    // between the two charts. Draw touches only the outer one, so the learner's choice of chart
    // outlasts a redraw.
    m_pCharts = new QStackedWidget(m_pPages);
    m_pAccuracy = MakeChartView(QStringLiteral("SendingAccuracyChart"),
                                tr("Accuracy and speed of each sending run"), m_pCharts);
    m_pFist = MakeChartView(QStringLiteral("SendingFistChart"),
                            tr("Dah:dit ratio and gaps of each sending run"), m_pCharts);
    // The order must match the items of the choice above, whose index is used directly as the page
    // number.
    m_pCharts->addWidget(m_pAccuracy);
    m_pCharts->addWidget(m_pFist);
    connect(m_pShow, &QComboBox::currentIndexChanged, m_pCharts, &QStackedWidget::setCurrentIndex);
    m_pEmpty = new QLabel(m_pPages);
    m_pEmpty->setObjectName(QStringLiteral("SendingEmpty"));
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pEmpty->setWordWrap(true);
    m_pPages->addWidget(m_pCharts);
    m_pPages->addWidget(m_pEmpty);

    auto* pShow = new QHBoxLayout;
    pShow->addWidget(pShowLabel);
    pShow->addWidget(m_pShow);
    pShow->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLatest);
    pLayout->addLayout(pShow);
    pLayout->addWidget(m_pPages, 1);
    ShowEmpty(tr("No sending runs yet"));
}

void CSendingStatsTab::ShowEmpty(const QString& text) {
    m_pEmpty->setText(text);
    m_pPages->setCurrentWidget(m_pEmpty);
}

// Accuracy is kept as a fraction and always given, so 0.957 reads as 96 %; the other figures are
// left out when they are not finite. count is the number of runs in the whole history, not in the
// period shown.
QString CSendingStatsTab::Latest(const SSendingRun& run, int count) {
    const QLocale locale;
    QStringList figures{tr("accuracy %1 %").arg(std::lround(run.score.dAccuracy * 100))};
    if (std::isfinite(run.wpm))
        figures << tr("%1 wpm").arg(Figure(run.wpm));
    if (std::isfinite(run.dahDitRatio))
        figures << tr("dah:dit ratio %1").arg(Figure(run.dahDitRatio));
    if (std::isfinite(run.weight))
        figures << tr("weight %1 %").arg(std::lround(run.weight));
    const struct {
        QString name;
        double value;
    } gaps[] = {{tr("element gap"), run.elementGap},
                {tr("letter gap"), run.letterGap},
                {tr("word gap"), run.wordGap}};
    for (const auto& gap : gaps) {
        if (std::isfinite(gap.value))
            figures << tr("%1 %2 dot units").arg(gap.name, Figure(gap.value));
    }
    const QDateTime start = run.start.toLocalTime();
    const QString when = locale.toString(start.date(), tr("ddd MMM d yyyy")) + QLatin1Char(' ') +
                         locale.toString(start.time(), QLocale::ShortFormat);
    const QString runs = count == 1 ? tr("1 sending run") : tr("%1 sending runs").arg(count);
    return tr("%1. The latest, %2: %3.").arg(runs, when, figures.join(QLatin1String(", ")));
}

void CSendingStatsTab::Draw(const std::vector<SSendingRun>& runs, const QDate& first,
                            const QDate& last) {
    // This check has to come first, as the sentence below reads the last run.
    if (runs.empty()) {
        m_pLatest->setText(
            tr("No sending runs yet. Each finished run of Send Practice is kept here."));
        ShowEmpty(tr("No sending runs yet"));
        return;
    }
    m_pLatest->setText(Latest(runs.back(), int(runs.size())));
    // The same bounds as the time axis: a run in the last minute of the last day is in, one at the
    // midnight that follows is out.
    const double from = DayStart(first), to = DayStart(last.addDays(1));
    // These point into runs and serve only during this call; the lines copy the figures they need.
    std::vector<const SSendingRun*> shown;
    for (const SSendingRun& run : runs) {
        const double at = double(run.start.toMSecsSinceEpoch());
        if (at >= from && at < to)
            shown.push_back(&run);
    }
    if (shown.empty()) {
        ShowEmpty(tr("No sending practice in this period"));
        return;
    }
    // Both charts are drawn, though one is in view, so changing the choice needs no new drawing.
    m_pPages->setCurrentWidget(m_pCharts);
    DrawAccuracyAndSpeed(shown, first, last);
    DrawFist(shown, first, last);
}

void CSendingStatsTab::DrawAccuracyAndSpeed(const std::vector<const SSendingRun*>& runs,
                                            const QDate& first, const QDate& last) {
    QChart* pChart = FreshChart(m_pAccuracy);
    QLineSeries* pAccuracy =
        FigureLine(tr("Accuracy"), kAccuracyColour, runs,
                   [](const SSendingRun& run) { return run.score.dAccuracy * 100; });
    QLineSeries* pSpeed =
        FigureLine(tr("Speed"), kSpeedColour, runs, [](const SSendingRun& run) { return run.wpm; });
    QCategoryAxis* pTime = TimeAxis(pChart, first, last);
    // Built here and not by ValueAxis, because it starts below 0. It runs from -4 to 104, and with
    // ticks anchored at 0 the labels still fall on 0, 20 and so on to 100.
    auto* pPercent = new QValueAxis;
    pPercent->setRange(-kPercentMargin, 100 + kPercentMargin);
    pPercent->setTickType(QValueAxis::TicksDynamic);
    pPercent->setTickAnchor(0);
    pPercent->setTickInterval(20);
    pPercent->setLabelFormat(QStringLiteral("%d %"));
    pPercent->setTitleText(tr("Accuracy"));
    pChart->addAxis(pPercent, Qt::AlignLeft);
    QValueAxis* pWpm =
        ValueAxis(pChart, tr("Words per minute"), AxisTop({pSpeed}, 20, 10), 10, Qt::AlignRight);
    // A series can be attached to an axis only once both belong to the chart, so the axes are
    // added above and each line before its attachAxis calls. Accuracy reads against the left axis,
    // speed against the right.
    pChart->addSeries(pAccuracy);
    pAccuracy->attachAxis(pTime);
    pAccuracy->attachAxis(pPercent);
    pChart->addSeries(pSpeed);
    pSpeed->attachAxis(pTime);
    pSpeed->attachAxis(pWpm);
}

void CSendingStatsTab::DrawFist(const std::vector<const SSendingRun*>& runs, const QDate& first,
                                const QDate& last) {
    QChart* pChart = FreshChart(m_pFist);
    // All four lines are made before the value axis, since they share it and its top depends on
    // the highest point among them. With no figure above 8 the top is 9, with ticks at 0, 3, 6 and
    // 9; a word gap of 10.2 raises it to 12.
    const std::vector<QLineSeries*> lines = {
        FigureLine(tr("Dah:dit ratio"), kRatioColour, runs,
                   [](const SSendingRun& run) { return run.dahDitRatio; }),
        FigureLine(tr("Element gap"), kElementColour, runs,
                   [](const SSendingRun& run) { return run.elementGap; }),
        FigureLine(tr("Letter gap"), kLetterColour, runs,
                   [](const SSendingRun& run) { return run.letterGap; }),
        FigureLine(tr("Word gap"), kWordColour, runs,
                   [](const SSendingRun& run) { return run.wordGap; }),
    };
    QCategoryAxis* pTime = TimeAxis(pChart, first, last);
    // The standard word gap of 7 stays in sight, so that a short one shows as short; the
    // ticks fall on the standard letter gap and ratio of 3.
    QValueAxis* pUnits = ValueAxis(pChart, tr("Dot units"), AxisTop(lines, 8, 3), 3, Qt::AlignLeft);
    for (QLineSeries* pLine : lines) {
        pChart->addSeries(pLine);
        pLine->attachAxis(pTime);
        pLine->attachAxis(pUnits);
    }
}
