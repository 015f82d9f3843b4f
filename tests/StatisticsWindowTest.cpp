#include "app/practice/StatisticsWindow.h"

#include "FakeFileChooser.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/QuillonDoc.h"
#include "app/practice/ConfusionHeatMap.h"
#include "history/PracticeHistory.h"
#include "settings/MemorySettingsStore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <span>

namespace {

using EPeriod = CStatisticsWindow::EPeriod;

struct SFixtureRun {
    int daysAgo;
    double accuracy;
    double seconds;
    std::vector<SCharacterResult> characters = {};
    std::vector<SConfusion> confusions = {};
    int lesson = 0;
    QTime time = QTime(12, 0);
};

// Three runs: two inside the last 90 days, one before them. R fares worst, M best. The
// first one's accuracy and length are figures as a score and a clock leave them.
const SFixtureRun kRuns[] = {
    {100, 1.0 - 0.8, 120.0004, {{'K', 4, 2}, {'R', 5, 1}}, {{'R', 'K', 4}}},
    {10, 0.80, 300, {{'K', 10, 8}, {'M', 10, 10}}, {{'K', 'R', 2}, {'K', 'M', 1}}, 2},
    {5, 0.95, 600, {{'M', 45, 45}, {'R', 5, 4}}, {{'R', 'K', 1}}, 3}, // long enough to pass
};

class StatisticsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strPath = m_dir.filePath("history.sqlite");
    }

    void WriteFixture() { WriteRuns(kRuns); }

    void WriteRuns(std::span<const SFixtureRun> runs) {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        for (const SFixtureRun& fixture : runs) {
            SPracticeRun run;
            run.start = Start(fixture);
            run.source = fixture.lesson > 0 ? "koch" : "groups";
            run.lesson = fixture.lesson;
            run.characterWpm = 20;
            run.effectiveWpm = 12;
            run.timing = "standard";
            run.seconds = fixture.seconds;
            run.score.dAccuracy = fixture.accuracy;
            run.score.characters = fixture.characters;
            run.score.confusions = fixture.confusions;
            for (const SCharacterResult& result : fixture.characters) {
                run.score.nSent += result.nSent;
                run.score.nCorrect += result.nCorrect;
            }
            ASSERT_GT(history.AddRun(run), 0);
        }
    }

    // A sending run for each: its accuracy, speed and word gap given, the rest of its fist
    // the same in every run.
    struct SFixtureSending {
        int daysAgo;
        double accuracy;
        double wpm;
        double wordGap;
    };
    void WriteSendingRuns(std::span<const SFixtureSending> runs) {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        for (const SFixtureSending& fixture : runs) {
            SSendingRun run;
            run.start = Start({fixture.daysAgo, 0, 0});
            run.source = "text";
            run.input = "keyboard";
            run.keyer = "iambic-b";
            run.text = "PARIS PARIS";
            run.decoded = "PARIS PARIS";
            run.seconds = 60;
            run.score.dAccuracy = fixture.accuracy;
            run.wpm = fixture.wpm;
            run.dahDitRatio = 2.5;
            run.weight = 48;
            run.elementGap = 1.25;
            run.letterGap = 2.75;
            run.wordGap = fixture.wordGap;
            ASSERT_GT(history.AddSendingRun(run), 0) << history.LastMessage().toStdString();
        }
    }

    static void ShowTab(CStatisticsWindow& window, const QString& text) {
        auto* pTabs = window.findChild<QTabWidget*>("StatisticsTabs");
        for (int i = 0; i < pTabs->count(); ++i) {
            if (pTabs->tabText(i) == text)
                pTabs->setCurrentIndex(i);
        }
    }

    // At noon unless said otherwise, so that a run's local day does not depend on the
    // hour the test runs.
    static QDateTime Start(const SFixtureRun& fixture) {
        const QDate day = QDate::currentDate().addDays(-fixture.daysAgo);
        return QDateTime(day, fixture.time).toUTC();
    }

    std::unique_ptr<CStatisticsWindow> Open() {
        auto pWindow = std::make_unique<CStatisticsWindow>(
            m_strPath, m_chooser, [this](const QString& text) { m_messages.append(text); });
        pWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pWindow.get(), 5000))
            << "the statistics window was not exposed";
        return pWindow;
    }

    static QChart* Chart(const CStatisticsWindow& window, const char* name) {
        auto* pView = window.findChild<QChartView*>(name);
        return pView ? pView->chart() : nullptr;
    }

    template <class TSeries> static TSeries* Series(QChart* pChart, const QString& name = {}) {
        for (QAbstractSeries* pSeries : pChart->series()) {
            if (auto* pTyped = qobject_cast<TSeries*>(pSeries);
                pTyped && (name.isEmpty() || pSeries->name() == name))
                return pTyped;
        }
        return nullptr;
    }

    static double DayStart(const QDate& day) {
        return double(day.startOfDay().toMSecsSinceEpoch());
    }

    static QDate DayOf(double x) {
        return QDateTime::fromMSecsSinceEpoch(qint64(x), Qt::LocalTime).date();
    }

    static QCategoryAxis* TimeAxis(QChart* pChart) {
        const QList<QAbstractAxis*> axes = pChart->axes(Qt::Horizontal);
        return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
    }

    // The bars of an area drawn as rectangles on the base line, four corners each.
    struct SBar {
        double from, to, height;
    };
    static std::vector<SBar> Bars(const QAreaSeries& area) {
        const QList<QPointF> points = area.upperSeries()->points();
        std::vector<SBar> bars;
        for (int i = 0; i + 3 < points.size(); i += 4)
            bars.push_back({points[i].x(), points[i + 3].x(), points[i + 1].y()});
        return bars;
    }

    // The texts the chart shows: titles, legend and axis labels.
    static QStringList ShownTexts(const QChartView& view) {
        QStringList shown;
        for (QGraphicsItem* pItem : view.scene()->items()) {
            if (auto* pText = dynamic_cast<QGraphicsTextItem*>(pItem); pText && pText->isVisible())
                shown.append(pText->toPlainText());
        }
        return shown;
    }

    // A chart's axes are laid out once it is on screen, after the event loop has run.
    static testing::AssertionResult WaitUntilLaidOut(const QChartView& view) {
        return WaitUntil([&] { return ShownTexts(view).contains("Date"); },
                         "the time axis to be laid out");
    }

    static QStringList Categories(QChart* pChart) {
        for (QAbstractAxis* pAxis : pChart->axes(Qt::Horizontal)) {
            if (auto* pCategories = qobject_cast<QBarCategoryAxis*>(pAxis))
                return pCategories->categories();
        }
        return {};
    }

    static std::vector<double> Values(const QBarSet& set) {
        std::vector<double> values;
        for (int i = 0; i < set.count(); ++i)
            values.push_back(set.at(i));
        return values;
    }

    QString Summary(const CStatisticsWindow& window) const {
        return window.findChild<QLabel*>("StatisticsSummary")->text();
    }

    QTemporaryDir m_dir;
    QString m_strPath;
    CFakeFileChooser m_chooser;
    QStringList m_messages;
};

