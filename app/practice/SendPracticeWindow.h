#pragma once

#include "history/PracticeHistory.h"
#include "model/AlignedCopy.h"
#include "model/CopyScore.h"
#include "model/KochCourse.h"
#include "sending/FistReport.h"
#include "sending/KeyEvent.h"
#include "sending/KeyTimingDecoder.h"
#include "sound/SampleRing.h"

#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CKeyPictureKeys;
class CLayeredBitmapCtrl;
class CQuillonSettings;
class CSendingKeys;
class CSoundKeyEdges;
class ILiveInput;
class IFileChooser;
class IPracticeForm;
class ISettingsStore;
struct SSoundServices;
class QChartView;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

// The sending-practice window: a text to send, which the learner keys on the keyboard, the
// key picture, or a key or paddle on MIDI or a serial port, hearing the sidetone as they
// key; the text decoded from their timing shows as they send. Finish scores the decoded
// text against the text and shows the report of their fist; each finished run goes into
// the practice history.
class CSendPracticeWindow : public QDialog {
    Q_OBJECT
public:
    // What the text to send is made of; the order of the source list.
    enum class ESource { TextBox, Koch, Words, CallSigns, Groups };
    static constexpr int kDefaultGroups = 10;
    static constexpr int kMaxGroups = 200;
    // The decoder is advanced at least this often while the learner sends, which is less
    // than a letter gap at the fastest speed it follows.
    static constexpr int kFastestTickMs = 20;
    // And at most this seldom, at the slowest speeds.
    static constexpr int kSlowestTickMs = 50;
    // The decoder's timer stops once nothing has been keyed for this long.
    static constexpr double kIdleMs = 10000;
    // Where the key is read from: the keys (the keyboard, the key picture and the Key
    // page's input), or the sound input, where a learner keys an oscillator into the
    // microphone and the key's changes are the edges of its tone.
    enum class EKeyFrom { Keys, SoundInput };
    static constexpr int kSoundRate = 8000;
    static constexpr int kSoundPollMs = 20;

    // The form gives the text box, the selected characters, the speed, tone and mute;
    // settings the Sound page's rise time and the Key page's input and keyer; store keeps
    // the window's choices. The sidetone and the key inputs are made from services. The
    // history is kept at historyPath (none when empty); messages about it go to
    // showMessage and into the window. Saving asks fileChooser for the file. All of them
    // outlive the window.
    CSendPracticeWindow(IPracticeForm& form, CQuillonSettings& settings, ISettingsStore& store,
                        const SSoundServices& services, IFileChooser& fileChooser,
                        const QString& historyPath, std::function<void(const QString&)> showMessage,
                        QWidget* pParent = nullptr);
    ~CSendPracticeWindow() override;

    // The clock key presses are stamped with and the decoder is advanced to, in
    // milliseconds; the program's steady clock unless a test sets its own.
    void SetClock(std::function<double()> now);
    // The texts made after this are drawn from seed, for tests.
    void SetSeed(std::uint32_t seed) { m_seed = seed; }

    // A change of the form's key picture, stamped with the window's clock.
    void OnFormKey(bool down);

