/*
 * Exercises the desktop application through its entry points and checks what the window, the
 * document and the files on disk show afterwards. The fixture gives each test a new application
 * over an in-memory settings store and a temporary folder; a test writes an exercise there as raw
 * bytes, starts the application or drops the file on it, and reads the text and code boxes back. A
 * message box runs inside the call that raises it, so its answer has to be arranged with
 * AnswerNextModal beforehand. The later tests need no application object: they cover the settings
 * store, the about dialog, and the MIME and desktop files, the last with the desktop's own tools
 * as child processes.
 */
#include "app/QuillonApp.h"

#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/AboutDlg.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "controls/DigiStatic.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QSettingsStore.h"
#include "settings/QuillonSettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Members are built in the order of declaration and destroyed in reverse. m_app stands last
// because it is given m_store and the address of m_services, which must exist before it and
// outlive it. GoogleTest makes a new fixture for each test, so no document or setting carries
// over.
class QuillonAppTest : public testing::Test {
protected:
    // An exercise is a length byte and the text, then a length byte and the code: 01 45 02 20 2E
    // holds the one character "E" and the two characters " .". Returns the full path, ready for
    // InitInstance or a file URL.
    QString WriteExercise(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    QTemporaryDir m_dir;
    // The handler is in place before a test calls InitInstance, so it also serves messages raised
    // during start-up. InitInstance itself is left to the tests, because its arguments are what
    // they vary.
    void SetUp() override { m_app.SetMessageHandler(AppendFormMessage); }
    CMemorySettingsStore m_store;
    const SSoundServices m_services = TestSoundServices();
    CQuillonApp m_app{m_store, nullptr, &m_services};
};

TEST_F(QuillonAppTest, StartsWithAnEmptyDocumentInTheMainWindow) {
    ASSERT_TRUE(m_app.InitInstance({}, false));
    CMainFrame* pFrame = m_app.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->isVisible());
    EXPECT_EQ(pFrame->windowTitle(), "Morse Code");
    // Frame and document must share one view: the tests type into the frame's view and expect the
    // document to count as modified and to save that text.
    EXPECT_EQ(m_app.GetDocument()->GetView(), pFrame->GetView());
    // Filling the boxes at start must not count as an edit, or the user would be asked about
    // saving a text they never typed.
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
}

TEST_F(QuillonAppTest, AnExerciseNamedOnTheCommandLineOpens) {
    const QString path =
        WriteExercise("sos.code", Hex("03 53 4F 53 0C 20 2E 2E 2E 20 2D 2D 2D 20 2E 2E 2E"));
    ASSERT_TRUE(m_app.InitInstance({path}, false));
    CQuillonView* pView = m_app.GetMainFrame()->GetView();
    EXPECT_EQ(pView->TextBox()->toPlainText(), "SOS");
    EXPECT_EQ(pView->CodeBox()->toPlainText(), " ... --- ...");
    // The title has the file's name without its folder, while GetPathName keeps the full path for
    // saving.
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "sos.code - Morse Code");
    EXPECT_EQ(m_app.GetDocument()->GetPathName(), path);
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
    // The clock tells the opened exercise's time, not the welcome text's.
    WriteFileBytes(path,
                   Hex("1E") + QByteArray(30, 'T') + Hex("3C") + QByteArray(" -").repeated(30));
    // The file now holds thirty T's (1E is 30) and sixty characters of code (3C is 60), long
    // enough to differ from the welcome text's time. A second application opens it, because the
    // check is about the clock right after start-up.
    CQuillonApp again{m_store, nullptr, &m_services};
    again.SetMessageHandler(AppendFormMessage);
    ASSERT_TRUE(again.InitInstance({path}, false));
    CQuillonView* pAgain = again.GetMainFrame()->GetView();
    // The clock is read before ShowCompletionTime is called. If that call then changes nothing,
    // opening the file had already worked out the time.
    const QString shown = pAgain->Display(CQuillonView::kClock)->GetText();
    EXPECT_NE(shown, "00:00:20");
    pAgain->ShowCompletionTime();
    EXPECT_EQ(shown, pAgain->Display(CQuillonView::kClock)->GetText());
}

