#include "app/practice/PracticeDialog.h"
#include "FormFixture.h"
#include "app/CommandIds.h"
#include "app/practice/CopyMarkup.h"
#include "history/PracticeHistory.h"
#include "model/CopyScorer.h"
#include "sound/FakeAudioOutput.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <memory>

namespace {

constexpr std::uint32_t kSeed = 20240611;

// The dialog over a form that plays instantly on the fake output, with its history in a
// folder of the test's own.
class PracticeDialogTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        UseFakeOutput(0);
        Start(EStartMessages::kForget);
    }

    QString HistoryPath() const { return m_folder.filePath("history.sqlite"); }

    CPracticeDialog& Open() {
        m_pDialog = std::make_unique<CPracticeDialog>(View(), m_document.Settings(), m_store,
                                                      m_services, HistoryPath(), AppendFormMessage);
        m_pDialog->SetSeed(kSeed);
        // Only Finish ends the run, however slowly the test types.
        m_pDialog->SetFinishDelay(60 * 60 * 1000);
        m_pDialog->show();
        return *m_pDialog;
    }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pDialog->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    void ChooseKoch(int lesson) {
        Find<QComboBox>("Source")->setCurrentIndex(
            static_cast<int>(CPracticeDialog::ESource::Koch));
        Find<QSpinBox>("Lesson")->setValue(lesson);
        Find<QSpinBox>("Minutes")->setValue(1);
    }

    testing::AssertionResult WaitForPlayed() {
        return WaitUntil([this] { return !m_pDialog->IsPlaying(); }, "the run's text to be played");
    }

    testing::AssertionResult WaitForScore() {
        return WaitUntil([this] { return !m_pDialog->IsScoring(); }, "the copy to be scored");
    }

    int StoredRuns() {
        CPracticeHistory history;
        if (history.Open(HistoryPath()) != CPracticeHistory::EOpen::Opened)
            return -1;
        return history.Summary().runs;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<CPracticeDialog> m_pDialog;
};

// The sent text with its first errors characters copied as one that is no lesson's, so that
// each of them is one substitution and no other alignment is as cheap.
std::string WithErrors(std::string text, int errors) {
    for (char& ch : text) {
        if (errors == 0)
            break;
        if (ch != ' ') {
            ch = 'E';
            --errors;
        }
    }
    return text;
}

struct SKochCase {
    const char* pszName;
    int nErrors;
    const char* pszButton;
    int nStoredLesson;
};

class PracticeKochRun : public PracticeDialogTest, public testing::WithParamInterface<SKochCase> {};

// A Koch run from the start to its score: played, copied in lower case with errors,
// finished, shown with the error marked, the lesson reached remembered, the run kept.
TEST_P(PracticeKochRun, IsScoredShownAndStored) {
    const SKochCase& test = GetParam();
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    Click("Start");
    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Run);
    ASSERT_TRUE(WaitForPlayed());
    const std::string sent = dialog.SentText();
    ASSERT_FALSE(sent.empty());
    EXPECT_FALSE(FakeOutput()->Samples().empty());

    const std::string copy = WithErrors(sent, test.nErrors);
    QTest::keyClicks(Find<QPlainTextEdit>("Copy"), QString::fromLatin1(copy).toLower());
    EXPECT_EQ(Find<QPlainTextEdit>("Copy")->toPlainText(), QString::fromLatin1(copy));
    Click("Finish");

    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Result);
    ASSERT_TRUE(WaitForScore());
    const SCopyScore& score = dialog.Score();
    EXPECT_EQ(score.nSubstituted, test.nErrors);
    const double accuracy = 100.0 * (score.nSent - test.nErrors) / score.nSent;
    EXPECT_EQ(Find<QLabel>("Accuracy")->text(), QString("Accuracy: %1 %").arg(accuracy, 0, 'f', 1));
    EXPECT_EQ(Find<QPushButton>("LessonButton")->text(), test.pszButton);
    EXPECT_EQ(m_store.GetProfileInt("Practice", "KochLesson", 0), test.nStoredLesson);
    EXPECT_EQ(CPracticeDialog::StoredLesson(m_store), test.nStoredLesson);

    const QString html = Find<QTextEdit>("Aligned")->toHtml();
    EXPECT_EQ(Find<QTextEdit>("Aligned")->toPlainText().count(u'^'), test.nErrors);
    if (test.nErrors) {
        EXPECT_TRUE(html.contains("#c00000")) << html.toStdString();
    }

    CPracticeHistory history;
    ASSERT_EQ(history.Open(HistoryPath()), CPracticeHistory::EOpen::Opened);
    const std::vector<SPracticeRun> runs =
        history.Runs(QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].source, "koch");
    EXPECT_EQ(runs[0].lesson, 1);
    EXPECT_EQ(runs[0].characterWpm, CKochCourse::kCharacterWpm);
    EXPECT_EQ(runs[0].effectiveWpm, CKochCourse::kEffectiveWpm);
    EXPECT_EQ(runs[0].timing, "standard");
    EXPECT_EQ(runs[0].score.nSubstituted, test.nErrors);
}

