#pragma once

#include "contest/ContestEngine.h"
#include "history/PracticeHistory.h"
#include "sending/KeyEvent.h"
#include "sending/KeyTimingDecoder.h"
#include "sound/band/BandConditions.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CKeyPictureKeys;
class CLayeredBitmapCtrl;
class CPileupPlayer;
class IFileChooser;
class ISettingsStore;
class CPileupTopTen;
class CQuillonSettings;
class CSendingKeys;
struct SSoundServices;
class QChartView;
class QComboBox;
class QKeyEvent;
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
    // Where the learner's sending comes from: the keys as well as the function keys, or
    // the function keys alone; the order of the "Key from" list.
    enum class EKeyFrom { Keys, FunctionKeys };
    // Keying is decoded at least this often, well within a letter gap at the fastest speed.
    static constexpr int kKeyTickMs = 20;
    // A pause of this many dots at the keyer's speed, twice a word space, ends an over: the
    // words keyed go out as one message, which the callers answer when it ends, as they
    // wait for an operator to finish.
    static constexpr int kOverGapDots = 14;
    // The decoder's timer stops once nothing has been keyed for this long.
    static constexpr double kKeyIdleMs = 10000;

    // settings give the Band page's conditions; the run is heard on an output made by
    // services. Each run is kept in the history at historyPath (none when empty); a message
    // about it goes to showMessage. All of them outlive the window.
    CPileupWindow(CQuillonSettings& settings, const SSoundServices& services,
                  const QString& historyPath = {},
                  std::function<void(const QString&)> showMessage = {}, QWidget* pParent = nullptr);
    ~CPileupWindow() override;

    // Where the setup is kept between sessions: read now, written at each start.
    void SetSettingsStore(ISettingsStore& store);
    // How Save Script asks for its file; without one the button is hidden.
    void SetFileChooser(IFileChooser& chooser);
    // Writes the actions of the run going on or last ended as a script that plays it again,
    // its command line at the top; false, the reason shown, when it cannot be written.
    bool SaveScript(const QString& path);

    // The seed of the next run; without one each run draws its own.
    void SetSeed(std::uint64_t seed) { m_seed = seed; }
    // Seconds since the run began; a test steps it by hand. By default the sound's own
    // clock, or the wall clock while there is no sound.
    void SetClock(std::function<double()> clock) { m_clock = std::move(clock); }
    // The clock the key's changes are stamped with, in milliseconds; the program's steady
    // clock unless a test sets its own. Set it before the window is shown.
    void SetKeyClock(std::function<double()> nowMs);
    EKeyFrom KeyFrom() const;
    // What the learner has keyed in this run (or before one), as decoded.
    QString SentText() const { return m_strSent; }
    // The key's changes the window has been handed so far.
    std::size_t KeyChangeCount() const { return m_nKeyChanges; }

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
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    QWidget* MakeSetup();
    QWidget* MakeOperating();
    QWidget* MakeResult();
    SContestSettings RunSettings() const;
    // The conditions the run is heard in, as they can be played.
    SBandConditions HeardBand() const;
    int ToneHz() const;
    void LoadSetup();
    void StoreSetup();
    void ChooseScript();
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
    // The learner's key.
    QWidget* MakeKeying();
    void OpenKeys();
    void CloseKeys();
    void SetKeySound();
    bool OnPaddleKey(QKeyEvent* pEvent, bool press);
    void LetKeysUp();
    void OnKeyed(const SKeyEvent& event);
    void AdvanceKeying();
    void TakeDecoded(const std::string& text);
    void EndWord();
    void SendOver();
    void NewKeying(int wpm);
    double RunSecondsOf(double keyMs) const;
    void ShowSent();

    CQuillonSettings& m_settings;
    ISettingsStore* m_pStore = nullptr;
    IFileChooser* m_pFileChooser = nullptr;
    QPushButton* m_pSaveScript = nullptr;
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

    std::unique_ptr<CSendingKeys> m_pKeys;
    std::function<double()> m_keyClock;
    bool m_bKeysOpen = false;
    std::array<bool, 3> m_paddlesHeld{}; // by line: the keyboard's paddles held down
    QTimer* m_pKeyTimer = nullptr;
    CKeyTimingDecoder m_decoder;
    double m_dLastKeyMs = 0;
    std::size_t m_nKeyChanges = 0;
    std::string m_strWord;     // the word being keyed, as decoded so far
    bool m_bWordOpen = false;  // a word has been begun and not yet sent
    bool m_bWordInRun = false; // and it began while the run went on
    double m_dWordBegin = 0;   // in the run's seconds
    double m_dWordEnd = 0;
    std::string m_strOver; // the words keyed in the run since the last over went out
    double m_dOverBegin = 0;
    double m_dOverEnd = 0;
    QString m_strSent;
    QComboBox* m_pKeyFrom = nullptr;
    CLayeredBitmapCtrl* m_pKeyPicture = nullptr;
    CKeyPictureKeys* m_pPictureKeys = nullptr;
    QLabel* m_pSent = nullptr;
    QLabel* m_pKeyNotice = nullptr;
};
