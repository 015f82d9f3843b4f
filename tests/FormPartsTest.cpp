// The form and its parts on a bare widget: no frame, a host of the test's own, and the
// players' messages through the form's typed events.

#include "FakeFileChooser.h"
#include "FakeFormHost.h"
#include "GuiSupport.h"
#include "app/common/CommandIds.h"
#include "app/common/FormGlobals.h"
#include "app/common/PlayerEvents.h"
#include "app/common/PlayerValues.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/DrillAudioDlg.h"
#include "app/form/QuillonView.h"
#include "app/form/Speech.h"
#include "controls/DigiStatic.h"
#include "controls/LayerInfo.h"
#include "controls/LayeredBitmapCtrl.h"
#include "controls/ProgressCtrlST.h"
#include "fakes/FakeAudioOutput.h"
#include "settings/MemorySettingsStore.h"
#include "sound/PlayerMessages.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sndfile.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace QuillonCommand;

TEST(PlayerEventsTest, MessagesFromAnotherThreadArriveAsTheirSignalsInPostingOrder) {
    CPlayerEvents events;
    std::string heard;
    QObject::connect(&events, &CPlayerEvents::ToneOn, [&] { heard += 'D'; });
    QObject::connect(&events, &CPlayerEvents::ToneOff, [&] { heard += 'U'; });
    QObject::connect(&events, &CPlayerEvents::NextCharacter, [&] { heard += 'N'; });
    QObject::connect(&events, &CPlayerEvents::PlayFinished, [&] { heard += 'F'; });
    std::string posted;
    std::thread worker([&events] {
        for (int i = 0; i < 200; ++i) {
            events.PostNotify(QuillonMessage::kNextChar, 1, 1);
            events.PostNotify(QuillonMessage::kToneOn, 1, 1);
            // Messages of no signal, such as a worker's end, are let go.
            events.PostNotify(0xC123, 1, 0);
            events.PostNotify(QuillonMessage::kToneOff, 1, 1);
        }
        events.PostNotify(QuillonMessage::kPlayFinished, 1, 1);
    });
    for (int i = 0; i < 200; ++i)
        posted += "NDU";
    posted += 'F';
    worker.join();
    ASSERT_TRUE(WaitUntil([&] { return heard.size() >= posted.size(); },
                          "every posted message to arrive as its signal"));
    EXPECT_EQ(heard, posted);
}

// A form with no frame around it: the fake host gives it its progress bars and keeps
// its messages; it plays on a fake output at once.
class BareFormTest : public testing::Test {
protected:
    BareFormTest() : m_nWordRateBefore(g_nWordRate), m_nToneHzBefore(g_nToneHz) {
        m_services.audioOutput = [this] {
            auto pOutput = std::make_unique<CFakeAudioOutput>(m_dSpeedup);
            m_pOutput = pOutput.get();
            return pOutput;
        };
    }
    ~BareFormTest() override {
        m_pForm.reset();
        g_nWordRate = m_nWordRateBefore;
        g_nToneHz = m_nToneHzBefore;
        g_pStatusProgress = nullptr;
    }

    CQuillonView& Start(double speedup = 0) {
        m_dSpeedup = speedup;
        m_pForm = std::make_unique<CQuillonView>(m_document, m_chooser, m_services, m_host);
        m_pForm->show();
        m_pForm->OnInitialUpdate();
        return *m_pForm;
    }
    QString Caption() const {
        return qobject_cast<QAbstractButton*>(m_pForm->Control(CQuillonView::kListen))->text();
    }
    testing::AssertionResult WaitForIdle() {
        return WaitUntil([this] { return Caption() == "&Listen" && !m_pForm->IsPlaying(); },
                         "the bare form to be idle with Listen on its button again");
    }
    SCommandState StateOf(int id, bool* pHandled = nullptr) {
        SCommandState state;
        const bool handled = m_pForm->OnUpdateCommand(id, state);
        if (pHandled)
            *pHandled = handled;
        return state;
    }

    CMemorySettingsStore m_store;
    CQuillonDoc m_document{m_store};
    CFakeFileChooser m_chooser;
    CFakeFormHost m_host;
    SSoundServices m_services = TestSoundServices();
    std::unique_ptr<CQuillonView> m_pForm;
    CFakeAudioOutput* m_pOutput = nullptr;

private:
    double m_dSpeedup = 0;
    int m_nWordRateBefore;
    int m_nToneHzBefore;
};