// Such a name arrives as its bytes, decoded by CFileName as main() does.
TEST_F(QuillonAppTest, AnExerciseWhoseNameIsNotUtf8OpensAndSavesUnderItsOwnName) {
    // A lone E9 byte is not valid UTF-8, so the name is joined as bytes and not through QString,
    // which would encode it differently on the way to the file system.
    const QByteArray bytes = QFile::encodeName(m_dir.path()) + "/lat\xe9.code";
    {
        // The inner block ends the output file's life before the application opens the same name.
        // All five bytes must be written and Commit must succeed for the exercise to be there.
        COutputFile file(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Hex("01 45 02 20 2E")) == 5 &&
                    file.Commit());
    }
    ASSERT_TRUE(m_app.InitInstance({CFileName::Decode(bytes)}, false));
    CQuillonView* pView = m_app.GetMainFrame()->GetView();
    EXPECT_EQ(pView->TextBox()->toPlainText(), "E");
    pView->TextBox()->setPlainText("T");
    QString error;
    // Saves under the decoded name that the document itself keeps. The round trip works only if
    // that name is turned back into exactly the original bytes.
    ASSERT_TRUE(m_app.GetDocument()->SaveDocumentFile(m_app.GetDocument()->GetPathName(), error))
        << error.toStdString();
    QFile saved;
    // The system call takes the bytes as they are. AutoCloseHandle passes ownership of the
    // descriptor to the QFile, which closes it.
    const int descriptor = ::open(bytes.constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    ASSERT_TRUE(saved.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle));
    // The first length byte is still 1, and 54 is the "T" that replaced the "E".
    EXPECT_EQ(saved.readAll().left(2), Hex("01 54"));
    EXPECT_EQ(::unlink(bytes.constData()), 0); // QTemporaryDir cannot reach the name
}

TEST_F(QuillonAppTest, AnExerciseThatCannotBeReadEndsStartUpWithAMessage) {
    // The length byte promises nine characters and only two follow, so reading runs out inside the
    // text.
    const QString path = WriteExercise("cut.code", Hex("09 41 42"));
    QString message;
    // Arranged first, since InitInstance does not return until its message box has been answered.
    AnswerNextModal({}, &message);
    EXPECT_FALSE(m_app.InitInstance({path}, false));
    EXPECT_TRUE(message.contains("cut.code")) << message.toStdString();
    // A failed start leaves no main window, so GetMainFrame may be used only after InitInstance
    // has returned true.
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
}

TEST_F(QuillonAppTest, ADroppedFileOpensAsTheDocumentAfterTheQuestion) {
    ASSERT_TRUE(m_app.InitInstance({}, false));
    CMainFrame* pFrame = m_app.GetMainFrame();
    pFrame->GetView()->TextBox()->setPlainText("unsaved work");
    // Without unsaved changes no question would come up, and the answers arranged below would find
    // no message box.
    ASSERT_TRUE(m_app.GetDocument()->IsModified());
    const QString path = WriteExercise("e.code", Hex("01 45 02 20 2E"));
    const QList<QUrl> dropped{QUrl::fromLocalFile(path)};
    // Cancel keeps the work; No lets the dropped file replace it.
    AnswerNextModal(
        [](QWidget* p) { qobject_cast<QMessageBox*>(p)->button(QMessageBox::Cancel)->click(); });
    // The result is true even though the user cancels: it says that the drop was dealt with, not
    // that a file was opened.
    EXPECT_TRUE(pFrame->OnDropFiles(dropped));
    EXPECT_EQ(pFrame->GetView()->TextBox()->toPlainText(), "unsaved work");
    AnswerNextModal(
        [](QWidget* p) { qobject_cast<QMessageBox*>(p)->button(QMessageBox::No)->click(); });
    // Cancel left the document modified, so the same drop raises the question a second time.
    EXPECT_TRUE(pFrame->OnDropFiles(dropped));
    EXPECT_EQ(pFrame->GetView()->TextBox()->toPlainText(), "E");
    EXPECT_EQ(pFrame->windowTitle(), "e.code - Morse Code");
}

