#pragma once

#include <QCoreApplication>
#include <vector>

struct SFistReport;
class QChartView;
class QWidget;

// The lengths of a run's marks and gaps in dot units as a histogram, marks and gaps side by
// side in bins half a dot wide centred on 0, 0.5, 1 ... 9 dots, where a good fist shows three
// clusters: at one dot (dits and the gaps in a character), at three (dahs and letter gaps)
// and at seven (word gaps).
class CFistHistogram {
    Q_DECLARE_TR_FUNCTIONS(CFistHistogram)

public:
    static constexpr double kBinDots = 0.5;
    static constexpr int kBins = 19;

    static QChartView* MakeView(QWidget* pParent);
    static void Show(QChartView* pView, const SFistReport& report);
    // How many of the lengths fall in each bin; longer ones count in the last.
    static std::vector<int> Count(const std::vector<double>& dots);
};
