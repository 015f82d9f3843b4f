#include "app/practice/CallSignTestWindow.h"
#include "FormFixture.h"
#include "TestSupport.h"
#include "app/common/CommandIds.h"
#include "history/PracticeHistory.h"
#include "model/CallSignPoints.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using ESource = CCallSignTestWindow::ESource;
using EPage = CCallSignTestWindow::EPage;

// The window over a form that plays instantly on the fake output, with its history in a
// folder of the test's own.
class CallSignTestWindowTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        UseFakeOutput(0);
        Start(EStartMessages::kForget);
    }

    QString HistoryPath() const { return m_folder.filePath("history.sqlite"); }

    CCallSignTestWindow& Open() {
        m_pWindow = std::make_unique<CCallSignTestWindow>(View(), m_document.Settings(), m_store,
                                                          m_services, m_chooser, HistoryPath(),
                                                          AppendFormMessage);
        m_pWindow->SetSeed(7);
        m_pWindow->show();
        return *m_pWindow;
    }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pWindow->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    void SetUpTest(ESource source, int calls, int wpm) {
        Find<QComboBox>("Source")->setCurrentIndex(int(source));
        Find<QSpinBox>("Calls")->setValue(calls);
        Find<QSpinBox>("StartWpm")->setValue(wpm);
    }

    void Key(Qt::Key key) { QTest::keyClick(Find<QLineEdit>("Answer"), key); }

    testing::AssertionResult WaitForSoundEnd() {
        return WaitUntil([this] { return m_pWindow->HasSoundEnded(); }, "the call's sound to end");
    }

    // Types the text for the current call once its sound has ended, and presses Enter.
    void Answer(const QString& typed) {
        ASSERT_TRUE(WaitForSoundEnd());
        QTest::keyClicks(Find<QLineEdit>("Answer"), typed);
        Key(Qt::Key_Return);
    }

    std::vector<SCallSignRun> KeptTests() {
        CPracticeHistory history;
        EXPECT_EQ(history.Open(HistoryPath(), CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened);
        std::vector<SCallSignRun> tests = history.CallSignRuns();
        for (SCallSignRun& test : tests)
            test = history.CallSignRun(test.id).value_or(test);
        return tests;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CCallSignTestWindow> m_pWindow;
};

// Each call is typed and entered; the speed goes up a step after a call copied and down
// after one missed, F6 plays the call once more for half its points, and an Enter with
// nothing typed counts only once the call has been heard. The result shows the score, the
// top speed and the calls missed, and the test is kept; a better one later is a new best at
// the top of the list.
TEST_F(CallSignTestWindowTest, CallsAreTypedScoredAndKept) {
    CCallSignTestWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Call Sign Test");
    SetUpTest(ESource::World, 4, 20);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    ASSERT_EQ(window.Page(), EPage::Test);
    EXPECT_EQ(window.focusWidget(), Find<QLineEdit>("Answer"));
    ASSERT_EQ(window.CallCount(), 4);
    std::vector<QString> sent;

    sent.push_back(window.Current());
    EXPECT_EQ(window.Wpm(), 20);
    Answer(sent.back().toLower());
    EXPECT_EQ(window.Wpm(), 22);

    sent.push_back(window.Current());
    EXPECT_NE(sent[1], sent[0]);
    ASSERT_TRUE(WaitForSoundEnd());
    Key(Qt::Key_F6);
    EXPECT_TRUE(window.HasHeardAgain());
    EXPECT_FALSE(window.HasSoundEnded()) << "the call plays again";
    Key(Qt::Key_F6); // once only
    Answer(sent.back());
    EXPECT_EQ(window.Wpm(), 24);

    sent.push_back(window.Current());
    Answer("X1X");
    EXPECT_EQ(window.Wpm(), 22);

    sent.push_back(window.Current());
    EXPECT_FALSE(window.HasHeardAgain());
    Key(Qt::Key_Return); // a slip while the call plays
    EXPECT_EQ(window.Answers().size(), 3u);
    Answer("");
    ASSERT_EQ(window.Page(), EPage::Result);
    EXPECT_FALSE(window.IsPlaying());

    const auto points = [&](std::size_t i, const QString& typed, int wpm, bool again) {
        return CCallSignPoints::Points(sent[i].toStdString(), typed.toStdString(), wpm, again);
    };
    const std::vector<SCallSignAnswer> expected = {
        {sent[0], sent[0].toUpper(), 20, false, points(0, sent[0], 20, false)},
        {sent[1], sent[1], 22, true, points(1, sent[1], 22, true)},
        {sent[2], "X1X", 24, false, points(2, "X1X", 24, false)},
        {sent[3], "", 22, false, 0}};
    EXPECT_EQ(window.Answers(), expected);
    EXPECT_EQ(expected[1].points * 2, points(1, sent[1], 22, false));
    const int score = expected[0].points + expected[1].points + expected[2].points;
    EXPECT_EQ(window.Score(), score);
    EXPECT_EQ(window.TopWpm(), 22);
    const QString result = Find<QLabel>("ResultText")->text();
    EXPECT_TRUE(
        result.startsWith(QString("Score %1. Top speed 22 wpm. 2 of 4 calls right.").arg(score)))
        << result.toStdString();
    auto* pMissed = Find<QTableWidget>("Missed");
    ASSERT_EQ(pMissed->rowCount(), 2);
    EXPECT_EQ(pMissed->item(0, 0)->text(), sent[2]);
    EXPECT_EQ(pMissed->item(0, 1)->text(), "X1X");
    EXPECT_EQ(pMissed->item(1, 0)->text(), sent[3]);
    EXPECT_EQ(pMissed->item(1, 1)->text(), "(nothing)");
    auto* pTopTen = Find<QTableWidget>("TopTen");
    ASSERT_EQ(pTopTen->rowCount(), 1);

    std::vector<SCallSignRun> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].source, "world");
    EXPECT_EQ(kept[0].startWpm, 20);
    EXPECT_EQ(kept[0].topWpm, 22);
    EXPECT_EQ(kept[0].calls, 4);
    EXPECT_EQ(kept[0].correct, 2);
    EXPECT_EQ(kept[0].score, score);
    EXPECT_EQ(kept[0].answers, expected);
    EXPECT_EQ(kept[0].id, window.StoredId());

    // The same calls, every one right: a new best, at the top of the list and marked.
    QTest::mouseClick(Find<QPushButton>("Again"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window.Current(), sent[std::size_t(i)]);
        Answer(window.Current());
    }
    ASSERT_EQ(window.Page(), EPage::Result);
    EXPECT_EQ(window.TopWpm(), 26);
    EXPECT_TRUE(Find<QLabel>("ResultText")
                    ->text()
                    .endsWith(QString("A new best: your best before was %1.").arg(score)))
        << Find<QLabel>("ResultText")->text().toStdString();
    ASSERT_EQ(pTopTen->rowCount(), 2);
    EXPECT_EQ(pTopTen->item(0, 1)->text(), QString::number(window.Score()));
    EXPECT_EQ(pTopTen->currentRow(), 0);
    EXPECT_EQ(KeptTests().size(), 2u);
}