TEST_F(QuillonAppTest, NewClearsTheBoxesAndTheCurrentFile) {
    const QString path = WriteExercise("e.code", Hex("01 45 02 20 2E"));
    ASSERT_TRUE(m_app.InitInstance({path}, false));
    // The document was just opened and not edited, so New goes ahead without a question and no
    // answer is arranged.
    m_app.GetMainFrame()->RouteCommand(QuillonCommand::kFileNew);
    EXPECT_TRUE(m_app.GetMainFrame()->GetView()->TextBox()->toPlainText().isEmpty());
    EXPECT_TRUE(m_app.GetDocument()->GetPathName().isEmpty());
    // After New the title begins with "Unknown", unlike the plain "Morse Code" of a fresh start.
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "Unknown - Morse Code");
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
}

// A pipe named on the command line or dropped on the window is refused with a message
// naming it, before any question about saving, and without waiting on it.
TEST_F(QuillonAppTest, APipeIsRefusedOnTheCommandLineAndWhenDropped) {
    // Opening a pipe for reading blocks until some process opens the other end, so the kind of
    // file has to be found out before it is opened.
    const CTestFifo fifo(m_dir.filePath("f.code"));
    ASSERT_TRUE(fifo.Created());
    const QString expected =
        QStringLiteral("The file \"%1\" cannot be opened: it is not a regular file.")
            .arg(fifo.Path());
    QString message;
    AnswerNextModal({}, &message);
    EXPECT_FALSE(m_app.InitInstance({fifo.Path()}, false));
    EXPECT_EQ(message, expected);

    // The first application has failed to start, so the drop is tried on a second one with a store
    // of its own.
    CMemorySettingsStore store;
    CQuillonApp app(store, nullptr, &m_services);
    app.SetMessageHandler(AppendFormMessage);
    ASSERT_TRUE(app.InitInstance({}, false));
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->GetView()->TextBox()->setPlainText("unsaved work");
    message.clear();
    // One answer is arranged for one message box. Had the question about saving come first, its
    // text would stand in the message and the comparison below would fail.
    AnswerNextModal({}, &message);
    EXPECT_TRUE(pFrame->OnDropFiles({QUrl::fromLocalFile(fifo.Path())}));
    EXPECT_EQ(message, expected);
    EXPECT_EQ(pFrame->GetView()->TextBox()->toPlainText(), "unsaved work");
    EXPECT_TRUE(app.GetDocument()->IsModified());
    EXPECT_FALSE(fifo.Released()) << "opening waited for the pipe's other end";
}

