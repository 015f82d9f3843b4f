#include "app/practice/PracticeDialog.h"
#include "FormFixture.h"
#include "app/common/CommandIds.h"
#include "app/practice/CopyMarkup.h"
#include "fakes/FakeAudioOutput.h"
#include "history/PracticeHistory.h"
#include "model/CopyScorer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <chrono>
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
        // Only Finish, or the test stepping the countdown itself, ends the run, however
        // slowly the test types.
        m_pDialog->SetCountdown(kCountdown, std::chrono::hours(1));
        m_pDialog->show();
        return *m_pDialog;
    }

    // One second of the countdown, as its timer gives it.
    void StepCountdown() { QMetaObject::invokeMethod(&m_pDialog->CountdownTimer(), "timeout"); }

    // Enter where the learner's focus is.
    void PressEnter() {
        QWidget* pFocus = m_pDialog->focusWidget();
        QTest::keyClick(pFocus ? pFocus : m_pDialog.get(), Qt::Key_Return);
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

    void ChooseGroups(int groups) {
        Find<QComboBox>("LengthUnit")
            ->setCurrentIndex(static_cast<int>(CPracticeDialog::ELength::Groups));
        Find<QSpinBox>("Minutes")->setValue(groups);
    }

    void Type(const QString& text) { QTest::keyClicks(Find<QPlainTextEdit>("Copy"), text); }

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

    static constexpr int kCountdown = 3;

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
    int nGroups;
    int nErrors;
    const char* pszButton;
    int nStoredLesson;
    const char* pszVerdict; // what the pass rule says of the run
};

class PracticeKochRun : public PracticeDialogTest, public testing::WithParamInterface<SKochCase> {};

// A Koch run from the start to its score: played, copied in lower case with errors,
// finished, shown with the error marked and the pass rule, the lesson reached remembered,
// the run kept; Enter then takes the step offered.
TEST_P(PracticeKochRun, IsScoredShownAndStored) {
    const SKochCase& test = GetParam();
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    ChooseGroups(test.nGroups);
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
    const QStringList lines = Find<QTextEdit>("Aligned")->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Sent   ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Copied ")) << lines[1].toStdString();
    EXPECT_EQ(lines[0].size(), lines[1].size());
    EXPECT_EQ(lines[2].count(u'^'), test.nErrors);
    if (test.nErrors) {
        EXPECT_TRUE(html.contains("#c00000")) << html.toStdString();
    }
    const QString rule = Find<QLabel>("PassRule")->text();
    EXPECT_TRUE(rule.contains("90 %") && rule.contains("50 characters")) << rule.toStdString();
    EXPECT_TRUE(rule.contains(test.pszVerdict)) << rule.toStdString();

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

    PressEnter();
    EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Setup);
    EXPECT_EQ(Find<QSpinBox>("Lesson")->value(), test.nStoredLesson);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, PracticeKochRun,
    testing::Values(SKochCase{"OneError", 12, 1, "&Next lesson (2)", 2, "passed"},
                    SKochCase{"BelowPassMark", 12, 10, "T&ry again", 1, "below the pass mark"},
                    SKochCase{"FlawlessButShort", 1, 0, "T&ry again", 1, "too short"}),
    [](const testing::TestParamInfo<SKochCase>& info) { return info.param.pszName; });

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

