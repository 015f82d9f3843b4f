#pragma once

#include "sound/WaveFormatQuery.h"
#include "sound/wave/CodeWaveGen.h"
#include "sound/wave/WaveDevice.h"
#include "sound/wave/WaveIn.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;
class IFileChooser;

// The sound of the code kept in files: the recording of a session as it plays, and the
// code of the text written into a WAV file.
class CRecording {
    Q_DECLARE_TR_FUNCTIONS(CRecording)

public:
    CRecording(CQuillonView& form, CQuillonDoc& document, IFileChooser& fileChooser);

    // Writes the code of the text into a WAV file the user chooses; a failure to write it
    // is shown.
    void OnGenerateFile();
    // Arms or disarms the recording of the next session.
    void OnRecordSession();
    void StartSessionRecording();
    // Stops the recording, asks for its file unless told to remember one, and saves it.
    void SaveSessionRecording();
    bool IsArmed() const { return m_bRecordSession; }
    // True while a finished recording is being saved.
    bool IsSaving() const { return m_bSavingSession; }
    // The recorder of the session, while one exists.
    const CWaveIn* WaveIn() const { return m_pWaveIn.get(); }

private:
    // The stored file of a recording, or the learner's choice; false on Cancel.
    bool ChooseWaveFile(QString& name, QString& folder);
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFileChooser& m_fileChooser;
    CCodeWaveGen m_codeWaveGen;
    std::unique_ptr<IWaveFormatQuery> m_pFormatQuery;
    CWaveDevice m_waveDevice;
    // The session recording: armed, its recorder while one exists, and the wave being saved.
    bool m_bRecordSession = false;
    bool m_bSavingSession = false;
    std::unique_ptr<CWaveIn> m_pWaveIn;
    CWave* m_pWave = nullptr;
};
