#pragma once

#include "app/common/PlayerEvents.h"
#include "history/PracticeHistory.h"
#include "model/DrillSpeed.h"
#include "model/RecognitionScheduler.h"

#include <QDateTime>
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCodeSoundGen;
class CQuillonSettings;
class IAudioOutput;
class IPracticeForm;
class ISettingsStore;
struct SSoundServices;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

// The instant-recognition drill: one item at a time is played, the learner types it, and
// the time from the end of its sound to the first key (less the learner's own typing time)
// says how fast it was known. Spaced repetition picks the next item, the speed follows the
// answers, and at the end each item's accuracy and response time are shown, slowest first;
// every drill goes into the practice history, from which the next one starts.
class CRecognitionWindow : public QDialog {
    Q_OBJECT
public:
    // What is drilled; the order of the set list.
    enum class ESource { Koch, Selected, Words };
    enum class EPage { Setup, Drill, Result };

    static constexpr int kMinWpm = 15;
    static constexpr int kMaxWpm = 60;
    static constexpr int kMinMinutes = 1;
    static constexpr int kMaxMinutes = 60;
    // A right answer within this time after the typing time is taken off is quick.
    static constexpr double kQuickMs = 800;
    // The items a drill of a set new to the learner starts with; more join as they are
    // known.
    static constexpr int kStartItems = 3;
    // The keys of the typing-time step, and the longest word of the short words.
    static constexpr int kBaselineKeys = 5;
    static constexpr std::size_t kShortWordLength = 4;

    using Clock = std::function<qint64()>; // milliseconds, never going back

    // The form gives the selected characters and the player's tone; settings the Sound
    // page's keying; store keeps the learner's typing time and the last set-up. The items
    // play on an output made by services. The history is kept at historyPath (none when
    // empty); a message about it goes to showMessage. All of them outlive the window.
    CRecognitionWindow(IPracticeForm& form, CQuillonSettings& settings, ISettingsStore& store,
                       const SSoundServices& services, const QString& historyPath,
                       std::function<void(const QString&)> showMessage, QWidget* pParent = nullptr);
    ~CRecognitionWindow() override;

    // The clock the response times are taken by; a steady one unless a test gives its own.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetSeed(std::uint32_t seed) { m_seed = seed; }

    EPage Page() const;
    // Whether the typing-time step is being taken.
    bool IsTakingBaseline() const { return m_bBaseline; }
    // The key the typing-time step asks for, or the item being played or answered.
    QString Prompted() const;
    bool IsPlaying() const;
    // Whether the current item's sound has ended and its answer is awaited.
    bool IsAwaitingAnswer() const { return m_bRunning && !m_bBaseline && m_nSoundEndMs >= 0; }
    const std::vector<SRecognitionAnswer>& Answers() const { return m_answers; }
    int Wpm() const { return m_speed ? m_speed->Wpm() : 0; }
    const CPracticeHistory& History() const { return m_history; }

    // The learner's typing time in milliseconds as stored, or -1 before it is measured.
    static int StoredBaseline(ISettingsStore& store);

signals:
    // A finished drill has been kept in the practice history.
    void RunStored();
    // An item has begun to play; a benchmark times the way from a key to it.
    void ItemStarted();

public slots:
    void Start();
    // Ends the drill; what was answered is scored and kept.
    void Stop();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void reject() override;

private:
    QWidget* MakeSetupPage();
    QWidget* MakeDrillPage();
    QWidget* MakeResultPage();
    ESource Source() const;
    // The items of the chosen set in the order they are learnt, as the code page plays them.
    std::vector<std::string> Course() const;
    void ShowSource();
    void BeginBaseline();
    void PromptBaseline();
    void BaselineKey(const QString& text);
    void BeginDrill();
    void PlayNext();
    void Play(const std::string& item);
    void StopPlayer();
    void OnToneOff();
    void OnPlayFinished();
    void OnAnswerEdited(const QString& text);
    void OnAnswerEntered();
    void Complete(const QString& answer);
    void Judge();
    void Finish();
    void StoreRun();
    void ShowResult();
    // The scheduler's figures of each item of the course, from the stored answers.
    std::vector<CRecognitionScheduler::SItemStats> KeptItems() const;
    bool OpenHistory();
    qint64 Now() const { return m_clock(); }

    IPracticeForm& m_form;
    CQuillonSettings& m_settings;
    ISettingsStore& m_store;
    std::function<void(const QString&)> m_showMessage;
    QString m_strHistoryPath;
    CPracticeHistory m_history;
    std::unique_ptr<IAudioOutput> m_pOutput;
    std::unique_ptr<CCodeSoundGen> m_pPlayer;
    CPlayerEvents m_events;
    Clock m_clock;
    std::optional<std::uint32_t> m_seed;

    QStackedWidget* m_pPages = nullptr;
    QComboBox* m_pSource = nullptr;
    QSpinBox* m_pLesson = nullptr;
    QSpinBox* m_pWpm = nullptr;
    QSpinBox* m_pMinutes = nullptr;
    QLabel* m_pSetupProblem = nullptr;
    QPushButton* m_pStart = nullptr;
    QLabel* m_pPrompt = nullptr;
    QLabel* m_pProgress = nullptr;
    QLineEdit* m_pAnswer = nullptr;
    QPushButton* m_pStop = nullptr;
    QLabel* m_pResultText = nullptr;
    QChartView* m_pResultTimes = nullptr;
    QChartView* m_pResultAccuracy = nullptr;
    QPushButton* m_pAgain = nullptr;

    // The drill
    bool m_bRunning = false;
    bool m_bBaseline = false;
    std::vector<std::string> m_course;
    std::unique_ptr<CRecognitionScheduler> m_scheduler;
    std::unique_ptr<CDrillSpeed> m_speed;
    std::vector<SRecognitionAnswer> m_answers;
    std::string m_strItem;     // the item played, in the code page
    QString m_strShownItem;    // the same as the learner types it
    qint64 m_nToneOffMs = -1;  // the end of the item's last element so far
    qint64 m_nSoundEndMs = -1; // the end of the item's sound, once the player has told it
    qint64 m_nFirstKeyMs = -1;
    std::optional<QString> m_answer; // given, and waiting for the end of the sound
    qint64 m_nDrillStartMs = 0;
    QDateTime m_start;
    int m_nStartWpm = 0;
    int m_nBaselineMs = 0;
    // The typing-time step
    std::vector<double> m_baselineMs;
    qint64 m_nPromptMs = 0;
    QString m_strBaselineKey;
    std::uint32_t m_nDraw = 0;
};