// A history that could not be opened is tried again at each run: until it can be, each
// run says why it was not kept, and the first run after is kept.
TEST_F(PracticeDialogTest, AHistoryThatFailedToOpenIsTriedAgainAtTheNextRun) {
    ASSERT_TRUE(QDir().mkdir(HistoryPath())); // a folder where the file belongs
    CPracticeDialog& dialog = Open();
    ASSERT_EQ(FormMessages().size(), 1);
    EXPECT_TRUE(FormMessages().back().contains("not a regular file"))
        << FormMessages().back().toStdString();
    QSignalSpy stored(&dialog, &CPracticeDialog::RunStored);
    const auto copyARun = [&] {
        ChooseKoch(1);
        Click("Start");
        if (!WaitForPlayed())
            return false;
        QTest::keyClicks(Find<QPlainTextEdit>("Copy"), QString::fromLatin1(dialog.SentText()));
        Click("Finish");
        const bool finished = dialog.Page() == CPracticeDialog::EPage::Result && WaitForScore();
        Click("Another");
        return finished;
    };
    ASSERT_TRUE(copyARun()) << "the first run did not reach its result";
    EXPECT_TRUE(stored.isEmpty());
    ASSERT_EQ(FormMessages().size(), 2);
    EXPECT_TRUE(FormMessages().back().startsWith("The run could not be kept"))
        << FormMessages().back().toStdString();

    ASSERT_TRUE(QDir().rmdir(HistoryPath()));
    ASSERT_TRUE(copyARun()) << "the second run did not reach its result";
    EXPECT_EQ(stored.size(), 1);
    EXPECT_EQ(FormMessages().size(), 2) << FormMessages().join('\n').toStdString();
    EXPECT_EQ(StoredRuns(), 1);
}

struct SLeaveCase {
    const char* pszName;
    bool bEscape;          // Esc, else the window closed
    const char* pszAnswer; // the button of the question
    CPracticeDialog::EPage ePage;
    int nStored;
    bool bVisible;
};

class PracticeLeaveRun : public PracticeDialogTest,
                         public testing::WithParamInterface<SLeaveCase> {};

