#include "app/QuillonView.h"

#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/QuillonDoc.h"
#include "controls/ProgressCtrlST.h"
#include "settings/MemorySettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using V = CQuillonView;

// What the save dialog of Generate File proposed.
struct SProposal {
    QString strName;
    QStringList filters;
    QString strSuffix;
};

class GenerateFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_pFrame = std::make_unique<CMainFrame>(m_document, m_store, nullptr);
        m_pFrame->show();
        View().OnInitialUpdate();
        FormMessages().clear();
    }
    CQuillonView& View() { return *m_pFrame->GetView(); }
    // Runs Generate File from the menu and answers its save dialog with a path, or
    // cancels it when the path is empty; then lets the form handle what was posted.
    SProposal GenerateTo(const QString& path) {
        SProposal proposal;
        AnswerNextModal([&](QWidget* pModal) {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            ASSERT_NE(pDialog, nullptr);
            proposal = {pDialog->findChild<QLineEdit*>("fileNameEdit")->text(),
                        pDialog->nameFilters(), pDialog->defaultSuffix()};
            if (path.isEmpty()) {
                pDialog->reject();
                return;
            }
            pDialog->selectFile(path);
            static_cast<QDialog*>(pDialog)->accept(); // as its Save button does
        });
        m_pFrame->RouteCommand(QuillonCommand::kGenerateFile);
        QApplication::processEvents();
        return proposal;
    }
    void SetText(const QString& text) { View().TextBox()->setPlainText(text); }
    bool Idle() {
        auto* pListen = qobject_cast<QAbstractButton*>(View().Control(V::kListen));
        return pListen->text() == "&Listen" && View().Control(V::kRecord)->isEnabled() &&
               m_pFrame->GetMessageText() == "Ready" &&
               m_pFrame->GetStatusProgress()->GetPos() == 0;
    }

    QTemporaryDir m_folder;
    CMemorySettingsStore m_store;
    CQuillonDoc m_document{m_store};
    std::unique_ptr<CMainFrame> m_pFrame;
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
        // The dialog adds the extension to a name without one.
        GenerateTo(m_folder.filePath("drill"));
        const QString cliFile = m_folder.filePath("cli.wav");
        QProcess cli;
        cli.start(QUILLON_CLI_PATH, {"wav", "-o", cliFile, "--wpm", QString::number(c.wpm),
                                     "--farnsworth", QString::number(c.farnsworth), "--", c.text});
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QByteArray written = ReadFileBytes(m_folder.filePath("drill.wav"));
        EXPECT_GE(written.size(), 46);
        EXPECT_EQ(written, ReadFileBytes(cliFile));
        EXPECT_EQ(m_pFrame->GetStatusProgress()->maximum(), QString(c.text).size());
        EXPECT_TRUE(Idle());
    }
    EXPECT_TRUE(FormMessages().isEmpty());
}

TEST_F(GenerateFileTest, ProposesTheTitleWithWavForCode) {
    const std::pair<const char*, const char*> kCases[] = {
        {"lesson.code", "lesson.wav"}, {"Unknown", "Unknown"}, {"codes.code", "wavs.wav"}};
    for (const auto& [title, name] : kCases) {
        m_document.SetTitle(title);
        const SProposal proposal = GenerateTo(QString());
        EXPECT_EQ(proposal.strName, name);
        EXPECT_EQ(proposal.filters, QStringList{"All wave files (*.wav)"});
        EXPECT_EQ(proposal.strSuffix, "wav");
    }
}

TEST_F(GenerateFileTest, CancellingWritesNothing) {
    SetText("ABC DEF");
    const QString path = m_folder.filePath("exercise.wav");
    GenerateTo(path);
    ASSERT_TRUE(QFile::remove(path));
    // The generator still holds the last name; a cancelled dialog must not reuse it.
    SetText("HELLO");
    GenerateTo(QString());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
    EXPECT_EQ(m_pFrame->GetStatusProgress()->maximum(), 5); // prepared all the same
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(FormMessages().isEmpty());
}

TEST_F(GenerateFileTest, AnExistingFileIsReplacedAndAFailedWriteIsShown) {
    SetText("EEE");
    const QString path = m_folder.filePath("exercise.wav");
    WriteFileBytes(path, QByteArray(100000, 'x'));
    GenerateTo(path);
    CCodeWaveGen generator;
    generator.SetText("EEE");
    generator.SetWPM(15);
    EXPECT_EQ(ReadFileBytes(path), generator.BuildFile());
    EXPECT_TRUE(FormMessages().isEmpty());

    // The end of the work brings the form back to its idle look after a failure too.
    const QString missing = m_folder.filePath("missing/exercise.wav");
    m_pFrame->SetMessageText("Busy");
    GenerateTo(missing);
    ASSERT_EQ(FormMessages().size(), 1);
    EXPECT_TRUE(FormMessages().front().contains("could not be written"))
        << FormMessages().front().toStdString();
    EXPECT_TRUE(FormMessages().front().contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(Idle());
}

} // namespace
