/*
 * Shows the practice history as charts in the tabs of one window. Reload opens the history
 * read-only and hands over to Redraw, which reads the summaries and the run lists, draws what does
 * not depend on the chosen period and ends in DrawPeriod. DrawPeriod turns the combo box's choice
 * into a first and a last local day and redraws the charts over time; a change of the combo box
 * calls it directly. The drawing methods also fill lists of tips, which the hover slots search
 * later, so a chart and its tips have to be rebuilt together. Time on the charts is in
 * milliseconds since the epoch, held as a double, with days taken in local time.
 */
#include "app/practice/StatisticsWindow.h"

#include "app/common/FileChooser.h"
#include "app/practice/CallSignStatsTab.h"
#include "app/practice/ConfusionHeatMap.h"
#include "app/practice/PileupStatsTab.h"
#include "app/practice/RecognitionStatsTab.h"
#include "app/practice/SendingStatsTab.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "history/PracticeHistory.h"

#include <QAction>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Beyond this many days a bar for each day would be thinner than a pixel or two: the
// minutes are then summed by week.
constexpr int kMostDayBars = 400;
// The accuracy's mean is drawn by week from this many days.
constexpr int kMostDayMeans = 120;
// The smallest window in which the summary, the controls and a chart's labels still fit
// and a chart keeps room for its points.
constexpr QSize kSmallest(600, 440);
// The percent axis of the accuracy reaches a little past 0 and 100, so that a run at
// either keeps its whole point inside the chart.
constexpr double kPercentMargin = 4;

const QColor kRunColour(0x15, 0x65, 0xc0);
const QColor kMeanColour(0x0d, 0x3c, 0x73);
const QColor kTrendColour(0xe6, 0x51, 0x00);
const QColor kPassColour(0x2e, 0x7d, 0x32);
const QColor kMinutesColour(0x42, 0x85, 0xd4);

// The chart view owns the chart it is given. The parent is provisional: adding the view to a stack
// or a tab widget gives it another one.
QChartView* MakeChartView(const QString& name, const QString& accessibleName, QWidget* pParent) {
    auto* pView = new QChartView(new QChart, pParent);
    pView->setObjectName(name);
    pView->setAccessibleName(accessibleName);
    pView->setRenderHint(QPainter::Antialiasing);
    return pView;
}

// A chart in front of the text that stands in for it while the period has no practice.
QStackedWidget* ChartPage(QChartView* pView, const QString& emptyName) {
    // The order of the two pages matters: ShowChartOrEmpty picks the chart as index 0 and the text
    // as index 1. Adding the view also makes the stack its parent, which is how the page is found
    // again from the view alone.
    auto* pPage = new QStackedWidget;
    pPage->addWidget(pView);
    auto* pEmpty = new QLabel(CStatisticsWindow::tr("No practice in this period"), pPage);
    pEmpty->setObjectName(emptyName);
    pEmpty->setAlignment(Qt::AlignCenter);
    pPage->addWidget(pEmpty);
    return pPage;
}

// Meant for views wrapped by ChartPage. A tab widget keeps its own pages in a stacked widget too,
// so for a view added directly as a tab the cast could succeed and the call would switch tabs.
void ShowChartOrEmpty(QChartView* pView, bool chart) {
    auto* pPage = qobject_cast<QStackedWidget*>(pView->parentWidget());
    if (pPage)
        pPage->setCurrentIndex(chart ? 0 : 1);
}

// A new, empty chart in the view: series and axes of the last drawing go with the old one.
QChart* FreshChart(QChartView* pView) {
    QChart* pOld = pView->chart();
    auto* pChart = new QChart;
    pChart->legend()->setVisible(false);
    pView->setChart(pChart);
    // setChart hands the previous chart back to the caller, so it must be deleted here or each
    // redraw would leak one. It goes after the new chart is in place, so that the view never
    // points at a deleted one.
    delete pOld;
    return pChart;
}

// The margin is in percentage points: 4 gives an axis from -4 to 104, while 0 lets bars stand
// exactly on its lower end. The chart owns the axis, but the caller still has to attach its series
// to it.
QValueAxis* PercentAxis(QChart* pChart, double margin) {
    auto* pAxis = new QValueAxis;
    pAxis->setRange(-margin, 100 + margin);
    // A tick every 20 % from 0, wherever the margin puts the ends.
    pAxis->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0 and not from the lower end; with a margin of 4 they would otherwise
    // fall on -4, 16, 36 and so on.
    pAxis->setTickAnchor(0);
    pAxis->setTickInterval(20);
    pAxis->setLabelFormat(QStringLiteral("%d %"));
    pAxis->setTitleText(CStatisticsWindow::tr("Accuracy"));
    pChart->addAxis(pAxis, Qt::AlignLeft);
    return pAxis;
}

// Takes a fraction of 1 and rounds to whole percents: 0.937 gives "94 %".
QString Percent(double fraction) {
    return QStringLiteral("%1 %").arg(std::lround(fraction * 100));
}

// One decimal below ten minutes, none from there on: 4.26 gives "4.3" and 42.4 gives "42". The
// choice is made before rounding, so 9.96 gives "10.0".
QString Minutes(double minutes) {
    return QString::number(minutes, 'f', minutes < 10 ? 1 : 0);
}

// The one unit of the time axes, the points on them and the tips' ranges. A double holds whole
// milliseconds of present-day dates exactly.
double Ms(const QDateTime& moment) {
    return double(moment.toMSecsSinceEpoch());
}

// startOfDay gives the first moment that exists in the local day, which is not 00:00 where the
// clocks go forward at midnight. A day's width is therefore the distance to the next day's start
// and may be 23 or 25 hours.
double DayStart(const QDate& day) {
    return Ms(day.startOfDay());
}