TEST_F(BareFormTest, ListenPlaysTheTextAndStepsTheHostsBarOncePerCharacter) {
    CQuillonView& form = Start();
    form.m_strText = "PARIS MORSE";
    form.UpdateData(false);
    const int barsBefore = m_host.ProgressBarsMade();
    ASSERT_TRUE(form.OnCommand(CQuillonView::kListen));
    // The steps reach the bar through this thread's events, after Listen has returned.
    CProgressCtrlST* pBar = m_host.GetStatusProgress();
    ASSERT_NE(pBar, nullptr);
    int furthest = pBar->GetPos();
    QObject::connect(pBar, &QProgressBar::valueChanged,
                     [&furthest](int value) { furthest = std::max(furthest, value); });
    ASSERT_TRUE(WaitForIdle());
    EXPECT_EQ(m_host.ProgressBarsMade(), barsBefore + 1);
    EXPECT_EQ(pBar->maximum(), 11);
    // Eleven steps on a bar of 0 to 11: the last character fills it.
    EXPECT_EQ(furthest, 11);
    ASSERT_NE(m_pOutput, nullptr);
    EXPECT_FALSE(m_pOutput->Samples().empty());
    // The player's key-up at the end has reached the key picture through the events.
    EXPECT_FALSE(form.KeyPicture()->FindLayer(QuillonLayer::kKeyDown)->m_bVisible);
}

TEST_F(BareFormTest, AFieldOutOfItsRangeReachesTheHostAndPlaysNothing) {
    CQuillonView& form = Start();
    const QStringList before = m_host.Messages();
    qobject_cast<QLineEdit*>(form.Control(CQuillonView::kFarnsworth))->setText("20000000");
    form.OnCommand(CQuillonView::kListen);
    ASSERT_EQ(m_host.Messages().size(), before.size() + 1);
    EXPECT_TRUE(m_host.Messages().last().contains("between"))
        << m_host.Messages().last().toStdString();
    EXPECT_FALSE(form.IsPlaying());
    EXPECT_EQ(Caption(), "&Listen");
    ASSERT_NE(m_pOutput, nullptr);
    EXPECT_EQ(m_pOutput->OpenCount(), 0) << "the output was opened for a refused start";
}

TEST_F(BareFormTest, TheCommandMapAnswersForTheFormsCommandsOnly) {
    CQuillonView& form = Start();
    form.OnCommand(kDoubleSpace); // on: the form's toggles show their state as a check mark
    struct SCase {
        int nId;
        bool bHandled;
        bool bEnabled;
        std::optional<bool> checked;
    };
    const SCase cases[] = {
        {kGenerateFile, true, true, std::nullopt},
        {kDoubleSpace, true, true, true},
        {kNumbersToggle, true, true, false},
        {kReadBack, true, true, std::nullopt},
        {CQuillonView::kListen, true, true, std::nullopt},
        {kFileOpen, false, true, std::nullopt},
        {kViewToolbar, false, true, std::nullopt},
        {kAppAbout, false, true, std::nullopt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nId);
        bool handled = false;
        const SCommandState state = StateOf(c.nId, &handled);
        EXPECT_EQ(handled, c.bHandled);
        EXPECT_EQ(state.bEnabled, c.bEnabled);
        EXPECT_EQ(state.checked, c.checked);
    }
    EXPECT_FALSE(form.OnCommand(kFileOpen)) << "a command of a later stage goes on along the route";
}

TEST_F(BareFormTest, GenerateFileIsDisabledOnlyWhileTheCodePlays) {
    CQuillonView& form = Start(1.0);
    form.m_strText = "PARIS PARIS PARIS PARIS";
    form.UpdateData(false);
    form.OnCommand(CQuillonView::kListen);
    ASSERT_TRUE(form.IsPlaying());
    EXPECT_FALSE(StateOf(kGenerateFile).bEnabled);
    form.OnCommand(CQuillonView::kListen); // Stop
    ASSERT_TRUE(WaitForIdle());
    EXPECT_TRUE(StateOf(kGenerateFile).bEnabled);
}

// With the standard timing and shaped edges stored, the form plays and estimates by the
// standard schedule and leaves the tutor's Farnsworth factor aside.
TEST_F(BareFormTest, TheStoredStandardTimingIsWhatTheFormPlaysAndEstimates) {
    m_store.WriteProfileInt("Settings", "WordRate", 20);
    m_store.WriteProfileInt("Sound", "Timing", 1);
    m_store.WriteProfileInt("Sound", "ShapedKeying", 1);
    m_store.WriteProfileInt("Sound", "RiseTime", 5);
    CQuillonView& form = Start();
    EXPECT_FALSE(form.Control(CQuillonView::kFarnsworth)->isEnabled());
    // A hundred words of PARIS, each with its word gap, are 5000 units of 60 ms.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "PARIS ";
    form.m_strText = text;
    form.UpdateData(false);
    form.ShowEstimate();
    EXPECT_EQ(form.Display(CQuillonView::kClock)->GetText(), "00:05:00");

    form.m_strText = "E";
    form.UpdateData(false);
    form.OnCommand(CQuillonView::kListen);
    ASSERT_TRUE(WaitForIdle());
    ASSERT_NE(m_pOutput, nullptr);
    // A dot and a letter gap of 60 ms units, and the half rise before the dot.
    EXPECT_EQ(m_pOutput->Samples().size(), static_cast<std::size_t>((0.240 + 0.0025) * 96000));
}