INSTANTIATE_TEST_SUITE_P(Copies, PracticeKochRun,
                         testing::Values(SKochCase{"OneError", 1, "&Next lesson (2)", 2},
                                         SKochCase{"BelowPassMark", 10, "T&ry again", 1}),
                         [](const testing::TestParamInfo<SKochCase>& info) {
                             return info.param.pszName;
                         });

// The drill is drawn from the history's latest runs over the lesson reached: the
// character missed in a run comes first among its weights, ahead of the course's first.
TEST_F(PracticeDialogTest, DrillWeighsTheCharactersMissedInTheHistory) {
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    std::string copy = dialog.SentText();
    for (char& ch : copy)
        if (ch == 'M')
            ch = 'K';
    QTest::keyClicks(Find<QPlainTextEdit>("Copy"), QString::fromLatin1(copy));
    Click("Finish");
    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Result);
    ASSERT_TRUE(WaitForScore());

    Click("Another");
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(CPracticeDialog::ESource::Drill));
    EXPECT_TRUE(Find<QLabel>("DrillWeights")->text().startsWith("M "))
        << Find<QLabel>("DrillWeights")->text().toStdString();
    Find<QComboBox>("LengthUnit")
        ->setCurrentIndex(static_cast<int>(CPracticeDialog::ELength::Groups));
    Find<QSpinBox>("Minutes")->setValue(3);
    Click("Start");
    EXPECT_EQ(dialog.SentText().size(), 3u * (CKochCourse::kGroupSize + 1));
    EXPECT_EQ(dialog.SentText().find_first_not_of("KM "), std::string::npos) << dialog.SentText();
}

// A damaged history is kept aside with one message, and practice goes on in a new one.
TEST_F(PracticeDialogTest, DamagedHistoryIsToldOnceAndReplaced) {
    QFile file(HistoryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a history at all");
    file.close();
    CPracticeDialog& dialog = Open();
    EXPECT_EQ(FormMessages().size(), 1) << FormMessages().join('\n').toStdString();
    EXPECT_TRUE(dialog.History().IsOpen());
}

TEST_F(PracticeDialogTest, RunClosedBeforeFinishStoresNothing) {
    CPracticeDialog& dialog = Open();
    QSignalSpy stored(&dialog, &CPracticeDialog::RunStored);
    ChooseKoch(1);
    Click("Start");
    QTest::keyClicks(Find<QPlainTextEdit>("Copy"), "KMK");
    dialog.close();
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_FALSE(dialog.IsPlaying());
    EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Setup);
    EXPECT_EQ(StoredRuns(), 0);
    EXPECT_EQ(m_store.GetProfileInt("Practice", "KochLesson", 0), 0);
}

// The form's text is played as it stands, and the end of its playback ends the run.
TEST_F(PracticeDialogTest, TextBoxSourcePlaysTheFormsText) {
    View().TextBox()->setPlainText("PARIS CQ");
    CPracticeDialog& dialog = Open();
    QSignalSpy stored(&dialog, &CPracticeDialog::RunStored);
    dialog.SetFinishDelay(0);
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(CPracticeDialog::ESource::TextBox));
    Click("Start");
    EXPECT_EQ(dialog.SentText(), "PARIS CQ");
    ASSERT_TRUE(WaitUntil(
        [&] { return dialog.Page() == CPracticeDialog::EPage::Result && !dialog.IsScoring(); },
        "the run to end after its text was played, and its score"));
    EXPECT_FALSE(FakeOutput()->Samples().empty());
    EXPECT_TRUE(Find<QTextEdit>("Aligned")->toPlainText().startsWith("PARIS CQ"));
    EXPECT_FALSE(Find<QPushButton>("LessonButton")->isVisible());
    EXPECT_EQ(StoredRuns(), 1);
    EXPECT_EQ(stored.size(), 1);
}

