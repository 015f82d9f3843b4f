/*
 * Tests how a start folder is chosen from candidates and how the real save dialog returns a path.
 * The dialog blocks its caller, so the second test first registers a handler for the next modal
 * window, then opens the dialog; the handler records what it sees, types a name and presses Save.
 * The checks on the recorded values follow once the dialog has closed.
 */
#include "app/common/DialogFileChooser.h"

#include "GuiSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(FileChooser, AStartFolderIsAnExistingFolderOrTheHomeFolder) {
    QTemporaryDir dir;
    const QString file = dir.filePath("lesson.code");
    WriteFileBytes(file, "x");
    const struct {
        const char* name;
        QStringList candidates;
        // The expected path has no trailing slash although the candidate has one, so the result is
        // a tidied path and not the candidate itself.
        QString expected;
    } kCases[] = {
        {"the first that exists", {dir.filePath("gone"), dir.path() + "/"}, dir.path()},
        {"a file is no folder", {file}, QDir::homePath()},
        {"empty names are skipped", {QString(), dir.path()}, dir.path()},
        {"none at all", {}, QDir::homePath()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IFileChooser::StartFolder(c.candidates), c.expected);
    }
}

// The one test of the real dialog: Qt's own widget dialog, whatever the desktop offers,
// in a folder of its own. It types a name without the extension over an existing file
// and presses Save: the dialog adds the extension and takes the file without a question.
TEST(DialogFileChooser, SaveTakesTheTypedNameWithItsExtensionWithoutAQuestion) {
    // The attribute applies to the whole application, so its former state is kept and put back
    // after the dialog for later tests.
    const bool wasNative = !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    QTemporaryDir folder;
    WriteFileBytes(folder.filePath("lesson.code"), "older");
    struct {
        QString strCaption, strFolder, strProposed;
        QStringList filters;
        bool bPressed = false;
    } seen;
    // Becomes null when the dialog is destroyed, so the timer can test it even after the dialog is
    // gone.
    QPointer<QFileDialog> pDialog;
    QTimer stillOpen;
    stillOpen.setSingleShot(true);
    // Pressing Save may leave the dialog open, for instance behind a question. Rejecting it after
    // the deadline turns a test that would hang into a failure.
    QObject::connect(&stillOpen, &QTimer::timeout, [&] {
        if (!pDialog || !pDialog->isVisible())
            return;
        ADD_FAILURE() << "the save dialog was still open " << kGuiDeadline.count()
                      << " s after its Save button was pressed";
        pDialog->reject();
    });
    AnswerNextModal([&](QWidget* pModal) {
        pDialog = qobject_cast<QFileDialog*>(pModal);
        // An ASSERT here leaves only this handler, not the test; bPressed stays false and the
        // check after the dialog ends the test.
        ASSERT_TRUE(pDialog) << "not Qt's file dialog: " << pModal->metaObject()->className();
        QLineEdit* pName = nullptr;
        ASSERT_TRUE(WaitUntil(
            [&] {
                return (pName = pDialog->findChild<QLineEdit*>("fileNameEdit")) &&
                       pName->isVisible();
            },
            "the file name field of the save dialog"));
        // Recorded before typing, while the field still holds the proposed name.
        seen = {pDialog->windowTitle(), pDialog->directory().absolutePath(), pName->text(),
                pDialog->nameFilters()};
        auto* pButtons = pDialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(pButtons && pButtons->button(QDialogButtonBox::Save))
            << "the save dialog has no Save button";
        pName->setFocus();
        pName->selectAll();
        QTest::keyClicks(pName, "lesson");
        // Started before the click, because the click may open a nested event loop and not return
        // until that ends.
        stillOpen.start(kGuiDeadline);
        seen.bPressed = true;
        pButtons->button(QDialogButtonBox::Save)->click();
    });
    CDialogFileChooser chooser;
    const QString path =
        chooser.GetSaveFileName(nullptr, {"Save the exercise", folder.path(), "Unknown",
                                          "All code files (*.code)", "code"});
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !wasNative);
    ASSERT_TRUE(seen.bPressed);
    EXPECT_EQ(seen.strCaption, "Save the exercise");
    EXPECT_EQ(seen.strFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(seen.strProposed, "Unknown");
    EXPECT_EQ(seen.filters, QStringList{"All code files (*.code)"});
    // Only lesson was typed, so the extension must have come from the request's default suffix.
    EXPECT_EQ(path, folder.filePath("lesson.code"));
    EXPECT_EQ(ReadFileBytes(folder.filePath("lesson.code")), "older") << "only chosen, not written";
}

} // namespace
