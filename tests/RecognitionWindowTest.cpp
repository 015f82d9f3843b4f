#include "app/practice/RecognitionWindow.h"
#include "FormFixture.h"
#include "app/common/CommandIds.h"
#include "app/practice/RecognitionStatsTab.h"
#include "history/PracticeHistory.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

constexpr int kTypingMs = 300;
constexpr int kSoundMs = 5000;

// The window over a form that plays instantly on the fake output, on a clock the test
// moves, with its history in a folder of the test's own.
class RecognitionWindowTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        UseFakeOutput(0);
        Start(EStartMessages::kForget);
    }

    QString HistoryPath() const { return m_folder.filePath("history.sqlite"); }

    CRecognitionWindow& Open() {
        m_pWindow = std::make_unique<CRecognitionWindow>(
            View(), m_document.Settings(), m_store, m_services, HistoryPath(), AppendFormMessage);
        m_pWindow->SetSeed(7);
        m_pWindow->SetClock([this] { return m_nNow; });
        // The player's messages come after the item has begun, kSoundMs later by the clock.
        QObject::connect(m_pWindow.get(), &CRecognitionWindow::ItemStarted,
                         [this] { m_nNow += kSoundMs; });
        m_pWindow->show();
        return *m_pWindow;
    }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pWindow->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    void Choose(CRecognitionWindow::ESource source, int lesson = 1) {
        Find<QComboBox>("Source")->setCurrentIndex(int(source));
        Find<QSpinBox>("Lesson")->setValue(lesson);
        Find<QSpinBox>("Minutes")->setValue(1);
    }

    void Type(const QString& text) { QTest::keyClicks(Find<QLineEdit>("Answer"), text); }

    testing::AssertionResult WaitForSoundEnd() {
        return WaitUntil([this] { return m_pWindow->IsAwaitingAnswer(); },
                         "the item's sound to end");
    }

    // The typing-time step: each key shown pressed kTypingMs after it appeared, a wrong
    // key first, which counts for nothing.
    void TakeBaseline() {
        ASSERT_TRUE(m_pWindow->IsTakingBaseline());
        Type("1");
        for (int i = 0; i < CRecognitionWindow::kBaselineKeys; ++i) {
            m_nNow += kTypingMs;
            Type(m_pWindow->Prompted());
        }
        ASSERT_FALSE(m_pWindow->IsTakingBaseline());
    }

    // The item answered ms after its sound ended, right or with the wrong text.
    SRecognitionAnswer Answer(qint64 ms, bool right, const QString& wrong = "Q") {
        EXPECT_TRUE(WaitForSoundEnd());
        const QString item = m_pWindow->Prompted();
        m_nNow += ms;
        const std::size_t before = m_pWindow->Answers().size();
        Type(right ? item.toLower() : wrong);
        if (item.size() > 1)
            QTest::keyClick(Find<QLineEdit>("Answer"), Qt::Key_Return);
        EXPECT_EQ(m_pWindow->Answers().size(), before + 1) << item.toStdString();
        return {item, right, double(std::max<qint64>(0, ms - kTypingMs))};
    }

    qint64 m_nNow = 1000;
    QTemporaryDir m_folder;
    std::unique_ptr<CRecognitionWindow> m_pWindow;
};

