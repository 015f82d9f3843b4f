#pragma once

#include "contest/ContestEngine.h"
#include "history/PracticeHistory.h"
#include "sound/band/BandConditions.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CPileupPlayer;
class CPileupTopTen;
class CQuillonSettings;
struct SSoundServices;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

// A pile-up to work: the learner sets a call sign, a speed, a format, how busy the band is
// and its conditions, starts the run and works the callers with the function keys of the
// common contest layout (F1 CQ, F2 and Insert his call and the exchange, F3 and "+" TU and
// log, F4 my call, F5 his call, F8 AGN), typing each call and exchange in their fields. A
// timer moves the run on; each contact goes into the log as it is made, and at the end of
// the run each is judged against the callers' own logs and the score, its errors named, and
// the rate over the run are shown; the run is kept in the practice history and shown among
// the learner's best.
class CPileupWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;
    static constexpr int kDefaultMinutes = 10;
    static constexpr int kMaxMinutes = 60;
    static constexpr int kMinWpm = 10;
    static constexpr int kMaxWpm = 50;
    static constexpr int kTopCount = 10;
    // The log's columns.
    enum EColumn { kTimeColumn, kCallColumn, kExchangeColumn, kStatusColumn, kColumnCount };

    // settings give the Band page's conditions; the run is heard on an output made by
    // services. Each run is kept in the history at historyPath (none when empty); a message
    // about it goes to showMessage. All of them outlive the window.
    CPileupWindow(CQuillonSettings& settings, const SSoundServices& services,
                  const QString& historyPath = {},
                  std::function<void(const QString&)> showMessage = {}, QWidget* pParent = nullptr);
    ~CPileupWindow() override;

    // The seed of the next run; without one each run draws its own.
    void SetSeed(std::uint64_t seed) { m_seed = seed; }
    // Seconds since the run began; a test steps it by hand. By default the sound's own
    // clock, or the wall clock while there is no sound.
    void SetClock(std::function<double()> clock) { m_clock = std::move(clock); }

    bool IsRunning() const { return m_bRunning; }
    // Whether the run is being heard.
    bool IsSounding() const;
    // The run going on or last ended; null before the first.
    const CContestEngine* Engine() const { return m_pEngine.get(); }
    // The score of the last run ended.
    const SContestScore& Score() const { return m_score; }
    // The conditions the run is heard in: the Band page's or a preset's.
    SBandConditions Band() const;
    // The id of the run last kept in the history, 0 when none was.
    qint64 StoredId() const { return m_nStoredId; }

signals:
    // A run has ended and its score is shown.
    void RunFinished();
    // An ended run has been kept in the practice history.
    void RunStored();

public slots:
    void Start();
    // Ends the run where it is and shows its score.
    void Stop();
    // Moves the run on to the clock; the timer calls it.
    void Tick();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void reject() override;

private:
    QWidget* MakeSetup();
    QWidget* MakeOperating();
    QWidget* MakeResult();
    SContestSettings RunSettings() const;
    // Does what a function key does; false for a key that is none.
    bool PressKey(int key);
    double Clock() const;
    void StartSound(const SContestSettings& run);
    void StopSound();
    void CatchUp();
    // Hands the messages decided since the last time to the sound.
    void Sound();
    void AfterAction();
    void AddLogRow(const SContestContact& contact);
    void Finish();
    void ShowStatuses();
    void ShowScore();
    void StoreRun();
    void ShowRate(double runSeconds);
    void ShowRunning();
    QString StatusText(EContactStatus status) const;

    CQuillonSettings& m_settings;
    const SSoundServices& m_services;
    std::unique_ptr<CPileupPlayer> m_pPlayer;
    std::size_t m_nSounded = 0; // messages handed to the sound
    std::unique_ptr<CContestEngine> m_pEngine;
    std::optional<std::uint64_t> m_seed;
    std::function<double()> m_clock;
    QElapsedTimer m_elapsed;
    QTimer* m_pTimer = nullptr;
    bool m_bRunning = false;
    std::size_t m_nLogged = 0; // rows in the log table
    SContestScore m_score;
    QDateTime m_start; // of the run going on or last ended, UTC
    QString m_strHistoryPath;
    std::function<void(const QString&)> m_showMessage;
    CPracticeHistory m_history;
    qint64 m_nStoredId = 0;

    QLineEdit* m_pMyCall = nullptr;
    QSpinBox* m_pWpm = nullptr;
    QComboBox* m_pMode = nullptr;
    QSpinBox* m_pActivity = nullptr;
    QSpinBox* m_pMinutes = nullptr;
    QComboBox* m_pBand = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pStop = nullptr;
    QLabel* m_pClock = nullptr;
    QLabel* m_pSoundProblem = nullptr;
    QLineEdit* m_pCall = nullptr;
    QLineEdit* m_pExchange = nullptr;
    QTableWidget* m_pLog = nullptr;
    QLabel* m_pScore = nullptr;
    CPileupTopTen* m_pTopTen = nullptr;
    QChartView* m_pRate = nullptr;
};