// Export Audio writes the text as Listen would sound it, in the chosen container; a
// cancelled export and one into a missing folder leave no file, the latter with a message.
TEST_F(BareFormTest, ExportAudioWritesTheCodeAsHeardAndLeavesNothingWhenStopped) {
    m_store.WriteProfileInt("Settings", "WordRate", 20);
    m_store.WriteProfileInt("Sound", "Timing", 1);
    CQuillonView& form = Start();
    QTemporaryDir dir;
    form.m_strText = "PARIS";
    form.UpdateData(false);
    m_chooser.Answer(dir.filePath("paris.mp3"));
    QSignalSpy finished(&form.Exporter(), &CAudioExporter::Finished);
    ASSERT_TRUE(form.OnCommand(kExportAudio));
    ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, "the export to finish"));
    EXPECT_TRUE(finished.takeFirst().at(0).toBool()) << m_host.Messages().join('\n').toStdString();
    EXPECT_EQ(m_chooser.LastQuestion().request.strName, "Untitled.mp3");
    SF_INFO info{};
    SNDFILE* pFile =
        sf_open(QFile::encodeName(dir.filePath("paris.mp3")).constData(), SFM_READ, &info);
    ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
    // PARIS and the letter gap after it: 46 units of 60 ms.
    EXPECT_EQ(info.frames, 46 * 60 * 48);
    EXPECT_EQ(info.samplerate, 48000);
    sf_close(pFile);
    EXPECT_TRUE(m_host.MessageText().startsWith("Exported ")) << m_host.MessageText().toStdString();

    // Hours of code: cancelled at once.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "PARIS ";
    form.m_strText = text;
    form.UpdateData(false);
    m_chooser.Answer(dir.filePath("long.flac"));
    form.OnCommand(kExportAudio);
    EXPECT_FALSE(StateOf(kExportAudio).bEnabled) << "a second export while one runs";
    form.Exporter().Cancel();
    ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, "the cancelled export to end"));
    EXPECT_FALSE(finished.takeFirst().at(0).toBool());
    // The status bar no longer claims the earlier file.
    EXPECT_TRUE(m_host.MessageText().contains("cancelled") &&
                m_host.MessageText().contains("long.flac"))
        << m_host.MessageText().toStdString();

    const int messagesBefore = m_host.Messages().size();
    form.m_strText = "E";
    form.UpdateData(false);
    m_chooser.Answer(dir.filePath("no/such/folder.wav"));
    form.OnCommand(kExportAudio);
    ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, "the failed export to end"));
    EXPECT_FALSE(finished.takeFirst().at(0).toBool());
    ASSERT_EQ(m_host.Messages().size(), messagesBefore + 1);
    EXPECT_TRUE(m_host.Messages().last().contains("No such file or directory"))
        << m_host.Messages().last().toStdString();
    EXPECT_TRUE(m_host.MessageText().contains("failed")) << m_host.MessageText().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"paris.mp3"});
    EXPECT_TRUE(StateOf(kExportAudio).bEnabled);
}