    QString TextToSend() const;
    QString DecodedText() const;
    const SCopyScore& Score() const { return m_score; }
    const SFistReport& Report() const { return m_report; }
    // The key changes of the run, as the decoder was given them.
    const std::vector<SKeyEvent>& RunEvents() const { return m_runEvents; }
    bool IsFinished() const { return m_bFinished; }
    bool IsScoring() const { return m_bScoring; }
    QTimer& DecodeTimer() { return m_decodeTimer; }
    // What the window says about its sound, inputs and history, empty when all is well.
    QString Notice() const;
    EKeyFrom KeyFrom() const;
    void SetKeyFrom(EKeyFrom from);
    // Whether the sound input is being listened to for the key.
    bool ListensForKey() const { return m_pSoundInput != nullptr; }

signals:
    // A finished run has been kept in the practice history.
    void RunStored();

public slots:
    // Hands the decoder the time that has passed and shows what it decoded.
    void Advance();
    void Finish();
    // A fresh text from the chosen source, for a new run.
    void NewText();
    void AnotherRun();
    void SaveKeyEvents();
    // Takes the sound that has come from the sound input and keys what it decides.
    void PollSound();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* MakeSetup();
    QWidget* MakeSending();
    QWidget* MakeResult();
    void AddKeyPicture();
    void ShowKeyPicture(bool down);
    bool OnKeyboard(QKeyEvent* pEvent, bool press);
    void LetKeysUp();
    // A change of the key, on the user-interface thread, from whichever input.
    void OnKeyed(const SKeyEvent& event);
    void StartTicking();
    int TickMs() const;
    void ShowSpeed();
    void ShowSource();
    ESource Source() const;
    std::string MakeText(std::uint32_t seed) const;
    void StartRun();
    void OpenSound();
    void CloseSound();
    void OpenInput();
    void StartSoundKey();
    void StopSoundKey();
    void NewSoundEdges();
    // The time the key decoder is advanced to: the sound's decided time when it keys.
    double DecoderNow() const;
    void AddNotice(const QString& text);
    void OnScored(std::uint64_t generation, const SAlignedCopy& alignment);
    void ShowResult(const SAlignedCopy& alignment);
    void StoreRun();
    bool OpenHistory();
    void RestoreSetup();
    void KeepSetup();

    IPracticeForm& m_form;
    CQuillonSettings& m_settings;
    ISettingsStore& m_store;
    IFileChooser& m_fileChooser;
    std::function<void(const QString&)> m_showMessage;
    QString m_strHistoryPath;
    CPracticeHistory m_history;
    CKochCourse m_course;
    std::unique_ptr<CSendingKeys> m_pKeys;
    std::function<double()> m_clock;
    const SSoundServices& m_services;
    std::unique_ptr<ILiveInput> m_pSoundInput; // while the sound input keys
    CSampleRing m_soundRing;
    std::unique_ptr<CSoundKeyEdges> m_pEdges;
    std::vector<float> m_soundBuffer;
    std::vector<SKeyEvent> m_soundEvents;
    QTimer m_soundTimer;
    std::optional<std::uint32_t> m_seed;

    std::string m_strText; // the text to send, in the form's code page
    CKeyTimingDecoder m_decoder;
    QString m_strDecoded;
    std::vector<SKeyEvent> m_runEvents;
    double m_dLastKeyMs = 0;
    bool m_bFinished = false;
    bool m_bSidetoneOpen = false;
    bool m_bSidetoneFailureShown = false;
    QStringList m_notices;
    QTimer m_decodeTimer;
    QDateTime m_runStart;
    std::array<bool, 3> m_keyboardHeld{}; // by line: the keyboard's keys held down
    int m_nStraightKeysHeld = 0;          // Space and Enter may both be held

    SCopyScore m_score;
    SFistReport m_report;
    std::jthread m_scoring;
    std::uint64_t m_nScoreGeneration = 0;
    bool m_bScoring = false;

    QComboBox* m_pSource = nullptr;
    QComboBox* m_pKeyFrom = nullptr;
    QSpinBox* m_pLesson = nullptr;
    QSpinBox* m_pGroups = nullptr;
    QPushButton* m_pNewText = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QPlainTextEdit* m_pDecoded = nullptr;
    CLayeredBitmapCtrl* m_pKeyPicture = nullptr;
    CKeyPictureKeys* m_pPictureKeys = nullptr;
    QLabel* m_pSpeed = nullptr;
    QLabel* m_pNotice = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pAnother = nullptr;
    QGroupBox* m_pResult = nullptr;
    QLabel* m_pAccuracy = nullptr;
    QTextEdit* m_pAligned = nullptr;
    QLabel* m_pFist = nullptr;
    QChartView* m_pHistogram = nullptr;
};
