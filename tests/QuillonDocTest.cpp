/*
 * Drives a whole application object through its menu commands and checks how New, Open, Save and
 * Save As treat the exercise in the form, the title, the path, the modified flag and the bytes on
 * disk. Answers to message boxes and file dialogs are set up before the command that raises them,
 * because the command does not return until its dialogs are closed. The fixture tests share one
 * application per test; the last test builds two in turn to imitate a restart. Exercise files hold
 * two strings, the text and then its code, each led by its length.
 */
#include "app/document/QuillonDoc.h"

#include "FakeFileChooser.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/QuillonApp.h"
#include "app/common/CommandIds.h"
#include "app/form/QuillonView.h"
#include "fakes/FakeAudioOutput.h"
#include "settings/MemorySettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Clicks one button of the message box that comes up next and keeps its text.
void AnswerBox(QMessageBox::StandardButton button, QString* pText = nullptr) {
    // The next modal must be a message box offering this button: the cast and the lookup each give
    // null otherwise.
    AnswerNextModal(
        [button](QWidget* p) { qobject_cast<QMessageBox*>(p)->button(button)->click(); }, pText);
}

class QuillonDocTest : public testing::Test {
protected:
    // A failed assertion here makes the framework skip the test body, so no test runs with the
    // null pointers below.
    void SetUp() override {
        m_app.SetMessageHandler(AppendFormMessage);
        ASSERT_TRUE(m_app.InitInstance({}, false));
        m_pDoc = m_app.GetDocument();
        m_pView = m_app.GetMainFrame()->GetView();
    }
    QString Path(const char* name) const { return m_dir.filePath(name); }
    // Setting the box's content marks the document as modified, as the first test asserts; the
    // tests rely on this to create unsaved work.
    void Type(const QString& text) { m_pView->TextBox()->setPlainText(text); }
    QString Text() const { return m_pView->TextBox()->toPlainText(); }
    void Run(int command) { m_app.GetMainFrame()->RouteCommand(command); }
    const SFileRequest& Asked() const { return m_chooser.LastQuestion().request; }

    QTemporaryDir m_dir;
    CMemorySettingsStore m_store;
    CFakeFileChooser m_chooser;
    const SSoundServices m_services = TestSoundServices();
    // Built from the store, chooser and services, so it must stay declared after them: members are
    // built in order and destroyed in reverse, and the application goes before what it uses.
    CQuillonApp m_app{m_store, &m_chooser, &m_services};
    CQuillonDoc* m_pDoc = nullptr;
    CQuillonView* m_pView = nullptr;
};

TEST_F(QuillonDocTest, NewAsksFirstAndStartsAnUnknownExercise) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool cleared;
    };
    const Case cases[] = {
        {"Cancel keeps the work", QMessageBox::Cancel, false},
        {"No throws it away", QMessageBox::No, true},
        // Yes, then Cancel in the Save As dialog: nothing saved, and New goes on.
        {"Yes without a name", QMessageBox::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Typing again in each round restores the unsaved state that a cleared round has removed.
        Type("unsaved work");
        ASSERT_TRUE(m_pDoc->IsModified());
        QString question;
        AnswerBox(c.answer, &question);
        if (c.answer == QMessageBox::Yes)
            m_chooser.Cancel(); // the Save As dialog
        Run(QuillonCommand::kFileNew);
        EXPECT_EQ(question, "Save Changes?");
        EXPECT_EQ(Text().isEmpty(), c.cleared);
        // A new exercise starts unmodified, so the flag is the exact opposite of cleared.
        EXPECT_EQ(m_pDoc->IsModified(), !c.cleared);
        if (c.cleared) {
            EXPECT_TRUE(m_pView->CodeBox()->toPlainText().isEmpty());
            EXPECT_EQ(m_pDoc->GetTitle(), "Unknown");
            EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "Unknown - Morse Code");
            EXPECT_TRUE(m_pDoc->GetPathName().isEmpty());
        }
    }
}

TEST_F(QuillonDocTest, TextsTheFormMakesItselfAreChangesToo) {
    ASSERT_FALSE(m_pDoc->IsModified()); // the welcome text at start-up is not
    Run(QuillonCommand::kRandomAllOn);
    for (const int command : {int(CQuillonView::kRandom), int(QuillonCommand::kCallSigns)}) {
        SCOPED_TRACE(command);
        // Reset before each command, or the flag set by the first would hide a second that fails
        // to set it.
        m_pDoc->SetModifiedFlag(false);
        m_pView->OnCommand(command);
        EXPECT_TRUE(m_pDoc->IsModified());
    }
    // So New asks before the generated text goes.
    const QString generated = Text();
    QString question;
    AnswerBox(QMessageBox::Cancel, &question);
    Run(QuillonCommand::kFileNew);
    EXPECT_EQ(question, "Save Changes?");
    EXPECT_EQ(Text(), generated);
}