TEST_F(StatisticsWindowTest, AccuracyOfEachRunInItsDayOverThePeriodUnderADashedPassMark) {
    WriteFixture();
    auto pWindow = Open();
    const QStringList tabs = [&] {
        QStringList texts;
        auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
        for (int i = 0; i < pTabs->count(); ++i)
            texts.append(pTabs->tabText(i));
        return texts;
    }();
    EXPECT_EQ(tabs, QStringList({"Accuracy", "Characters", "Confusions", "Minutes", "Sending",
                                 "Recognition", "Call Signs", "Pile-ups"}));
    EXPECT_EQ(pWindow->Period(), EPeriod::Days90);

    const QDate today = QDate::currentDate();
    const struct {
        EPeriod period;
        std::vector<int> runs; // indices into kRuns, oldest first
        QDate first;           // the first day on the axis
    } kCases[] = {{EPeriod::Days30, {1, 2}, today.addDays(-29)},
                  {EPeriod::Days90, {1, 2}, today.addDays(-89)},
                  {EPeriod::Year, {0, 1, 2}, today.addYears(-1).addDays(1)},
                  {EPeriod::All, {0, 1, 2}, Start(kRuns[0]).toLocalTime().date()}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.period));
        pWindow->SetPeriod(c.period);
        QChart* pChart = Chart(*pWindow, "AccuracyChart");
        ASSERT_TRUE(pChart);
        QCategoryAxis* pTime = TimeAxis(pChart);
        ASSERT_TRUE(pTime);
        EXPECT_EQ(pTime->titleText(), "Date");
        // Whole days, today's to its end.
        EXPECT_EQ(pTime->min(), DayStart(c.first));
        EXPECT_EQ(pTime->max(), DayStart(today.addDays(1)));

        auto* pRuns = Series<QLineSeries>(pChart, "Each run");
        ASSERT_TRUE(pRuns);
        ASSERT_EQ(pRuns->count(), int(c.runs.size()));
        for (int i = 0; i < pRuns->count(); ++i) {
            const SFixtureRun& run = kRuns[c.runs[i]];
            EXPECT_DOUBLE_EQ(pRuns->at(i).y(), run.accuracy * 100);
            EXPECT_EQ(DayOf(pRuns->at(i).x()), Start(run).toLocalTime().date()) << i;
        }
        // A mean for each day of practice, or over a longer span each week.
        const bool byWeek = c.first.daysTo(today) > 100;
        auto* pMean = Series<QLineSeries>(pChart, byWeek ? "Mean of the week" : "Mean of the day");
        ASSERT_TRUE(pMean);
        QSet<QDate> buckets;
        for (int index : c.runs) {
            const QDate day = Start(kRuns[index]).toLocalTime().date();
            buckets.insert(byWeek ? day.addDays(1 - day.dayOfWeek()) : day);
        }
        EXPECT_EQ(pMean->count(), buckets.size());
        // Two runs make a trend line through both.
        auto* pTrend = Series<QLineSeries>(pChart, "Trend");
        ASSERT_TRUE(pTrend);
        ASSERT_EQ(pTrend->count(), 2);
        EXPECT_EQ(pTrend->at(0).x(), pRuns->at(0).x());
        EXPECT_EQ(pTrend->at(1).x(), pRuns->at(pRuns->count() - 1).x());
        if (pRuns->count() == 2) {
            EXPECT_NEAR(pTrend->at(0).y(), pRuns->at(0).y(), 1e-6);
            EXPECT_NEAR(pTrend->at(1).y(), pRuns->at(1).y(), 1e-6);
        }

        auto* pPass = Series<QLineSeries>(pChart, "Pass mark (90 %)");
        ASSERT_TRUE(pPass);
        EXPECT_EQ(pPass->pen().style(), Qt::DashLine);
        EXPECT_EQ(pPass->points(),
                  QList<QPointF>({QPointF(pTime->min(), 90.0), QPointF(pTime->max(), 90.0)}));
    }
}

