/*
 * Runs the form's Generate File command from the menu, with a fake file chooser in place of the
 * save dialog, and checks the file written and the state the form is left in. Each test sets up
 * the text or document, gives the chooser a path or a cancellation, and lets posted events run
 * before it looks at results. The expected bytes come from outside the form: from the command-line
 * program run with the same settings, or from a generator set up in the test.
 */
#include "app/form/QuillonView.h"

#include "FormFixture.h"
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/QuillonDoc.h"
#include "controls/ProgressCtrlST.h"
#include "settings/MemorySettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using V = CQuillonView;

class GenerateFileTest : public FormFixture {
protected:
    void SetUp() override { Start(EStartMessages::kForget); }
    // Runs Generate File from the menu and answers its save dialog with a path, or
    // cancels it when the path is empty; then lets the form handle what was posted.
    // Returns what the dialog was asked for.
    SFileRequest GenerateTo(const QString& path) {
        // The answer has to be in place before the command is routed, because the command asks the
        // chooser for it.
        m_chooser.Answer(path);
        m_pFrame->RouteCommand(QuillonCommand::kGenerateFile);
        QApplication::processEvents();
        return m_chooser.LastQuestion().request;
    }
    void SetText(const QString& text) { View().TextBox()->setPlainText(text); }
    // Four signs must agree: the button caption, the enabled Record button, the message and the
    // progress position. Tests set the message to "Busy" beforehand, so "Ready" shows that the
    // command itself put it back.
    bool Idle() {
        auto* pListen = qobject_cast<QAbstractButton*>(View().Control(V::kListen));
        return pListen->text() == "&Listen" && View().Control(V::kRecord)->isEnabled() &&
               m_pFrame->GetMessageText() == "Ready" &&
               m_pFrame->GetStatusProgress()->GetPos() == 0;
    }

    // googletest builds a new fixture for each test, so each starts with an empty folder, which is
    // deleted with its contents at the end.
    QTemporaryDir m_folder;
};

