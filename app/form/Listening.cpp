#include "app/form/Listening.h"
#include "app/common/PlayerValues.h"

#include "app/common/FormGlobals.h"
#include "app/common/FormHost.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/KeyPicturePart.h"
#include "app/form/QuillonView.h"
#include "app/form/Recording.h"
#include "app/form/Speech.h"
#include "app/form/StatusProgress.h"
#include "controls/DigiStatic.h"
#include "controls/ProgressCtrlST.h"
#include "controls/SXButton.h"
#include "model/AnsiCodePage.h"
#include "settings/SettingsBatch.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QShortcut>
#include <QSlider>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>

namespace {

using enum CQuillonView::EControl;

// The rate the standard timing's length is counted at: one frame a millisecond.
constexpr int kEstimateRate = 1000;

// The desktop's volume programs, most likely first.
const char* const kVolumePrograms[] = {"pavucontrol", "pavucontrol-qt", "pwvucontrol",
                                       "gnome-volume-control", "kmix"};

} // namespace

CListening::CListening(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
                       CKeyPicturePart& keyPicture, CSpeech& speech, CRecording& recording)
    : m_form(form), m_document(document), m_host(host), m_keyPicturePart(keyPicture),
      m_speech(speech), m_recording(recording), m_mixer(form.m_services.volumeControl()) {
    m_clockTimer.setInterval(1000);
    QObject::connect(&m_clockTimer, &QTimer::timeout, &m_form, &CQuillonView::OnTimer);
}

CQuillonSettings& CListening::Settings() const {
    return m_document.Settings();
}

void CListening::AddListenKeys() {
    // The button's caption changes between Listen and Stop, and so would its own key:
    // the form holds both keys for the whole session instead, so that neither ever
    // reaches a text box as a letter. Listen's key starts and stops, like the button.
    // The keys are the captions' own letters in the learner's language.
    const auto add = [this](const QString& caption, std::function<void()> press) {
        auto* pShortcut = new QShortcut(QKeySequence::mnemonic(caption), &m_form);
        pShortcut->setContext(Qt::WindowShortcut);
        QObject::connect(pShortcut, &QShortcut::activated, &m_form, std::move(press));
    };
    add(tr("&Listen"), [this] { m_form.m_btnListen->click(); });
    add(tr("&Stop"), [this] {
        if (m_form.IsPlaying())
            m_form.m_btnListen->click();
    });
    SetListenCaption(tr("&Listen"));
}

void CListening::SetListenCaption(const QString& caption) {
    m_form.m_btnListen->setText(caption);
    m_form.m_btnListen->setShortcut(QKeySequence());
}

void CListening::OnHScroll(int sliderId, int position) {
    switch (sliderId) {
    case kWordRateSlider:
        m_form.m_strWordRateLabel = tr("Set Words/Minute: %1").arg(position).toStdString();
        g_nWordRate = position;
        Settings().SetWordRate(position);
        m_form.m_labelWordRate->setText(QString::fromStdString(m_form.m_strWordRateLabel));
        ShowCompletionTime();
        break;
    case kPitchSlider:
        g_nToneHz = position;
        Settings().SetToneMHz(position);
        m_form.m_strPitchLabel = tr("Pitch: %1").arg(position).toStdString();
        m_form.m_labelPitch->setText(QString::fromStdString(m_form.m_strPitchLabel));
        break;
    case kVolumeSlider:
        m_mixer.SetVolume(static_cast<std::uint32_t>(std::max(0, position)));
        m_form.m_strVolumeLabel = tr("Volume: %1").arg(position / 1000 + 1).toStdString();
        m_form.m_labelVolume->setText(QString::fromStdString(m_form.m_strVolumeLabel));
        break;
    default:
        break;
    }
}