QString DayText(const QDate& day) {
    // A day's date as QLocale::toString writes it; the format is the translator's.
    return QLocale().toString(day,
                              QCoreApplication::translate("CStatisticsWindow", "ddd MMM d yyyy"));
}

// A whole step of 1, 2 or 5 times a power of ten that reaches most in at most five steps.
double MinutesStep(double most) {
    // For 37 minutes the steps 1, 2 and 5 reach only 5, 10 and 25; the next one, 10, reaches 50
    // and is returned. Zero gives 1, so the result can be divided by.
    double power = 1;
    for (; power < 1e12; power *= 10) {
        for (double step : {1.0, 2.0, 5.0}) {
            if (most <= 5 * step * power)
                return step * power;
        }
    }
    // Reached when even 5e11 is too small a step, or when the value compares false with
    // everything; the bound on the power keeps the loop finite.
    return power;
}

// A figure of a damaged history drawn as none rather than off the chart.
double Drawable(double value) {
    return std::isfinite(value) ? value : 0;
}

// A round point, drawn at four times its size so that it stays smooth when scaled down.
QImage Dot(int size, const QColor& colour) {
    QImage image(size * 4, size * 4, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the circle is painted, or
    // its corners would show noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(image.rect());
    return image;
}

// The day's runs side by side across its width, in the order they started.
struct SRunPlace {
    // The middle of the share below, where the run's point is drawn.
    double x;
    double from, to; // the run's share of its day
};

// Expects local times in ascending order, since a day's runs are found as one unbroken stretch.
// The result has one place per start, in the same order, so both can be read by the same index.
// The clock time within the day does not count: four runs on a 24-hour day stand at 3, 9, 15 and
// 21 hours even if all were made in one evening.
std::vector<SRunPlace> PlaceRuns(const std::vector<QDateTime>& starts) {
    std::vector<SRunPlace> places;
    places.reserve(starts.size());
    for (size_t begin = 0; begin < starts.size();) {
        const QDate day = starts[begin].date();
        size_t end = begin + 1;
        while (end < starts.size() && starts[end].date() == day)
            ++end;
        // The width comes from the next day's start, so that a day with a clock change is filled
        // exactly and its last share ends where the next day begins.
        const double start = DayStart(day), width = DayStart(day.addDays(1)) - start;
        const double n = double(end - begin);
        for (size_t i = begin; i < end; ++i) {
            const double k = double(i - begin);
            // One share's end is computed as the next one's start is, so neighbours meet without a
            // gap or an overlap. TipAt relies on this when it looks for the run under the pointer.
            places.push_back({start + (k + 0.5) / n * width, start + k / n * width,
                              start + (k + 1) / n * width});
        }
        begin = end;
    }
    return places;
}

// The least-squares line through the points, as its two ends; none for fewer than two
// places in time.
QList<QPointF> TrendLine(const QList<QPointF>& points) {
    if (points.size() < 2)
        return {};
    const double n = points.size();
    double sx = 0, sy = 0;
    for (const QPointF& point : points) {
        sx += point.x();
        sy += point.y();
    }
    // The means are subtracted before anything is squared. The x values are around 1e12, and the
    // difference of their raw squares would lose the digits that tell one day from another.
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (const QPointF& point : points) {
        sxx += (point.x() - mx) * (point.x() - mx);
        sxy += (point.x() - mx) * (point.y() - my);
    }
    // All points at one x leave no slope to compute; without this the division below would be by
    // zero.
    if (sxx <= 0)
        return {};
    const double slope = sxy / sxx;
    const double x0 = points.front().x(), x1 = points.back().x();
    return {QPointF(x0, my + slope * (x0 - mx)), QPointF(x1, my + slope * (x1 - mx))};
}

// A category axis rather than a date axis, so that labels stand at chosen days and not at even
// divisions of the range. It ignores a label whose text it already has or whose value is not
// beyond the last one, so TimeLabels must give distinct texts in ascending order.
QCategoryAxis* TimeAxis(QChart* pChart, const QDate& first, const QDate& last) {
    auto* pAxis = new QCategoryAxis;
    pAxis->setTitleText(CStatisticsWindow::tr("Date"));
    pAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The axis ends where the day after the last one begins, which keeps the whole width of the
    // last day inside the chart.
    const double from = DayStart(first), to = DayStart(last.addDays(1));
    pAxis->setStartValue(from);
    // Each label at the middle of its day, under that day's runs or bar.
    for (const CStatisticsWindow::STimeLabel& label : CStatisticsWindow::TimeLabels(first, last))
        pAxis->append(label.text, (DayStart(label.date) + DayStart(label.date.addDays(1))) / 2);
    pAxis->setRange(from, to);
    pChart->addAxis(pAxis, Qt::AlignBottom);
    return pAxis;
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday goes back three days and a
// Monday stays. The result can lie before the period's first day; the drawing code cuts the week
// to the axis for that reason.
QDate Monday(const QDate& day) {
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

// Builds the widgets first, then connects the signals, then loads. Reload writes to the summary,
// the tabs and the buttons, so it has to come last.
CStatisticsWindow::CStatisticsWindow(const QString& historyPath, IFileChooser& fileChooser,
                                     std::function<void(const QString&)> showMessage,
                                     QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_strPath(historyPath), m_fileChooser(fileChooser),
      m_showMessage(std::move(showMessage)) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));
    setMinimumSize(kSmallest);
    resize(820, 580);

    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("StatisticsSummary"));
    m_pSummary->setWordWrap(true);
    m_pPeriod = new QComboBox(this);
    m_pPeriod->setObjectName(QStringLiteral("StatisticsPeriod"));
    m_pPeriod->setAccessibleName(tr("Period"));
    // The entries must stand in the order of EPeriod's values: Period and SetPeriod cast between
    // the index and the enum without a table.
    m_pPeriod->addItems({tr("30 days"), tr("90 days"), tr("A year"), tr("All")});
    // Set before currentIndexChanged is connected, so the starting choice does not trigger a
    // drawing of its own.
    m_pPeriod->setCurrentIndex(static_cast<int>(EPeriod::Days90));
    auto* pPeriodLabel = new QLabel(tr("&Period:"), this);
    pPeriodLabel->setBuddy(m_pPeriod);
    m_pExport = new QPushButton(tr("Export CSV..."), this);
    m_pExport->setObjectName(QStringLiteral("StatisticsExport"));
    m_pExport->setAccessibleName(tr("Export CSV"));

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("StatisticsTabs"));
    m_pTabs->setAccessibleName(tr("Charts"));
    m_pAccuracy =
        MakeChartView(QStringLiteral("AccuracyChart"), tr("Accuracy of each run"), m_pTabs);
    m_pCharacters =
        MakeChartView(QStringLiteral("CharactersChart"), tr("Accuracy of each character"), m_pTabs);
    m_pConfusions = new CConfusionHeatMap(m_pTabs);
    m_pConfusions->setObjectName(QStringLiteral("ConfusionHeatMap"));
    m_pConfusions->setAccessibleName(tr("Confusions"));
    m_pMinutes =
        MakeChartView(QStringLiteral("MinutesChart"), tr("Minutes practised per day"), m_pTabs);
    m_pTabs->addTab(ChartPage(m_pAccuracy, QStringLiteral("AccuracyEmpty")), tr("Accuracy"));
    m_pTabs->addTab(m_pCharacters, tr("Characters"));
    m_pTabs->addTab(m_pConfusions, tr("Confusions"));
    m_pTabs->addTab(ChartPage(m_pMinutes, QStringLiteral("MinutesEmpty")), tr("Minutes"));
    m_pSending = new CSendingStatsTab(m_pTabs);
    m_pSending->setAccessibleName(tr("Sending runs"));
    m_pTabs->addTab(m_pSending, tr("Sending"));
    m_pRecognition = new CRecognitionStatsTab(m_pTabs);
    m_pRecognition->setAccessibleName(tr("Recognition drills"));
    m_pTabs->addTab(m_pRecognition, tr("Recognition"));
    m_pCallSign = new CCallSignStatsTab(m_pTabs);
    m_pCallSign->setAccessibleName(tr("Call-sign tests"));
    m_pTabs->addTab(m_pCallSign, tr("Call Signs"));
    m_pPileup = new CPileupStatsTab(m_pTabs);
    m_pPileup->setAccessibleName(tr("Pile-up runs"));
    m_pTabs->addTab(m_pPileup, tr("Pile-ups"));

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pSummary, 1);
    pTop->addWidget(pPeriodLabel);
    pTop->addWidget(m_pPeriod);
    pTop->addWidget(m_pExport);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pTabs, 1);

    // Esc and the desktop's close keys (Ctrl+W at least) close the window as its title bar
    // does.
    auto* pClose = new QAction(tr("Close"), this);
    // The platform may bind several keys to Close, or none; the two below are added where they are
    // missing.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        if (!keys.contains(key))
            keys.append(key);
    }
    pClose->setShortcuts(keys);
    connect(pClose, &QAction::triggered, this, &QWidget::close);
    // The action is in no menu, and its shortcuts work only because it is added to the window
    // itself.
    addAction(pClose);

    connect(m_pPeriod, &QComboBox::currentIndexChanged, this, &CStatisticsWindow::DrawPeriod);
    connect(m_pExport, &QPushButton::clicked, this, &CStatisticsWindow::ExportCsv);
    Reload();
}

