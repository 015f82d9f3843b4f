#include "app/QuillonApp.h"

#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/QuillonDoc.h"
#include "app/QuillonView.h"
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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class QuillonAppTest : public testing::Test {
protected:
    QString WriteExercise(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        WriteFileBytes(path, bytes);
        return path;
    }
    QTemporaryDir m_dir;
    CMemorySettingsStore m_store;
    CQuillonApp m_app{m_store};
};

TEST_F(QuillonAppTest, StartsWithAnEmptyDocumentInTheMainWindow) {
    ASSERT_TRUE(m_app.InitInstance({}, false));
    CMainFrame* pFrame = m_app.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->isVisible());
    EXPECT_EQ(pFrame->windowTitle(), "Morse Code");
    EXPECT_EQ(m_app.GetDocument()->GetView(), pFrame->GetView());
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
}

TEST_F(QuillonAppTest, AnExerciseNamedOnTheCommandLineOpens) {
    const QString path =
        WriteExercise("sos.code", Hex("03 53 4F 53 0C 20 2E 2E 2E 20 2D 2D 2D 20 2E 2E 2E"));
    ASSERT_TRUE(m_app.InitInstance({path}, false));
    CQuillonView* pView = m_app.GetMainFrame()->GetView();
    EXPECT_EQ(pView->TextBox()->toPlainText(), "SOS");
    EXPECT_EQ(pView->CodeBox()->toPlainText(), " ... --- ...");
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "sos.code - Morse Code");
    EXPECT_EQ(m_app.GetDocument()->GetPathName(), path);
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
}

TEST_F(QuillonAppTest, AnExerciseThatCannotBeReadEndsStartUpWithAMessage) {
    const QString path = WriteExercise("cut.code", Hex("09 41 42"));
    QString message;
    AnswerNextModal({}, &message);
    EXPECT_FALSE(m_app.InitInstance({path}, false));
    EXPECT_TRUE(message.contains("cut.code")) << message.toStdString();
    EXPECT_EQ(m_app.GetMainFrame(), nullptr);
}

TEST_F(QuillonAppTest, ADroppedFileOpensAsTheDocumentAfterTheQuestion) {
    ASSERT_TRUE(m_app.InitInstance({}, false));
    CMainFrame* pFrame = m_app.GetMainFrame();
    pFrame->GetView()->TextBox()->setPlainText("unsaved work");
    ASSERT_TRUE(m_app.GetDocument()->IsModified());
    const QString path = WriteExercise("e.code", Hex("01 45 02 20 2E"));
    const QList<QUrl> dropped{QUrl::fromLocalFile(path)};
    // Cancel keeps the work; No lets the dropped file replace it.
    AnswerNextModal(
        [](QWidget* p) { qobject_cast<QMessageBox*>(p)->button(QMessageBox::Cancel)->click(); });
    EXPECT_TRUE(pFrame->OnDropFiles(dropped));
    EXPECT_EQ(pFrame->GetView()->TextBox()->toPlainText(), "unsaved work");
    AnswerNextModal(
        [](QWidget* p) { qobject_cast<QMessageBox*>(p)->button(QMessageBox::No)->click(); });
    EXPECT_TRUE(pFrame->OnDropFiles(dropped));
    EXPECT_EQ(pFrame->GetView()->TextBox()->toPlainText(), "E");
    EXPECT_EQ(pFrame->windowTitle(), "e.code - Morse Code");
}

TEST_F(QuillonAppTest, NewClearsTheBoxesAndTheCurrentFile) {
    const QString path = WriteExercise("e.code", Hex("01 45 02 20 2E"));
    ASSERT_TRUE(m_app.InitInstance({path}, false));
    m_app.GetMainFrame()->RouteCommand(QuillonCommand::kFileNew);
    EXPECT_TRUE(m_app.GetMainFrame()->GetView()->TextBox()->toPlainText().isEmpty());
    EXPECT_TRUE(m_app.GetDocument()->GetPathName().isEmpty());
    EXPECT_EQ(m_app.GetMainFrame()->windowTitle(), "Unknown - Morse Code");
    EXPECT_FALSE(m_app.GetDocument()->IsModified());
}

// A pipe named on the command line or dropped on the window is refused with a message
// naming it, before any question about saving, and without waiting on it.
TEST_F(QuillonAppTest, APipeIsRefusedOnTheCommandLineAndWhenDropped) {
    const CTestFifo fifo(m_dir.filePath("f.code"));
    ASSERT_TRUE(fifo.Created());
    const QString expected =
        QStringLiteral("The file \"%1\" cannot be opened: it is not a regular file.")
            .arg(fifo.Path());
    QString message;
    AnswerNextModal({}, &message);
    EXPECT_FALSE(m_app.InitInstance({fifo.Path()}, false));
    EXPECT_EQ(message, expected);

    CMemorySettingsStore store;
    CQuillonApp app(store);
    ASSERT_TRUE(app.InitInstance({}, false));
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->GetView()->TextBox()->setPlainText("unsaved work");
    message.clear();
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
    const QString path = CQSettingsStore::UserFileNames().front();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    {
        const CTestFifo fifo(path);
        ASSERT_TRUE(fifo.Created());
        QString warning;
        const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
        EXPECT_EQ(dynamic_cast<CQSettingsStore*>(pStore.get()), nullptr);
        EXPECT_TRUE(warning.startsWith(QStringLiteral("The settings file \"%1\" is not a regular "
                                                      "file")
                                           .arg(path)))
            << warning.toStdString();
        CQuillonSettings settings(*pStore);
        EXPECT_EQ(settings.GetWordRate(), 15);
        settings.SetWordRate(30);
        EXPECT_EQ(settings.GetWordRate(), 30);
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
    EXPECT_EQ(CQuillonSettings(*pStore).GetWordRate(), 31);
    QFile::remove(path);
}

TEST(AboutDlg, ShowsTheVersionAndClosesWithOkOrEscape) {
    for (const bool escape : {false, true}) {
        CAboutDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), "About Quillon");
        EXPECT_EQ(dialog.findChild<QLabel*>("VersionText")->text(), "Quillon Version 1.0");
        AnswerNextModal([escape](QWidget* p) {
            if (escape)
                QTest::keyClick(p, Qt::Key_Escape);
            else
                p->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_EQ(dialog.exec(), escape ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST(FileTypeRegistration, WritesTheMimePackageAndTheDesktopEntry) {
    QTemporaryDir dataHome;
    ASSERT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/opt/Morse $tools/quillon"));
    const QByteArray mime = ReadFileBytes(dataHome.filePath("mime/packages/quillon.xml"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.code\"/>"));
    EXPECT_TRUE(mime.contains("<comment>Morse Code Document</comment>"));
    const QByteArray entry = ReadFileBytes(dataHome.filePath("applications/quillon.desktop"));
    EXPECT_TRUE(entry.contains("Exec=\"/opt/Morse \\$tools/quillon\" %f\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("MimeType=application/x-quillon-code;"));
    // Written again at every start.
    EXPECT_TRUE(CFileTypeRegistration::Register(dataHome.path(), "/usr/bin/quillon"));
    EXPECT_TRUE(ReadFileBytes(dataHome.filePath("applications/quillon.desktop"))
                    .contains("Exec=\"/usr/bin/quillon\""));
}

} // namespace
