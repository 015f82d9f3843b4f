/*
 * Turns the form's text, or a drill set up in a dialog, into a sound file on a worker thread. Both
 * commands take the form's values, validate the keying, get a path and its format, and then hand
 * Start a function that yields the sample source. The worker calls that function, exports what it
 * returns into m_result and queues OnWorkerDone back to the exporter's own thread. Cancel and
 * progress cross between the threads as atomics, while the result and a drill's seed are read only
 * after the join.
 */
#include "app/form/AudioExporter.h"

#include "app/common/FileChooser.h"
#include "app/common/FormHost.h"
#include "app/common/PlayerValues.h"
#include "app/document/QuillonDoc.h"
#include "app/form/DrillAudioDlg.h"
#include "app/form/QuillonView.h"
#include "app/form/Speech.h"
#include "export/AudioFileFormat.h"
#include "export/DrillAudioSource.h"
#include "files/FileName.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

namespace {

// Progress is shown in thousandths, so that an hour of sound moves the bar smoothly.
constexpr int kProgressSteps = 1000;

} // namespace

CAudioExporter::CAudioExporter(CQuillonView& form, CQuillonDoc& document, IFileChooser& fileChooser,
                               IFormHost& host)
    : m_form(form), m_document(document), m_fileChooser(fileChooser), m_host(host) {
    // The worker only stores frame counts and the timer polls them ten times a second, because Qt
    // widgets may be touched on the GUI thread alone.
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &CAudioExporter::ShowProgress);
}