// Defined here, where CPracticeHistory is a complete type, as destroying the history through its
// owning pointer requires.
CStatisticsWindow::~CStatisticsWindow() = default;

// The first day of a period that ends with today and counts it: 30 days start 29 days back. For
// All there is no fixed start and the date returned is invalid, which DrawPeriod replaces with the
// first day of practice.
QDate CStatisticsWindow::PeriodStart(EPeriod period, const QDate& today) {
    switch (period) {
    case EPeriod::Days30:
        return today.addDays(-29);
    case EPeriod::Days90:
        return today.addDays(-89);
    case EPeriod::Year:
        // On 15 June 2024 this gives 16 June 2023. The order of the two calls settles leap days:
        // 29 February 2024 goes to 28 February 2023 and then to 1 March.
        return today.addYears(-1).addDays(1);
    case EPeriod::All:
        break;
    }
    return {};
}

// Tries the steps from the finest to the coarsest and returns the labels of the first that passes
// two tests: not too many labels, and not too much text side by side. An invalid or reversed span,
// or one that no step suits, gives no labels.
std::vector<CStatisticsWindow::STimeLabel> CStatisticsWindow::TimeLabels(const QDate& first,
                                                                         const QDate& last) {
    enum class EUnit { Day, Week, Month, Year };
    struct SStep {
        EUnit unit;
        int count;
    };
    // Must stay sorted from fine to coarse, because the search stops at the first step that fits.
    static constexpr SStep kSteps[] = {{EUnit::Day, 1},   {EUnit::Day, 2},   {EUnit::Week, 1},
                                       {EUnit::Week, 2},  {EUnit::Month, 1}, {EUnit::Month, 2},
                                       {EUnit::Month, 3}, {EUnit::Month, 6}, {EUnit::Year, 1},
                                       {EUnit::Year, 2},  {EUnit::Year, 5},  {EUnit::Year, 10},
                                       {EUnit::Year, 20}, {EUnit::Year, 50}, {EUnit::Year, 100}};
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    // The labelled days of a step: the first of its unit in the span, then every count-th
    // unit, so that months and years fall on calendar boundaries.
    const auto days = [&](const SStep& step) {
        std::vector<QDate> dates;
        QDate day;
        switch (step.unit) {
        case EUnit::Day:
            day = first;
            break;
        case EUnit::Week:
            // The first Monday on or after the first day: from Wednesday 5 June 2024 it is 10
            // June, and a Monday is taken as it is.
            day = Monday(first) < first ? Monday(first).addDays(7) : first;
            break;
        case EUnit::Month:
            // Counting starts in January, so a step of three months falls on January, April, July
            // and October wherever the span begins. Months before the span are stepped over below
            // without a label.
            day = QDate(first.year(), 1, 1);
            break;
        case EUnit::Year:
            // Rounded down to a multiple of the step: a span from 2023 in steps of five starts
            // counting at 2020, and its first label is 2025.
            day = QDate(first.year() - first.year() % step.count, 1, 1);
            break;
        }
        // Stops at one date more than the limit. That is enough for the caller to reject the step,
        // and spares listing thousands of days for a history of many years.
        for (; day <= last && dates.size() <= size_t(kMostTimeLabels);) {
            if (day >= first)
                dates.push_back(day);
            switch (step.unit) {
            case EUnit::Day:
                day = day.addDays(step.count);
                break;
            case EUnit::Week:
                day = day.addDays(7 * step.count);
                break;
            case EUnit::Month:
                day = day.addMonths(step.count);
                break;
            case EUnit::Year:
                day = day.addYears(step.count);
                break;
            }
        }
        return dates;
    };
    const bool crossesYear = first.year() != last.year();
    const QLocale locale;
    for (const SStep& step : kSteps) {
        const std::vector<QDate> dates = days(step);
        if (dates.size() > size_t(kMostTimeLabels))
            continue;
        std::vector<STimeLabel> labels;
        int widest = 0;
        for (const QDate& date : dates) {
            QString text;
            switch (step.unit) {
            case EUnit::Day:
            case EUnit::Week: {
                // The year by the first day and by the first of each new year only: in a
                // span shorter than a year no day repeats, and the labels stay short.
                const bool named =
                    crossesYear && (labels.empty() || labels.back().date.year() != date.year());
                text = locale.toString(
                    date, named ? QCoreApplication::translate("CStatisticsWindow", "MMM d yyyy")
                                : QCoreApplication::translate("CStatisticsWindow", "MMM d"));
                break;
            }
            // Across a year's end each month carries its year; otherwise two Januaries would have
            // the same text and the axis would drop the second.
            case EUnit::Month:
                text = locale.toString(
                    date, crossesYear ? QCoreApplication::translate("CStatisticsWindow", "MMM yyyy")
                                      : QCoreApplication::translate("CStatisticsWindow", "MMM"));
                break;
            case EUnit::Year:
                text = QString::number(date.year());
                break;
            }
            widest = std::max(widest, int(text.size()));
            labels.push_back({date, text});
        }
        // The widest label counts for all of them, since they stand at roughly even distances:
        // eight labels of at most six characters need room for 48.
        if (widest * int(labels.size()) <= kTimeLabelRoom)
            return labels;
    }
    return {};
}

