/*
 * Steps a progress bar on the thread this object lives in: a call from that thread steps directly,
 * while one from another thread queues the step and blocks until it is served or Cancel is called.
 */
#include "app/form/ProgressStepRelay.h"

#include "controls/ProgressCtrlST.h"

#include <QThread>

void CProgressStepRelay::SetBar(CProgressCtrlST* pBar) {
    m_pBar = pBar;
}

void CProgressStepRelay::StepIt() {
    if (QThread::currentThread() == thread()) {
        if (m_pBar)
            m_pBar->StepIt();
        return;
    }
    std::unique_lock lock(m_mutex);
    if (m_bCancelled)
        return;
    const std::uint64_t ticket = ++m_nRequested;
    QMetaObject::invokeMethod(
        this,
        [this, ticket] {
            if (m_pBar)
                m_pBar->StepIt();
            std::lock_guard served(m_mutex);
            m_nServed = ticket;
            m_done.notify_all();
        },
        Qt::QueuedConnection);
    // The wait releases the mutex, which lets the queued step lock it and mark its ticket served.
    m_done.wait(lock, [&] { return m_nServed >= ticket || m_bCancelled; });
}

void CProgressStepRelay::Cancel() {
    std::lock_guard lock(m_mutex);
    m_bCancelled = true;
    m_done.notify_all();
}
