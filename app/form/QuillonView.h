#pragma once

#include "app/common/CommandTarget.h"
#include "app/common/FormHost.h"
#include "app/common/PlayerEvents.h"
#include "app/common/SoundServices.h"
#include "app/form/AudioExporter.h"
#include "app/form/CommandTable.h"
#include "app/form/ExerciseBoxes.h"
#include "app/form/FormControls.h"
#include "app/form/KeyPicturePart.h"
#include "app/form/Listening.h"
#include "app/form/PlayCursor.h"
#include "app/form/PracticeCommands.h"
#include "app/form/ProgressStepRelay.h"
#include "app/form/Recording.h"
#include "app/form/Speech.h"
#include "app/practice/PracticeForm.h"
#include "controls/AnchorLayout.h"
#include "exercise/ExerciseView.h"
#include "model/PracticeTextGenerator.h"
#include "settings/QuillonSettings.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/live/SoundMixer.h"
#include "sound/wave/WaveIn.h"

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class CDigiStatic;
class CLayeredBitmapCtrl;
class CPPToolTip;
class CQuillonDoc;
class CSXButton;
class IFileChooser;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTextEdit;

// The tutor's working surface, form 101: the segment displays, the key picture, the
// sliders, the character buttons, the two boxes and the buttons that drive them. Every
// command and player message of the form arrives here and goes on to its handler, which
// hands it to the part that owns the behaviour (app/form/). The form owns the controls,
// the live player and what several parts share; what only one part uses is that part's.
class CQuillonView : public QWidget,
                     public IExerciseView,
                     public ICommandTarget,
                     public IPracticeForm {
    Q_OBJECT
public:
    // Control numbers of the form.
    enum EControl {
        kKeyPicture = 1000,
        kCodeBox = 1001,
        kTextBox = 1002,
        kWordRateSlider = 1003,
        kWordRateLabel = 1004,
        kListen = 1005,
        kCurrent = 1006,
        kTextToCode = 1007,
        kCodeToText = 1008,
        kRandom = 1009,
        kNext = 1010,
        kPrevious = 1037,
        kVolumeSlider = 1038,
        kPitchSlider = 1039,
        kClock = 1040,
        kWordCount = 1041,
        kWordCountLabel = 1042,
        kWordSize = 1043,
        kWordSizeLabel = 1044,
        kRandomGroup = 1045,
        kRecord = 1046,
        kFarnsworthLabel = 1049,
        kFarnsworth = 1050,
        kMute = 1051,
        kSpeech = 1052,
        kVolumeLabel = 1088,
        kPitchLabel = 1089,
        kSelectAll = 57642
    };
    // The character buttons' control numbers, a run for each group.
    static constexpr int kFirstLetter = 1011, kLastLetter = 1036;
    // The digits run 0, 1 to 9, so that the button of a digit d is kFirstDigit + d.
    static constexpr int kFirstDigit = 1078, kLastDigit = 1087;
    static constexpr int kFirstPunctuation = 1056, kLastPunctuation = 1077;
    static constexpr int kDesignWidthDu = 449;
    static constexpr int kDesignHeightDu = 209;
    static constexpr const char* kWelcomeText = "Welcome to learning MORSE CODE";

    // The form asks for files through the chooser it is given, makes its sound backends
    // with the services, and reaches its window through the host; all three outlive it.
    CQuillonView(CQuillonDoc& document, IFileChooser& fileChooser, const SSoundServices& services,
                 IFormHost& host, QWidget* pParent = nullptr);
    ~CQuillonView() override;

    // Fills the form from the settings once its window exists.
    void OnInitialUpdate();
    void InitControls();
    // Controls to members (save) or members to controls; false when a value is out of
    // its range, after the range message, with the later members left as they were.
    bool UpdateData(bool save);

    SExercise GetExercise() override;
    void SetExercise(const SExercise& exercise) override;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;
    // Where the players post their messages; its signals reach the handlers below in
    // posting order.
    CPlayerEvents& PlayerEvents() { return m_playerEvents; }

    void OnHScroll(int sliderId, int position);
    // A context-menu request at a screen point; keyboard requests carry none.
    void OnContextMenu(QWidget* pWindow, const QPoint* pScreenPoint);
    void OnVolumeControl();
    void ShowCompletionTime();
    // The estimate of the held text and values, without taking the controls' values.
    void ShowEstimate();
    // Writes the code of the text into a WAV file the user chooses; a failure to write it
    // is shown.
    void OnGenerateFile();
    void OnTextToMorse();
    void OnMorseToText();
    void RefreshTextBox() override;
    void RefreshCodeBox() override;
    void ClearBoxes() override;
    // The speed and the tone as stored, on their sliders, labels and form-wide values.
    void ShowStoredSettings() override;
    void OnReadBack();
    void OnMute();
    void OnSpeech();
    // The clip of a letter for a voice number: ":/voices/<id>.wav", or empty for any
    // other character. A voice outside 1 to 8 is voice 0.
    static QString ClipName(char letter, int actor);
    void OnKeyPictureClicked();
    void OnToneOn();
    void OnToneOff();
    void OnListen();
    // The end of a playback as the player tells it; an end told late by a playback that
    // was replaced is not the one playing now, and is let go.
    void OnPlayerFinished();
    void OnPlayFinished();
    // Arms or disarms the recording of the next session.
    void OnRecordSession();
    void StartSessionRecording();
    // Stops the recording, asks for its file unless told to remember one, and saves it.
    void SaveSessionRecording();
    bool IsRecordSessionArmed() const { return m_recording.IsArmed(); }
    const CWaveIn* WaveIn() const { return m_recording.WaveIn(); }
    const CSoundMixer& Mixer() const { return m_listening.Mixer(); }
    void OnPlayNextChar();
    void OnTimer();
    // The practice-text generator and the selection commands of its menu.
    void OnRandom();
    void OnRandomAllOn();
    void OnRandomAllOff();
    void OnRandomDitCharacters();
    void OnRandomDahCharacters();
    void OnRandomToneCharacters(int tones);
    void OnRandomNumbersToggle();
    void OnRandomProSignsToggle();
    void OnRandomDoubleSpace();
    void OnRandomCallSigns();
    // The characters whose buttons are on, in the code table's order.
    std::string SelectedCharacters() const override { return m_practice.SelectedCharacters(); }
    // Writes the state of all 58 character buttons to the settings store.
    void StoreCharacterSelection();
    // The voice of a letter; the clips come with the speech commands.
    void SpeakCharacter(const std::string& character) override;
    // The form as the practice windows see it.
    std::string PracticeText() override { return GetExercise().strText; }
    QString ShownText() const override;
    int WordSize() const override { return m_nWordSize; }
    int Farnsworth() const override { return m_nFarnsworth; }
    void WatchText(QObject* pContext, std::function<void()> changed) override;
    void WatchSelection(QObject* pContext, std::function<void()> changed) override;
    bool IsPlaying() const { return m_codeSoundGen.IsRunning(); }
    bool AnimatesKey() const { return m_keyPicturePart.Animates(); }
    const CPlayCursor& PlayCursor() const { return m_listening.Cursor(); }
    CAudioExporter& Exporter() { return m_exporter; }
    const QTimer& ClockTimer() const { return m_listening.ClockTimer(); }

    QWidget* Control(int id) const { return m_controls.value(id); }
    QAbstractButton* CharacterButton(char ch) const;
    static char CharacterOfButton(int id);
    CDigiStatic* Display(int id) const;
    CLayeredBitmapCtrl* KeyPicture() const { return m_keyPicture; }
    // Where a press on the key picture goes while the sending window is open; empty, the
    // picture sounds a sidetone of the form's own.
    void SetKeyPictureRoute(std::function<void(const SKeyEvent&)> route) {
        m_keyPicturePart.SetKeyRoute(std::move(route));
    }
    const CKeyPicturePart& KeyPicturePart() const { return m_keyPicturePart; }
    CPPToolTip* ToolTip() const { return m_toolTip; }
    QTextEdit* TextBox() const { return m_editText; }
    QTextEdit* CodeBox() const { return m_editCode; }
    const CAnchorLayout& Anchors() const { return m_anchors; }
    QString ToolTipText(int id) const;

    // Members bound to the controls, as the data exchange keeps them.
    std::string m_strWordRateLabel = "Set Words/Minute: 5";
    std::string m_strText = kWelcomeText;
    std::string m_strCode;
    int m_nWordCount = 20;
    int m_nWordSize = 5;
    int m_bMute = 0;
    int m_bSpeech = 0;
    std::string m_strPitchLabel;
    std::string m_strVolumeLabel;
    int m_nFarnsworth = 0;
    int m_bDoubleSpace = 0;
    int m_bNumbersToggle = 0;
    int m_bProSignsToggle = 0;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts work on the form's controls and shared members, and own what only they use.
    friend class CExerciseBoxes;
    friend class CFormControls;
    friend class CKeyPicturePart;
    friend class CListening;
    friend class CPracticeCommands;
    friend class CRecording;
    friend class CSpeech;

    static bool CanEditBoxes(const CQuillonView& form);
    static const SCommandRow<CQuillonView> kCommandRows[];

    void CheckMidiOutput();
    void EditCommand(int id);
    void ShowMessage(const QString& text);
    CQuillonSettings& Settings() const;

    CQuillonDoc& m_document;
    IFileChooser& m_fileChooser;
    const SSoundServices& m_services;
    IFormHost& m_host;
    QFont m_formFont;
    QHash<int, QWidget*> m_controls;
    CAnchorLayout m_anchors;

    QSlider* m_sliderPitch = nullptr;
    QSlider* m_sliderVolume = nullptr;
    CDigiStatic* m_digiNext = nullptr;
    CDigiStatic* m_digiPrevious = nullptr;
    CDigiStatic* m_digiCurrent = nullptr;
    CDigiStatic* m_digiClock = nullptr;
    QTextEdit* m_editText = nullptr;
    QTextEdit* m_editCode = nullptr;
    QSlider* m_sliderWordRate = nullptr;
    CLayeredBitmapCtrl* m_keyPicture = nullptr;
    CSXButton* m_btnListen = nullptr;
    CSXButton* m_btnRecord = nullptr;
    QLabel* m_labelWordRate = nullptr;
    QLineEdit* m_editWordCount = nullptr;
    QLineEdit* m_editWordSize = nullptr;
    QLineEdit* m_editFarnsworth = nullptr;
    QCheckBox* m_checkMute = nullptr;
    QCheckBox* m_checkSpeech = nullptr;
    QLabel* m_labelPitch = nullptr;
    QLabel* m_labelVolume = nullptr;
    CPPToolTip* m_toolTip = nullptr;

    // Before the player: a worker still waking from a cancelled progress step reads the
    // relay until the player's end has joined it, so the relay goes after the player.
    CProgressStepRelay m_progressRelay;
    // Before the players too: a message posted as a playback ends may still be on its way.
    CPlayerEvents m_playerEvents;
    std::unique_ptr<IAudioOutput> m_pAudioOutput{m_services.audioOutput()};
    CCodeSoundGen m_codeSoundGen{m_pAudioOutput.get()};
    bool m_bQuietChecks = false; // range messages already shown for this command
    bool m_bInitialised = false;
    // The parts that carry the form's behaviour; each one calls only those above it.
    CFormControls m_formControls{*this, m_document};
    CKeyPicturePart m_keyPicturePart{*this, m_document};
    CSpeech m_speech{*this, m_document};
    CRecording m_recording{*this, m_document, m_fileChooser};
    CAudioExporter m_exporter{*this, m_document, m_fileChooser, m_host};
    CListening m_listening{*this, m_document, m_host, m_keyPicturePart, m_speech, m_recording};
    CExerciseBoxes m_boxes{*this, m_document, m_host, m_listening};
    CPracticeCommands m_practice{*this, m_document, m_host, m_boxes, m_listening};
};
