#include "app/practice/StatisticsWindow.h"

#include "app/FileChooser.h"
#include "app/practice/ConfusionHeatMap.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "history/PracticeHistory.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Beyond this many days a label under each bar would overlap its neighbours.
constexpr int kMostDayLabels = 31;

QChartView* MakeChartView(const QString& name, QWidget* pParent) {
    auto* pView = new QChartView(new QChart, pParent);
    pView->setObjectName(name);
    pView->setRenderHint(QPainter::Antialiasing);
    return pView;
}

// A new, empty chart in the view: series and axes of the last drawing go with the old one.
QChart* FreshChart(QChartView* pView) {
    QChart* pOld = pView->chart();
    auto* pChart = new QChart;
    pChart->legend()->setVisible(false);
    pView->setChart(pChart);
    delete pOld;
    return pChart;
}

QValueAxis* PercentAxis(QChart* pChart) {
    auto* pAxis = new QValueAxis;
    pAxis->setRange(0, 100);
    pAxis->setLabelFormat(QStringLiteral("%d %"));
    pAxis->setTitleText(QStringLiteral("Accuracy"));
    pChart->addAxis(pAxis, Qt::AlignLeft);
    return pAxis;
}

QString Percent(double fraction) {
    return QStringLiteral("%1 %").arg(std::lround(fraction * 100));
}

QString Minutes(double minutes) {
    return QString::number(minutes, 'f', minutes < 10 ? 1 : 0);
}

} // namespace

CStatisticsWindow::CStatisticsWindow(const QString& historyPath, IFileChooser& fileChooser,
                                     std::function<void(const QString&)> showMessage,
                                     QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_strPath(historyPath), m_fileChooser(fileChooser),
      m_showMessage(std::move(showMessage)) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QStringLiteral("Statistics"));
    resize(820, 580);

    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("StatisticsSummary"));
    m_pSummary->setWordWrap(true);
    m_pPeriod = new QComboBox(this);
    m_pPeriod->setObjectName(QStringLiteral("StatisticsPeriod"));
    m_pPeriod->addItems({QStringLiteral("30 days"), QStringLiteral("90 days"),
                         QStringLiteral("A year"), QStringLiteral("All")});
    m_pPeriod->setCurrentIndex(static_cast<int>(EPeriod::Days90));
    m_pExport = new QPushButton(QStringLiteral("Export CSV..."), this);
    m_pExport->setObjectName(QStringLiteral("StatisticsExport"));

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("StatisticsTabs"));
    m_pAccuracy = MakeChartView(QStringLiteral("AccuracyChart"), m_pTabs);
    m_pCharacters = MakeChartView(QStringLiteral("CharactersChart"), m_pTabs);
    m_pConfusions = new CConfusionHeatMap(m_pTabs);
    m_pConfusions->setObjectName(QStringLiteral("ConfusionHeatMap"));
    m_pMinutes = MakeChartView(QStringLiteral("MinutesChart"), m_pTabs);
    m_pTabs->addTab(m_pAccuracy, QStringLiteral("Accuracy"));
    m_pTabs->addTab(m_pCharacters, QStringLiteral("Characters"));
    m_pTabs->addTab(m_pConfusions, QStringLiteral("Confusions"));
    m_pTabs->addTab(m_pMinutes, QStringLiteral("Minutes"));

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pSummary, 1);
    pTop->addWidget(m_pPeriod);
    pTop->addWidget(m_pExport);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pTabs, 1);

    connect(m_pPeriod, &QComboBox::currentIndexChanged, this, &CStatisticsWindow::DrawPeriod);
    connect(m_pExport, &QPushButton::clicked, this, &CStatisticsWindow::ExportCsv);
    Reload();
}

CStatisticsWindow::~CStatisticsWindow() = default;

