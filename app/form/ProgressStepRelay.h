#pragma once

#include "sound/ProgressStep.h"

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class CProgressCtrlST;

// The player's progress step, carried out on the user-interface thread: the worker that
// calls StepIt waits until the bar has moved, so code and speech take turns. Cancel
// releases a waiting worker for good (the form is closing and serves no more steps).
class CProgressStepRelay : public QObject, public IProgressStep {
    Q_OBJECT
public:
    explicit CProgressStepRelay(QObject* pParent = nullptr) : QObject(pParent) {}

    // The bar to step, on the user-interface thread; it may be replaced or deleted later.
    void SetBar(CProgressCtrlST* pBar);
    void StepIt() override;
    void Cancel();

private:
    QPointer<CProgressCtrlST> m_pBar;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::uint64_t m_nRequested = 0;
    std::uint64_t m_nServed = 0;
    bool m_bCancelled = false;
};