// Leaving a run asks first: the run is discarded, scored as far as it went, or goes on.
TEST_P(PracticeLeaveRun, AsksFirst) {
    const SLeaveCase& test = GetParam();
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    Click("Start");
    Type("KMK");
    QString question;
    AnswerNextModal(
        [&](QWidget* pBox) {
            QPushButton* pButton = pBox->findChild<QPushButton*>(test.pszAnswer);
            ASSERT_NE(pButton, nullptr) << test.pszAnswer;
            pButton->click();
        },
        &question);
    if (test.bEscape)
        QTest::keyClick(Find<QPlainTextEdit>("Copy"), Qt::Key_Escape);
    else
        dialog.close();
    ASSERT_TRUE(WaitForScore());
    EXPECT_TRUE(question.contains("discard")) << question.toStdString();
    EXPECT_EQ(dialog.Page(), test.ePage);
    EXPECT_EQ(dialog.isVisible(), test.bVisible);
    EXPECT_EQ(StoredRuns(), test.nStored);
    if (test.ePage == CPracticeDialog::EPage::Result) {
        EXPECT_EQ(dialog.Score().nCorrect, 3);
    }
    if (test.ePage == CPracticeDialog::EPage::Setup) {
        EXPECT_FALSE(dialog.IsPlaying());
        EXPECT_EQ(m_store.GetProfileInt("Practice", "KochLesson", 0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PracticeLeaveRun,
    testing::Values(
        SLeaveCase{"EscDiscards", true, "DiscardRun", CPracticeDialog::EPage::Setup, 0, false},
        SLeaveCase{"CloseDiscards", false, "DiscardRun", CPracticeDialog::EPage::Setup, 0, false},
        SLeaveCase{"EscScores", true, "ScoreRun", CPracticeDialog::EPage::Result, 1, true},
        SLeaveCase{"CloseScores", false, "ScoreRun", CPracticeDialog::EPage::Result, 1, true},
        SLeaveCase{"EscGoesOn", true, "GoOn", CPracticeDialog::EPage::Run, 0, true}),
    [](const testing::TestParamInfo<SLeaveCase>& info) { return info.param.pszName; });

// Once the code has ended the run waits while the learner types: it counts down from each
// key, holds while a word is unfinished, and ends with everything typed.
TEST_F(PracticeDialogTest, RunWaitsForTheLearnerAndCountsDown) {
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    ChooseGroups(3);
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    ASSERT_TRUE(WaitUntil([&] { return dialog.CountdownTimer().isActive(); },
                          "the countdown to begin after the code"));
    const QLabel* pCountdown = Find<QLabel>("Countdown");
    EXPECT_TRUE(pCountdown->text().contains("3 s")) << pCountdown->text().toStdString();

    const std::string sent = dialog.SentText();
    Type(QString::fromLatin1(sent.substr(0, 9))); // a group and three of the next
    EXPECT_FALSE(dialog.CountdownTimer().isActive()) << "a word is being typed";
    EXPECT_TRUE(pCountdown->text().contains("word")) << pCountdown->text().toStdString();

    Type(QString::fromLatin1(sent.substr(9, 3))); // the second group's end and its blank
    ASSERT_TRUE(dialog.CountdownTimer().isActive());
    StepCountdown();
    StepCountdown();
    EXPECT_TRUE(pCountdown->text().contains("1 s")) << pCountdown->text().toStdString();
    Type(QString::fromLatin1(sent.substr(12))); // a key starts the count again
    StepCountdown();
    StepCountdown();
    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Run) << "the count began again";
    StepCountdown();
    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Result);
    ASSERT_TRUE(WaitForScore());
    EXPECT_EQ(dialog.Score().nCorrect, dialog.Score().nSent);
    EXPECT_EQ(StoredRuns(), 1);
}

// The last group copied without its blank ends the copy, so the countdown runs.
TEST_F(PracticeDialogTest, CountdownRunsAfterTheLastGroup) {
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    ChooseGroups(2);
    Click("Start");
    ASSERT_TRUE(WaitUntil([&] { return dialog.CountdownTimer().isActive(); },
                          "the countdown to begin after the code"));
    std::string copy = dialog.SentText();
    copy.pop_back();
    Type(QString::fromLatin1(copy));
    EXPECT_TRUE(dialog.CountdownTimer().isActive());
}

// The form's text is played as it stands, and the end of its playback ends the run.
TEST_F(PracticeDialogTest, TextBoxSourcePlaysTheFormsText) {
    View().TextBox()->setPlainText("PARIS CQ");
    CPracticeDialog& dialog = Open();
    QSignalSpy stored(&dialog, &CPracticeDialog::RunStored);
    dialog.SetCountdown(0);
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(CPracticeDialog::ESource::TextBox));
    EXPECT_EQ(Find<QLabel>("LessonCharacters")->text(), "PARISCQ");
    Click("Start");
    EXPECT_EQ(dialog.SentText(), "PARIS CQ");
    ASSERT_TRUE(WaitUntil(
        [&] { return dialog.Page() == CPracticeDialog::EPage::Result && !dialog.IsScoring(); },
        "the run to end after its text was played, and its score"));
    EXPECT_FALSE(FakeOutput()->Samples().empty());
    EXPECT_TRUE(Find<QTextEdit>("Aligned")->toPlainText().startsWith("Sent   PARIS CQ"));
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

struct SSourceCase {
    const char* pszName;
    CPracticeDialog::ESource eSource;
    const char* pszSelection; // the characters chosen on the form
    const char* pszText;      // the form's text box
    const char* pszCharacters;
    bool bStarts;
};

class PracticeSourceCharacters : public PracticeDialogTest,
                                 public testing::WithParamInterface<SSourceCase> {};

// The set-up shows what the chosen source draws from, and a source that cannot start says
// why, with Start off, before the learner presses it.
TEST_P(PracticeSourceCharacters, ShowWhatTheRunUses) {
    const SSourceCase& test = GetParam();
    m_store.WriteProfileInt("Practice", "KochLesson", 2);
    Open();
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(test.eSource));
    // Made on the form while the window is open.
    for (const char* pch = test.pszSelection; *pch; ++pch)
        View().CharacterButton(*pch)->setChecked(true);
    View().TextBox()->setPlainText(test.pszText);
    EXPECT_EQ(Find<QLabel>("LessonCharacters")->text(), test.pszCharacters);
    EXPECT_EQ(Find<QPushButton>("Start")->isEnabled(), test.bStarts);
    EXPECT_EQ(Find<QLabel>("SourceProblem")->isVisible(), !test.bStarts);
    if (!test.bStarts) {
        PressEnter();
        EXPECT_EQ(m_pDialog->Page(), CPracticeDialog::EPage::Setup);
    }
}