// The copy is read as typed: a letter beyond the tutor's code page is itself, and no
// question mark.
TEST_F(PracticeDialogTest, CopyIsScoredAsTyped) {
    View().TextBox()->setPlainText("PARIS ?");
    CPracticeDialog& dialog = Open();
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(CPracticeDialog::ESource::TextBox));
    Click("Start");
    Find<QPlainTextEdit>("Copy")->setPlainText(QString::fromUtf8("paris \xD0\xB6"));
    Click("Finish");
    ASSERT_TRUE(WaitForScore());
    EXPECT_EQ(dialog.Score().nCorrect, 5);
    EXPECT_EQ(dialog.Score().confusions, (std::vector<SConfusion>{{U'?', U'\u0416', 1}}));
    EXPECT_TRUE(
        Find<QLabel>("Confusions")->text().contains(QString::fromUtf8("? copied as \xD0\x96")))
        << Find<QLabel>("Confusions")->text().toStdString();
    EXPECT_EQ(StoredRuns(), 1);
}

// A copy too long to score says so, and the run is not kept.
TEST_F(PracticeDialogTest, CopyBeyondTheLimitIsNotScored) {
    CPracticeDialog& dialog = Open();
    QSignalSpy stored(&dialog, &CPracticeDialog::RunStored);
    ChooseKoch(1);
    Click("Start");
    Find<QPlainTextEdit>("Copy")->setPlainText(
        QString(static_cast<qsizetype>(CCopyScorer::kMaxCharacters) + 1, u'K'));
    Click("Finish");
    EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Result);
    EXPECT_FALSE(dialog.IsScoring());
    EXPECT_TRUE(Find<QLabel>("Accuracy")->text().startsWith("Not scored"))
        << Find<QLabel>("Accuracy")->text().toStdString();
    EXPECT_TRUE(Find<QPushButton>("Another")->isEnabled());
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(StoredRuns(), 0);
}

TEST_F(PracticeDialogTest, StoredLessonOutsideTheCourseReadsAsOne) {
    for (const int stored : {0, -3, CKochCourse::kLessonCount + 1}) {
        SCOPED_TRACE(stored);
        m_store.WriteProfileInt("Practice", "KochLesson", stored);
        EXPECT_EQ(CPracticeDialog::StoredLesson(m_store), 1);
    }
    m_store.WriteProfileInt("Practice", "KochLesson", 7);
    Open();
    EXPECT_EQ(Find<QSpinBox>("Lesson")->value(), 7);
}

TEST_F(PracticeDialogTest, NewCharacterIsHeardBeforeTheRun) {
    CPracticeDialog& dialog = Open();
    ChooseKoch(2);
    EXPECT_EQ(Find<QLabel>("LessonCharacters")->text(), "KMU");
    Click("HearNewCharacter");
    ASSERT_TRUE(WaitForPlayed());
    EXPECT_FALSE(FakeOutput()->Samples().empty());
    EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Setup);
    EXPECT_EQ(StoredRuns(), 0);
}

TEST_F(PracticeDialogTest, SecondCopyPracticeRaisesTheOpenWindow) {
    m_pFrame->RouteCommand(QuillonCommand::kCopyPractice);
    CPracticeDialog* pFirst = m_pFrame->PracticeDialog();
    ASSERT_NE(pFirst, nullptr);
    m_pFrame->RouteCommand(QuillonCommand::kCopyPractice);
    EXPECT_EQ(m_pFrame->PracticeDialog(), pFirst);
    EXPECT_TRUE(pFirst->isVisible());
}

TEST(CopyMarkupTest, EscapesTextAndColoursOnlyErrors) {
    SAlignedCopy alignment;
    alignment.strSent = U"A<B";
    alignment.strCopied = U"A&C";
    alignment.strMarks = " ^^";
    const QString html = CCopyMarkup::Html(alignment);
    EXPECT_TRUE(html.contains("A<span style=\"color:#c00000\">&lt;B</span>")) << html.toStdString();
    EXPECT_TRUE(html.contains("A<span style=\"color:#c00000\">&amp;C</span>"))
        << html.toStdString();
}

} // namespace
