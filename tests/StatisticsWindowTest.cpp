#include "app/practice/StatisticsWindow.h"

#include "FakeFileChooser.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/QuillonDoc.h"
#include "app/practice/ConfusionHeatMap.h"
#include "history/PracticeHistory.h"
#include "settings/MemorySettingsStore.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using EPeriod = CStatisticsWindow::EPeriod;

struct SFixtureRun {
    int daysAgo;
    double accuracy;
    double seconds;
    std::vector<SCharacterResult> characters;
    std::vector<SConfusion> confusions;
    int lesson = 0;
};

// Three runs: two inside the last 90 days, one before them. R fares worst, M best.
const SFixtureRun kRuns[] = {
    {100, 0.50, 120, {{'K', 4, 2}, {'R', 5, 1}}, {{'R', 'K', 4}}},
    {10, 0.80, 300, {{'K', 10, 8}, {'M', 10, 10}}, {{'K', 'R', 2}, {'K', 'M', 1}}, 2},
    {5, 0.95, 600, {{'M', 6, 6}, {'R', 5, 4}}, {{'R', 'K', 1}}, 3},
};

class StatisticsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strPath = m_dir.filePath("history.sqlite");
    }

    void WriteFixture() {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strPath), CPracticeHistory::EOpen::Opened);
        for (const SFixtureRun& fixture : kRuns) {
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

    // At noon, so that a run's local day does not depend on the hour the test runs.
    static QDateTime Start(const SFixtureRun& fixture) {
        const QDate day = QDate::currentDate().addDays(-fixture.daysAgo);
        return QDateTime(day, QTime(12, 0)).toUTC();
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

TEST_F(StatisticsWindowTest, AccuracyFollowsTheRunsOfThePeriodUnderADashedPassMark) {
    WriteFixture();
    auto pWindow = Open();
    const QStringList tabs = [&] {
        QStringList texts;
        auto* pTabs = pWindow->findChild<QTabWidget*>("StatisticsTabs");
        for (int i = 0; i < pTabs->count(); ++i)
            texts.append(pTabs->tabText(i));
        return texts;
    }();
    EXPECT_EQ(tabs, QStringList({"Accuracy", "Characters", "Confusions", "Minutes"}));
    EXPECT_EQ(pWindow->Period(), EPeriod::Days90);

    const struct {
        EPeriod period;
        std::vector<int> runs; // indices into kRuns, oldest first
    } kCases[] = {{EPeriod::Days30, {1, 2}}, {EPeriod::Days90, {1, 2}}, {EPeriod::All, {0, 1, 2}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.period));
        pWindow->SetPeriod(c.period);
        QChart* pChart = Chart(*pWindow, "AccuracyChart");
        ASSERT_TRUE(pChart);
        auto* pRuns = Series<QLineSeries>(pChart, "Accuracy of each run");
        ASSERT_TRUE(pRuns);
        EXPECT_TRUE(pRuns->pointsVisible());
        QList<QPointF> expected;
        for (int index : c.runs)
            expected.append(QPointF(double(Start(kRuns[index]).toMSecsSinceEpoch()),
                                    kRuns[index].accuracy * 100));
        EXPECT_EQ(pRuns->points(), expected);

        auto* pPass = Series<QLineSeries>(pChart, "Pass mark (90 %)");
        ASSERT_TRUE(pPass);
        EXPECT_EQ(pPass->pen().style(), Qt::DashLine);
        ASSERT_EQ(pPass->count(), 2);
        for (const QPointF& point : pPass->points())
            EXPECT_DOUBLE_EQ(point.y(), 90.0);
        // The mark spans every run drawn.
        EXPECT_LE(pPass->at(0).x(), expected.front().x());
        EXPECT_GE(pPass->at(1).x(), expected.back().x());
    }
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

TEST_F(StatisticsWindowTest, MinutesPerDayOfThePeriodAndTheSummary) {
    WriteFixture();
    auto pWindow = Open();
    QChart* pChart = Chart(*pWindow, "MinutesChart");
    auto* pBars = Series<QBarSeries>(pChart);
    ASSERT_TRUE(pBars);
    EXPECT_EQ(Values(*pBars->barSets().front()), std::vector<double>({5.0, 10.0}));
    EXPECT_EQ(Categories(pChart).size(), 2);

    pWindow->SetPeriod(EPeriod::All);
    pChart = Chart(*pWindow, "MinutesChart");
    EXPECT_EQ(Values(*Series<QBarSeries>(pChart)->barSets().front()),
              std::vector<double>({2.0, 5.0, 10.0}));

    EXPECT_EQ(Summary(*pWindow), "3 runs, 17 minutes practised. Mean accuracy of the last 3: "
                                 "75 %. Highest Koch lesson passed: 3.");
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