using ES = CPracticeDialog::ESource;
INSTANTIATE_TEST_SUITE_P(
    Sources, PracticeSourceCharacters,
    testing::Values(SSourceCase{"KochLesson", ES::Koch, "Q", "", "KMU", true},
                    SSourceCase{"DrillOfTheLessonReached", ES::Drill, "Q", "", "KMU", true},
                    SSourceCase{"GroupsOfTheSelection", ES::Groups, "QR", "", "QR", true},
                    SSourceCase{"GroupsWithoutSelection", ES::Groups, "", "CQ", "", false},
                    SSourceCase{"TextBox", ES::TextBox, "", "cq cq de", "CQDE", true},
                    SSourceCase{"EmptyTextBox", ES::TextBox, "Q", " \n", "", false}),
    [](const testing::TestParamInfo<SSourceCase>& info) { return info.param.pszName; });

// Enter in any set-up field starts the run, not the button beside the field.
TEST_F(PracticeDialogTest, EnterInASetupFieldStarts) {
    for (const char* field : {"Lesson", "Minutes"}) {
        SCOPED_TRACE(field);
        CPracticeDialog& dialog = Open();
        ChooseKoch(1);
        Find<QSpinBox>(field)->setFocus();
        QTest::keyClick(Find<QSpinBox>(field), Qt::Key_Return);
        EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Run);
        Click("Stop");
    }
}

// A drill open on its source shows the figures of each new run as soon as it is kept.
TEST_F(PracticeDialogTest, DrilledMostFollowsEveryRun) {
    CPracticeDialog& dialog = Open();
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(CPracticeDialog::ESource::Drill));
    const QString before = Find<QLabel>("DrillWeights")->text();
    ChooseGroups(4);
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    const char missed = dialog.SentText()[0];
    std::string copy = dialog.SentText();
    for (char& ch : copy)
        if (ch == missed)
            ch = missed == 'E' ? 'T' : 'E';
    Type(QString::fromLatin1(copy));
    Click("Finish");
    ASSERT_TRUE(WaitForScore());
    ASSERT_EQ(StoredRuns(), 1);
    EXPECT_TRUE(Find<QLabel>("DrillWeights")->text().startsWith(QChar::fromLatin1(missed)))
        << before.toStdString() << " then " << Find<QLabel>("DrillWeights")->text().toStdString();
    Click("Another");
    EXPECT_EQ(dialog.Page(), CPracticeDialog::EPage::Setup);
    EXPECT_TRUE(Find<QLabel>("DrillWeights")->text().startsWith(QChar::fromLatin1(missed)));
}

// The labels' mnemonics reach their fields, and an effective speed above the character
// speed is told at the field.
TEST_F(PracticeDialogTest, SetupLabelsAndSpeedNote) {
    Open();
    for (const auto& [text, field] : {std::pair{"&Lesson:", "Lesson"},
                                      {"Le&ngth:", "Minutes"},
                                      {"&Effective speed (wpm):", "EffectiveWpm"}}) {
        QLabel* pLabel = nullptr;
        for (QLabel* pCandidate : m_pDialog->findChildren<QLabel*>())
            if (pCandidate->text() == text)
                pLabel = pCandidate;
        ASSERT_NE(pLabel, nullptr) << text;
        EXPECT_EQ(pLabel->buddy(), Find<QSpinBox>(field)) << text;
    }
    QLabel* pNote = Find<QLabel>("SpeedNote");
    Find<QSpinBox>("CharacterWpm")->setValue(18);
    Find<QSpinBox>("EffectiveWpm")->setValue(25);
    EXPECT_TRUE(pNote->isVisible());
    EXPECT_TRUE(pNote->text().contains("18 wpm")) << pNote->text().toStdString();
    Find<QSpinBox>("EffectiveWpm")->setValue(18);
    EXPECT_FALSE(pNote->isVisible());
}

struct SMinutesCase {
    const char* pszName;
    CPracticeDialog::ESource eSource;
    const char* pszSelection;
    double dAtMost; // a minute and about one group's time
};

class PracticeMinutes : public PracticeDialogTest,
                        public testing::WithParamInterface<SMinutesCase> {};