CStatisticsWindow::EPeriod CStatisticsWindow::Period() const {
    return static_cast<EPeriod>(m_pPeriod->currentIndex());
}

// Goes through the combo box, whose signal then redraws the charts. Setting the period that is
// already chosen sends no signal and draws nothing.
void CStatisticsWindow::SetPeriod(EPeriod period) {
    m_pPeriod->setCurrentIndex(static_cast<int>(period));
}

// Can be called again at any time to show runs kept since the last call. The new history becomes
// the member only after it has opened, so a failure leaves the member null and ExportCsv does
// nothing.
void CStatisticsWindow::Reload() {
    m_pHistory.reset();
    // Looking makes and changes nothing: a missing file stays missing until a run is kept.
    auto pHistory = std::make_unique<CPracticeHistory>();
    const CPracticeHistory::EOpen opened =
        pHistory->Open(m_strPath, CPracticeHistory::EAccess::ReadOnly);
    // Every outcome but Opened is reported, yet only Failed ends the loading; after any other the
    // window is drawn from what the history gives.
    if (opened != CPracticeHistory::EOpen::Opened && m_showMessage)
        m_showMessage(pHistory->LastMessage());
    if (opened == CPracticeHistory::EOpen::Failed) {
        ShowEmpty(tr("The practice history could not be read."));
        return;
    }
    m_pHistory = std::move(pHistory);
    Redraw();
}

// Clearing m_bDrawn matters beyond the hidden tabs: SetPeriod can still change the disabled combo
// box, and DrawPeriod must then return before it touches the history.
void CStatisticsWindow::ShowEmpty(const QString& text) {
    m_bDrawn = false;
    m_pSummary->setText(text);
    m_pTabs->hide();
    m_pPeriod->setEnabled(false);
    m_pExport->setEnabled(false);
}