CAudioExporter::~CAudioExporter() {
    // The flag must come before the join, or the wait would last for the whole export. Destroying
    // a std::thread that is still joinable would end the program.
    m_bCancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

CQuillonSettings& CAudioExporter::Settings() const {
    return m_document.Settings();
}

// Proposes the name with .mp3, so "Drill" becomes "Drill.mp3". Both callers take an empty result
// as the dialog given up, and read the format from the path that comes back.
QString CAudioExporter::ChooseFile(const QString& title, const QString& name) {
    const QString folder = m_document.SoundFileFolder();
    return m_fileChooser.GetSaveFileName(&m_form, {title, folder, name + QStringLiteral(".mp3"),
                                                   tr("Sound files (*.wav *.flac *.ogg *.mp3)"),
                                                   QStringLiteral("mp3")});
}

void CAudioExporter::OnExportAudio() {
    // A worker counts as exporting until OnWorkerDone has joined it, so Start never assigns over a
    // joinable thread, which would end the program. The form's members are read only after
    // UpdateData(true) has succeeded.
    if (IsExporting() || !m_form.UpdateData(true))
        return;
    if (m_form.m_strText.empty()) {
        m_host.ShowMessage(tr("There is no text to export."));
        return;
    }
    const SKeyingOptions keying = StoredKeying(Settings(), m_form.m_nFarnsworth, kSampleRate);
    if (const std::string refusal = SKeyingOptions::Validate(keying); !refusal.empty()) {
        m_host.ShowMessage(QString::fromStdString(refusal));
        return;
    }
    // Only the last suffix is dropped: "lesson.1.txt" proposes "lesson.1". A title such as ".txt"
    // leaves nothing, hence the fallback.
    QString name = QFileInfo(m_document.GetTitle()).completeBaseName();
    if (name.isEmpty())
        name = tr("Untitled");
    const QString path = ChooseFile(tr("Export Audio"), name);
    if (path.isEmpty())
        return;
    SExportOptions options;
    QString error;
    if (!CAudioFileFormat::FromPath(path, options.eFormat, error)) {
        m_host.ShowMessage(error);
        return;
    }
    // The text as it is now: the learner may go on editing while the file is written.
    // On the band the Band page sets, or the clean keyed tone.
    const SBandConditions band = Settings().GetBand();
    std::shared_ptr<ISampleSource> pRenderer;
    // Cleared for each export, since a seed left from an earlier one would be reported with this
    // file. It stays empty when the settings already give a seed, and the status text then leaves
    // the seed out.
    m_strSeed.clear();
    if (band.bEnabled) {
        auto pBand =
            std::make_shared<CBandChannel>(CCodeTiming::UpperCase(m_form.m_strText), keying, band);
        // A fresh draw is told, so that the same sound can be made again with its seed.
        if (!band.seed)
            m_strSeed = QString::number(pBand->Seed());
        pRenderer = std::move(pBand);
    } else
        pRenderer =
            std::make_shared<CKeyedToneRenderer>(CCodeTiming::UpperCase(m_form.m_strText), keying);
    // This source exists before the worker does, so a refusal can be shown without opening a
    // progress window.
    if (const QString refusal = CAudioExport::Refusal(*pRenderer, options); !refusal.isEmpty()) {
        m_host.ShowMessage(refusal);
        return;
    }
    Start(tr("Export Audio"), path, options, [pRenderer](QString&) { return pRenderer; });
}

// Differs from OnExportAudio in when the source is made: here only the options are gathered, and
// the worker builds the drill from a copy of them.
void CAudioExporter::OnExportDrillAudio() {
    if (IsExporting() || !m_form.UpdateData(true))
        return;
    SDrillAudioOptions drill;
    drill.keying = StoredKeying(Settings(), m_form.m_nFarnsworth, kSampleRate);
    if (const std::string refusal = SKeyingOptions::Validate(drill.keying); !refusal.empty()) {
        m_host.ShowMessage(QString::fromStdString(refusal));
        return;
    }
    CDrillAudioDlg dialog(&m_form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = ChooseFile(tr("Export Drill Audio"), tr("Drill"));
    if (path.isEmpty())
        return;
    SExportOptions options;
    QString error;
    if (!CAudioFileFormat::FromPath(path, options.eFormat, error)) {
        m_host.ShowMessage(error);
        return;
    }
    drill.items = dialog.Items();
    drill.nRepeat = dialog.Repeat();
    drill.nPauseMs = dialog.PauseMs();
    drill.bSpeech = dialog.Speech();
    // Letters in the tutor's own voice, the one the Speech page chooses.
    drill.letterClip = [actor = Settings().GetActor()](char letter, std::vector<std::int16_t>& clip,
                                                       int& rate) {
        // The actor was copied when the command ran, so this call does not read the settings,
        // whichever thread it comes from.
        return CSpeech::LetterClip(letter, actor, clip, rate);
    };
    m_strSeed.clear();
    if (const SBandConditions band = Settings().GetBand(); band.bEnabled)
        drill.band = band;
    // The seed is told by the worker once the drill is made: it draws it.
    const bool toldSeed = drill.band && !drill.band->seed;
    Start(tr("Export Drill Audio"), path, options,
          [this, drill, toldSeed](QString& why) -> std::shared_ptr<ISampleSource> {
              std::string reason;
              // A captured value is const in this lambda, so the cancel pointer goes into a copy.
              // The pointer stays valid because the destructor joins the worker before m_bCancel
              // is destroyed.
              SDrillAudioOptions cancellable = drill;
              cancellable.pCancel = &m_bCancel;
              std::shared_ptr<CDrillAudioSource> pDrill =
                  CDrillAudioSource::Make(cancellable, reason);
              if (!pDrill) {
                  why = QString::fromStdString(reason);
                  return nullptr;
              }
              if (toldSeed)
                  m_strSeed = QString::number(pDrill->Seed());
              return pDrill;
          });
}

// Requires that no worker is running, which both commands check first. The flag and counters are
// reset before the thread starts: a cancel left over from the last export would stop this one at
// once.
void CAudioExporter::Start(const QString& title, const QString& path, SExportOptions options,
                           FMakeSource make) {
    m_strPath = path;
    m_bCancel = false;
    m_nFramesDone = 0;
    m_nTotalFrames = 0;
    options.pCancel = &m_bCancel;
    // The total passed here is ignored, because the worker stores it from the source before
    // exporting.
    options.progress = [this](std::uint64_t done, std::uint64_t) { m_nFramesDone = done; };
    m_pProgress = new QProgressDialog(
        tr("Exporting \"%1\"...").arg(CFileName::Display(QFileInfo(path).fileName())), tr("Cancel"),
        0, kProgressSteps, &m_form);
    m_pProgress->setWindowTitle(title);
    m_pProgress->setAccessibleName(title);
    // The dialog deletes itself once closed. The QPointer then turns null, which is why the other
    // methods test it before use.
    m_pProgress->setAttribute(Qt::WA_DeleteOnClose);
    // The progress shows only for a file that takes a while, and never blocks the form.
    m_pProgress->setWindowModality(Qt::NonModal);
    m_pProgress->setMinimumDuration(500);
    // By default the dialog would reset and hide itself on reaching its maximum. Closing is left
    // to OnWorkerDone, when the file has really ended.
    m_pProgress->setAutoClose(false);
    m_pProgress->setAutoReset(false);
    // QProgressDialog also emits canceled when its window is closed, so the title bar's close
    // button stops the export too. The close in OnWorkerDone raises the flag as well, but by then
    // m_result is settled.
    connect(m_pProgress, &QProgressDialog::canceled, this, &CAudioExporter::Cancel);
    m_progressTimer.start();
    m_worker = std::thread([this, make = std::move(make), path, options] {
        QString why;
        const std::shared_ptr<ISampleSource> pSource = make(why);
        // Tested before the null source, so that a drill abandoned through Cancel ends as
        // cancelled and not as a failure with a message.
        if (m_bCancel) {
            m_result = {SExportResult::EStatus::Cancelled, QString()};
        } else if (!pSource) {
            m_result = {SExportResult::EStatus::Failed, why};
        } else {
            m_nTotalFrames = pSource->TotalFrames();
            m_result = CAudioExport::Export(*pSource, path, options);
        }
        // Must be queued: a direct call would run OnWorkerDone on the worker, which would then try
        // to join itself.
        QMetaObject::invokeMethod(this, &CAudioExporter::OnWorkerDone, Qt::QueuedConnection);
    });
}

void CAudioExporter::ShowProgress() {
    // The total is zero until the source has been made, and the bar waits for it. For example,
    // 24000 of 48000 frames give 24000 * 1000 / 48000 = 500. The product needs 64 bits: an hour at
    // 48000 is 172,800,000 frames, and a thousand times that overflows 32.
    const std::uint64_t total = m_nTotalFrames.load();
    if (m_pProgress && total > 0)
        m_pProgress->setValue(static_cast<int>(m_nFramesDone.load() * kProgressSteps / total));
}

void CAudioExporter::OnWorkerDone() {
    // After the join the worker's writes to m_result and m_strSeed are visible here, and
    // IsExporting() is false again.
    if (m_worker.joinable())
        m_worker.join();
    m_progressTimer.stop();
    if (m_pProgress)
        m_pProgress->close();
    // The status bar tells what happened last, never an earlier export's file.
    const bool written = m_result.Ok();
    const QString name = CFileName::Display(m_strPath);
    if (written && m_strSeed.isEmpty())
        m_host.SetMessageText(tr("Exported %1").arg(name));
    else if (written)
        m_host.SetMessageText(tr("Exported %1 (band seed %2)").arg(name, m_strSeed));
    else if (m_result.eStatus == SExportResult::EStatus::Failed)
        m_host.SetMessageText(tr("Export of %1 failed; no file was written").arg(name));
    else
        m_host.SetMessageText(tr("Export of %1 cancelled; no file was written").arg(name));
    // A cancelled export gets the status text alone; only a failure has a reason to show.
    if (m_result.eStatus == SExportResult::EStatus::Failed)
        m_host.ShowMessage(m_result.strMessage);
    // Comes last, so a slot connected to it finds the thread joined and can start another export.
    emit Finished(written);
}
