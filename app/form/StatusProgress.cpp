/*
 * Readies a progress bar that goes up by one from 0 to the number of units; the cap comes before
 * the cast to int, so a huge count cannot turn negative.
 */
#include "app/form/StatusProgress.h"

#include "app/common/FormHost.h"
#include "controls/ProgressCtrlST.h"

#include <algorithm>

void PrepareStatusProgress(CProgressCtrlST& bar, std::size_t units, int fillBitmap) {
    bar.SetStep(1);
    bar.SetRange(0, static_cast<int>(std::min<std::size_t>(units, 32767)));
    if (fillBitmap != 0)
        bar.SetBitmap(fillBitmap);
}

CProgressCtrlST* StartStatusProgress(IFormHost& host, std::size_t units, int fillBitmap) {
    CProgressCtrlST* pBar = host.CreateStatusProgress();
    if (pBar)
        PrepareStatusProgress(*pBar, units, fillBitmap);
    return pBar;
}
