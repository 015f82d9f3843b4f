#pragma once

#include "app/common/PlayerEvents.h"
#include "history/PracticeHistory.h"
#include "model/DrillSpeed.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCallSignTopTen;
class CCodeSoundGen;
class CQuillonSettings;
class IAudioOutput;
class IFileChooser;
class IPracticeForm;
class ISettingsStore;
struct SSoundServices;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

// The call-sign test: calls are played one at a time, each once, and the learner types
// each and presses Enter. The speed starts where the learner sets it and goes up a step
// after each call copied right and down a step after each missed; F6 plays the call again
// once, for half its points. At the end the score, the top speed and the calls missed are
// shown beside the learner's best tests, and the test is kept in the practice history.
class CCallSignTestWindow : public QDialog {
    Q_OBJECT
public:
    // Where the calls come from; the order of the choice.
    enum class ESource { World, List };
    enum class EPage { Setup, Test, Result };

    static constexpr int kMinWpm = 10;
    static constexpr int kMaxWpm = 60;
    static constexpr int kStepWpm = 2;
    static constexpr int kDefaultCalls = 50;
    static constexpr int kMaxCalls = 500;
    static constexpr int kTopCount = 10;
    // The largest call list read; a list of calls is far smaller.
    static constexpr qint64 kMaxListBytes = 4 << 20;

    // The form gives the player's tone and Farnsworth value, settings the Sound page's
    // keying, store the last set-up; the calls play on an output made by services, and a
    // call list is chosen through fileChooser. The history is kept at historyPath (none
    // when empty); a message about it goes to showMessage. All of them outlive the window.
    CCallSignTestWindow(IPracticeForm& form, CQuillonSettings& settings, ISettingsStore& store,
                        const SSoundServices& services, IFileChooser& fileChooser,
                        const QString& historyPath, std::function<void(const QString&)> showMessage,
                        QWidget* pParent = nullptr);
    ~CCallSignTestWindow() override;

    void SetSeed(std::uint32_t seed) { m_seed = seed; }

    EPage Page() const;
    // The call being played or answered, as the learner is to type it.
    QString Current() const;
    bool IsPlaying() const;
    // Whether the current call's sound has ended.
    bool HasSoundEnded() const { return m_bRunning && m_bSoundEnded; }
    bool HasHeardAgain() const { return m_bHeardAgain; }
    const std::vector<SCallSignAnswer>& Answers() const { return m_answers; }
    int CallCount() const { return int(m_calls.size()); }
    int Wpm() const { return m_speed ? m_speed->Wpm() : 0; }
    int Score() const { return m_nScore; }
    int TopWpm() const { return m_nTopWpm; }
    // The id of the test last kept in the history, 0 when none was.
    qint64 StoredId() const { return m_nStoredId; }

signals:
    // A finished test has been kept in the practice history.
    void RunStored();
    // A call has begun to play; a benchmark times the way from Enter to it.
    void CallStarted();

public slots:
    void Start();
    // Ends the test; the calls answered are scored and kept.
    void Stop();
    // Plays the current call once more, for half its points.
    void Replay();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void reject() override;

private:
    QWidget* MakeSetupPage();
    QWidget* MakeTestPage();
    QWidget* MakeResultPage();
    ESource Source() const;
    void ShowSource();
    void ChooseList();
    // The calls of the test: count of them drawn from the generator or the list; false with
    // the reason shown when the list cannot be used.
    bool DrawCalls(std::uint32_t seed);
    bool ReadList(std::vector<std::string>& calls);
    void PlayNext();
    void Play();
    void StopPlayer();
    void OnPlayFinished();
    void OnAnswerEntered();
    void ShowProgress();
    void Finish();
    void StoreRun();
    void ShowResult();
    bool OpenHistory();

    IPracticeForm& m_form;
    CQuillonSettings& m_settings;
    ISettingsStore& m_store;
    IFileChooser& m_fileChooser;
    std::function<void(const QString&)> m_showMessage;
    QString m_strHistoryPath;
    CPracticeHistory m_history;
    std::unique_ptr<IAudioOutput> m_pOutput;
    std::unique_ptr<CCodeSoundGen> m_pPlayer;
    CPlayerEvents m_events;
    std::optional<std::uint32_t> m_seed;

    QStackedWidget* m_pPages = nullptr;
    QComboBox* m_pSource = nullptr;
    QLineEdit* m_pListPath = nullptr;
    QPushButton* m_pChooseList = nullptr;
    QSpinBox* m_pCalls = nullptr;
    QSpinBox* m_pWpm = nullptr;
    QLabel* m_pSetupProblem = nullptr;
    QPushButton* m_pStart = nullptr;
    QLabel* m_pProgress = nullptr;
    QLabel* m_pLast = nullptr;
    QLineEdit* m_pAnswer = nullptr;
    QPushButton* m_pReplay = nullptr;
    QPushButton* m_pStop = nullptr;
    QLabel* m_pResultText = nullptr;
    QTableWidget* m_pMissed = nullptr;
    CCallSignTopTen* m_pTopTen = nullptr;
    QPushButton* m_pAgain = nullptr;

    // The test
    bool m_bRunning = false;
    std::vector<std::string> m_calls;
    std::size_t m_nAt = 0; // the call being played
    bool m_bHeardAgain = false;
    bool m_bSoundEnded = false;
    std::unique_ptr<CDrillSpeed> m_speed;
    std::vector<SCallSignAnswer> m_answers;
    int m_nScore = 0;
    int m_nTopWpm = 0;
    int m_nStartWpm = 0;
    QDateTime m_start;
    QElapsedTimer m_elapsed;
    int m_nBestBefore = -1; // the best score kept before this test, -1 for none
    qint64 m_nStoredId = 0;
};