// Reads everything afresh and decides between the empty window, a window without copy runs and the
// full one. The run lists are kept in members so that a change of period need not read them again.
void CStatisticsWindow::Redraw() {
    const SHistorySummary summary = m_pHistory ? m_pHistory->Summary() : SHistorySummary();
    // Runs whose values cannot be right are told of once, not at each reload.
    if (summary.damagedRuns > m_nDamagedTold && m_showMessage)
        m_showMessage(m_pHistory->LastMessage());
    // Stores the latest count even when it has fallen. Going from 2 to 2 stays silent, going from
    // 2 to 3 tells again, and so does a new rise after a fall.
    m_nDamagedTold = summary.damagedRuns;
    const SSendingSummary sending = m_pHistory ? m_pHistory->SendingSummary() : SSendingSummary();
    if (sending.damagedRuns > m_nDamagedSendingTold && m_showMessage)
        m_showMessage(m_pHistory->LastMessage());
    m_nDamagedSendingTold = sending.damagedRuns;
    m_sendingRuns =
        m_pHistory && sending.runs > 0 ? m_pHistory->SendingRuns() : std::vector<SSendingRun>();
    m_recognitionRuns = m_pHistory ? m_pHistory->RecognitionRuns() : std::vector<SRecognitionRun>();
    const SCallSignSummary callSign =
        m_pHistory ? m_pHistory->CallSignSummary() : SCallSignSummary();
    // The call-sign tab, like the pile-up tab below, is drawn here and not in DrawPeriod because
    // it takes no dates. It is drawn without runs too, with an empty list in place of the query.
    m_pCallSign->Draw(callSign, m_pHistory && callSign.runs > 0
                                    ? m_pHistory->CallSignTopScores(kBestCallSignTests)
                                    : std::vector<SCallSignRun>());
    m_bCallSignRuns = callSign.runs > 0;
    const SPileupSummary pileup = m_pHistory ? m_pHistory->PileupSummary() : SPileupSummary();
    m_pPileup->Draw(pileup, m_pHistory && pileup.runs > 0
                                ? m_pHistory->PileupTopRuns(kBestPileupRuns)
                                : std::vector<SPileupRun>());
    m_bPileupRuns = pileup.runs > 0;
    // All five kinds of practice have to be missing before the window counts as empty.
    if (summary.runs == 0 && m_sendingRuns.empty() && m_recognitionRuns.empty() &&
        callSign.runs == 0 && pileup.runs == 0) {
        ShowEmpty(tr("No practice yet"));
        return;
    }
    m_bCopyRuns = summary.runs > 0;
    // The earliest local day of any kind of practice, used as the start of the period All. A kind
    // without runs contributes an invalid time and is passed over. Taking front() relies on the
    // run lists being oldest first.
    m_firstDay = QDate();
    for (const QDateTime& first :
         {summary.first, m_sendingRuns.empty() ? QDateTime() : m_sendingRuns.front().start,
          m_recognitionRuns.empty() ? QDateTime() : m_recognitionRuns.front().start, callSign.first,
          pileup.first}) {
        if (first.isValid())
            m_firstDay = m_firstDay.isValid() ? std::min(m_firstDay, first.toLocalTime().date())
                                              : first.toLocalTime().date();
    }
    m_pTabs->show();
    m_pPeriod->setEnabled(true);
    m_pExport->setEnabled(m_bCopyRuns); // the export holds the copy runs
    if (m_bCopyRuns) {
        DrawSummary(summary);
        DrawCharacters();
        DrawConfusions();
    } else {
        DrawNoCopyRuns();
    }
    // Has to be set before the call, since DrawPeriod returns at once while it is false.
    m_bDrawn = true;
    DrawPeriod();
}

// Empties the two charts that DrawPeriod does not touch, so that nothing of an earlier drawing
// stays. It then opens a tab in the order Sending, Recognition, Call Signs, Pile-ups; this happens
// at each reload without copy runs, whichever tab was open before.
void CStatisticsWindow::DrawNoCopyRuns() {
    FreshChart(m_pCharacters);
    m_pConfusions->SetConfusions({});
    // The first tab with something to show.
    if (!m_sendingRuns.empty()) {
        m_pSummary->setText(tr("No copy practice yet; the Sending tab shows the sending runs."));
        m_pTabs->setCurrentWidget(m_pSending);
    } else if (!m_recognitionRuns.empty() || (!m_bCallSignRuns && !m_bPileupRuns)) {
        m_pSummary->setText(tr("No copy practice yet; the Recognition tab shows the drills."));
        m_pTabs->setCurrentWidget(m_pRecognition);
    } else if (m_bCallSignRuns) {
        m_pSummary->setText(tr("No copy practice yet; the Call Signs tab shows the tests."));
        m_pTabs->setCurrentWidget(m_pCallSign);
    } else {
        m_pSummary->setText(tr("No copy practice yet; the Pile-ups tab shows the runs."));
        m_pTabs->setCurrentWidget(m_pPileup);
    }
}

// Called by the combo box and at the end of Redraw. The sending, recognition, accuracy and minutes
// charts get the same first and last day, so their time axes agree.
void CStatisticsWindow::DrawPeriod() {
    if (!m_bDrawn)
        return;
    const QDate today = QDate::currentDate();
    QDate first = PeriodStart(Period(), today);
    if (!first.isValid())
        first = std::min(m_firstDay, today);
    // A run whose start lies a little ahead of this clock (another machine's) still counts.
    const QDateTime to = QDateTime::currentDateTimeUtc().addDays(1);
    const std::vector<SPracticeRun> runs = m_bCopyRuns
                                               ? m_pHistory->Runs(first.startOfDay().toUTC(), to)
                                               : std::vector<SPracticeRun>();
    // The axis normally ends today, but is stretched to the latest run's local day: with today 10
    // June and a run stamped 11 June 00:30 it ends with 11 June. The last element is the latest
    // because the lists are oldest first.
    QDate last = today;
    if (!runs.empty())
        last = std::max(last, runs.back().start.toLocalTime().date());
    // This list holds all sending runs, unlike the copy runs queried up to the same limit. Without
    // the comparison, one run dated years ahead would squeeze the real ones into a corner of the
    // chart.
    if (!m_sendingRuns.empty() && m_sendingRuns.back().start < to)
        last = std::max(last, m_sendingRuns.back().start.toLocalTime().date());
    if (!m_recognitionRuns.empty() && m_recognitionRuns.back().start < to)
        last = std::max(last, m_recognitionRuns.back().start.toLocalTime().date());
    m_pSending->Draw(m_sendingRuns, first, last);
    m_pRecognition->Draw(m_recognitionRuns, first, last);
    ShowChartOrEmpty(m_pAccuracy, !runs.empty());
    ShowChartOrEmpty(m_pMinutes, !runs.empty());
    if (runs.empty())
        return;
    DrawAccuracy(runs, first, last);
    DrawMinutes(first, last);
}