void CListening::ShowStoredSettings() {
    // The configuration sheet writes the values the two sliders stand for: the form
    // shows, and the next Listen plays, what was written.
    const int wordRate = Settings().GetWordRate();
    const int tone = Settings().GetToneMHz();
    {
        const QSignalBlocker speedBlocker(m_form.m_sliderWordRate),
            pitchBlocker(m_form.m_sliderPitch);
        m_form.m_sliderWordRate->setValue(wordRate);
        m_form.m_sliderPitch->setValue(tone);
    }
    g_nWordRate = wordRate;
    g_nToneHz = tone;
    m_form.m_strWordRateLabel = tr("Set Words/Minute: %1").arg(wordRate).toStdString();
    m_form.m_strPitchLabel = tr("Pitch: %1").arg(tone).toStdString();
    m_form.m_labelWordRate->setText(QString::fromStdString(m_form.m_strWordRateLabel));
    m_form.m_labelPitch->setText(QString::fromStdString(m_form.m_strPitchLabel));
    ShowStoredTiming();
    // The estimate follows the speed as it does for the slider; not while playing, where
    // it would hand the new values to the running player.
    if (!m_form.IsPlaying())
        ShowCompletionTime();
}

void CListening::ShowStoredTiming() {
    // The standard timing spaces the characters by the Sound page's effective speed: the
    // form's Farnsworth factor, the tutor's own spacing, has nothing to do then.
    const bool tutor = Settings().GetTiming() == CQuillonSettings::kTutorTiming;
    m_form.m_editFarnsworth->setEnabled(tutor);
    m_form.Control(kFarnsworthLabel)->setEnabled(tutor);
}

void CListening::ShowCompletionTime() {
    if (!m_form.UpdateData(true))
        return;
    ShowEstimate();
}

void CListening::ShowEstimate() {
    HandPlayerValues(m_form.m_codeSoundGen, m_form.m_strText, m_form.m_nFarnsworth);
    double seconds = m_form.m_codeSoundGen.GetPlayTime();
    const SKeyingOptions keying = StoredKeying(Settings(), m_form.m_nFarnsworth, kEstimateRate);
    // The standard timing's length is counted from its own schedule, to the millisecond.
    if (keying.timing == ETiming::Standard)
        seconds = static_cast<double>(CKeyedToneRenderer::CountFrames(
                      CCodeTiming::UpperCase(m_form.m_strText), keying)) /
                  kEstimateRate;
    m_form.m_digiClock->SetText(QString::fromStdString(CCodeTiming::FormatCompletionTime(seconds)));
}

void CListening::OnVolumeControl() {
    QStringList lookedFor;
    for (const char* pszProgram : kVolumePrograms) {
        lookedFor << QString::fromLatin1(pszProgram);
        const QString program = QStandardPaths::findExecutable(lookedFor.back());
        if (program.isEmpty())
            continue;
        // Started on its own, without a shell, and left running when the tutor closes.
        if (!QProcess::startDetached(program, {}))
            m_form.ShowMessage(
                tr("The volume control program %1 could not be started.").arg(program));
        return;
    }
    m_form.ShowMessage(tr("No volume control program was found. Install one of these: "
                          "%1.")
                           .arg(lookedFor.join(QStringLiteral(", "))));
}

void CListening::EnablePlayingControls(bool enable) {
    for (int id : {int(kRecord), int(kWordRateSlider), int(kPitchSlider), int(kRandom)})
        m_form.Control(id)->setEnabled(enable);
}

void CListening::OnListen() {
    m_clockTimer.stop();
    // Every write goes to the disk at once; a start holds the disk back until the player
    // has started, so that the first tone does not wait for it.
    std::optional<CSettingsBatch> toDisk(std::in_place, Settings().Store());
    const bool exchanged = m_form.UpdateData(true);
    if (exchanged)
        Settings().SetFarnsworthFactor(m_form.m_nFarnsworth);
    // Stop works whatever the fields hold; a start waits for values it can play.
    if (m_form.m_codeSoundGen.IsRunning()) {
        m_form.m_codeSoundGen.Toggle();
        m_form.m_playerEvents.PostNotify(QuillonMessage::kPlayFinished, 1, 1);
        EnablePlayingControls(true);
        return;
    }
    if (!exchanged)
        return;
    // The player starts nothing for an empty text and would never say it ended: the
    // form stays idle rather than showing a playback that never comes.
    if (m_form.m_strText.empty())
        return;
    m_cursor.Start(m_form.m_strText);
    g_nToneHz = Settings().GetToneMHz();
    SetListenCaption(tr("&Stop"));
    HandPlayerValues(m_form.m_codeSoundGen, m_form.m_strText, m_form.m_nFarnsworth);
    m_form.m_codeSoundGen.SetProgress(&m_form.m_progressRelay);
    m_form.m_codeSoundGen.SetKeying(
        StoredKeying(Settings(), m_form.m_nFarnsworth, IAudioOutput::kSampleRate));
    m_form.m_codeSoundGen.SetBand(Settings().GetBand());
    m_form.m_codeSoundGen.SetNotifyWnd(&m_form.m_playerEvents);
    if (m_recording.IsArmed()) {
        // Starting a recording may ask the learner something: no write waits for that.
        toDisk.reset();
        m_recording.StartSessionRecording();
    }
    m_form.m_codeSoundGen.Toggle();
    // The player's steps reach the bar through this thread's events, so the new bar (and
    // its painting) can come after the start and still take the first step.
    g_pStatusProgress =
        StartStatusProgress(m_host, m_form.m_strText.size(), QuillonBitmap::kPlayingFill);
    m_form.m_progressRelay.SetBar(g_pStatusProgress);
    toDisk.reset();
    m_clockTimer.start();
    m_startTime = QDateTime::currentSecsSinceEpoch();
    EnablePlayingControls(false);
}

