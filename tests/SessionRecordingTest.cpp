/*
 * Tests how recording a practice session runs from arming the button to a saved WAV file, together
 * with the dialog that asks where to save. The fixture plugs a fake sound input and a fixed format
 * answer into the form's services, and both factories read the fixture's fields when they are
 * called. A typical test optionally stores a remembered file, starts the form, arms and listens
 * through one helper that also feeds the bytes, then waits for idle, during which the end of
 * playing leads to the save. Results are compared byte for byte with a WAV file built here, and
 * the form must end up disarmed.
 */
#include "FormFixture.h"
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "app/form/WaveFileDlg.h"
#include "controls/SXButton.h"
#include "fakes/FakeAudioInput.h"
#include "fakes/FakeAudioOutput.h"
#include "settings/MemorySettingsStore.h"
#include "sound/PlayerMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using V = CQuillonView;

// Gives the answer fixed at construction whatever device or format it is asked about, so a test
// can refuse the format without depending on the machine's sound hardware.
class CFixedFormatQuery : public IWaveFormatQuery {
public:
    explicit CFixedFormatQuery(bool accept) : m_bAccept(accept) {}
    bool IsInputFormat(std::uint32_t, const SWaveFormat&) override { return m_bAccept; }

private:
    bool m_bAccept;
};

// Rejects every modal dialog that comes up while it exists, except one, and counts them.
class CModalWatch {
public:
    explicit CModalWatch(QWidget* pSpared = nullptr) : m_pSpared(pSpared) {
        // The timer fires only while an event loop runs, which the nested loop of a modal dialog
        // provides, so a dialog can be rejected from inside its own wait. The timer is a member,
        // so the connection that captures this ends with the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // With the default null argument no dialog is spared, because the first test has
            // already ruled out a null pDialog.
            if (pDialog && pDialog != m_pSpared) {
                ++m_nCount;
                pDialog->reject();
            }
        });
        m_timer.start(10);
    }
    int Count() const { return m_nCount; }

private:
    QTimer m_timer;
    QWidget* m_pSpared;
    int m_nCount = 0;
};