QDateTime CStatisticsWindow::PeriodStart(EPeriod period, const QDateTime& now) {
    switch (period) {
    case EPeriod::Days30:
        return now.addDays(-30);
    case EPeriod::Days90:
        return now.addDays(-90);
    case EPeriod::Year:
        return now.addYears(-1);
    case EPeriod::All:
        break;
    }
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

CStatisticsWindow::EPeriod CStatisticsWindow::Period() const {
    return static_cast<EPeriod>(m_pPeriod->currentIndex());
}

void CStatisticsWindow::SetPeriod(EPeriod period) {
    m_pPeriod->setCurrentIndex(static_cast<int>(period));
}

void CStatisticsWindow::Reload() {
    m_pHistory.reset();
    // Looking makes and changes nothing: a missing file stays missing until a run is kept.
    auto pHistory = std::make_unique<CPracticeHistory>();
    const CPracticeHistory::EOpen opened =
        pHistory->Open(m_strPath, CPracticeHistory::EAccess::ReadOnly);
    if (opened != CPracticeHistory::EOpen::Opened && m_showMessage)
        m_showMessage(pHistory->LastMessage());
    if (opened == CPracticeHistory::EOpen::Failed) {
        ShowEmpty(tr("The practice history could not be read."));
        return;
    }
    m_pHistory = std::move(pHistory);
    Redraw();
}

void CStatisticsWindow::ShowEmpty(const QString& text) {
    m_bDrawn = false;
    m_pSummary->setText(text);
    m_pTabs->hide();
    m_pPeriod->setEnabled(false);
    m_pExport->setEnabled(false);
}

void CStatisticsWindow::Redraw() {
    const SHistorySummary summary = m_pHistory ? m_pHistory->Summary() : SHistorySummary();
    // Runs whose values cannot be right are told of once, not at each reload.
    if (summary.damagedRuns > m_nDamagedTold && m_showMessage)
        m_showMessage(m_pHistory->LastMessage());
    m_nDamagedTold = summary.damagedRuns;
    if (summary.runs == 0) {
        ShowEmpty(QStringLiteral("No practice yet"));
        return;
    }
    m_pTabs->show();
    m_pPeriod->setEnabled(true);
    m_pExport->setEnabled(true);
    DrawSummary(summary);
    DrawCharacters();
    DrawConfusions();
    m_bDrawn = true;
    DrawPeriod();
}

void CStatisticsWindow::DrawPeriod() {
    if (!m_bDrawn)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A run whose start lies a little ahead of this clock (another machine's) still counts.
    const QDateTime to = now.addDays(1);
    const QDateTime from = PeriodStart(Period(), now);
    DrawAccuracy(from, to);
    DrawMinutes(from, to);
}

void CStatisticsWindow::DrawSummary(const SHistorySummary& summary) {
    const QString lesson = summary.kochLessonPassed > 0 ? QString::number(summary.kochLessonPassed)
                                                        : QStringLiteral("none");
    m_pSummary->setText(
        QStringLiteral("%1 %2, %3 minutes practised. Mean accuracy of the last %4: %5. "
                       "Highest Koch lesson passed: %6.")
            .arg(summary.runs)
            .arg(summary.runs == 1 ? QStringLiteral("run") : QStringLiteral("runs"))
            .arg(Minutes(summary.totalMinutes))
            .arg(summary.recentRuns)
            .arg(Percent(summary.recentAccuracy), lesson));
}

void CStatisticsWindow::DrawAccuracy(const QDateTime& from, const QDateTime& to) {
    QChart* pChart = FreshChart(m_pAccuracy);
    pChart->legend()->setVisible(true);
    const std::vector<SPracticeRun> runs = m_pHistory->Runs(from, to);
    auto* pRuns = new QLineSeries;
    pRuns->setName(QStringLiteral("Accuracy of each run"));
    pRuns->setPointsVisible(true);
    for (const SPracticeRun& run : runs)
        pRuns->append(double(run.start.toMSecsSinceEpoch()), run.score.dAccuracy * 100);

    // The time axis spans the period, or for all of it the runs themselves.
    QDateTime first = from, last = QDateTime::currentDateTimeUtc();
    if (Period() == EPeriod::All && !runs.empty()) {
        first = runs.front().start;
        last = std::max(runs.back().start, first.addSecs(3600));
    }
    auto* pPass = new QLineSeries;
    pPass->setName(QStringLiteral("Pass mark (90 %)"));
    QPen pen(QColor(0x2e, 0x7d, 0x32));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(2);
    pPass->setPen(pen);
    const double pass = CPracticeHistory::kPassAccuracy * 100;
    pPass->append(double(first.toMSecsSinceEpoch()), pass);
    pPass->append(double(last.toMSecsSinceEpoch()), pass);

    pChart->addSeries(pRuns);
    pChart->addSeries(pPass);
    auto* pTime = new QDateTimeAxis;
    pTime->setFormat(first.daysTo(last) > 2 ? QStringLiteral("MMM d")
                                            : QStringLiteral("MMM d hh:mm"));
    pTime->setRange(first.toLocalTime(), last.toLocalTime());
    pTime->setTickCount(7);
    pChart->addAxis(pTime, Qt::AlignBottom);
    QValueAxis* pPercent = PercentAxis(pChart);
    for (QLineSeries* pSeries : {pRuns, pPass}) {
        pSeries->attachAxis(pTime);
        pSeries->attachAxis(pPercent);
    }
}

void CStatisticsWindow::DrawCharacters() {
    QChart* pChart = FreshChart(m_pCharacters);
    std::vector<SCharacterResult> totals = m_pHistory->CharacterTotals(kLatestRuns);
    std::erase_if(totals, [](const SCharacterResult& result) { return result.nSent <= 0; });
    const auto accuracy = [](const SCharacterResult& result) {
        return double(result.nCorrect) / result.nSent;
    };
    // Worst first; the order by character stays among equals.
    std::stable_sort(totals.begin(), totals.end(),
                     [&](const SCharacterResult& a, const SCharacterResult& b) {
                         return accuracy(a) < accuracy(b);
                     });
    auto* pSet = new QBarSet(QStringLiteral("Accuracy"));
    QStringList categories;
    m_characterTips.clear();
    for (const SCharacterResult& result : totals) {
        *pSet << accuracy(result) * 100;
        categories.append(CConfusionHeatMap::Label(result.ch));
        m_characterTips.append(QStringLiteral("%1: %2 of %3 sent copied right (%4)")
                                   .arg(CConfusionHeatMap::Label(result.ch))
                                   .arg(result.nCorrect)
                                   .arg(result.nSent)
                                   .arg(Percent(accuracy(result))));
    }
    auto* pSeries = new QBarSeries;
    pSeries->append(pSet);
    pChart->addSeries(pSeries);
    pChart->setTitle(QStringLiteral("Each character over the last %1 runs").arg(kLatestRuns));
    auto* pAxis = new QBarCategoryAxis;
    pAxis->append(categories);
    pChart->addAxis(pAxis, Qt::AlignBottom);
    pSeries->attachAxis(pAxis);
    pSeries->attachAxis(PercentAxis(pChart));
    connect(pSeries, &QBarSeries::hovered, this, &CStatisticsWindow::ShowCharacterTip);
}

void CStatisticsWindow::DrawConfusions() {
    m_pConfusions->SetConfusions(m_pHistory->ConfusionTotals(kLatestRuns));
}

void CStatisticsWindow::DrawMinutes(const QDateTime& from, const QDateTime& to) {
    QChart* pChart = FreshChart(m_pMinutes);
    const std::vector<SDayMinutes> days = m_pHistory->MinutesPerDay(from, to);
    auto* pSet = new QBarSet(QStringLiteral("Minutes"));
    QStringList categories;
    m_minutesTips.clear();
    double most = 0;
    for (const SDayMinutes& day : days) {
        *pSet << day.minutes;
        most = std::max(most, day.minutes);
        categories.append(day.date.toString(QStringLiteral("MMM d")));
        m_minutesTips.append(QStringLiteral("%1: %2 minutes")
                                 .arg(day.date.toString(Qt::ISODate), Minutes(day.minutes)));
    }
    auto* pSeries = new QBarSeries;
    pSeries->append(pSet);
    pChart->addSeries(pSeries);
    pChart->setTitle(QStringLiteral("Minutes practised per day"));
    auto* pDays = new QBarCategoryAxis;
    pDays->append(categories);
    pDays->setLabelsVisible(categories.size() <= kMostDayLabels);
    pChart->addAxis(pDays, Qt::AlignBottom);
    auto* pMinutes = new QValueAxis;
    pMinutes->setRange(0, std::max(10.0, std::ceil(most / 10) * 10));
    pMinutes->setLabelFormat(QStringLiteral("%d"));
    pMinutes->setTitleText(QStringLiteral("Minutes"));
    pChart->addAxis(pMinutes, Qt::AlignLeft);
    pSeries->attachAxis(pDays);
    pSeries->attachAxis(pMinutes);
    connect(pSeries, &QBarSeries::hovered, this, &CStatisticsWindow::ShowMinutesTip);
}

void CStatisticsWindow::ShowCharacterTip(bool status, int index, QBarSet*) {
    if (status && index >= 0 && index < m_characterTips.size())
        QToolTip::showText(QCursor::pos(), m_characterTips[index], m_pCharacters);
    else
        QToolTip::hideText();
}

void CStatisticsWindow::ShowMinutesTip(bool status, int index, QBarSet*) {
    if (status && index >= 0 && index < m_minutesTips.size())
        QToolTip::showText(QCursor::pos(), m_minutesTips[index], m_pMinutes);
    else
        QToolTip::hideText();
}

void CStatisticsWindow::ExportCsv() {
    if (!m_pHistory)
        return;
    const QString folder = IFileChooser::StartFolder(
        {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    const QString path = m_fileChooser.GetSaveFileName(
        this, {QStringLiteral("Export CSV"), folder, QStringLiteral("quillon-history.csv"),
               QStringLiteral("Comma-separated values (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    const QString shown = CFileName::Display(path);
    COutputFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly))
        failure = file.errorString();
    else if (!m_pHistory->ExportCsv(file)) {
        failure = m_pHistory->LastMessage();
        file.Discard();
    } else if (!file.Commit())
        failure = file.errorString();
    if (!failure.isEmpty() && m_showMessage)
        m_showMessage(QStringLiteral("%1 could not be written: %2").arg(shown, failure));
}
