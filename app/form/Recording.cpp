/*
 * Turns Morse sound into WAV files along two separate paths. One hands the form's text and values
 * to a wave generator, which reports progress and its end through objects the form owns. The other
 * works in steps around a session: a toggle arms it, the start creates a recorder, and the save
 * closes that recorder, picks a file name, writes the wave and drops the recorder. Both paths show
 * their failures through the form.
 */
#include "app/form/Recording.h"
#include "app/common/PlayerValues.h"

#include "app/common/FileChooser.h"
#include "app/common/FormGlobals.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "app/form/StatusProgress.h"
#include "app/form/WaveFileDlg.h"
#include "controls/ProgressCtrlST.h"
#include "controls/SXButton.h"
#include "settings/QuillonSettings.h"
#include "sound/wave/WaveFileError.h"

#include <QFileInfo>
#include <QGuiApplication>

// The form is still being built when this runs, so only form members declared ahead of this part,
// such as the services, may be used. The format query is declared before the wave device because
// the device takes its pointer.
CRecording::CRecording(CQuillonView& form, CQuillonDoc& document, IFileChooser& fileChooser)
    : m_form(form), m_document(document), m_fileChooser(fileChooser),
      m_codeWaveGen(CQuillonSettings::DefaultWaveFilePath()),
      m_pFormatQuery(form.m_services.waveFormatQuery()),
      m_waveDevice(IWaveFormatQuery::kWaveMapper, m_pFormatQuery.get()) {}

CQuillonSettings& CRecording::Settings() const {
    return m_document.Settings();
}

void CRecording::OnGenerateFile() {
    // The playing test comes first, so the controls are not read into the members during a
    // playback.
    if (m_form.IsPlaying() || !m_form.UpdateData(true))
        return;
    QString defaultName = m_document.GetTitle();
    defaultName.replace(QStringLiteral("code"), QStringLiteral("wav"));
    // The dialog opens beside the exercise, else in the recordings' folder; a chosen file
    // is replaced without a question.
    const QString folder = m_document.SoundFileFolder();
    const QString path = m_fileChooser.GetSaveFileName(
        &m_form,
        {QString(), folder, defaultName, tr("All wave files (*.wav)"), QStringLiteral("wav")});
    QString fileName;
    if (!path.isEmpty()) {
        // With "/tmp/a.wav" the last slash is at 4, so the name starts at 5: the name is "a.wav"
        // and the folder "/tmp/", its slash kept. Without a slash lastIndexOf gives -1, the start
        // is 0 and the folder is empty.
        const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
        fileName = path.mid(nameStart);
        m_codeWaveGen.SetFileName(fileName);
        m_codeWaveGen.SetFolder(path.left(nameStart));
    }
    if (g_pStatusProgress)
        PrepareStatusProgress(*g_pStatusProgress, m_form.m_strText.size(),
                              QuillonBitmap::kPlayingFill);
    m_form.m_progressRelay.SetBar(g_pStatusProgress);
    HandPlayerValues(m_codeWaveGen, m_form.m_strText, m_form.m_nFarnsworth);
    m_codeWaveGen.SetProgress(&m_form.m_progressRelay);
    m_codeWaveGen.SetNotifyWnd(&m_form.m_playerEvents);
    if (fileName.isEmpty())
        return;
    // The end-of-work message follows a failed write too and brings the form back idle.
    if (m_codeWaveGen.Generate() == CCodeWaveGen::EResult::WriteFailed)
        m_form.ShowMessage(m_codeWaveGen.GetLastError());
}

void CRecording::OnRecordSession() {
    // Only the flag and the button's look change here; a recorder that already exists is not
    // touched.
    m_bRecordSession = !m_bRecordSession;
    if (m_bRecordSession)
        m_form.m_btnRecord->SetIcon(QIcon(":/res/icon-184.png"), {40, 32}, CSXButton::kCentred);
    else
        m_form.m_btnRecord->SetIcon(QIcon(":/res/icon-183.png"), {32, 32}, CSXButton::kCentred);
    m_form.m_btnRecord->repaint();
    m_form.m_host.SetMessageText(m_bRecordSession ? tr("Session Recording is ON")
                                                  : tr("Session Recording is OFF"));
}

void CRecording::StartSessionRecording() {
    CWave format;
    format.BuildFormat(1, 44100, 16);
    m_pWaveIn = std::make_unique<CWaveIn>(m_form.m_services.audioInput());
    // In its format before anything can fail, so that even a recording that never
    // started saves as a valid (empty) file of that format.
    m_pWaveIn->SetWaveFormat(format.GetFormat());
    // The default input, or the tutor's own sound as the default output plays it.
    const CWaveDevice device(Settings().GetRecordSource() == CQuillonSettings::kRecordOutput
                                 ? IWaveFormatQuery::kOutputMonitor
                                 : m_waveDevice.GetDevice(),
                             m_pFormatQuery.get());
    m_pWaveIn->SetDevice(device);
    if (!device.IsInputFormat(format)) {
        m_form.ShowMessage(tr("Format not supported"));
        return;
    }
    // A failure here or in the format check leaves the recorder in place, so a later save still
    // finds it, and the record button stays enabled.
    if (!m_pWaveIn->Open() || !m_pWaveIn->Record(4096)) {
        m_form.ShowMessage(QString::fromStdString(m_pWaveIn->GetError()));
        return;
    }
    m_form.m_btnRecord->setEnabled(false);
}

bool CRecording::ChooseWaveFile(QString& name, QString& folder) {
    name = Settings().GetWaveFileName();
    folder = Settings().GetWaveFilePath();
    const int remember = Settings().GetWaveFileRemember();
    // A remembered file skips the dialog, so past this point the value is 0 and the dialog opens
    // with its box unticked.
    if (remember != 0)
        return true;
    CWaveFileDlg dialog(Settings(), m_fileChooser, &m_form);
    dialog.m_strFileName = name;
    dialog.m_strFolder = folder;
    dialog.m_bRemember = remember;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    name = dialog.m_strFileName;
    folder = dialog.m_strFolder;
    // Without the tick the choice serves this one recording and the stored file stays as it was.
    if (dialog.m_bRemember)
        Settings().SetWaveFile(name, folder, dialog.m_bRemember);
    return true;
}

void CRecording::SaveSessionRecording() {
    if (!m_pWaveIn)
        return;
    // Set before the message and the dialog, whose event loops let other handlers run while the
    // save is under way.
    m_bSavingSession = true;
    // A recorder that could not be closed cleanly (the sound server went away during the
    // session) still holds what it recorded before: that is saved after the message.
    if (!m_pWaveIn->Close())
        m_form.ShowMessage(QString::fromStdString(m_pWaveIn->GetError()));
    // Points into the recorder, so the recorder must live until the save is over.
    m_pWave = &m_pWaveIn->GetWave();
    if (QString name, folder; ChooseWaveFile(name, folder)) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            m_pWave->Save(folder + u'/' + name);
            QGuiApplication::restoreOverrideCursor();
        } catch (const CWaveFileError& error) {
            // The wait cursor goes before the message is shown, so the user doesn't answer it
            // under a busy pointer.
            QGuiApplication::restoreOverrideCursor();
            m_form.ShowMessage(error.Message());
        }
    }
    // Reached after Cancel and after a failed write too: the recording is dropped in each case.
    m_pWaveIn.reset();
    m_pWave = nullptr;
    m_bSavingSession = false;
    m_form.m_btnRecord->setEnabled(true);
}