// Runs minutes apart stand side by side across their day, none on the axis' ends, a run
// at 100 % with its whole point above the 100 % line; the trend rises with them.
TEST_F(StatisticsWindowTest, TodaysRunsSideBySideWithTheirMeanAndTheTrend) {
    const SFixtureRun runs[] = {{2, 0.6, 60},
                                {0, 0.7, 60, {}, {}, 0, QTime(9, 0)},
                                {0, 1.0, 60, {}, {}, 0, QTime(9, 5)},
                                {0, 0.9, 60, {}, {}, 0, QTime(9, 10)}};
    WriteRuns(runs);
    auto pWindow = Open();
    pWindow->SetPeriod(EPeriod::Days30);
    QChart* pChart = Chart(*pWindow, "AccuracyChart");
    auto* pRuns = Series<QLineSeries>(pChart, "Each run");
    ASSERT_TRUE(pRuns);
    ASSERT_EQ(pRuns->count(), 4);
    const QDate today = QDate::currentDate();
    const double dayFrom = DayStart(today), dayTo = DayStart(today.addDays(1));
    const double quarterDay = (dayTo - dayFrom) / 4;
    EXPECT_GE(pRuns->at(1).x(), dayFrom + quarterDay / 2);
    for (int i = 2; i < 4; ++i)
        EXPECT_GE(pRuns->at(i).x() - pRuns->at(i - 1).x(), quarterDay) << i;
    EXPECT_LE(pRuns->at(3).x(), dayTo - quarterDay / 2);
    EXPECT_EQ(TimeAxis(pChart)->max(), dayTo);

    auto* pPercent = qobject_cast<QValueAxis*>(pChart->axes(Qt::Vertical).front());
    ASSERT_TRUE(pPercent);
    EXPECT_GT(pPercent->max(), 102);
    EXPECT_LT(pPercent->min(), -2);

    auto* pMean = Series<QLineSeries>(pChart, "Mean of the day");
    ASSERT_EQ(pMean->count(), 2);
    EXPECT_DOUBLE_EQ(pMean->at(0).y(), 60.0);
    EXPECT_NEAR(pMean->at(1).y(), (70.0 + 100.0 + 90.0) / 3, 1e-9);
    EXPECT_EQ(DayOf(pMean->at(1).x()), today);
    auto* pTrend = Series<QLineSeries>(pChart, "Trend");
    ASSERT_EQ(pTrend->count(), 2);
    EXPECT_GT(pTrend->at(1).y(), pTrend->at(0).y());

    // The pointer on the run at 100 % names it.
    auto* pView = pWindow->findChild<QChartView*>("AccuracyChart");
    ASSERT_TRUE(WaitUntilLaidOut(*pView));
    const QPoint at =
        pView->mapFromScene(pChart->mapToScene(pChart->mapToPosition(pRuns->at(2), pRuns)));
    QTest::mouseMove(pView->viewport(), at + QPoint(0, 5));
    QTest::mouseMove(pView->viewport(), at);
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, "the run's tool tip"));
    EXPECT_TRUE(QToolTip::text().endsWith(": 100 %")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(StatisticsWindowTest, CharactersWorstFirstWithTheirSentCounts) {
    WriteFixture();
    auto pWindow = Open();
    QChart* pChart = Chart(*pWindow, "CharactersChart");
    ASSERT_TRUE(pChart);
    auto* pBars = Series<QBarSeries>(pChart);
    ASSERT_TRUE(pBars);
    ASSERT_EQ(pBars->count(), 1);
    // R 5 of 10, K 10 of 14, M 16 of 16.
    EXPECT_EQ(Categories(pChart), QStringList({"R", "K", "M"}));
    const std::vector<double> values = Values(*pBars->barSets().front());
    ASSERT_EQ(values.size(), 3u);
    EXPECT_DOUBLE_EQ(values[0], 50.0);
    EXPECT_NEAR(values[1], 100.0 * 10 / 14, 1e-9);
    EXPECT_DOUBLE_EQ(values[2], 100.0);

    emit pBars->hovered(true, 1, pBars->barSets().front());
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, "the character's tool tip"));
    EXPECT_EQ(QToolTip::text(), "K: 10 of 14 sent copied right (71 %)");
    emit pBars->hovered(false, 1, pBars->barSets().front());
}

TEST_F(StatisticsWindowTest, HeatMapCellsHoldTheConfusionCounts) {
    WriteFixture();
    auto pWindow = Open();
    auto* pMap = pWindow->findChild<CConfusionHeatMap*>("ConfusionHeatMap");
    ASSERT_TRUE(pMap);
    QStringList rows, columns;
    for (int row = 0; row < pMap->rowCount(); ++row)
        rows.append(pMap->verticalHeaderItem(row)->text());
    for (int column = 0; column < pMap->columnCount(); ++column)
        columns.append(pMap->horizontalHeaderItem(column)->text());
    ASSERT_EQ(rows, QStringList({"K", "R"}));
    ASSERT_EQ(columns, QStringList({"K", "M", "R"}));
    const char* kExpected[2][3] = {{nullptr, "1", "2"}, {"5", nullptr, nullptr}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE((rows[row] + " as " + columns[column]).toStdString());
            const QTableWidgetItem* pItem = pMap->item(row, column);
            if (!kExpected[row][column]) {
                EXPECT_FALSE(pItem);
                continue;
            }
            ASSERT_TRUE(pItem);
            EXPECT_EQ(pItem->text(), kExpected[row][column]);
        }
    }
    // The most frequent confusion is the strongest shade.
    EXPECT_GT(pMap->item(1, 0)->background().color().hsvSaturationF(),
              pMap->item(0, 2)->background().color().hsvSaturationF());
}

TEST_F(StatisticsWindowTest, MinutesPerDayStandOnTheirDaysWithWholeTicks) {
    WriteFixture();
    auto pWindow = Open();
    const struct {
        EPeriod period;
        std::vector<int> runs; // one a day, oldest first
    } kCases[] = {{EPeriod::Days90, {1, 2}}, {EPeriod::All, {0, 1, 2}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.period));
        pWindow->SetPeriod(c.period);
        QChart* pChart = Chart(*pWindow, "MinutesChart");
        auto* pArea = Series<QAreaSeries>(pChart);
        ASSERT_TRUE(pArea);
        const std::vector<SBar> bars = Bars(*pArea);
        ASSERT_EQ(bars.size(), c.runs.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            const SFixtureRun& run = kRuns[c.runs[i]];
            const QDate day = Start(run).toLocalTime().date();
            EXPECT_NEAR(bars[i].height, run.seconds / 60, 1e-5) << i;
            EXPECT_GE(bars[i].from, DayStart(day)) << i;
            EXPECT_LE(bars[i].to, DayStart(day.addDays(1))) << i;
        }
        EXPECT_EQ(TimeAxis(pChart)->max(), DayStart(QDate::currentDate().addDays(1)));

        // Each tick at a whole minute, as its label says.
        auto* pMinutes = qobject_cast<QValueAxis*>(pChart->axes(Qt::Vertical).front());
        ASSERT_TRUE(pMinutes);
        EXPECT_EQ(pMinutes->labelFormat(), "%d");
        EXPECT_EQ(pMinutes->min(), 0);
        EXPECT_GE(pMinutes->max(), 10);
        const double step = pMinutes->max() / (pMinutes->tickCount() - 1);
        EXPECT_EQ(step, std::round(step)) << pMinutes->max() << " in " << pMinutes->tickCount();
    }

    // The pointer on the last day's bar names its minutes.
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    pTabs->setCurrentIndex(3);
    auto* pView = pWindow->findChild<QChartView*>("MinutesChart");
    ASSERT_TRUE(WaitUntilLaidOut(*pView));
    QChart* pChart = pView->chart();
    auto* pArea = Series<QAreaSeries>(pChart);
    const SBar last = Bars(*pArea).back();
    const QPoint at = pView->mapFromScene(
        pChart->mapToScene(pChart->mapToPosition(QPointF((last.from + last.to) / 2, 5), pArea)));
    QTest::mouseMove(pView->viewport(), at + QPoint(0, 5));
    QTest::mouseMove(pView->viewport(), at);
    EXPECT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, "the day's tool tip"));
    EXPECT_TRUE(QToolTip::text().endsWith(": 10 minutes")) << QToolTip::text().toStdString();
    QToolTip::hideText();

    EXPECT_EQ(Summary(*pWindow), "3 runs, 17 minutes practised. Mean accuracy of the last 3: "
                                 "65 %. Highest Koch lesson passed: 3.");
}