// A run of one minute plays at least a minute of code after its lead-in, and ends with the
// group in which the minute is reached, whatever the characters' lengths.
TEST_P(PracticeMinutes, OneMinuteIsAMinuteOfCode) {
    const SMinutesCase& test = GetParam();
    for (const char* pch = test.pszSelection; *pch; ++pch)
        View().CharacterButton(*pch)->setChecked(true);
    CPracticeDialog& dialog = Open();
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(test.eSource));
    Find<QSpinBox>("Minutes")->setValue(1);
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    const double seconds =
        static_cast<double>(FakeOutput()->Samples().size()) / IAudioOutput::kSampleRate -
        CPracticeDialog::kLeadInMs / 1000.0;
    EXPECT_GE(seconds, 60.0) << dialog.SentText();
    EXPECT_LT(seconds, test.dAtMost) << dialog.SentText();
}

INSTANTIATE_TEST_SUITE_P(Sources, PracticeMinutes,
                         testing::Values(SMinutesCase{"ShortCharacters", ES::Groups, "ET", 63},
                                         SMinutesCase{"LongCharacters", ES::Groups, "0J", 71},
                                         SMinutesCase{"Koch", ES::Koch, "", 68}),
                         [](const testing::TestParamInfo<SMinutesCase>& info) {
                             return info.param.pszName;
                         });

// The set-up a run started with comes back in the next window, as when the tutor starts
// again; a Koch run keeps speeds of its own.
TEST_F(PracticeDialogTest, SetupIsRemembered) {
    Open();
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(ES::CallSigns));
    ChooseGroups(70);
    Find<QSpinBox>("CharacterWpm")->setValue(25);
    Find<QSpinBox>("EffectiveWpm")->setValue(18);
    Click("Start");
    Click("Stop");
    m_pDialog.reset();

    Open();
    EXPECT_EQ(Find<QComboBox>("Source")->currentIndex(), static_cast<int>(ES::CallSigns));
    EXPECT_EQ(Find<QComboBox>("LengthUnit")->currentIndex(),
              static_cast<int>(CPracticeDialog::ELength::Groups));
    EXPECT_EQ(Find<QSpinBox>("Minutes")->value(), 70);
    EXPECT_EQ(Find<QSpinBox>("CharacterWpm")->value(), 25);
    EXPECT_EQ(Find<QSpinBox>("EffectiveWpm")->value(), 18);
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(ES::Koch));
    EXPECT_EQ(Find<QSpinBox>("CharacterWpm")->value(), CKochCourse::kCharacterWpm);
    EXPECT_EQ(Find<QSpinBox>("EffectiveWpm")->value(), CKochCourse::kEffectiveWpm);
    Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(ES::Words));
    EXPECT_EQ(Find<QSpinBox>("CharacterWpm")->value(), 25);
}

// From the score the run can be heard again, as it was played, and the characters missed
// on their own; with nothing missed there is nothing to hear.
TEST_F(PracticeDialogTest, ScorePagePlaysTheRunAndTheMisses) {
    CPracticeDialog& dialog = Open();
    ChooseKoch(1);
    ChooseGroups(2);
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    const std::size_t run = FakeOutput()->Samples().size();
    Type(QString::fromLatin1(WithErrors(dialog.SentText(), 1)));
    Click("Finish");
    ASSERT_EQ(dialog.Page(), CPracticeDialog::EPage::Result);
    ASSERT_TRUE(WaitForScore());

    Click("HearAgain");
    ASSERT_TRUE(WaitForPlayed());
    EXPECT_EQ(FakeOutput()->Samples().size(), 2 * run);
    Click("HearMissed");
    ASSERT_TRUE(WaitForPlayed());
    const std::size_t missed = FakeOutput()->Samples().size() - 2 * run;
    EXPECT_GT(missed, 0u);
    EXPECT_LT(missed, run / 4) << "one character, not the run";

    Click("Another");
    Click("Start");
    ASSERT_TRUE(WaitForPlayed());
    Type(QString::fromLatin1(dialog.SentText()));
    Click("Finish");
    ASSERT_TRUE(WaitForScore());
    EXPECT_FALSE(Find<QPushButton>("HearMissed")->isEnabled());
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