void CStatisticsWindow::DrawSummary(const SHistorySummary& summary) {
    const QString lesson =
        summary.kochLessonPassed > 0 ? QString::number(summary.kochLessonPassed) : tr("none");
    const QString runs = summary.runs == 1 ? tr("1 run") : tr("%1 runs").arg(summary.runs);
    // The values go in with a single arg call, which replaces all the markers in one pass. The
    // percent sign in an inserted value therefore cannot be taken for part of a marker, as it
    // could in a chain of calls.
    m_pSummary->setText(
        tr("%1, %2 minutes practised. Mean accuracy of the last %3: %4. Highest Koch lesson "
           "passed: %5.")
            .arg(runs, Minutes(summary.totalMinutes), QString::number(summary.recentRuns),
                 Percent(summary.recentAccuracy), lesson));
}

// Expects at least one run, oldest first: the places, the means, the trend and the tips are all
// built in one pass that relies on this order.
void CStatisticsWindow::DrawAccuracy(const std::vector<SPracticeRun>& runs, const QDate& first,
                                     const QDate& last) {
    QChart* pChart = FreshChart(m_pAccuracy);
    pChart->legend()->setVisible(true);
    // The local time of each run, found once: the conversion is the dearest part.
    std::vector<QDateTime> starts;
    starts.reserve(runs.size());
    for (const SPracticeRun& run : runs)
        starts.push_back(run.start.toLocalTime());
    const std::vector<SRunPlace> places = PlaceRuns(starts);

    // Over a longer span the days' means would crowd into a zigzag: the week's are drawn.
    const qint64 span = first.daysTo(last);
    // The span is the distance between the days, not their number: the 90-day period gives 89 and
    // daily means, a year gives weekly ones.
    const bool byWeek = span >= kMostDayMeans;
    // A line without a stroke whose points are pictures: unlike a scatter series it makes
    // no graphics item per point, and a year of runs draws in a fraction of the time.
    auto* pRuns = new QLineSeries;
    pRuns->setName(tr("Each run"));
    pRuns->setPen(QPen(Qt::transparent, 6));
    pRuns->setPointsVisible(true);
    // Smaller points for longer spans: normally 7 pixels for 30 days, 5 for 90 days and 4 for a
    // year.
    const int marker = span < 45 ? 7 : span < kMostDayMeans ? 5 : 4;
    pRuns->setMarkerSize(marker);
    pRuns->setLightMarker(Dot(marker, kRunColour));
    auto* pMean = new QLineSeries;
    pMean->setName(byWeek ? tr("Mean of the week") : tr("Mean of the day"));
    pMean->setPen(QPen(kMeanColour, byWeek ? 1.5 : 2));
    m_runTips.clear();
    m_runTips.reserve(runs.size());
    QList<QPointF> points;
    points.reserve(int(runs.size()));
    const double axisFrom = DayStart(first), axisTo = DayStart(last.addDays(1));
    QDate bucket;
    double sum = 0;
    int count = 0;
    // Closes a day or week: its mean is set over the middle of the part inside the axis. If the
    // period starts on a Thursday, the first week is seen from Thursday to Sunday and its point
    // stands at the start of Saturday; unclipped, it could fall left of the chart.
    const auto endBucket = [&] {
        if (count == 0)
            return;
        const double from = std::max(axisFrom, DayStart(bucket));
        const double to = std::min(axisTo, DayStart(bucket.addDays(byWeek ? 7 : 1)));
        pMean->append((from + to) / 2, sum / count);
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        const double accuracy = Drawable(runs[i].score.dAccuracy);
        points.append(QPointF(places[i].x, accuracy * 100));
        const QDate start = byWeek ? Monday(starts[i].date()) : starts[i].date();
        // The bucket starts as an invalid date, so the first run always opens one; endBucket then
        // finds a count of zero and adds nothing.
        if (start != bucket) {
            endBucket();
            bucket = start;
            sum = 0;
            count = 0;
        }
        sum += accuracy * 100;
        ++count;
        // The whole share of the day is kept with the run, not just its point, so a tip is found
        // anywhere across that width.
        m_runTips.push_back({places[i].from, places[i].to, starts[i], accuracy});
    }
    // The loop closes a bucket only when the next one begins, so the last has to be closed here.
    endBucket();
    // Sets the points in one go instead of signalling the chart for each one.
    pRuns->replace(points);

    auto* pTrend = new QLineSeries;
    pTrend->setName(tr("Trend"));
    QPen trendPen(kTrendColour, 2);
    trendPen.setStyle(Qt::DotLine);
    pTrend->setPen(trendPen);
    // Fitted to the single runs and not to the means, so a day with many runs weighs more than a
    // day with one.
    pTrend->replace(TrendLine(points));

    auto* pPass = new QLineSeries;
    pPass->setName(tr("Pass mark (%1)").arg(Percent(CPracticeHistory::kPassAccuracy)));
    QPen passPen(kPassColour, 2);
    passPen.setStyle(Qt::DashLine);
    pPass->setPen(passPen);
    const double pass = CPracticeHistory::kPassAccuracy * 100;
    pPass->append(axisFrom, pass);
    pPass->append(axisTo, pass);

    QCategoryAxis* pTime = TimeAxis(pChart, first, last);
    QValueAxis* pPercent = PercentAxis(pChart, kPercentMargin);
    // Series added later are drawn on top, which puts the runs' points over the lines. A series
    // can be attached to an axis only when both belong to the same chart, so the axes are added
    // before this loop and each series before it is attached.
    for (QXYSeries* pSeries : std::initializer_list<QXYSeries*>{pPass, pMean, pTrend, pRuns}) {
        pChart->addSeries(pSeries);
        pSeries->attachAxis(pTime);
        pSeries->attachAxis(pPercent);
    }
    // The legend shows the runs' colour, not their line's lack of one.
    for (QLegendMarker* pMarker : pChart->legend()->markers(pRuns)) {
        pMarker->setBrush(kRunColour);
        pMarker->setPen(QPen(kRunColour));
    }
    // The connection needs no undoing: it ends when FreshChart deletes the chart together with
    // this series.
    connect(pRuns, &QLineSeries::hovered, this, &CStatisticsWindow::ShowRunTip);
}