TEST_F(StatisticsWindowTest, NoPracticeYetWithoutRuns) {
    enum class EFile { None, Empty, History };
    for (const EFile kind : {EFile::None, EFile::Empty, EFile::History}) {
        SCOPED_TRACE(kind == EFile::None    ? "no history file"
                     : kind == EFile::Empty ? "an empty file"
                                            : "a history without runs");
        QFile::remove(m_strPath);
        if (kind == EFile::Empty)
            WriteFileBytes(m_strPath, {});
        if (kind == EFile::History) {
            CPracticeHistory history;
            ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        }
        const QByteArray before = kind == EFile::None ? QByteArray() : ReadFileBytes(m_strPath);
        auto pWindow = Open();
        EXPECT_EQ(Summary(*pWindow), "No practice yet");
        EXPECT_FALSE(pWindow->findChild<QTabWidget*>("StatisticsTabs")->isVisible());
        EXPECT_FALSE(pWindow->findChild<QPushButton*>("StatisticsExport")->isEnabled());
        // Looking makes and changes nothing.
        EXPECT_EQ(QFile::exists(m_strPath), kind != EFile::None);
        if (kind != EFile::None) {
            EXPECT_EQ(ReadFileBytes(m_strPath), before);
        }
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// A history the window cannot reach or read is said to be so, in a message with the
// reason and in the window; it never waits on a pipe.
TEST_F(StatisticsWindowTest, AHistoryThatCannotBeReadIsSaidToBeSo) {
    const QString file = m_dir.filePath("file");
    WriteFileBytes(file, "a file, not a folder");
    const QString fifoPath = m_dir.filePath("fifo.sqlite");
    CTestFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Created());
    const struct {
        const char* name;
        QString path;
        QString reason;
    } kCases[] = {
        {"a folder that is a file", file + "/history.sqlite",
         QString::fromLocal8Bit(std::strerror(ENOTDIR))},
        {"a pipe", fifoPath, "not a regular file"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        m_strPath = c.path;
        m_messages.clear();
        auto pWindow = Open();
        EXPECT_EQ(Summary(*pWindow), "The practice history could not be read.");
        EXPECT_FALSE(pWindow->findChild<QPushButton*>("StatisticsExport")->isEnabled());
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.front().contains(c.path) && m_messages.front().contains(c.reason))
            << m_messages.front().toStdString();
    }
    EXPECT_FALSE(fifo.Released()) << "the window waited on the pipe";
}

TEST_F(StatisticsWindowTest, ADamagedHistoryIsNamedAndTheWindowStillOpens) {
    {
        QFile file(m_strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no database, only a few words of text\n");
    }
    auto pWindow = Open();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(Summary(*pWindow), "No practice yet");
    // The message names where the old file went, and it is there.
    const QStringList aside = QDir(m_dir.path()).entryList({"history.sqlite?*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
    EXPECT_TRUE(m_messages.front().contains(aside.front())) << m_messages.front().toStdString();
}

// A run whose accuracy cannot be right is named once, not at each reload, and left out.
TEST_F(StatisticsWindowTest, ADamagedRunIsNamedOnceAndLeftOut) {
    WriteFixture();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(m_strPath);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("UPDATE runs SET accuracy = 9e999 WHERE id = 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    auto pWindow = Open();
    EXPECT_TRUE(Summary(*pWindow).startsWith("2 runs, ")) << Summary(*pWindow).toStdString();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains("damaged")) << m_messages.front().toStdString();
    pWindow->Reload();
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(StatisticsWindowTest, ExportCsvWritesEveryRunOrSaysWhyNot) {
    WriteFixture();
    auto pWindow = Open();
    const QString target = m_dir.filePath("runs.csv");
    m_chooser.Answer(target);
    pWindow->findChild<QPushButton*>("StatisticsExport")->click();
    const CFakeFileChooser::SQuestion& question = m_chooser.LastQuestion();
    EXPECT_EQ(question.eKind, CFakeFileChooser::EKind::Save);
    EXPECT_EQ(question.request.strFilter, "Comma-separated values (*.csv)");
    EXPECT_EQ(question.request.strDefaultSuffix, "csv");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // header, three runs, and nothing after the last line end
    EXPECT_TRUE(lines[0].startsWith("start,source,lesson"));
    // The figures as they were measured, not their binary neighbours.
    EXPECT_TRUE(lines[1].endsWith(",groups,0,20,12,standard,,120,9,3,0,0,0,0.2\r"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_TRUE(m_messages.isEmpty());

    const QString nowhere = m_dir.filePath("missing/runs.csv");
    m_chooser.Answer(nowhere);
    pWindow->ExportCsv();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains("runs.csv could not be written: "))
        << m_messages.front().toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    m_chooser.Cancel();
    pWindow->ExportCsv();
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(StatisticsWindowTest, APeriodWithoutPracticeSaysSo) {
    const SFixtureRun runs[] = {{100, 0.8, 300}};
    WriteRuns(runs);
    auto pWindow = Open();
    for (const EPeriod period : {EPeriod::Days30, EPeriod::Days90, EPeriod::All}) {
        SCOPED_TRACE(static_cast<int>(period));
        pWindow->SetPeriod(period);
        const bool empty = period != EPeriod::All;
        for (const char* tab : {"Accuracy", "Minutes"}) {
            SCOPED_TRACE(tab);
            auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
            for (int i = 0; i < pTabs->count(); ++i) {
                if (pTabs->tabText(i) == tab)
                    pTabs->setCurrentIndex(i);
            }
            auto* pEmpty = pWindow->findChild<QLabel*>(QString(tab) + "Empty");
            ASSERT_TRUE(pEmpty);
            EXPECT_EQ(pEmpty->isVisible(), empty);
            EXPECT_EQ(pEmpty->text(), "No practice in this period");
            EXPECT_EQ(pWindow->findChild<QChartView*>(QString(tab) + "Chart")->isVisible(), !empty);
        }
    }
    EXPECT_TRUE(Summary(*pWindow).startsWith("1 run, 5.0 minutes"))
        << Summary(*pWindow).toStdString();
}

// Figures in the C locale's numbers and month names, whatever the desktop's language,
// until the test ends.
struct SCLocale {
    QLocale saved;
    SCLocale() { QLocale::setDefault(QLocale::c()); }
    ~SCLocale() { QLocale::setDefault(saved); }
};

// Each sending run's accuracy and speed, and its ratio and gaps, stand at its time over
// the period; a figure the run did not give has no point; the line above names the
// latest run's figures as a screen reader reads them.
TEST_F(StatisticsWindowTest, SendingTabDrawsEachRunsFiguresOverThePeriod) {
    SCLocale locale;
    WriteFixture();
    const SFixtureSending sending[] = {
        {100, 0.5, 12, 4.5}, {10, 0.75, SSendingRun::kNone, 9.5}, {5, 0.95, 18.5, 6.25}};
    WriteSendingRuns(sending);
    auto pWindow = Open();
    ShowTab(*pWindow, "Sending");
    const QDate today = QDate::currentDate();
    const struct {
        EPeriod period;
        std::vector<int> runs; // indices into sending, oldest first
        QDate first;
    } kCases[] = {{EPeriod::Days30, {1, 2}, today.addDays(-29)},
                  {EPeriod::All, {0, 1, 2}, Start({100, 0, 0}).toLocalTime().date()}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.period));
        pWindow->SetPeriod(c.period);
        QChart* pAccuracy = Chart(*pWindow, "SendingAccuracyChart");
        QChart* pFist = Chart(*pWindow, "SendingFistChart");
        ASSERT_TRUE(pAccuracy && pFist);
        // One chart at a time, the one chosen.
        auto* pShow = pWindow->findChild<QComboBox*>("SendingChartChoice");
        ASSERT_TRUE(pShow);
        for (const int shown : {1, 0}) {
            pShow->setCurrentIndex(shown);
            EXPECT_EQ(pWindow->findChild<QChartView*>("SendingAccuracyChart")->isVisible(),
                      shown == 0);
            EXPECT_EQ(pWindow->findChild<QChartView*>("SendingFistChart")->isVisible(), shown == 1);
        }
        for (QChart* pChart : {pAccuracy, pFist}) {
            QCategoryAxis* pTime = TimeAxis(pChart);
            ASSERT_TRUE(pTime);
            EXPECT_EQ(pTime->min(), DayStart(c.first));
            EXPECT_EQ(pTime->max(), DayStart(today.addDays(1)));
        }
        const auto expect = [&](QChart* pChart, const char* name, auto figure) {
            SCOPED_TRACE(name);
            auto* pLine = Series<QLineSeries>(pChart, name);
            ASSERT_TRUE(pLine);
            QList<QPointF> want;
            for (int index : c.runs) {
                const double value = figure(sending[index]);
                if (std::isfinite(value))
                    want.append(QPointF(
                        double(Start({sending[index].daysAgo, 0, 0}).toMSecsSinceEpoch()), value));
            }
            EXPECT_EQ(pLine->points(), want);
        };
        expect(pAccuracy, "Accuracy", [](const SFixtureSending& f) { return f.accuracy * 100; });
        expect(pAccuracy, "Speed", [](const SFixtureSending& f) { return f.wpm; });
        expect(pFist, "Dah:dit ratio", [](const SFixtureSending&) { return 2.5; });
        expect(pFist, "Element gap", [](const SFixtureSending&) { return 1.25; });
        expect(pFist, "Letter gap", [](const SFixtureSending&) { return 2.75; });
        expect(pFist, "Word gap", [](const SFixtureSending& f) { return f.wordGap; });
        // A word gap of 9.5 dot units stays inside the chart.
        auto* pUnits = qobject_cast<QValueAxis*>(pFist->axes(Qt::Vertical).front());
        ASSERT_TRUE(pUnits);
        EXPECT_GE(pUnits->max(), 9.5);
    }
    // The copy runs' figures are as they were without the sending runs.
    EXPECT_TRUE(Summary(*pWindow).startsWith("3 runs, ")) << Summary(*pWindow).toStdString();

    auto* pLatest = pWindow->findChild<QLabel*>("SendingLatest");
    ASSERT_TRUE(pLatest);
    const QDateTime latest = Start({5, 0, 0}).toLocalTime();
    const QString expected =
        QString("3 sending runs. The latest, %1 %2: accuracy 95 %, 18.5 wpm, dah:dit ratio 2.5, "
                "weight 48 %, element gap 1.3 dot units, letter gap 2.8 dot units, word gap "
                "6.3 dot units.")
            .arg(QLocale().toString(latest.date(), "ddd MMM d yyyy"),
                 QLocale().toString(latest.time(), QLocale::ShortFormat));
    EXPECT_EQ(pLatest->text(), expected);
    EXPECT_TRUE(pLatest->isVisible());
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pLatest);
    ASSERT_TRUE(pAccessible);
    EXPECT_EQ(pAccessible->text(QAccessible::Name), expected);
}

// Without sending runs the tab says so; a period without any says that; a history of
// sending runs alone opens on their tab.
TEST_F(StatisticsWindowTest, SendingTabSaysWhenThereIsNothingToDraw) {
    WriteFixture();
    {
        auto pWindow = Open();
        ShowTab(*pWindow, "Sending");
        auto* pEmpty = pWindow->findChild<QLabel*>("SendingEmpty");
        ASSERT_TRUE(pEmpty);
        EXPECT_TRUE(pEmpty->isVisible());
        EXPECT_EQ(pEmpty->text(), "No sending runs yet");
        EXPECT_FALSE(pWindow->findChild<QChartView*>("SendingAccuracyChart")->isVisible());
        EXPECT_TRUE(pWindow->findChild<QLabel*>("SendingLatest")
                        ->text()
                        .startsWith("No sending runs yet."));
    }

    QFile::remove(m_strPath);
    const SFixtureSending sending[] = {{60, 0.8, 15, 7}};
    WriteSendingRuns(sending);
    auto pWindow = Open();
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    EXPECT_TRUE(pTabs->isVisible());
    EXPECT_EQ(pTabs->tabText(pTabs->currentIndex()), "Sending");
    EXPECT_EQ(Summary(*pWindow), "No copy practice yet; the Sending tab shows the sending runs.");
    EXPECT_FALSE(pWindow->findChild<QPushButton*>("StatisticsExport")->isEnabled());
    EXPECT_TRUE(pWindow->findChild<QChartView*>("SendingAccuracyChart")->isVisible());
    pWindow->SetPeriod(EPeriod::Days30);
    auto* pEmpty = pWindow->findChild<QLabel*>("SendingEmpty");
    EXPECT_TRUE(pEmpty->isVisible());
    EXPECT_EQ(pEmpty->text(), "No sending practice in this period");
    EXPECT_TRUE(pWindow->findChild<QLabel*>("SendingLatest")->text().startsWith("1 sending run. "));
    ShowTab(*pWindow, "Accuracy");
    EXPECT_EQ(pWindow->findChild<QLabel*>("AccuracyEmpty")->text(), "No practice in this period");
    EXPECT_TRUE(pWindow->findChild<QLabel*>("AccuracyEmpty")->isVisible());
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

// The drills alone open the window on the Recognition tab: a line of the latest drill, and
// a point for each day's median response time of the item chosen.
TEST_F(StatisticsWindowTest, RecognitionTabDrawsEachDaysMedianOfTheItemChosen) {
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(12, 0)).toUTC();
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        SRecognitionRun drill;
        drill.start = today.addDays(-1);
        drill.items = 3;
        drill.correct = 2;
        drill.startWpm = 20;
        drill.endWpm = 22;
        drill.answers = {{"K", true, 400}, {"M", true, 900}, {"K", false, 0}};
        ASSERT_GT(history.AddRecognitionRun(drill), 0);
        drill.start = today;
        drill.answers = {{"K", true, 300}, {"M", false, 0}, {"M", true, 700}};
        ASSERT_GT(history.AddRecognitionRun(drill), 0);
    }
    auto pWindow = Open();
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    EXPECT_EQ(pTabs->tabText(pTabs->currentIndex()), "Recognition");
    EXPECT_TRUE(pWindow->findChild<QLabel*>("RecognitionLatest")
                    ->text()
                    .startsWith("2 recognition drills. The latest, "));
    auto* pChart = pWindow->findChild<QChartView*>("RecognitionTimesChart");
    ASSERT_TRUE(pChart->isVisible());
    const auto points = [&] {
        QList<double> values;
        for (const QPointF& point :
             qobject_cast<QLineSeries*>(pChart->chart()->series().at(0))->points())
            values << point.y();
        return values;
    };
    EXPECT_EQ(points(), (QList<double>{650, 500}));
    auto* pItem = pWindow->findChild<QComboBox*>("RecognitionItemChoice");
    ASSERT_EQ(pItem->count(), 3);
    pItem->setCurrentIndex(pItem->findText("M"));
    EXPECT_EQ(points(), (QList<double>{900, 700}));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

// The call-sign tests alone open the window on their tab: the number of tests and the best
// score, over the best tests, the highest first.
TEST_F(StatisticsWindowTest, CallSignTabShowsTheBestScoreAndTheBestTests) {
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(12, 0)).toUTC();
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        for (const int score : {800, 1450, 300}) {
            SCallSignRun test;
            test.start = today.addSecs(-score);
            test.score = score;
            test.topWpm = score / 50;
            test.calls = 50;
            test.correct = score / 40;
            ASSERT_GT(history.AddCallSignRun(test), 0);
        }
    }
    auto pWindow = Open();
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    EXPECT_EQ(pTabs->tabText(pTabs->currentIndex()), "Call Signs");
    EXPECT_EQ(pWindow->findChild<QLabel*>("CallSignLine")->text(),
              "3 call-sign tests. Best score 1450; the fastest call copied right was at 29 wpm.");
    auto* pBest = pWindow->findChild<QTableWidget*>("CallSignBest");
    ASSERT_EQ(pBest->rowCount(), 3);
    QStringList scores;
    for (int row = 0; row < pBest->rowCount(); ++row)
        scores << pBest->item(row, 1)->text();
    EXPECT_EQ(scores, (QStringList{"1450", "800", "300"}));
    EXPECT_EQ(pBest->item(0, 3)->text(), "36 of 50");
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

// The pile-up runs alone open the window on their tab: the number of runs, their minutes
// and the most points, over the best runs, the most points first.
TEST_F(StatisticsWindowTest, PileupTabShowsTheMostPointsAndTheBestRuns) {
    const QDateTime today = QDateTime(QDate::currentDate(), QTime(12, 0)).toUTC();
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        for (const int points : {12, 40, 3}) {
            SPileupRun run;
            run.start = today.addSecs(-points);
            run.mode = QStringLiteral("cqww");
            run.seconds = 600;
            run.points = points;
            run.claimed = points + 2;
            run.verified = points;
            ASSERT_GT(history.AddPileupRun(run), 0) << history.LastMessage().toStdString();
        }
    }
    auto pWindow = Open();
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    EXPECT_EQ(pTabs->tabText(pTabs->currentIndex()), "Pile-ups");
    EXPECT_EQ(pWindow->findChild<QLabel*>("PileupLine")->text(),
              "3 pile-up runs, 30 minutes on the air. Most points in a run: 40.");
    auto* pBest = pWindow->findChild<QTableWidget*>("PileupBest");
    ASSERT_EQ(pBest->rowCount(), 3);
    QStringList points;
    for (int row = 0; row < pBest->rowCount(); ++row)
        points << pBest->item(row, 1)->text();
    EXPECT_EQ(points, (QStringList{"40", "12", "3"}));
    EXPECT_EQ(pBest->item(0, 2)->text(), "40 of 42");
    EXPECT_EQ(pBest->item(0, 4)->text(), "CQ WW");
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

// A run every third day for more than a year, every period drawn in the smallest window:
// each chart keeps a plot of some size, and no label of its axes is cut short.
TEST_F(StatisticsWindowTest, ChartsStayWholeInTheSmallestWindow) {
    std::vector<SFixtureRun> runs;
    for (int daysAgo = 420; daysAgo >= 0; daysAgo -= 3)
        runs.push_back({daysAgo, 0.5 + (daysAgo % 50) / 100.0, 60.0 + daysAgo % 600});
    WriteRuns(runs);
    auto pWindow = Open();
    pWindow->resize(247, 44);
    EXPECT_TRUE(WaitUntil([&] { return pWindow->width() >= 500 && pWindow->height() >= 400; },
                          "the window to keep its smallest size"))
        << pWindow->width() << "x" << pWindow->height();
    auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
    for (const EPeriod period : {EPeriod::Days30, EPeriod::Days90, EPeriod::Year, EPeriod::All}) {
        pWindow->SetPeriod(period);
        for (const int tab : {0, 3}) {
            SCOPED_TRACE(QString("period %1, tab %2").arg(int(period)).arg(tab).toStdString());
            pTabs->setCurrentIndex(tab);
            auto* pView = qobject_cast<QChartView*>(
                qobject_cast<QStackedWidget*>(pTabs->currentWidget())->currentWidget());
            ASSERT_TRUE(pView);
            ASSERT_TRUE(WaitUntilLaidOut(*pView));
            const QRectF plot = pView->chart()->plotArea();
            EXPECT_GE(plot.width(), 300);
            EXPECT_GE(plot.height(), 180);
            const QStringList labels = ShownTexts(*pView);
            for (const QString& label : labels) {
                EXPECT_FALSE(label.contains("...") || label.contains(QChar(0x2026)))
                    << label.toStdString();
            }
        }
    }
}

// The sending charts, like the others, keep a plot of some size and whole labels in the
// smallest window, under the line of the latest run.
TEST_F(StatisticsWindowTest, SendingChartsStayWholeInTheSmallestWindow) {
    std::vector<SFixtureSending> runs;
    for (int daysAgo = 420; daysAgo >= 0; daysAgo -= 3)
        runs.push_back({daysAgo, 0.5 + (daysAgo % 50) / 100.0, 10.0 + daysAgo % 15, 7.5});
    WriteSendingRuns(runs);
    auto pWindow = Open();
    pWindow->resize(247, 44);
    ASSERT_TRUE(WaitUntil([&] { return pWindow->width() >= 500 && pWindow->height() >= 400; },
                          "the window to keep its smallest size"));
    ShowTab(*pWindow, "Sending");
    auto* pShow = pWindow->findChild<QComboBox*>("SendingChartChoice");
    for (const EPeriod period : {EPeriod::Days30, EPeriod::Year, EPeriod::All}) {
        pWindow->SetPeriod(period);
        for (const char* chart : {"SendingAccuracyChart", "SendingFistChart"}) {
            SCOPED_TRACE(QString("period %1, %2").arg(int(period)).arg(chart).toStdString());
            pShow->setCurrentIndex(QString(chart) == "SendingFistChart" ? 1 : 0);
            auto* pView = pWindow->findChild<QChartView*>(chart);
            ASSERT_TRUE(pView && pView->isVisible());
            ASSERT_TRUE(WaitUntilLaidOut(*pView));
            const QRectF plot = pView->chart()->plotArea();
            EXPECT_GE(plot.width(), 300);
            EXPECT_GE(plot.height(), 120);
            for (const QString& label : ShownTexts(*pView)) {
                EXPECT_FALSE(label.contains("...") || label.contains(QChar(0x2026)))
                    << label.toStdString();
            }
        }
    }
}

TEST_F(StatisticsWindowTest, EscapeAndCtrlWCloseTheWindow) {
    WriteFixture();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } kKeys[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier},
                 {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
    for (const auto& c : kKeys) {
        SCOPED_TRACE(c.name);
        auto pWindow = Open();
        pWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow.get())) << "the window never became active";
        QTest::keyClick(pWindow->findChild<QTabWidget*>("StatisticsTabs"), c.key, c.modifiers);
        EXPECT_TRUE(WaitUntil([&] { return !pWindow->isVisible(); }, "the window to close"));
    }
}

TEST_F(StatisticsWindowTest, EveryControlHasAnAccessibleName) {
    WriteFixture();
    auto pWindow = Open();
    const QList<QWidget*> controls = pWindow->findChildren<QWidget*>();
    int named = 0;
    for (QWidget* pControl : controls) {
        if (!qobject_cast<QComboBox*>(pControl) && !qobject_cast<QAbstractButton*>(pControl) &&
            !qobject_cast<QTabWidget*>(pControl) && !qobject_cast<QChartView*>(pControl) &&
            !qobject_cast<QTableWidget*>(pControl))
            continue;
        if (qobject_cast<QAbstractButton*>(pControl) && !pControl->isVisibleTo(pWindow.get()))
            continue; // the scroll arrows of the tab bar, shown only when the tabs crowd
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pControl);
        ASSERT_TRUE(pAccessible);
        EXPECT_FALSE(pAccessible->text(QAccessible::Name).isEmpty())
            << pControl->metaObject()->className() << " " << pControl->objectName().toStdString();
        ++named;
    }
    EXPECT_GE(named, 7);
}

