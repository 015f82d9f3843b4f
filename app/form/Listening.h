#pragma once

#include "app/form/PlayCursor.h"
#include "app/form/VolumeSliderAdapter.h"
#include "sound/live/SoundMixer.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QtGlobal>
#include <memory>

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
    Q_DECLARE_TR_FUNCTIONS(CListening)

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
    const CPlayCursor& Cursor() const { return m_cursor; }
    const CSoundMixer& Mixer() const { return m_mixer; }
    const QTimer& ClockTimer() const { return m_clockTimer; }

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
    CPlayCursor m_cursor;
    QTimer m_clockTimer; // the clock while playing
    qint64 m_startTime = 0;
    CSoundMixer m_mixer;
    std::unique_ptr<CVolumeSliderAdapter> m_pVolumeSlider;
};
