#pragma once

#include <QString>

class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;
class IFileChooser;

// The sound of the code kept in files: the recording of a session as it plays, and the
// code of the text written into a WAV file.
class CRecording {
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

private:
    // The stored file of a recording, or the learner's choice; false on Cancel.
    bool ChooseWaveFile(QString& name, QString& folder);
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFileChooser& m_fileChooser;
};