TEST_F(GenerateFileTest, WritesTheBytesOfTheCommandLine) {
    const struct {
        const char* text;
        int wpm;
        int farnsworth;
    } kCases[] = {{"CQ de Quillon 73", 20, 3}, {"paris", 5, 0}, {"", 15, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        SetText(c.text);
        qobject_cast<QSlider*>(View().Control(V::kWordRateSlider))->setValue(c.wpm);
        qobject_cast<QLineEdit*>(View().Control(V::kFarnsworth))
            ->setText(QString::number(c.farnsworth));
        m_pFrame->SetMessageText("Busy");
        GenerateTo(m_folder.filePath("drill.wav"));
        const QString cliFile = m_folder.filePath("cli.wav");
        QProcess cli;
        // The arguments go over as a list, so the blanks in the text need no quoting and the empty
        // text still arrives as an argument; "--" ends the options.
        cli.start(QUILLON_CLI_PATH, {"wav", "-o", cliFile, "--wpm", QString::number(c.wpm),
                                     "--farnsworth", QString::number(c.farnsworth), "--", c.text});
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QByteArray written = ReadFileBytes(m_folder.filePath("drill.wav"));
        // Without a lower bound, two empty results would pass the comparison below.
        EXPECT_GE(written.size(), 46);
        EXPECT_EQ(written, ReadFileBytes(cliFile));
        // The bar's range is the length of the text: 16 for the first case, 5 for "paris" and 0
        // for the empty text.
        EXPECT_EQ(m_pFrame->GetStatusProgress()->maximum(), QString(c.text).size());
        EXPECT_TRUE(Idle());
    }
    EXPECT_TRUE(FormMessages().isEmpty());
}

TEST_F(GenerateFileTest, ProposesTheTitleWithWavForCode) {
    // Every "code" in the title becomes "wav", not just the ending, so "codes.code" gives
    // "wavs.wav". A title without it is proposed unchanged, and the suffix travels separately in
    // the request.
    const std::pair<const char*, const char*> kCases[] = {
        {"lesson.code", "lesson.wav"}, {"Unknown", "Unknown"}, {"codes.code", "wavs.wav"}};
    for (const auto& [title, name] : kCases) {
        SCOPED_TRACE(title);
        m_document.SetTitle(title);
        const SFileRequest request = GenerateTo(QString());
        EXPECT_EQ(m_chooser.LastQuestion().eKind, CFakeFileChooser::EKind::Save);
        EXPECT_EQ(m_chooser.LastQuestion().pParent, &View());
        EXPECT_EQ(request.strName, name);
        EXPECT_EQ(request.strFilter, "All wave files (*.wav)");
        EXPECT_EQ(request.strDefaultSuffix, "wav");
        EXPECT_TRUE(request.strCaption.isEmpty());
    }
}

// The dialog opens beside the current exercise, else in the recordings' folder, else in
// the home folder; never in the folder the program was started from.
TEST_F(GenerateFileTest, TheDialogOpensBesideTheExerciseOrInTheStoredFolder) {
    QTemporaryDir exercises, recordings;
    const QString exercise = exercises.filePath("lesson.code");
    WriteFileBytes(exercise, Hex("01 45 02 20 2E"));
    // The first case has both an exercise and a stored folder, so it shows that the exercise wins.
    // The third names a folder that was never created.
    const struct {
        const char* name;
        QString exercise;
        QString stored; // empty: the stored default
        QString expected;
    } kCases[] = {
        {"the exercise's folder", exercise, recordings.path(), exercises.path()},
        {"the stored folder", {}, recordings.path(), recordings.path()},
        {"a stored folder that is gone", {}, recordings.filePath("gone"), QDir::homePath()},
        {"the stored default", {}, {}, QDir::homePath()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The default is stored with a trailing slash, yet the expected folder has none.
        m_store.WriteProfileString("WaveFile", "Path",
                                   c.stored.isEmpty() ? QDir::homePath() + "/" : c.stored);
        QString error;
        // The cases share one document, so the exercise opened by the first must be cleared or the
        // later ones would still open beside it.
        if (c.exercise.isEmpty()) {
            m_document.SetCurrentFile(QString());
        } else {
            ASSERT_TRUE(m_document.OpenDocumentFile(c.exercise, error)) << error.toStdString();
        }
        EXPECT_EQ(GenerateTo(QString()).strFolder, c.expected);
    }
}

TEST_F(GenerateFileTest, CancellingWritesNothing) {
    SetText("ABC DEF");
    const QString path = m_folder.filePath("exercise.wav");
    GenerateTo(path);
    // Removal fails for a file that does not exist, so this also proves that the first run wrote
    // one.
    ASSERT_TRUE(QFile::remove(path));
    // The generator still holds the last name; a cancelled dialog must not reuse it.
    SetText("HELLO");
    GenerateTo(QString());
    EXPECT_FALSE(QFile::exists(path));
    // An empty folder also rules out a file written under some other name.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    EXPECT_EQ(m_pFrame->GetStatusProgress()->maximum(), 5); // prepared all the same
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(FormMessages().isEmpty());
}

TEST_F(GenerateFileTest, AnExistingFileIsReplacedAndAFailedWriteIsShown) {
    SetText("EEE");
    const QString path = m_folder.filePath("exercise.wav");
    // Comparing the whole contents later would reveal filler left behind the end of a shorter new
    // file.
    WriteFileBytes(path, QByteArray(100000, 'x'));
    GenerateTo(path);
    CCodeWaveGen generator;
    generator.SetText("EEE");
    // The form's rate is not touched in this test, so the generator is given the 15 the form
    // starts with.
    generator.SetWPM(15);
    EXPECT_EQ(ReadFileBytes(path), generator.BuildFile());
    EXPECT_TRUE(FormMessages().isEmpty());

    // The end of the work brings the form back to its idle look after a failure too.
    const QString missing = m_folder.filePath("missing/exercise.wav");
    m_pFrame->SetMessageText("Busy");
    // The "missing" folder is never created, so the file cannot be opened for writing.
    GenerateTo(missing);
    ASSERT_EQ(FormMessages().size(), 1);
    EXPECT_TRUE(FormMessages().front().contains("could not be written"))
        << FormMessages().front().toStdString();
    EXPECT_TRUE(FormMessages().front().contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(Idle());
}

} // namespace