// The form with a fake output (instant), a fake input the test feeds, and a format
// query whose answer the test sets.
class SessionRecordingTest : public FormFixture {
protected:
    // Only prepares the services; each test that needs the form calls Start itself, after storing
    // any settings it wants the form to find.
    void SetUp() override {
        UseFakeOutput(0);
        // The result codes are copied into the input when it is made, so a test must set them
        // before the session begins. Changing them afterwards does not affect an input that
        // already exists. The raw pointer is kept because ownership passes to the caller.
        m_services.audioInput = [this] {
            auto pInput = std::make_unique<CFakeAudioInput>();
            pInput->SetOpenResult(m_nOpenResult);
            pInput->SetStartResult(m_nStartResult);
            pInput->SetStopResult(m_nStopResult);
            m_pInput = pInput.get();
            return pInput;
        };
        m_services.waveFormatQuery = [this] {
            return std::make_unique<CFixedFormatQuery>(m_bFormatAccepted);
        };
    }
    // The base class must be named here, since this overload without arguments hides the inherited
    // one.
    CQuillonView& Start() { return FormFixture::Start(EStartMessages::kForget); }
    CSXButton* RecordButton() { return qobject_cast<CSXButton*>(View().Control(V::kRecord)); }
    void RememberFile(const QString& name, const QString& folder) {
        // The last argument is the remember flag; with 1 stored, the session is saved under this
        // name and folder without a dialog.
        CQuillonSettings(m_store).SetWaveFile(name, folder, 1);
    }
    // Arms the recording, listens to a text, and feeds the capture while it runs.
    void RecordSession(const std::vector<std::uint8_t>& sound) {
        // Arming has to come before listening, as arming alone creates no input. The bytes are fed
        // before the event loop runs again, so they arrive ahead of the end of playing. When the
        // recording could not start, the capture check skips the feeding.
        View().OnCommand(V::kRecord);
        View().TextBox()->setPlainText("E");
        View().OnListen();
        if (m_pInput && m_pInput->IsCapturing())
            m_pInput->Feed(sound, 1000);
    }
    // The look of a form with no recording: disarmed, the button enabled with icon 183.
    void ExpectIdleRecording() {
        EXPECT_FALSE(View().IsRecordSessionArmed());
        EXPECT_EQ(View().WaveIn(), nullptr);
        EXPECT_TRUE(RecordButton()->isEnabled());
        EXPECT_EQ(RecordButton()->IconSize(), QSize(32, 32));
        EXPECT_EQ(m_pFrame->GetMessageText(), "Session Recording is OFF");
        EXPECT_FALSE(View().ClockTimer().isActive());
    }
    static QByteArray WavFile(const std::vector<std::uint8_t>& sound) {
        // Both sizes are written lowest byte first, as RIFF requires. For 10000 bytes of sound the
        // data size 0x2710 becomes 10 27 00 00.
        QByteArray size(4, 0);
        const auto length = static_cast<std::uint32_t>(sound.size());
        for (int i = 0; i < 4; ++i)
            size[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        // The RIFF size counts what follows it: 4 bytes of "WAVE", 4 of "fmt ", the 20 given in
        // hex, 4 of "data", 4 of data size, then the sound. That is the sound's length plus 36, so
        // 10000 bytes give 10036. An empty recording is a file of 44 bytes.
        QByteArray riff(4, 0);
        for (int i = 0; i < 4; ++i)
            riff[i] = static_cast<char>(((length + 36) >> (8 * i)) & 0xFF);
        return QByteArray("RIFF") + riff + "WAVEfmt " +
               Hex("10 00 00 00 01 00 01 00 44 AC 00 00 88 58 01 00 02 00 10 00") + "data" + size +
               QByteArray(reinterpret_cast<const char*>(sound.data()),
                          static_cast<qsizetype>(sound.size()));
    }
    static std::vector<std::uint8_t> Sound(std::size_t bytes, int seed) {
        std::vector<std::uint8_t> sound(bytes);
        // Values wrap at 256: seed 1 gives 1, 4, 7 and so on. Different seeds make takes differ
        // from their first byte, while the same length and seed reproduce the same sound for a
        // later comparison.
        for (std::size_t i = 0; i < bytes; ++i)
            sound[i] = static_cast<std::uint8_t>(i * 3 + seed);
        return sound;
    }

    CFakeAudioInput* m_pInput = nullptr; // owned by the form's recorder
    // Zero lets the step succeed; another value makes the fake input fail there, and the tests
    // expect the matching message on the form.
    int m_nOpenResult = 0;
    int m_nStartResult = 0;
    int m_nStopResult = 0;
    bool m_bFormatAccepted = true;
    QTemporaryDir m_dir;
};

TEST_F(SessionRecordingTest, TheRecordButtonArmsAndDisarmsWithoutCapturing) {
    CQuillonView& view = Start();
    EXPECT_EQ(RecordButton()->IconSize(), QSize(32, 32));
    const struct {
        bool armed;
        QSize icon;
        const char* status;
    } kClicks[] = {{true, {40, 32}, "Session Recording is ON"},
                   {false, {32, 32}, "Session Recording is OFF"}};
    for (const auto& click : kClicks) {
        SCOPED_TRACE(click.status);
        EXPECT_TRUE(view.OnCommand(V::kRecord));
        EXPECT_EQ(view.IsRecordSessionArmed(), click.armed);
        EXPECT_EQ(RecordButton()->IconSize(), click.icon);
        EXPECT_EQ(m_pFrame->GetMessageText(), click.status);
        EXPECT_EQ(view.WaveIn(), nullptr);
    }
    // The factory sets this pointer, so null shows that neither click asked for an input.
    EXPECT_EQ(m_pInput, nullptr) << "no capture was started";
}

// The dialog proposes the stored name and folder; the learner's choice is saved, and
// kept when the remember box is checked, so that the next session is saved without it.
TEST_F(SessionRecordingTest, TheSessionIsSavedWhereTheDialogSaysAndThenWhereItWasRemembered) {
    Start();
    QString title, name, folder, formatText;
    // Starts as true so that the later check for false also proves the box was read.
    bool remember = true;
    // The handler must be in place before the session, because the dialog comes up inside
    // WaitForIdle. Its contents are copied into locals to be checked after the dialog has closed.
    AnswerNextModal([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CWaveFileDlg*>(pModal);
        ASSERT_NE(pDialog, nullptr);
        title = pDialog->windowTitle();
        auto* pName = qobject_cast<QLineEdit*>(pDialog->Control(CWaveFileDlg::kFileName));
        auto* pFolder = qobject_cast<QLineEdit*>(pDialog->Control(CWaveFileDlg::kFolder));
        auto* pRemember = qobject_cast<QCheckBox*>(pDialog->Control(CWaveFileDlg::kRemember));
        name = pName->text();
        folder = pFolder->text();
        remember = pRemember->isChecked();
        for (QLabel* pLabel : pDialog->findChildren<QLabel*>())
            if (pLabel->text().startsWith("Output"))
                formatText = pLabel->text();
        pName->setText("lesson.wav");
        pFolder->setText(m_dir.path());
        pRemember->setChecked(true);
        qobject_cast<QAbstractButton*>(pDialog->Control(1))->click(); // OK
    });
    const auto first = Sound(10000, 1);
    RecordSession(first);
    EXPECT_FALSE(RecordButton()->isEnabled()) << "while recording";
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(title, "Save Wave File As:");
    EXPECT_EQ(name, "Test01.wav");
    EXPECT_EQ(folder, QDir::homePath() + "/");
    EXPECT_FALSE(remember);
    EXPECT_EQ(formatText, "Output Audio Format is: PCM 44.100 kHz, 16 Bit, Mono");
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("lesson.wav")), WavFile(first));
    CQuillonSettings settings(m_store);
    EXPECT_EQ(settings.GetWaveFileName(), "lesson.wav");
    EXPECT_EQ(settings.GetWaveFilePath(), m_dir.path());
    EXPECT_EQ(settings.GetWaveFileRemember(), 1);
    ExpectIdleRecording();

    // Created only now, as it would have rejected the first session's dialog. Should one appear
    // here, it is dismissed and counted instead of blocking the test.
    const CModalWatch watch;
    // Shorter than the first take, so bytes left over from the 10000 written before would make the
    // comparison fail.
    const auto second = Sound(3000, 2);
    RecordSession(second);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(watch.Count(), 0) << "the remembered file needs no dialog";
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("lesson.wav")), WavFile(second));
    ExpectIdleRecording();
}

