/*
 * Making a new progress bar deletes the previous one, so pointers kept to that one dangle.
 */
#include "FakeFormHost.h"

#include "controls/ProgressCtrlST.h"

CFakeFormHost::CFakeFormHost() = default;

CFakeFormHost::~CFakeFormHost() = default;

CProgressCtrlST* CFakeFormHost::CreateStatusProgress() {
    delete m_pProgress;
    m_pProgress = new CProgressCtrlST(&m_statusBar);
    ++m_nProgressBars;
    return m_pProgress;
}
