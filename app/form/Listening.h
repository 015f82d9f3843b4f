#pragma once

#include <QString>

class CKeyPicturePart;
class CRecording;
class CSpeech;
class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;
class IFormHost;

// Listening to the text: Listen and Stop, the character displays and the clock while it
// plays, the estimate of how long it takes, and the speed, pitch and volume sliders.
class CListening {
public:
    CListening(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
               CKeyPicturePart& keyPicture, CSpeech& speech, CRecording& recording);

    // Alt+L and Alt+S, held by the form for the whole session.
    void AddListenKeys();
    // The stored speed on its slider, label and form-wide value.
    void ShowStoredSpeed();
    // The stored tone on the pitch slider, and the master volume on its slider.
    void ShowStoredToneAndVolume();
    void OnListen();
    void OnPlayFinished();
    void OnPlayNextChar();
    void OnTimer();
    void OnHScroll(int sliderId, int position);
    void ShowStoredSettings();
    // The Farnsworth field only for the timing that uses it.
    void ShowStoredTiming();
    void ShowCompletionTime();
    void ShowEstimate();
    void OnVolumeControl();

private:
    void SetListenCaption(const QString& caption);
    void EnablePlayingControls(bool enable);
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    IFormHost& m_host;
    CKeyPicturePart& m_keyPicturePart;
    CSpeech& m_speech;
    CRecording& m_recording;
};