void CStatisticsWindow::DrawCharacters() {
    QChart* pChart = FreshChart(m_pCharacters);
    std::vector<SCharacterResult> totals = m_pHistory->CharacterTotals(kLatestRuns);
    // Must come before the sort: the accuracy divides by the number sent, and a zero there would
    // give a value that cannot be ordered.
    std::erase_if(totals, [](const SCharacterResult& result) { return result.nSent <= 0; });
    const auto accuracy = [](const SCharacterResult& result) {
        return double(result.nCorrect) / result.nSent;
    };
    // Worst first; the order by character stays among equals.
    std::stable_sort(totals.begin(), totals.end(),
                     [&](const SCharacterResult& a, const SCharacterResult& b) {
                         return accuracy(a) < accuracy(b);
                     });
    auto* pSet = new QBarSet(tr("Accuracy"));
    QStringList categories;
    // Filled in the same order as the bars, since ShowCharacterTip looks a text up by the bar's
    // index.
    m_characterTips.clear();
    for (const SCharacterResult& result : totals) {
        *pSet << accuracy(result) * 100;
        categories.append(CConfusionHeatMap::Label(result.ch));
        m_characterTips.append(tr("%1: %2 of %3 sent copied right (%4)")
                                   .arg(CConfusionHeatMap::Label(result.ch))
                                   .arg(result.nCorrect)
                                   .arg(result.nSent)
                                   .arg(Percent(accuracy(result))));
    }
    auto* pSeries = new QBarSeries;
    pSeries->append(pSet);
    pChart->addSeries(pSeries);
    pChart->setTitle(tr("Each character over the last %1 runs").arg(kLatestRuns));
    auto* pAxis = new QBarCategoryAxis;
    pAxis->append(categories);
    pChart->addAxis(pAxis, Qt::AlignBottom);
    pSeries->attachAxis(pAxis);
    pSeries->attachAxis(PercentAxis(pChart, 0));
    connect(pSeries, &QBarSeries::hovered, this, &CStatisticsWindow::ShowCharacterTip);
}

void CStatisticsWindow::DrawConfusions() {
    m_pConfusions->SetConfusions(m_pHistory->ConfusionTotals(kLatestRuns));
}