// Export Drill Audio asks for its items in a small dialog, refuses items it cannot sound
// there, then asks for the file and writes each item's code with the pauses asked; a
// dialog cancelled asks for no file.
TEST_F(BareFormTest, ExportDrillAudioWritesTheItemsOfItsDialog) {
    m_store.WriteProfileInt("Settings", "WordRate", 20);
    CQuillonView& form = Start();
    QTemporaryDir dir;
    m_chooser.Answer(dir.filePath("drill.wav"));
    QSignalSpy finished(&form.Exporter(), &CAudioExporter::Finished);
    // What the learner does in the dialog, once it is up: bad items first, then good ones.
    QString refusal;
    bool filled = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CDrillAudioDlg*>(QApplication::activeModalWidget());
        if (pDialog == nullptr || filled)
            return;
        filled = true;
        pDialog->ItemsChoice()->click();
        EXPECT_TRUE(pDialog->ItemsBox()->isEnabled());
        EXPECT_FALSE(pDialog->Lesson()->isEnabled());
        pDialog->ItemsBox()->setText("k ~");
        auto* pButtons = pDialog->findChild<QDialogButtonBox*>();
        pButtons->button(QDialogButtonBox::Ok)->click();
        refusal = pDialog->ErrorLabel()->isVisible() ? pDialog->ErrorLabel()->text() : QString();
        pDialog->ItemsBox()->setText("k paris");
        pDialog->RepeatBox()->setValue(1);
        pDialog->PauseBox()->setValue(500);
        pDialog->AnswerBox()->setCurrentIndex(1);
        pButtons->button(QDialogButtonBox::Ok)->click();
    });
    watch.start(10);
    ASSERT_TRUE(form.OnCommand(kExportDrillAudio));
    EXPECT_TRUE(refusal.contains("'~' holds a character that has no code"))
        << refusal.toStdString();
    ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, "the drill export to finish"));
    EXPECT_TRUE(finished.takeFirst().at(0).toBool()) << m_host.Messages().join('\n').toStdString();
    EXPECT_EQ(m_chooser.LastQuestion().request.strCaption, "Export Drill Audio");

    CQuillonSettings settings(m_store);
    const SKeyingOptions keying = StoredKeying(settings, 0, CAudioExporter::kSampleRate);
    const std::uint64_t pause = CAudioExporter::kSampleRate / 2;
    // Each code twice with the pause between, and twice the pause between the items.
    const std::uint64_t expected = 2 * CKeyedToneRenderer::CountFrames("K", keying) +
                                   2 * CKeyedToneRenderer::CountFrames("PARIS", keying) +
                                   2 * pause + 2 * pause;
    SF_INFO info{};
    SNDFILE* pFile =
        sf_open(QFile::encodeName(dir.filePath("drill.wav")).constData(), SFM_READ, &info);
    ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(static_cast<std::uint64_t>(info.frames), expected);
    sf_close(pFile);
    EXPECT_TRUE(m_host.MessageText().startsWith("Exported ")) << m_host.MessageText().toStdString();

    // The letters of a lesson, answered in the tutor's own voice: its clips are read.
    std::vector<std::int16_t> clip;
    int clipRate = 0;
    ASSERT_TRUE(CSpeech::LetterClip('K', settings.GetActor(), clip, clipRate));
    EXPECT_EQ(clipRate, 22050);
    EXPECT_GT(clip.size(), 2205u);
    EXPECT_FALSE(CSpeech::LetterClip('5', settings.GetActor(), clip, clipRate));

    // Cancelled in the dialog: no file is asked for.
    const std::size_t questions = m_chooser.Questions().size();
    QObject::disconnect(&watch, nullptr, nullptr, nullptr);
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (auto* pDialog = qobject_cast<CDrillAudioDlg*>(QApplication::activeModalWidget()))
            pDialog->reject();
    });
    form.OnCommand(kExportDrillAudio);
    EXPECT_EQ(m_chooser.Questions().size(), questions);
    EXPECT_FALSE(form.Exporter().IsExporting());
}

// On the air with a seed, Export Audio writes exactly the band's samples of that seed: a
// friend with the same settings hears the same.
TEST_F(BareFormTest, ExportAudioOnTheAirRepeatsTheSameSeed) {
    m_store.WriteProfileInt("Settings", "WordRate", 25);
    m_store.WriteProfileInt("Band", "Preset", 2);
    m_store.WriteProfileInt("Band", "Filter", 500);
    m_store.WriteProfileInt("Band", "Qrm", 1);
    m_store.WriteProfileInt("Band", "Seed", 99);
    CQuillonView& form = Start();
    QTemporaryDir dir;
    form.m_strText = "CQ";
    form.UpdateData(false);
    m_chooser.Answer(dir.filePath("cq.wav"));
    QSignalSpy finished(&form.Exporter(), &CAudioExporter::Finished);
    form.OnCommand(kExportAudio);
    ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, "the export to finish"));
    ASSERT_TRUE(finished.takeFirst().at(0).toBool()) << m_host.Messages().join('\n').toStdString();

    CQuillonSettings settings(m_store);
    CBandChannel band("CQ", StoredKeying(settings, 0, CAudioExporter::kSampleRate),
                      settings.GetBand());
    std::vector<std::int16_t> expected(static_cast<std::size_t>(band.TotalFrames()));
    ASSERT_EQ(band.Render(expected.data(), expected.size()), expected.size());
    SF_INFO info{};
    SNDFILE* pFile =
        sf_open(QFile::encodeName(dir.filePath("cq.wav")).constData(), SFM_READ, &info);
    ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
    std::vector<std::int16_t> written(static_cast<std::size_t>(info.frames));
    sf_read_short(pFile, written.data(), info.frames);
    sf_close(pFile);
    EXPECT_EQ(written, expected);
}

} // namespace