// A settings file that is not a regular file is named in a warning; the program runs on
// defaults in memory and leaves the path as it is. A regular file is the user's store.
TEST(QuillonAppSettings, ASettingsFileThatIsNotARegularFileIsLeftAlone) {
    // The first of the user file names is the path that OpenUserSettings looks at; its folder may
    // not exist yet in a new account.
    const QString path = CQSettingsStore::UserFileNames().front();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    {
        // The block has to end before the regular file is written below, as both use the same
        // path.
        const CTestFifo fifo(path);
        ASSERT_TRUE(fifo.Created());
        QString warning;
        const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
        // The cast gives null because the store handed back is of another class, one that does not
        // write to the file.
        EXPECT_EQ(dynamic_cast<CQSettingsStore*>(pStore.get()), nullptr);
        EXPECT_TRUE(warning.startsWith(QStringLiteral("The settings file \"%1\" is not a regular "
                                                      "file")
                                           .arg(path)))
            << warning.toStdString();
        CQuillonSettings settings(*pStore);
        EXPECT_EQ(settings.GetWordRate(), 15);
        settings.SetWordRate(30);
        EXPECT_EQ(settings.GetWordRate(), 30);
        // Changing a setting must not have replaced the pipe with a file.
        EXPECT_TRUE(fifo.IsFifo());
        EXPECT_FALSE(fifo.Released()) << "the settings waited for the pipe's other end";
    }
    WriteFileBytes(path, "[Settings]\nWordRate=31\n");
    QString warning;
    const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
    EXPECT_TRUE(warning.isEmpty());
    auto* pUserStore = dynamic_cast<CQSettingsStore*>(pStore.get());
    ASSERT_NE(pUserStore, nullptr);
    EXPECT_EQ(pUserStore->FileName(), path);
    // 31 is neither the default nor the rate set above, so it can only have come from the file.
    EXPECT_EQ(CQuillonSettings(*pStore).GetWordRate(), 31);
    // The path lies outside any temporary folder, so the test removes the file itself.
    QFile::remove(path);
}

TEST(AboutDlg, ShowsTheVersionAndClosesWithOkOrEscape) {
    for (const bool escape : {false, true}) {
        CAboutDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), "About Quillon");
        EXPECT_EQ(dialog.findChild<QLabel*>("VersionText")->text(), "Quillon Version 1.0");
        // exec() returns only when the dialog closes, so the key press or click is arranged before
        // it. OK ends the dialog as accepted, Escape as rejected.
        AnswerNextModal([escape](QWidget* p) {
            if (escape)
                QTest::keyClick(p, Qt::Key_Escape);
            else
                p->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_EQ(dialog.exec(), escape ? QDialog::Rejected : QDialog::Accepted);
    }
}

QString DesktopEntryPath(const QTemporaryDir& dataHome) {
    return dataHome.filePath(QStringLiteral("applications/") + CFileTypeRegistration::kDesktopId +
                             ".desktop");
}

TEST(FileTypeRegistration, WritesTheMimePackageAndTheDesktopEntry) {
    QTemporaryDir dataHome;
    ASSERT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/opt/morse/quillon"));
    const QByteArray mime = ReadFileBytes(dataHome.filePath("mime/packages/quillon.xml"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.code\"/>"));
    EXPECT_TRUE(mime.contains("<comment>Morse Code Document</comment>"));
    const QByteArray entry = ReadFileBytes(DesktopEntryPath(dataHome));
    // The program path is quoted, and the desktop puts the opened file in the place of %f.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/morse/quillon\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillon-code;"));
    // Written again at every start.
    EXPECT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/usr/bin/quillon"));
    // The second call gives another program path, and the entry must follow it, as it has to when
    // the program has been moved.
    EXPECT_TRUE(ReadFileBytes(DesktopEntryPath(dataHome)).contains("Exec=\"/usr/bin/quillon\""));
}

TEST(FileTypeRegistration, RemovesOnlyTheEntryAnEarlierVersionWrote) {
    QTemporaryDir dataHome;
    const QString earlier = dataHome.filePath("applications/quillon.desktop");
    ASSERT_TRUE(QDir().mkpath(dataHome.filePath("applications")));
    // The old entry is given exactly the text that DesktopEntry makes, which marks it as the
    // program's own. The same file name with other content is kept further down, so the name alone
    // does not decide.
    WriteFileBytes(earlier, CFileTypeRegistration::DesktopEntry("/usr/bin/quillon").toUtf8());
    ASSERT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/usr/bin/quillon"));
    EXPECT_FALSE(QFile::exists(earlier));

    // An entry written by the user under that name must stay byte for byte.
    const QByteArray own = "[Desktop Entry]\nType=Application\nName=My Quillon\nExec=quillon\n";
    WriteFileBytes(earlier, own);
    ASSERT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/usr/bin/quillon"));
    EXPECT_EQ(ReadFileBytes(earlier), own);
}

