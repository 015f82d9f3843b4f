/*
 * Turns the history of recognition drills into a line chart of daily medians over the right
 * answers. Draw keeps the runs of the period and its two end days, refills the item choice without
 * setting off its signal, and hands over to DrawChosen. A new choice in the combo box runs
 * DrawChosen alone, which works on what the last Draw kept. Where there is no median to plot, a
 * centred text takes the chart's place in the stacked pages.
 */
#include "app/practice/RecognitionStatsTab.h"

#include "app/practice/StatisticsWindow.h"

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
#include <map>

namespace {

const QColor kTimeColour(0xe6, 0x51, 0x00);

// Milliseconds since the epoch at which the local day begins. Where daylight saving skips
// midnight, startOfDay gives the first moment that exists.
double DayStart(const QDate& day) {
    return double(day.startOfDay().toMSecsSinceEpoch());
}

// Sorts its own copy, so the caller's order stays. The list must not be empty, as nothing guards
// the index: Latest checks first, and DayMedians makes a day's entry only when it has a time to
// put in. Times of 300, 400, 500 and 900 give (400 + 500) / 2 = 450.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

CRecognitionStatsTab::CRecognitionStatsTab(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("RecognitionTab"));
    m_pLatest = new QLabel(this);
    m_pLatest->setObjectName(QStringLiteral("RecognitionLatest"));
    m_pLatest->setWordWrap(true);
    m_pLatest->setTextFormat(Qt::PlainText);
    m_pLatest->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pLatest->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pLatest->setAccessibleDescription(tr("The latest recognition drill's figures"));

    m_pItem = new QComboBox(this);
    m_pItem->setObjectName(QStringLiteral("RecognitionItemChoice"));
    m_pItem->setAccessibleName(tr("Character or word"));
    auto* pItemLabel = new QLabel(tr("&Character:"), this);
    pItemLabel->setBuddy(m_pItem);
    connect(m_pItem, &QComboBox::currentIndexChanged, this, [this] { DrawChosen(); });

    m_pPages = new QStackedWidget(this);
    m_pTimes = new QChartView(new QChart, m_pPages);
    m_pTimes->setObjectName(QStringLiteral("RecognitionTimesChart"));
    m_pTimes->setAccessibleName(tr("Median response time of each day"));
    m_pTimes->setRenderHint(QPainter::Antialiasing);
    m_pEmpty = new QLabel(m_pPages);
    m_pEmpty->setObjectName(QStringLiteral("RecognitionEmpty"));
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pEmpty->setWordWrap(true);
    m_pPages->addWidget(m_pTimes);
    m_pPages->addWidget(m_pEmpty);

    auto* pChoice = new QHBoxLayout;
    pChoice->addWidget(pItemLabel);
    pChoice->addWidget(m_pItem);
    pChoice->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLatest);
    pLayout->addLayout(pChoice);
    pLayout->addWidget(m_pPages, 1);
    ShowEmpty(tr("No recognition drills yet"));
}

void CRecognitionStatsTab::ShowEmpty(const QString& text) {
    m_pEmpty->setText(text);
    m_pPages->setCurrentWidget(m_pEmpty);
}

// The count covers the whole history, while the other figures belong to the one run. The median
// leaves wrong answers out, and a run without a right answer gets words in its place.
QString CRecognitionStatsTab::Latest(const SRecognitionRun& run, int count) {
    const QLocale locale;
    const QDateTime start = run.start.toLocalTime();
    const QString when = locale.toString(start.date(), tr("ddd MMM d yyyy")) + QLatin1Char(' ') +
                         locale.toString(start.time(), QLocale::ShortFormat);
    const QString runs =
        count == 1 ? tr("1 recognition drill") : tr("%1 recognition drills").arg(count);
    std::vector<double> right;
    for (const SRecognitionAnswer& answer : run.answers) {
        if (answer.right)
            right.push_back(answer.responseMs);
    }
    const QString median = right.empty()
                               ? tr("no right answer")
                               : tr("median response %1 ms").arg(std::lround(Median(right)));
    // The two texts go in with one call, so nothing inside them can be taken for a place marker by
    // the calls that follow.
    return tr("%1. The latest, %2: %3 of %4 right, %5, %6 to %7 wpm.")
        .arg(runs, when)
        .arg(run.correct)
        .arg(run.items)
        .arg(median)
        .arg(run.startWpm)
        .arg(run.endWpm);
}

std::vector<CRecognitionStatsTab::SDayMedian>
CRecognitionStatsTab::DayMedians(const std::vector<SRecognitionRun>& runs, const QString& item) {
    // The map sorts by date, so the medians come out oldest day first, as the line needs them. A
    // day without a matching right answer gets no entry and so no point.
    std::map<QDate, std::vector<double>> days;
    for (const SRecognitionRun& run : runs) {
        // A drill that runs past midnight counts wholly for the day it started on.
        const QDate day = run.start.toLocalTime().date();
        for (const SRecognitionAnswer& answer : run.answers) {
            if (answer.right && (item.isEmpty() || answer.item == item))
                days[day].push_back(answer.responseMs);
        }
    }
    std::vector<SDayMedian> medians;
    for (const auto& [day, times] : days)
        medians.push_back({day, Median(times)});
    return medians;
}

