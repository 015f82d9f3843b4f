#pragma once

#include "history/RecognitionRun.h"
#include "history/SendingRun.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class CConfusionHeatMap;
class CPracticeHistory;
class CSendingStatsTab;
class CCallSignStatsTab;
class CPileupStatsTab;
class CRecognitionStatsTab;
class IFileChooser;
class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct SHistorySummary;
struct SPracticeRun;
struct SSendingRun;

// The practice history in charts: the accuracy of each run over time against the pass
// mark, each character's accuracy, the confusions as a heat map and the minutes practised
// per day, under a summary line, and the sending runs on a page of their own; and the whole history
// exported as comma-separated values. A window of its own beside the main window; it reads the
// history and never writes it.
class CStatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // The periods the accuracy and the minutes are drawn over, as the combo lists them.
    enum class EPeriod { Days30, Days90, Year, All };
    // Character accuracies and confusions are summed over this many of the latest runs.
    static constexpr int kLatestRuns = 50;
    // The best call-sign tests listed.
    static constexpr int kBestCallSignTests = 10;
    static constexpr int kBestPileupRuns = 10;
    // No more labels than this stand under a time axis, and no more than their room: the
    // widest label's characters times their count. Each then fits at the window's
    // smallest width.
    static constexpr int kMostTimeLabels = 7;
    static constexpr int kTimeLabelRoom = 48;

    // A labelled day on a time axis.
    struct STimeLabel {
        QDate date;
        QString text;
        bool operator==(const STimeLabel&) const = default;
    };

    // Messages (a damaged history moved aside, an export that failed) go to showMessage.
    CStatisticsWindow(const QString& historyPath, IFileChooser& fileChooser,
                      std::function<void(const QString&)> showMessage, QWidget* pParent = nullptr);
    ~CStatisticsWindow() override;

    // Opens the history afresh and redraws every tab.
    void Reload();
    void SetPeriod(EPeriod period);
    EPeriod Period() const;
    // Asks where to, then writes every run there, whole or not at all.
    void ExportCsv();

    // The first local day of the period that ends today; invalid for all of the history.
    static QDate PeriodStart(EPeriod period, const QDate& today);
    // The days labelled on a time axis from the start of first to the end of last: whole
    // days, weeks, months or years apart, as many as fit; the year is named where the
    // days cross one.
    static std::vector<STimeLabel> TimeLabels(const QDate& first, const QDate& last);

private:
    void Redraw();
    // The accuracy and the minutes, which follow the period.
    void DrawPeriod();
    void ShowEmpty(const QString& text);
    void DrawSummary(const SHistorySummary& summary);
    // The copy runs' tabs while there are none, beside sending runs.
    void DrawNoCopyRuns();
    void DrawAccuracy(const std::vector<SPracticeRun>& runs, const QDate& first, const QDate& last);
    void DrawCharacters();
    void DrawConfusions();
    void DrawMinutes(const QDate& first, const QDate& last);
    void ShowCharacterTip(bool status, int index, QBarSet* pSet);
    void ShowRunTip(const QPointF& point, bool state);
    void ShowMinutesTip(const QPointF& point, bool state);

    // What the pointer over a run or a bar of minutes is told, by where it is drawn on the
    // time axis; the text is made when asked for.
    struct STip {
        double from = 0;
        double to = 0;
        QDateTime start;  // local: the run's start, or the bar's first day
        double value = 0; // the run's accuracy from 0 to 1, or the bar's minutes
    };
    static const STip* TipAt(const std::vector<STip>& tips, double x);

    QString m_strPath;
    IFileChooser& m_fileChooser;
    std::function<void(const QString&)> m_showMessage;
    std::unique_ptr<CPracticeHistory> m_pHistory; // null while there is no history to show
    QLabel* m_pSummary = nullptr;
    QComboBox* m_pPeriod = nullptr;
    QPushButton* m_pExport = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QChartView* m_pAccuracy = nullptr;
    QChartView* m_pCharacters = nullptr;
    CConfusionHeatMap* m_pConfusions = nullptr;
    QChartView* m_pMinutes = nullptr;
    CSendingStatsTab* m_pSending = nullptr;
    std::vector<SSendingRun> m_sendingRuns; // every one, oldest first
    CRecognitionStatsTab* m_pRecognition = nullptr;
    std::vector<SRecognitionRun> m_recognitionRuns; // every one, oldest first
    CCallSignStatsTab* m_pCallSign = nullptr;
    bool m_bCallSignRuns = false;
    CPileupStatsTab* m_pPileup = nullptr;
    bool m_bPileupRuns = false;
    QStringList m_characterTips; // per bar, in the order drawn
    std::vector<STip> m_runTips; // in the order drawn, which is by time
    std::vector<STip> m_minutesTips;
    bool m_bMinutesByWeek = false;
    QDate m_firstDay;         // the local day of the first run, the start of all of the history
    bool m_bDrawn = false;    // the tabs show a history with runs
    bool m_bCopyRuns = false; // of which some are copy runs
    int m_nDamagedTold = 0;   // the damaged runs a message has named
    int m_nDamagedSendingTold = 0;
};