// Day by day, week by week, month by month or year by year, no more labels than fit; the
// year where the span crosses one.
TEST(StatisticsTimeLabels, WholeStepsThatFitWithTheYearWhereItChanges) {
    // Month names in English, whatever the desktop's language, until the test ends.
    struct SLocaleGuard {
        QLocale saved;
        SLocaleGuard() { QLocale::setDefault(QLocale::c()); }
        ~SLocaleGuard() { QLocale::setDefault(saved); }
    } guard;
    using L = CStatisticsWindow::STimeLabel;
    const auto d = [](int y, int m, int day) { return QDate(y, m, day); };
    const struct {
        const char* name;
        QDate first, last;
        std::vector<L> labels;
    } kCases[] = {
        {"a day", d(2026, 6, 5), d(2026, 6, 5), {{d(2026, 6, 5), "Jun 5"}}},
        {"a week",
         d(2026, 6, 1),
         d(2026, 6, 7),
         {{d(2026, 6, 1), "Jun 1"},
          {d(2026, 6, 2), "Jun 2"},
          {d(2026, 6, 3), "Jun 3"},
          {d(2026, 6, 4), "Jun 4"},
          {d(2026, 6, 5), "Jun 5"},
          {d(2026, 6, 6), "Jun 6"},
          {d(2026, 6, 7), "Jun 7"}}},
        {"30 days",
         d(2026, 6, 1),
         d(2026, 6, 30),
         {{d(2026, 6, 1), "Jun 1"},
          {d(2026, 6, 8), "Jun 8"},
          {d(2026, 6, 15), "Jun 15"},
          {d(2026, 6, 22), "Jun 22"},
          {d(2026, 6, 29), "Jun 29"}}},
        {"30 days over the new year",
         d(2025, 12, 10),
         d(2026, 1, 8),
         {{d(2025, 12, 15), "Dec 15 2025"},
          {d(2025, 12, 22), "Dec 22"},
          {d(2025, 12, 29), "Dec 29"},
          {d(2026, 1, 5), "Jan 5 2026"}}},
        {"a year",
         d(2025, 12, 20),
         d(2026, 12, 19),
         {{d(2026, 1, 1), "Jan 2026"},
          {d(2026, 3, 1), "Mar 2026"},
          {d(2026, 5, 1), "May 2026"},
          {d(2026, 7, 1), "Jul 2026"},
          {d(2026, 9, 1), "Sep 2026"},
          {d(2026, 11, 1), "Nov 2026"}}},
        {"six years",
         d(2020, 3, 4),
         d(2026, 12, 19),
         {{d(2021, 1, 1), "2021"},
          {d(2022, 1, 1), "2022"},
          {d(2023, 1, 1), "2023"},
          {d(2024, 1, 1), "2024"},
          {d(2025, 1, 1), "2025"},
          {d(2026, 1, 1), "2026"}}},
        {"reversed", d(2026, 6, 5), d(2026, 6, 4), {}},
        {"no first day", QDate(), d(2026, 6, 4), {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<L> labels = CStatisticsWindow::TimeLabels(c.first, c.last);
        QStringList texts;
        for (const L& label : labels)
            texts.append(label.date.toString(Qt::ISODate) + " " + label.text);
        EXPECT_EQ(labels, c.labels) << texts.join(", ").toStdString();
    }

    // Over every span up to ten years, from two starts: at least one label, within the span,
    // in order, no two alike (the axis keeps one of each), and never more than their room.
    for (const QDate& start : {d(2025, 12, 28), d(2026, 3, 1)}) {
        for (int days = 0; days < 3660; ++days) {
            const QDate last = start.addDays(days);
            const std::vector<L> labels = CStatisticsWindow::TimeLabels(start, last);
            SCOPED_TRACE(days);
            ASSERT_GE(labels.size(), 1u);
            ASSERT_LE(labels.size(), size_t(CStatisticsWindow::kMostTimeLabels));
            QSet<QString> texts;
            qsizetype widest = 0;
            for (size_t i = 0; i < labels.size(); ++i) {
                widest = std::max(widest, labels[i].text.size());
                ASSERT_TRUE(labels[i].date >= start && labels[i].date <= last);
                ASSERT_TRUE(i == 0 || labels[i - 1].date < labels[i].date);
                texts.insert(labels[i].text);
            }
            ASSERT_EQ(texts.size(), qsizetype(labels.size()));
            ASSERT_LE(widest * qsizetype(labels.size()), CStatisticsWindow::kTimeLabelRoom);
        }
    }
}

// The frame keeps one statistics window; asking again brings it up with what was added.
TEST(StatisticsFromTheFrame, OneWindowRaisedAndReloaded) {
    const QString path = CPracticeHistory::DefaultPath();
    QFile::remove(path);
    CMemorySettingsStore store;
    CQuillonDoc document(store);
    CFakeFileChooser chooser;
    const SSoundServices services = TestSoundServices();
    CMainFrame frame(document, store, nullptr, chooser, services);
    frame.SetMessageHandler(AppendFormMessage);
    frame.show();

    frame.RouteCommand(QuillonCommand::kStatistics);
    auto windows = frame.findChildren<CStatisticsWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows.front()->isVisible());
    EXPECT_EQ(windows.front()->findChild<QLabel*>("StatisticsSummary")->text(), "No practice yet");

    {
        CPracticeHistory history;
        ASSERT_NE(history.Open(path), CPracticeHistory::EOpen::Failed);
        SPracticeRun run;
        run.start = QDateTime::currentDateTimeUtc().addSecs(-600);
        run.source = "text";
        run.seconds = 60;
        run.score.dAccuracy = 1;
        ASSERT_GT(history.AddRun(run), 0);
    }
    frame.RouteCommand(QuillonCommand::kStatistics);
    windows = frame.findChildren<CStatisticsWindow*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(
        windows.front()->findChild<QLabel*>("StatisticsSummary")->text().startsWith("1 run,"));

    windows.front()->close();
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return frame.findChildren<CStatisticsWindow*>().isEmpty();
        },
        "the closed statistics window to go"));
    QFile::remove(path);
}

} // namespace