// Runs a tool to its end; the output is both of its streams.
struct ToolRun {
    // No normal exit gives -1, so it stands for a tool that crashed or ran past the deadline.
    int exitCode = -1;
    QString output;
};
ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // The validator's findings are searched for in the text, so both streams are gathered into
    // one.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        // The second wait collects the killed process before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished(2000);
        return {-1, program + " did not finish within 20 s"};
    }
    // The exit code means something only after a normal exit; a crash is turned into -1 so that it
    // cannot pass for 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// The entry must survive the desktop's own reading: the validator checks its syntax and
// GLib's launcher, which starts programs from desktop menus, must start the program at
// exactly the path it was given, with the opened file as its argument.
TEST(FileTypeRegistration, DesktopEntryStartsTheProgramAtAnAwkwardPath) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    const QString gio = QStandardPaths::findExecutable("gio");
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is needed";
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is needed";
    const QString shell = QStandardPaths::findExecutable("sh");
    ASSERT_FALSE(shell.isEmpty());
    // GLib looks for the program before it turns "%%" back into "%", so it never starts
    // one whose path has a percent sign; the entry is still checked as valid.
    const struct {
        // Each folder name has a character that quoting in the Exec line must handle: a blank, a
        // dollar sign, a backslash, a double quote, a backtick, an apostrophe or a percent sign.
        const char* folder;
        bool launched;
    } cases[] = {{"Morse tools", true}, {"cost $HOME", true}, {"back\\slash", true},
                 {"say \"hi\"", true},  {"tick`s`", true},    {"it's", true},
                 {"100%d", false}};
    for (const auto& [folder, launched] : cases) {
        SCOPED_TRACE(folder);
        QTemporaryDir root;
        const QString programFolder = root.filePath(QString::fromUtf8(folder));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        // The program is the shell under another name, and the opened file the script it
        // runs, which records the shell's own arguments: nothing is executed from the
        // temporary folder, which may be mounted without execution.
        const QString program = programFolder + "/quillon";
        ASSERT_TRUE(QFile::link(shell, program));
        QTemporaryDir dataHome;
        ASSERT_TRUE(CFileTypeRegistration::Register(dataHome.path(), program));
        const QString entry = DesktopEntryPath(dataHome);

        const ToolRun validation = RunTool(validator, {entry});
        EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
        // The validator can exit with 0 and still print warnings, so its output is searched as
        // well.
        EXPECT_FALSE(validation.output.contains(": error:") ||
                     validation.output.contains(": warning:"))
            << validation.output.toStdString();
        if (!launched)
            continue;

        // Kept away from the user's session: no display and no session bus to announce on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(name);
        // GLib can find a session bus through this folder even when the address variable is gone,
        // so it points into the temporary one.
        environment.insert("XDG_RUNTIME_DIR", root.path());
        const QString record = root.filePath("record");
        environment.insert("RECORD", record);
        // The blank in the name shows whether the file reaches the program as one argument.
        const QString exercise = root.filePath("drill one.code");
        // The kernel lists a process's arguments separated by zero bytes, which tr turns into
        // lines. Writing to a second name and renaming makes the record appear only when it is
        // complete.
        WriteFileBytes(exercise, "tr '\\0' '\\n' < /proc/$$/cmdline > \"$RECORD.part\"\n"
                                 "mv \"$RECORD.part\" \"$RECORD\"\n");
        const ToolRun launch = RunTool(gio, {"launch", entry, exercise}, environment);
        ASSERT_EQ(launch.exitCode, 0) << launch.output.toStdString();
        // The launcher can return before the program has run, so the record is waited for.
        ASSERT_TRUE(WaitUntil([&record] { return QFile::exists(record); },
                              "the launched program to write its command line"));
        // Two lines are expected: the program's exact path as its own name, then the opened file.
        EXPECT_EQ(QString::fromUtf8(ReadFileBytes(record)), program + '\n' + exercise + '\n');
    }
}

} // namespace
