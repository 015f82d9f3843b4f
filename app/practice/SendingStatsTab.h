#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;
struct SSendingRun;

// The Statistics window's page of the sending runs: the accuracy and the speed of each run
// over time, or the dah:dit ratio and the three gaps of its fist, under a line of text
// with the latest run's figures that a screen reader reads as it is.
class CSendingStatsTab : public QWidget {
    Q_OBJECT
public:
    explicit CSendingStatsTab(QWidget* pParent = nullptr);

    // Every sending run, oldest first: those that started from the local day first to the
    // end of last are drawn, and the latest of them all is told in the line.
    void Draw(const std::vector<SSendingRun>& runs, const QDate& first, const QDate& last);
    // The line of the latest run's figures.
    static QString Latest(const SSendingRun& run, int count);

private:
    void DrawAccuracyAndSpeed(const std::vector<const SSendingRun*>& runs, const QDate& first,
                              const QDate& last);
    void DrawFist(const std::vector<const SSendingRun*>& runs, const QDate& first,
                  const QDate& last);
    void ShowEmpty(const QString& text);

    QLabel* m_pLatest = nullptr;
    QComboBox* m_pShow = nullptr;       // which of the two charts
    QStackedWidget* m_pPages = nullptr; // the charts, or the text in their place
    QStackedWidget* m_pCharts = nullptr;
    QLabel* m_pEmpty = nullptr;
    QChartView* m_pAccuracy = nullptr;
    QChartView* m_pFist = nullptr;
};
