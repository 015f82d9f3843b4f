#pragma once

#include "history/RecognitionRun.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

// The Statistics window's page of the instant-recognition drills: the median response time
// of each day, of every item or of the one chosen, under a line of text with the latest
// drill's figures that a screen reader reads as it is.
class CRecognitionStatsTab : public QWidget {
    Q_OBJECT
public:
    explicit CRecognitionStatsTab(QWidget* pParent = nullptr);

    // Every drill, oldest first, with its answers: those that started from the local day
    // first to the end of last are drawn, and the latest of them all is told in the line.
    void Draw(const std::vector<SRecognitionRun>& runs, const QDate& first, const QDate& last);
    static QString Latest(const SRecognitionRun& run, int count);

    // A day's median response time of the item (of every item when it is empty), over the
    // right answers of the drills that started on that local day.
    struct SDayMedian {
        QDate day;
        double ms = 0;
        bool operator==(const SDayMedian&) const = default;
    };
    static std::vector<SDayMedian> DayMedians(const std::vector<SRecognitionRun>& runs,
                                              const QString& item);

private:
    void DrawChosen();
    void ShowEmpty(const QString& text);

    std::vector<SRecognitionRun> m_runs;
    QDate m_first;
    QDate m_last;
    QLabel* m_pLatest = nullptr;
    QComboBox* m_pItem = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QLabel* m_pEmpty = nullptr;
    QChartView* m_pTimes = nullptr;
};