TEST_F(SessionRecordingTest, CancelSavesNothingAndLeavesTheStoredFileAlone) {
    Start();
    const CModalWatch watch;
    RecordSession(Sound(5000, 3));
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(watch.Count(), 1);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    // "-" is the default returned for an absent entry, so this holds only while no name has been
    // stored.
    EXPECT_FALSE(m_store.GetProfileString("WaveFile", "Name", "-") != "-");
    ExpectIdleRecording();
}

TEST_F(SessionRecordingTest, AFailedSaveIsShownAndTheFormStillEndsIdle) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    RememberFile("take.wav", m_dir.filePath("missing"));
    Start();
    RecordSession(Sound(5000, 4));
    ASSERT_TRUE(WaitForIdle());
    ASSERT_EQ(FormMessages().size(), 1);
    EXPECT_TRUE(FormMessages()[0].contains(m_dir.filePath("missing/take.wav")))
        << FormMessages()[0].toStdString();
    ExpectIdleRecording();
    // Qt returns null when no override cursor is set, so a busy cursor left behind by the failed
    // save would show here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A sound server gone during the session: the recorder cannot be closed cleanly, which
// is said, and what it recorded before is saved all the same.
TEST_F(SessionRecordingTest, ARecorderThatCannotCloseSaysSoAndKeepsWhatItRecorded) {
    m_nStopResult = 7;
    RememberFile("cut.wav", m_dir.path());
    Start();
    const auto sound = Sound(6000, 6);
    RecordSession(sound);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(FormMessages(), QStringList{"the device would not stop"});
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("cut.wav")), WavFile(sound));
    ExpectIdleRecording();
}

// A recording that could not start still ends with the save, of an empty file.
TEST_F(SessionRecordingTest, ARecordingThatCouldNotStartSavesAnEmptyFile) {
    // Each row breaks one step and leaves the others working: the format query, then opening the
    // device, then starting it.
    const struct {
        bool formatAccepted;
        int openResult, startResult;
        const char* message;
    } kCases[] = {{false, 0, 0, "Format not supported"},
                  {true, 2, 0, "no such device"},
                  {true, 0, 5, "the device would not start"}};
    RememberFile("empty.wav", m_dir.path());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        m_bFormatAccepted = c.formatAccepted;
        m_nOpenResult = c.openResult;
        m_nStartResult = c.startResult;
        FormMessages().clear();
        // Removes the previous case's file, which has identical contents and would otherwise pass
        // for this case's save.
        QFile::remove(m_dir.filePath("empty.wav"));
        Start();
        RecordSession(Sound(5000, 5));
        EXPECT_EQ(FormMessages(), QStringList{c.message});
        ASSERT_TRUE(WaitForIdle());
        EXPECT_EQ(ReadFileBytes(m_dir.filePath("empty.wav")), WavFile({}));
        ExpectIdleRecording();
        // Destroys this case's form before the next pass starts another with different results.
        m_pFrame.reset();
    }
}