// A first drill measures the typing time, times each answer from the end of the item's
// sound, ends at its length and keeps its answers in the history; the next drill starts
// from the stored typing time.
TEST_F(RecognitionWindowTest, AnswersAreTimedFromTheEndOfTheSoundAndKept) {
    CRecognitionWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Instant Recognition");
    Choose(CRecognitionWindow::ESource::Koch, 1);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    ASSERT_EQ(window.Page(), CRecognitionWindow::EPage::Drill);
    EXPECT_EQ(window.focusWidget(), Find<QLineEdit>("Answer"));
    TakeBaseline();
    EXPECT_EQ(CRecognitionWindow::StoredBaseline(m_store), kTypingMs);

    // Each item's sound lasts kSoundMs by the clock; only the time after it counts.
    std::vector<SRecognitionAnswer> expected;
    expected.push_back(Answer(900, true));
    expected.push_back(Answer(200, true)); // quicker than the typing time: 0
    expected.push_back(Answer(700, false));
    EXPECT_EQ(window.Answers().size(), 3u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(window.Answers()[i].item.size(), 1);
    EXPECT_EQ(window.Answers()[0], expected[0]);
    EXPECT_EQ(window.Answers()[2], expected[2]);
    // The drill's length has passed once this answer is in.
    m_nNow += 60000;
    expected.push_back(Answer(500, true));
    ASSERT_EQ(window.Page(), CRecognitionWindow::EPage::Result);
    EXPECT_FALSE(window.IsPlaying());
    EXPECT_TRUE(Find<QLabel>("ResultText")->text().contains("3 of 4 right"))
        << Find<QLabel>("ResultText")->text().toStdString();
    EXPECT_NE(Find<QChartView>("ResultTimes")->chart()->series().size(), 0);

    CPracticeHistory history;
    ASSERT_EQ(history.Open(HistoryPath(), CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    const std::vector<SRecognitionRun> runs = history.RecognitionRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].source, "koch");
    EXPECT_EQ(runs[0].lesson, 1);
    EXPECT_EQ(runs[0].characters, "KM");
    EXPECT_EQ(runs[0].items, 4);
    EXPECT_EQ(runs[0].correct, 3);
    EXPECT_EQ(runs[0].startWpm, 20);
    EXPECT_EQ(runs[0].answers, window.Answers());
    EXPECT_EQ(runs[0].answers, expected);

    // The typing time is taken once.
    QTest::mouseClick(Find<QPushButton>("Again"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    EXPECT_FALSE(window.IsTakingBaseline());
    Answer(400, true);
    QTest::mouseClick(Find<QPushButton>("Stop"), Qt::LeftButton);
    EXPECT_EQ(window.Page(), CRecognitionWindow::EPage::Result);
    EXPECT_EQ(history.RecognitionRuns().size(), 2u);
}

// A word is judged on Enter, not on its first key; the words drilled are short ones.
TEST_F(RecognitionWindowTest, AWordIsJudgedOnEnter) {
    m_store.WriteProfileInt("Recognition", "TypingMs", kTypingMs);
    CRecognitionWindow& window = Open();
    Choose(CRecognitionWindow::ESource::Words);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    ASSERT_TRUE(WaitForSoundEnd());
    const QString word = window.Prompted();
    EXPECT_GT(word.size(), 1);
    EXPECT_LE(word.size(), int(CRecognitionWindow::kShortWordLength));
    m_nNow += 800;
    Type(word.left(1));
    m_nNow += 400; // typing on does not move the first key
    Type(word.mid(1));
    EXPECT_TRUE(window.Answers().empty());
    QTest::keyClick(Find<QLineEdit>("Answer"), Qt::Key_Return);
    ASSERT_EQ(window.Answers().size(), 1u);
    EXPECT_EQ(window.Answers()[0], (SRecognitionAnswer{word, true, 500}));
    Answer(600, false, "XX");
    EXPECT_FALSE(window.Answers()[1].right);
    QTest::mouseClick(Find<QPushButton>("Stop"), Qt::LeftButton);
    CPracticeHistory history;
    ASSERT_EQ(history.Open(HistoryPath(), CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    ASSERT_EQ(history.RecognitionRuns().size(), 1u);
    EXPECT_EQ(history.RecognitionRuns()[0].source, "words");
}

// The menu opens the window; every control has a name a screen reader reads.
TEST_F(RecognitionWindowTest, TheMenuOpensItAndEveryControlIsNamed) {
    m_pFrame->RouteCommand(QuillonCommand::kInstantRecognition);
    auto* pWindow = m_pFrame->findChild<CRecognitionWindow*>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isVisible());
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        // Qt's own parts, such as a spin box's field, are named through their owner.
        if (pWidget->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QComboBox*>(pWidget) || qobject_cast<QSpinBox*>(pWidget) ||
            qobject_cast<QPushButton*>(pWidget) || qobject_cast<QLineEdit*>(pWidget) ||
            qobject_cast<QChartView*>(pWidget)) {
            EXPECT_FALSE(pWidget->accessibleName().isEmpty())
                << pWidget->objectName().toStdString();
        }
    }
    pWindow->close();
}

// A day's median response time, of one item or of every one, over the right answers only.
TEST(RecognitionStatsTab, DayMediansOfTheRightAnswers) {
    SRecognitionRun monday, tuesday;
    monday.start = QDateTime(QDate(2026, 12, 14), QTime(12, 0)).toUTC();
    monday.answers = {{"K", true, 400}, {"M", true, 800}, {"K", false, 50}, {"K", true, 600}};
    tuesday.start = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toUTC();
    tuesday.answers = {{"M", true, 300}};
    using SDay = CRecognitionStatsTab::SDayMedian;
    EXPECT_EQ(CRecognitionStatsTab::DayMedians({monday, tuesday}, "K"),
              (std::vector<SDay>{{QDate(2026, 12, 14), 500}}));
    EXPECT_EQ(CRecognitionStatsTab::DayMedians({monday, tuesday}, ""),
              (std::vector<SDay>{{QDate(2026, 12, 14), 600}, {QDate(2026, 12, 15), 300}}));
}

} // namespace