// Draws the bars as one filled outline over the time axis. A bar chart's category axis would place
// bars by position and not by date.
void CStatisticsWindow::DrawMinutes(const QDate& first, const QDate& last) {
    QChart* pChart = FreshChart(m_pMinutes);
    // The end is the start of the day after the last one, so the whole last day is included.
    const std::vector<SDayMinutes> days =
        m_pHistory->MinutesPerDay(first.startOfDay().toUTC(), last.addDays(1).startOfDay().toUTC());
    // With 400 days as the limit a year is still drawn day by day; the weekly sums come with
    // longer histories.
    const bool byWeek = first.daysTo(last) >= kMostDayBars;
    pChart->setTitle(byWeek ? tr("Minutes practised per week") : tr("Minutes practised per day"));

    // Each day (or week) a bar over the middle of its width on the time axis, so that the
    // days without practice stand as gaps.
    struct SBar {
        QDate start;
        double minutes;
    };
    std::vector<SBar> bars;
    for (const SDayMinutes& day : days) {
        const QDate start = byWeek ? Monday(day.date) : day.date;
        // Compares with the last bar only, so the days have to arrive in ascending order; a week's
        // days then fall into one bar.
        if (bars.empty() || bars.back().start != start)
            bars.push_back({start, 0});
        bars.back().minutes += std::max(0.0, Drawable(day.minutes));
    }
    const double axisFrom = DayStart(first), axisTo = DayStart(last.addDays(1));
    auto* pUpper = new QLineSeries;
    m_minutesTips.clear();
    m_bMinutesByWeek = byWeek;
    double most = 0;
    for (const SBar& bar : bars) {
        // A week that reaches beyond the period is cut to the axis, so its bar is narrower than
        // the others.
        const double from = std::max(axisFrom, DayStart(bar.start));
        const double to = std::min(axisTo, DayStart(bar.start.addDays(byWeek ? 7 : 1)));
        const double inset = (to - from) * 0.15;
        // Four points per bar, up, across and down. Between two bars the outline runs along zero,
        // where the area has no height, so one series looks like separate bars. Each bar covers
        // the middle 70 % of its width.
        pUpper->append(from + inset, 0);
        pUpper->append(from + inset, bar.minutes);
        pUpper->append(to - inset, bar.minutes);
        pUpper->append(to - inset, 0);
        most = std::max(most, bar.minutes);
        // The range is the full width without the inset, and the start stays the Monday even when
        // the week was cut.
        m_minutesTips.push_back({from, to, bar.start.startOfDay(), bar.minutes});
    }
    auto* pBars = new QAreaSeries(pUpper);
    pUpper->setParent(pBars); // the outline goes with the area
    pBars->setName(tr("Minutes"));
    pBars->setColor(kMinutesColour);
    pBars->setBorderColor(kMinutesColour);
    pChart->addSeries(pBars);

    QCategoryAxis* pTime = TimeAxis(pChart, first, last);
    auto* pMinutes = new QValueAxis;
    // For a highest bar of 37 minutes the step is 10 and four steps are needed, an axis from 0 to
    // 40. The tiny amount taken off before rounding up keeps a sum a hair over 40 from adding a
    // fifth step.
    const double step = MinutesStep(most);
    // At least five minutes high, so that a short day does not fill the chart.
    const int steps = std::max(step == 1 ? 5 : 1, int(std::ceil(most / step - 1e-9)));
    pMinutes->setRange(0, steps * step);
    // The ticks include both ends, so four steps need five of them to fall on whole steps.
    pMinutes->setTickCount(steps + 1);
    pMinutes->setLabelFormat(QStringLiteral("%d"));
    pMinutes->setTitleText(tr("Minutes"));
    pChart->addAxis(pMinutes, Qt::AlignLeft);
    pBars->attachAxis(pTime);
    pBars->attachAxis(pMinutes);
    connect(pBars, &QAreaSeries::hovered, this, &CStatisticsWindow::ShowMinutesTip);
}

// The ranges must be ascending and must not overlap. The pointer refers into the list and is valid
// only until the next drawing refills it.
const CStatisticsWindow::STip* CStatisticsWindow::TipAt(const std::vector<STip>& tips, double x) {
    // Finds the first range that ends after x; the check below then rejects an x in a gap before
    // it. With ranges 0 to 10 and 20 to 30, 25 finds the second, while 10 finds none, because an
    // end does not belong to its range.
    const auto it = std::upper_bound(tips.begin(), tips.end(), x,
                                     [](double value, const STip& tip) { return value < tip.to; });
    return it != tips.end() && it->from <= x ? &*it : nullptr;
}

// The status is false when the pointer leaves a bar. The index is checked against the list before
// it is used.
void CStatisticsWindow::ShowCharacterTip(bool status, int index, QBarSet*) {
    if (status && index >= 0 && index < m_characterTips.size())
        QToolTip::showText(QCursor::pos(), m_characterTips[index], m_pCharacters);
    else
        QToolTip::hideText();
}

// The hovered position may lie on the transparent stroke between two points and match no run's x
// exactly, so the run is looked up by its share of the day.
void CStatisticsWindow::ShowRunTip(const QPointF& point, bool state) {
    const STip* pTip = state ? TipAt(m_runTips, point.x()) : nullptr;
    if (!pTip) {
        QToolTip::hideText();
        return;
    }
    const QString text = tr("%1 at %2: %3")
                             .arg(DayText(pTip->start.date()),
                                  QLocale().toString(pTip->start.time(), QLocale::ShortFormat),
                                  Percent(pTip->value));
    QToolTip::showText(QCursor::pos(), text, m_pAccuracy);
}

void CStatisticsWindow::ShowMinutesTip(const QPointF& point, bool state) {
    const STip* pTip = state ? TipAt(m_minutesTips, point.x()) : nullptr;
    if (!pTip) {
        QToolTip::hideText();
        return;
    }
    const QString day = DayText(pTip->start.date());
    // Uses the grouping stored by the last drawing, not the current period, so the text fits the
    // bars on screen. The date of a weekly bar is its Monday, which may lie before the start of
    // the axis.
    const QString when = m_bMinutesByWeek ? tr("Week of %1").arg(day) : day;
    QToolTip::showText(QCursor::pos(), tr("%1: %2 minutes").arg(when, Minutes(pTip->value)),
                       m_pMinutes);
}

// The chosen period is not passed on to the export. The button is enabled only with copy runs, and
// the check for a history guards a call without one.
void CStatisticsWindow::ExportCsv() {
    if (!m_pHistory)
        return;
    const QString folder = IFileChooser::StartFolder(
        {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    const QString path = m_fileChooser.GetSaveFileName(
        this, {tr("Export CSV"), folder, QStringLiteral("quillon-history.csv"),
               tr("Comma-separated values (*.csv)"), QStringLiteral("csv")});
    // No path means the dialog was cancelled, which is not reported as a failure.
    if (path.isEmpty())
        return;
    const QString shown = CFileName::Display(path);
    COutputFile file(path);
    // Stays empty when opening, writing and committing all succeed. Each step is tried only if the
    // one before it worked, so a half-written file is discarded and never committed, and the
    // message names the first failure.
    QString failure;
    if (!file.open(QIODevice::WriteOnly))
        failure = file.errorString();
    else if (!m_pHistory->ExportCsv(file)) {
        failure = m_pHistory->LastMessage();
        file.Discard();
    } else if (!file.Commit())
        failure = file.errorString();
    if (!failure.isEmpty() && m_showMessage)
        m_showMessage(tr("%1 could not be written: %2").arg(shown, failure));
}