TEST_F(QuillonDocTest, SaveAsProposesTheTitleAndReplacesWithoutAsking) {
    // Nothing has been changed since start-up, so New asks no question here; it gives the document
    // the title that Save As then proposes.
    Run(QuillonCommand::kFileNew);
    Type("E");
    m_pView->CodeBox()->setPlainText(" .");
    // The old content is longer than the new five bytes, so a file that was not cut to size would
    // fail the comparison below.
    WriteFileBytes(Path("Unknown.code"), "older exercise");
    m_chooser.Answer(Path("Unknown.code"));
    Run(QuillonCommand::kFileSaveAs);
    EXPECT_EQ(m_chooser.LastQuestion().eKind, CFakeFileChooser::EKind::Save);
    EXPECT_EQ(m_chooser.LastQuestion().pParent, m_app.GetMainFrame());
    // The name is proposed without its extension, which travels separately as the default suffix.
    EXPECT_EQ(Asked().strName, "Unknown");
    EXPECT_EQ(Asked().strFilter, "All code files (*.code)");
    EXPECT_EQ(Asked().strDefaultSuffix, "code");
    EXPECT_TRUE(Asked().strCaption.isEmpty());
    // Length 1 and "E" (45), then length 2 and the code, a space and a dot (20 2E).
    EXPECT_EQ(ReadFileBytes(Path("Unknown.code")), Hex("01 45 02 20 2E"));
    EXPECT_EQ(m_pDoc->GetPathName(), Path("Unknown.code"));
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "Unknown.code - Morse Code");
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(QuillonDocTest, SaveWithoutAFileAsksForOneAndAnEmptyExerciseIsTwoBytes) {
    // Removes the welcome text, so both strings are empty and the file is just two zero lengths.
    m_pView->ClearBoxes();
    m_chooser.Answer(Path("empty.code"));
    Run(QuillonCommand::kFileSave);
    EXPECT_EQ(ReadFileBytes(Path("empty.code")), Hex("00 00"));
}

TEST_F(QuillonDocTest, AWideFileOpensConvertedAndSaveWritesItBackInEightBits) {
    // "é!" as 16-bit characters, and " ." as 8-bit code.
    WriteFileBytes(Path("wide.code"), Hex("FF FE FF 02 E9 00 21 00 02 20 2E"));
    m_chooser.Answer(Path("wide.code"));
    Run(QuillonCommand::kFileOpen);
    EXPECT_EQ(m_chooser.LastQuestion().eKind, CFakeFileChooser::EKind::Open);
    EXPECT_TRUE(Asked().strName.isEmpty());
    EXPECT_EQ(Asked().strFilter, "All code files (*.code)");
    EXPECT_EQ(Text(), QString::fromUtf8("é!"));
    EXPECT_EQ(m_pDoc->GetTitle(), "wide.code");
    EXPECT_FALSE(m_pDoc->IsModified());
    // Save writes to the opened file at once: no dialog is answered here.
    Run(QuillonCommand::kFileSave);
    // Each text character shrinks from two bytes to one, E9 00 becoming E9, and the three-byte
    // wide marker goes; the code string was narrow already.
    EXPECT_EQ(ReadFileBytes(Path("wide.code")), Hex("02 E9 21 02 20 2E"));
}

TEST_F(QuillonDocTest, AFileThatCannotBeOpenedChangesNothing) {
    // A valid file, "SOS" with an empty code string, gives the document a title and path that the
    // failed opens must leave alone.
    WriteFileBytes(Path("lesson.code"), Hex("03 53 4F 53 00"));
    m_chooser.Answer(Path("lesson.code"));
    Run(QuillonCommand::kFileOpen);
    Type("my own work");
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no such file
        bool message;
    };
    // Each damaged file breaks off at another point: nine characters promised and two present, a
    // text with no second string, five wide characters promised and one present, and a huge length
    // followed by a single byte.
    const Case cases[] = {
        {"no such file", {}, false},
        {"ends inside the text", Hex("09 41 42"), true},
        {"no code string", Hex("01 45"), true},
        {"wide string cut short", Hex("FF FE FF 05 41 00"), true},
        {"length beyond the file", Hex("FF FF FF FF FF FF 7F 41"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty())
            WriteFileBytes(Path("bad.code"), c.bytes);
        else
            QFile::remove(Path("bad.code"));
        QString message;
        AnswerBox(QMessageBox::No); // the question about the work in the box
        m_chooser.Answer(Path("bad.code"));
        // Queued after the answer to the question, because the error box appears second. A missing
        // file is expected to bring no error box from the document.
        if (c.message)
            AnswerNextModal({}, &message);
        Run(QuillonCommand::kFileOpen);
        if (c.message) {
            EXPECT_TRUE(message.contains("bad.code")) << message.toStdString();
        }
        EXPECT_EQ(Text(), "my own work");
        EXPECT_EQ(m_pDoc->GetTitle(), "lesson.code");
        EXPECT_EQ(m_pDoc->GetPathName(), Path("lesson.code"));
        // Answering No gives up the typed text only if the new file loads; after a failure it
        // still counts as unsaved.
        EXPECT_TRUE(m_pDoc->IsModified());
    }
}