// A call list is chosen through the file chooser; its calls are each played once, and a
// short list makes a short test. A list that holds something else is refused with the
// line, and the test does not start.
TEST_F(CallSignTestWindowTest, ACallListOfTheLearnersIsUsed) {
    const QString list = m_folder.filePath("calls.txt");
    WriteFileBytes(list, "# my log\nDL1ABC\nk1abc   # me\n\nja1qrz\nDL1ABC\n");
    const QString bad = m_folder.filePath("bad.txt");
    WriteFileBytes(bad, "G4XYZ\nnot a call\n");
    CCallSignTestWindow& window = Open();
    SetUpTest(ESource::List, 50, 25);
    EXPECT_FALSE(Find<QPushButton>("Start")->isEnabled()) << "no list chosen yet";
    m_chooser.Answer(bad);
    QTest::mouseClick(Find<QPushButton>("ChooseList"), Qt::LeftButton);
    ASSERT_EQ(m_chooser.Questions().size(), 1u);
    EXPECT_EQ(m_chooser.LastQuestion().eKind, CFakeFileChooser::EKind::Open);
    EXPECT_EQ(Find<QLineEdit>("ListPath")->text(), bad);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    EXPECT_EQ(window.Page(), EPage::Setup);
    EXPECT_TRUE(Find<QLabel>("SetupProblem")->text().contains("line 2"))
        << Find<QLabel>("SetupProblem")->text().toStdString();

    m_chooser.Answer(list);
    QTest::mouseClick(Find<QPushButton>("ChooseList"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    ASSERT_EQ(window.Page(), EPage::Test);
    EXPECT_TRUE(Find<QLabel>("SetupProblem")->text().isEmpty());
    ASSERT_EQ(window.CallCount(), 3);
    QStringList played;
    for (int i = 0; i < 3; ++i) {
        played << window.Current();
        Answer(window.Current());
    }
    played.sort();
    EXPECT_EQ(played, (QStringList{"DL1ABC", "JA1QRZ", "K1ABC"}));
    ASSERT_EQ(window.Page(), EPage::Result);
    const std::vector<SCallSignRun> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].source, "list");
    EXPECT_EQ(kept[0].topWpm, 29);
    EXPECT_EQ(m_store.GetProfileString("CallSignTest", "CallList", ""), list);
}