void CListening::OnPlayFinished() {
    SetListenCaption(tr("&Listen"));
    m_keyPicturePart.ShowKeyLayer(false);
    if (g_pStatusProgress)
        g_pStatusProgress->SetPos(0);
    m_host.SetMessageText(tr("Ready"));
    // The save dialog lets later messages in, among them the stopped player's own end
    // message: that one finds the recording already being saved.
    if (m_recording.IsArmed() && !m_recording.IsSaving()) {
        m_recording.SaveSessionRecording();
        m_recording.OnRecordSession();
    }
    EnablePlayingControls(true);
    m_clockTimer.stop();
}

void CListening::OnPlayNextChar() {
    m_cursor.OnNextChar();
    const std::pair<CDigiStatic*, const std::string*> kShown[] = {
        {m_form.m_digiNext, &m_cursor.m_strNextChar},
        {m_form.m_digiPrevious, &m_cursor.m_strPrevChar},
        {m_form.m_digiCurrent, &m_cursor.m_strCurChar}};
    for (const auto& [pDisplay, pText] : kShown) {
        if (!pText->empty())
            pDisplay->SetText(CAnsiCodePage::ToUnicode(*pText));
    }
    if (!m_cursor.m_strCurChar.empty() &&
        ((g_bSoundOn && m_form.m_bSpeech != 0) || m_form.m_bSpeech == 2)) {
        QThread::msleep(750);
        m_speech.SpeakCharacter(m_cursor.m_strCurChar);
    }
}

void CListening::OnTimer() {
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - m_startTime;
    m_form.m_digiClock->SetText(
        QString::fromStdString(CCodeTiming::FormatCompletionTime(double(elapsed))));
}

void CListening::ShowStoredSpeed() {
    // A stored speed outside the slider's range keeps its value and label.
    const int wordRate = Settings().GetWordRate();
    {
        const QSignalBlocker blocker(m_form.m_sliderWordRate);
        m_form.m_sliderWordRate->setRange(5, 99);
        m_form.m_sliderWordRate->setValue(wordRate);
    }
    m_form.m_strWordRateLabel = tr("Set Words/Minute: %1").arg(wordRate).toStdString();
    g_nWordRate = wordRate;
}

void CListening::ShowStoredToneAndVolume() {
    g_nToneHz = Settings().GetToneMHz();
    {
        const QSignalBlocker blocker(m_form.m_sliderPitch);
        m_form.m_sliderPitch->setRange(100, 1800);
        m_form.m_sliderPitch->setValue(Settings().GetToneMHz());
    }
    // The volume slider shows the master volume, or is disabled without one.
    m_pVolumeSlider = std::make_unique<CVolumeSliderAdapter>(m_form.m_sliderVolume);
    m_mixer.SetSlider(m_pVolumeSlider.get());
    m_mixer.Init();
    m_form.m_strPitchLabel = tr("Pitch: %1").arg(m_form.m_sliderPitch->value()).toStdString();
    m_form.m_strVolumeLabel =
        tr("Volume: %1").arg(m_form.m_sliderVolume->value() / 1000 + 1).toStdString();
}