TEST_F(QuillonDocTest, ASaveTheFileSystemRefusesKeepsTheWorkAndStopsNew) {
    Type("E");
    const QString missing = m_dir.filePath("no such folder");
    // Yes to the question, a name in a folder that does not exist: the save fails with
    // a message, and New must not clear what could not be saved.
    AnswerBox(QMessageBox::Yes);
    // The document has no path yet, so Yes leads to the file dialog. A failed save stops New,
    // whereas cancelling that dialog, as in the first test, lets it go on.
    m_chooser.Answer(missing + "/x.code");
    QString message;
    AnswerNextModal({}, &message);
    Run(QuillonCommand::kFileNew);
    EXPECT_TRUE(message.contains("x.code")) << message.toStdString();
    EXPECT_EQ(Text(), "E");
    EXPECT_TRUE(m_pDoc->IsModified());
    // The failed path is not adopted.
    EXPECT_TRUE(m_pDoc->GetPathName().isEmpty());
}

// The dialogs open in the folder of the current exercise, else in the home folder; never
// in the folder the program was started from.
TEST_F(QuillonDocTest, TheFileDialogsOpenInTheExercisesFolder) {
    // The rows without an exercise must come first, since a file opened by a later row stays open
    // for the rest of the loop.
    const struct {
        const char* name;
        int command;
        const char* current; // the exercise open before, or none
        QString expected;
    } kCases[] = {
        {"Open without an exercise", QuillonCommand::kFileOpen, nullptr, QDir::homePath()},
        {"Save As without an exercise", QuillonCommand::kFileSaveAs, nullptr, QDir::homePath()},
        {"Open beside an exercise", QuillonCommand::kFileOpen, "lesson.code", m_dir.path()},
        {"Save As beside an exercise", QuillonCommand::kFileSaveAs, "lesson.code", m_dir.path()},
    };
    WriteFileBytes(Path("lesson.code"), Hex("01 45 02 20 2E"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QString error;
        if (c.current) {
            ASSERT_TRUE(m_pDoc->OpenDocumentFile(Path(c.current), error)) << error.toStdString();
        }
        // Cancelling is enough: the chooser has recorded the request by then, and the document
        // stays as it was.
        m_chooser.Cancel();
        Run(c.command);
        EXPECT_EQ(Asked().strFolder, c.expected);
    }
}

// What a learner does with a generated exercise: save it, quit, start again from the
// file and listen. The second run must sound exactly as the first.
TEST(ExerciseRoundTrip, AGeneratedExerciseSoundsTheSameAfterARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("groups.code");
    // Both runs share this store, so settings kept by the first are there for the second.
    CMemorySettingsStore store;
    CFakeFileChooser chooser;
    CFakeAudioOutput* pOutput = nullptr;
    SSoundServices services = TestSoundServices();
    // The application owns the output it gets; pOutput merely observes the latest one and is valid
    // only while that output lives.
    services.audioOutput = [&pOutput] {
        auto output = std::make_unique<CFakeAudioOutput>(0);
        pOutput = output.get();
        return output;
    };
    const auto listen = [&](CQuillonApp& app) {
        CQuillonView* pView = app.GetMainFrame()->GetView();
        pView->OnListen();
        EXPECT_TRUE(WaitUntil([pView] { return !pView->IsPlaying(); }, "the playback to end"));
        // Handles events still queued when playing ends, before the samples are read.
        QApplication::processEvents();
        // The lambda returns a copy, so the first run's samples outlive the application that
        // produced them.
        return pOutput->Samples();
    };
    QString text;
    std::vector<std::uint8_t> firstRun;
    {
        // Leaving this block destroys the application, which stands for quitting; the second run
        // can get the exercise only from the file.
        CQuillonApp app(store, &chooser, &services);
        app.SetMessageHandler(AppendFormMessage);
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->RouteCommand(QuillonCommand::kRandomAllOn);
        app.GetMainFrame()->RouteCommand(CQuillonView::kRandom);
        text = app.GetMainFrame()->GetView()->TextBox()->toPlainText();
        ASSERT_FALSE(text.trimmed().isEmpty());
        chooser.Answer(path);
        app.GetMainFrame()->RouteCommand(QuillonCommand::kFileSaveAs);
        firstRun = listen(app);
        // Without this check two silent runs would compare as equal.
        ASSERT_FALSE(firstRun.empty());
    }
    {
        CQuillonApp app(store, &chooser, &services);
        app.SetMessageHandler(AppendFormMessage);
        // The path goes in as a start argument, so the exercise opens during start-up without any
        // file dialog.
        ASSERT_TRUE(app.InitInstance({path}, false));
        EXPECT_EQ(app.GetMainFrame()->GetView()->TextBox()->toPlainText(), text);
        EXPECT_EQ(app.GetMainFrame()->windowTitle(), "groups.code - Morse Code");
        EXPECT_TRUE(listen(app) == firstRun);
    }
}

} // namespace