// Stopping keeps the calls answered so far; stopping before any is answered keeps nothing.
TEST_F(CallSignTestWindowTest, StoppingKeepsTheCallsAnswered) {
    CCallSignTestWindow& window = Open();
    SetUpTest(ESource::World, 50, 18);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("Stop"), Qt::LeftButton);
    EXPECT_EQ(window.Page(), EPage::Setup);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    Answer(window.Current());
    Answer("K");
    QTest::mouseClick(Find<QPushButton>("Stop"), Qt::LeftButton);
    ASSERT_EQ(window.Page(), EPage::Result);
    const std::vector<SCallSignRun> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].calls, 2);
    EXPECT_EQ(kept[0].correct, 1);
}

// The calls played at their own pace, so that an Enter comes while one still sounds.
class PacedCallSignTestWindowTest : public CallSignTestWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        UseFakeOutput(1);
        Start(EStartMessages::kForget);
    }
};

// A call cut short by Enter tells its end once the next one plays: that next call has not
// been heard, and an Enter with nothing typed is still a slip.
TEST_F(PacedCallSignTestWindowTest, TheEndOfACallCutShortIsNotTheNextOnes) {
    CCallSignTestWindow& window = Open();
    SetUpTest(ESource::World, 5, 15);
    QTest::mouseClick(Find<QPushButton>("Start"), Qt::LeftButton);
    ASSERT_TRUE(window.IsPlaying());
    QTest::keyClicks(Find<QLineEdit>("Answer"), window.Current());
    Key(Qt::Key_Return);
    ASSERT_EQ(window.Answers().size(), 1u);
    QTest::qWait(200); // the first call's end is told meanwhile
    EXPECT_TRUE(window.IsPlaying()) << "a call at 17 wpm lasts longer than 200 ms";
    EXPECT_FALSE(window.HasSoundEnded());
    Key(Qt::Key_Return);
    EXPECT_EQ(window.Answers().size(), 1u);
    QTest::mouseClick(Find<QPushButton>("Stop"), Qt::LeftButton);
}

// Practice > Call Sign Test opens the window, its mnemonic is the Practice menu's own, and
// every control has a name a screen reader reads.
TEST_F(CallSignTestWindowTest, TheMenuOpensItAndEveryControlIsNamed) {
    QMenu* pPractice = nullptr;
    for (QAction* pPopup : m_pFrame->menuBar()->actions()) {
        if (pPopup->text() == "&Practice")
            pPractice = pPopup->menu();
    }
    ASSERT_NE(pPractice, nullptr);
    QStringList mnemonics;
    for (QAction* pItem : pPractice->actions()) {
        const QString text = pItem->text();
        const qsizetype at = text.indexOf('&');
        if (at >= 0 && at + 1 < text.size())
            mnemonics << text.mid(at + 1, 1).toUpper();
    }
    EXPECT_EQ(mnemonics.count("T"), 1) << mnemonics.join(' ').toStdString();
    EXPECT_EQ(QSet<QString>(mnemonics.begin(), mnemonics.end()).size(), mnemonics.size())
        << mnemonics.join(' ').toStdString();

    m_pFrame->RouteCommand(QuillonCommand::kCallSignTest);
    auto* pWindow = m_pFrame->findChild<CCallSignTestWindow*>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isVisible());
    for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
        // Qt's own parts, such as a spin box's field, are named through their owner.
        if (pWidget->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QComboBox*>(pWidget) || qobject_cast<QSpinBox*>(pWidget) ||
            qobject_cast<QPushButton*>(pWidget) || qobject_cast<QLineEdit*>(pWidget) ||
            qobject_cast<QTableWidget*>(pWidget)) {
            EXPECT_FALSE(pWidget->accessibleName().isEmpty())
                << pWidget->objectName().toStdString();
        }
    }
    pWindow->close();
}

} // namespace