void CRecognitionStatsTab::Draw(const std::vector<SRecognitionRun>& runs, const QDate& first,
                                const QDate& last) {
    // Kept for DrawChosen, which needs the period again when only the item changes.
    m_first = first;
    m_last = last;
    m_runs.clear();
    // The end is the start of the day after last and is itself left out, so a drill begun late in
    // the evening of last still counts.
    const double from = DayStart(first), to = DayStart(last.addDays(1));
    for (const SRecognitionRun& run : runs) {
        const double at = double(run.start.toMSecsSinceEpoch());
        if (at >= from && at < to)
            m_runs.push_back(run);
    }
    // The items to choose from: every one answered in the period, in the order they came.
    const QString chosen = m_pItem->currentData().toString();
    QStringList items;
    for (const SRecognitionRun& run : m_runs) {
        for (const SRecognitionAnswer& answer : run.answers) {
            if (!items.contains(answer.item))
                items << answer.item;
        }
    }
    // The list follows QString's own ordering, so the same items stand in the same order whichever
    // drill brought them first.
    std::sort(items.begin(), items.end());
    {
        // Clearing and refilling would otherwise emit currentIndexChanged and draw the chart from
        // a half-filled list.
        const QSignalBlocker quiet(m_pItem);
        m_pItem->clear();
        m_pItem->addItem(tr("Every item"), QString());
        for (const QString& item : items)
            m_pItem->addItem(item, item);
        // The earlier choice survives a new period if it was answered there; if not, findData
        // gives -1 and the choice falls back to index 0, every item.
        m_pItem->setCurrentIndex(std::max(0, m_pItem->findData(chosen)));
    }
    // This tests the whole history, not the period: with older drills only, the line still tells
    // of the latest one and DrawChosen explains the empty chart.
    if (runs.empty()) {
        m_pLatest->setText(tr("No recognition drills yet. Each finished drill of Instant "
                              "Recognition is kept here."));
        ShowEmpty(tr("No recognition drills yet"));
        return;
    }
    m_pLatest->setText(Latest(runs.back(), int(runs.size())));
    DrawChosen();
}

void CRecognitionStatsTab::DrawChosen() {
    const std::vector<SDayMedian> medians = DayMedians(m_runs, m_pItem->currentData().toString());
    // An item can be in the choice with wrong answers alone, so a period that has drills may still
    // give no median.
    if (medians.empty()) {
        ShowEmpty(m_runs.empty() ? tr("No recognition drills in this period")
                                 : tr("No right answers in this period"));
        return;
    }
    m_pPages->setCurrentWidget(m_pTimes);
    QChart* pOld = m_pTimes->chart();
    auto* pChart = new QChart;
    pChart->legend()->hide();
    pChart->setBackgroundRoundness(0);
    pChart->setMargins(QMargins(4, 4, 4, 4));
    // The view takes over the new chart and lets go of the old one, which therefore has to be
    // deleted here.
    m_pTimes->setChart(pChart);
    delete pOld;

    auto* pSeries = new QLineSeries;
    pSeries->setName(tr("Median response time"));
    pSeries->setPen(QPen(kTimeColour, 2));
    // A single day makes no line segment, so its marker is all there is to see.
    pSeries->setPointsVisible(true);
    pSeries->setMarkerSize(7);
    double most = 500;
    QList<QPointF> points;
    for (const SDayMedian& median : medians) {
        // The point stands in the middle of its day. Working from both ends keeps it there on days
        // of 23 or 25 hours.
        points.append(
            QPointF((DayStart(median.day) + DayStart(median.day.addDays(1))) / 2, median.ms));
        most = std::max(most, median.ms);
    }
    pSeries->replace(points);

    auto* pTime = new QCategoryAxis;
    pTime->setTitleText(tr("Date"));
    // Each label stands at its category's end value, here the middle of its day, in line with the
    // points.
    pTime->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double from = DayStart(m_first), to = DayStart(m_last.addDays(1));
    pTime->setStartValue(from);
    for (const CStatisticsWindow::STimeLabel& label :
         CStatisticsWindow::TimeLabels(m_first, m_last))
        pTime->append(label.text, (DayStart(label.date) + DayStart(label.date.addDays(1))) / 2);
    pTime->setRange(from, to);
    pChart->addAxis(pTime, Qt::AlignBottom);
    auto* pMs = new QValueAxis;
    // Rounds up to a full 250 ms: a slowest median of 620 gives 3 * 250 = 750. As most starts at
    // 500, quick days don't stretch to fill the chart.
    pMs->setRange(0, std::ceil(most / 250) * 250);
    pMs->setLabelFormat(QStringLiteral("%d"));
    pMs->setTitleText(tr("Milliseconds"));
    pChart->addAxis(pMs, Qt::AlignLeft);
    // A series can be attached only to axes of its own chart, so the chart gets both axes and the
    // series first.
    pChart->addSeries(pSeries);
    pSeries->attachAxis(pTime);
    pSeries->attachAxis(pMs);
}
