#pragma once

#include "app/common/PlayerEvents.h"
#include "history/PracticeHistory.h"
#include "model/AlignedCopy.h"
#include "model/CopyScore.h"
#include "model/KochCourse.h"
#include "sound/keying/KeyingOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class CCodeSoundGen;
class CConfusionDrill;
class CQuillonSettings;
class IAudioOutput;
class IPracticeForm;
class ISettingsStore;
struct SSoundServices;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTextEdit;

// The copy-practice window: the learner picks what to practise and how fast, hears it
// with the text hidden, types what they copy, and sees the copy scored against what was
// sent. Every finished run goes into the practice history; a Koch run that passes opens
// the next lesson, which is remembered for the next time.
class CPracticeDialog : public QDialog {
    Q_OBJECT
public:
    // What a run is made of; the order of the source list.
    enum class ESource { TextBox, Koch, Drill, Groups, CallSigns, Words };
    enum class EPage { Setup, Run, Result };
    // What the length counts.
    enum class ELength { Minutes, Groups };

    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 60;
    // Once the text has been played, the run ends after this many seconds without a key,
    // counted down where the learner sees it; a key starts the count again.
    static constexpr int kCountdownSeconds = 10;
    static constexpr int kLeadInMs = 1000;
    // How many recent runs the drill is drawn from.
    static constexpr int kDrillRuns = 20;

    // The form gives the text box, the selected characters, the speed, tone and Farnsworth
    // factor; settings the Sound page's keying; store keeps the lesson reached. The run
    // plays on an output made by services. The history is kept at historyPath (none when
    // empty); a message about it goes to showMessage. All of them outlive the dialog.
    CPracticeDialog(IPracticeForm& form, CQuillonSettings& settings, ISettingsStore& store,
                    const SSoundServices& services, const QString& historyPath,
                    std::function<void(const QString&)> showMessage, QWidget* pParent = nullptr);
    ~CPracticeDialog() override;

    // Runs made after this draw their texts from seed, for tests; otherwise every run
    // draws a fresh one.
    void SetSeed(std::uint32_t seed) { m_seed = seed; }
    // The run ends seconds after the last key once the text has been played, each of them
    // second long. A test makes the second as long as it likes and drives the countdown's
    // timer itself.
    void SetCountdown(int seconds, std::chrono::milliseconds second = std::chrono::seconds(1));
    void SetFinishDelay(int ms) { SetCountdown((ms + 999) / 1000); }
    QTimer& CountdownTimer() { return m_countdown; }

    EPage Page() const;

signals:
    // A finished run has been kept in the practice history.
    void RunStored();

public:
    // The text of the current or last run.
    const std::string& SentText() const { return m_strSent; }
    const SCopyScore& Score() const { return m_score; }
    // A finished run's score is being made; the result page fills in when it is done.
    bool IsScoring() const { return m_bScoring; }
    bool IsPlaying() const;
    const CPracticeHistory& History() const { return m_history; }

    // The lesson the Koch source starts at: the one stored, or 1.
    static int StoredLesson(ISettingsStore& store);

public slots:
    void Start();
    void Finish();
    // Ends a run without scoring or storing it, and goes back to the set-up.
    void Cancel();
    void HearNewCharacter();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* MakeSetupPage();
    QWidget* MakeRunPage();
    QWidget* MakeResultPage();
    void ShowSource();
    void ShowLesson();
    void ShowLengthUnit();
    void ShowDrill();
    ESource Source() const;
    std::string MakeText(std::uint32_t seed);
    std::string DrillSet() const;
    CConfusionDrill Drill() const;
    SKeyingOptions RunKeying(int leadInMs) const;
    int RunGroups() const;
    void Play(const std::string& text, int leadInMs);
    void StopPlayer();
    void OnPlayFinished();
    void OnCopyChanged();
    void ShowResult(const SAlignedCopy& alignment);
    // Opens the history at its path: true when it opened as it was, or there is none to
    // keep; the history's message says what else happened.
    bool OpenHistory();
    void OnScored(std::uint64_t generation, const SAlignedCopy& alignment, double seconds);
    void StopScoring();
    void ShowScoring(bool scoring);
    void ShowNotScored();
    void StoreRun(double seconds);
    void OnLessonButton();

    // The set-up page
    void ShowSourceCharacters();
    QString SourceProblem() const;
    void ShowSpeedNote();
    void ShowStoredSpeeds();
    void RestoreSetup();
    void KeepSetup();
    std::string MakeSourceText(int groups, std::uint32_t seed);
    std::string MakeTextOfMinutes(std::uint32_t seed);
    void OnPageShown(int page);
    void WatchForm();
    // The run's end
    void OnCodeEnded();
    void RestartCountdown();
    void OnCountdownStep();
    bool CopyEndsInWord() const;
    bool MayLeaveRun();
    void KeepLessonReached();
    // The score page
    void ShowPassRule();
    void HearRunAgain();
    void HearMissed();
    std::string MissedCharacters() const;

    IPracticeForm& m_form;
    CQuillonSettings& m_settings;
    ISettingsStore& m_store;
    std::function<void(const QString&)> m_showMessage;
    QString m_strHistoryPath;
    CKochCourse m_course;
    CPracticeHistory m_history;
    CPlayerEvents m_events;
    std::unique_ptr<IAudioOutput> m_pOutput;
    std::unique_ptr<CCodeSoundGen> m_pPlayer;
    QTimer m_countdown;
    int m_nCountdownSeconds = kCountdownSeconds;
    int m_nSecondsLeft = 0;
    bool m_bCodeEnded = false; // the run's text has been played
    bool m_bAsking = false;    // the learner is asked whether to leave the run
    std::optional<std::uint32_t> m_seed;

    bool m_bRunning = false; // a run is being played or copied
    char m_chHeard = 0;      // the new character played on its own, spoken once it ends
    std::string m_strSent;
    SCopyScore m_score;
    std::jthread m_scoring;               // makes the score of the run just finished
    std::uint64_t m_nScoreGeneration = 0; // of the score the window waits for
    bool m_bScoring = false;
    int m_nRunLesson = 0;
    int m_nNextLesson = 0;
    QDateTime m_runStart;
    QElapsedTimer m_runClock;

    QStackedWidget* m_pPages = nullptr;
    QComboBox* m_pSource = nullptr;
    QSpinBox* m_pLesson = nullptr;
    QLabel* m_pLessonCharacters = nullptr;
    QPushButton* m_pHear = nullptr;
    QLabel* m_pDrillWeights = nullptr;
    QLabel* m_pSourceProblem = nullptr;
    QLabel* m_pSpeedNote = nullptr;
    QSpinBox* m_pMinutes = nullptr;
    QComboBox* m_pLengthUnit = nullptr;
    QSpinBox* m_pCharacterWpm = nullptr;
    QSpinBox* m_pEffectiveWpm = nullptr;
    QPushButton* m_pStart = nullptr;
    QPlainTextEdit* m_pCopy = nullptr;
    QPushButton* m_pFinish = nullptr;
    QLabel* m_pCountdownLabel = nullptr;
    QLabel* m_pAccuracy = nullptr;
    QLabel* m_pCounts = nullptr;
    QTextEdit* m_pAligned = nullptr;
    QLabel* m_pConfusions = nullptr;
    QLabel* m_pPassRule = nullptr;
    QPushButton* m_pHearAgain = nullptr;
    QPushButton* m_pHearMissed = nullptr;
    QPushButton* m_pLessonButton = nullptr;
    QPushButton* m_pAnother = nullptr;
};
