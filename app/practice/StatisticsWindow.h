#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class CConfusionHeatMap;
class CPracticeHistory;
class IFileChooser;
class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct SHistorySummary;

// The practice history in charts: the accuracy of each run over time against the pass
// mark, each character's accuracy, the confusions as a heat map and the minutes practised
// per day, under a summary line; and the whole history exported as comma-separated values.
// A window of its own beside the main window; it reads the history and never writes it.
class CStatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // The periods the accuracy and the minutes are drawn over, as the combo lists them.
    enum class EPeriod { Days30, Days90, Year, All };
    // Character accuracies and confusions are summed over this many of the latest runs.
    static constexpr int kLatestRuns = 50;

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

    // The first and last moment of the period, as of now.
    static QDateTime PeriodStart(EPeriod period, const QDateTime& now);

private:
    void Redraw();
    // The accuracy and the minutes, which follow the period.
    void DrawPeriod();
    void ShowEmpty(const QString& text);
    void DrawSummary(const SHistorySummary& summary);
    void DrawAccuracy(const QDateTime& from, const QDateTime& to);
    void DrawCharacters();
    void DrawConfusions();
    void DrawMinutes(const QDateTime& from, const QDateTime& to);
    void ShowCharacterTip(bool status, int index, QBarSet* pSet);
    void ShowMinutesTip(bool status, int index, QBarSet* pSet);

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
    QStringList m_characterTips; // per bar, in the order drawn
    QStringList m_minutesTips;
    bool m_bDrawn = false;  // the tabs show a history with runs
    int m_nDamagedTold = 0; // the damaged runs a message has named
};