// Stop posts the end message itself and the stopped player posts it again; the second
// arrives while the dialog is up and must not save a second time or arm the switch again.
TEST_F(SessionRecordingTest, AnEndMessageDuringTheDialogDoesNotSaveAgain) {
    Start();
    // Stays -1 if the handler never gets as far as counting, which the check for 0 then catches.
    int nested = -1;
    AnswerNextModal([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CWaveFileDlg*>(pModal);
        ASSERT_NE(pDialog, nullptr);
        // The save dialog already open is spared, so only a second one would be rejected and
        // counted while the repeated end message is processed.
        const CModalWatch watch(pDialog);
        View().PlayerEvents().Deliver(QuillonMessage::kPlayFinished);
        QApplication::processEvents();
        nested = watch.Count();
        qobject_cast<QLineEdit*>(pDialog->Control(CWaveFileDlg::kFolder))->setText(m_dir.path());
        pDialog->accept();
    });
    RecordSession(Sound(2000, 6));
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("Test01.wav")), WavFile(Sound(2000, 6)));
    ExpectIdleRecording();
}

// Browsing keeps what was typed into the boxes and stores the folder at once; the browser
// opens on the folder in the box, or the home folder when that one is gone.
TEST_F(SessionRecordingTest, BrowsingForAFolderKeepsWhatWasTyped) {
    CQuillonSettings settings(m_store);
    CWaveFileDlg dialog(settings, m_chooser);
    dialog.m_strFileName = "first.wav";
    dialog.m_strFolder = m_dir.filePath("gone");
    // Shown without a modal loop, so the test can go on to work the controls itself.
    dialog.show();
    auto* pBrowse = qobject_cast<CSXButton*>(dialog.Control(CWaveFileDlg::kBrowse));
    EXPECT_EQ(pBrowse->IconSize(), QSize(16, 16));
    EXPECT_EQ(pBrowse->text(), "Browse for Folder Location");
    // Typed into the box while m_strFileName still holds "first.wav", so refilling the boxes from
    // the members during the browse would lose the text.
    qobject_cast<QLineEdit*>(dialog.Control(CWaveFileDlg::kFileName))->setText("typed.wav");
    qobject_cast<QCheckBox*>(dialog.Control(CWaveFileDlg::kRemember))->setChecked(true);
    m_chooser.Answer(m_dir.path());
    pBrowse->click();
    EXPECT_EQ(m_chooser.LastQuestion().eKind, CFakeFileChooser::EKind::Folder);
    EXPECT_EQ(m_chooser.LastQuestion().pParent, &dialog);
    EXPECT_EQ(m_chooser.LastQuestion().request.strCaption, "Select a Folder...");
    EXPECT_EQ(m_chooser.LastQuestion().request.strFolder, QDir::homePath());
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(CWaveFileDlg::kFolder))->text(),
              m_dir.path());
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(CWaveFileDlg::kFileName))->text(),
              "typed.wav");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(dialog.Control(CWaveFileDlg::kRemember))->isChecked());
    EXPECT_EQ(settings.GetWaveFilePath(), m_dir.path());

    // The next browse starts where the last one ended; a cancelled one changes nothing.
    m_chooser.Cancel();
    pBrowse->click();
    EXPECT_EQ(m_chooser.LastQuestion().request.strFolder, m_dir.path());
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(CWaveFileDlg::kFolder))->text(),
              m_dir.path());
    dialog.reject();
    EXPECT_EQ(settings.GetWaveFilePath(), m_dir.path()) << "kept though the dialog was cancelled";
    // Browsing stored the folder alone; the typed name was never written because the dialog was
    // rejected.
    EXPECT_FALSE(m_store.GetProfileString("WaveFile", "Name", "-") != "-");
}

} // namespace
