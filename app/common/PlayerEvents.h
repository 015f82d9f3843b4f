#pragma once

#include "sound/NotifyTarget.h"

#include <QObject>

// The players' messages as signals of their own. The players post from their worker or
// from the sound server's mark thread; each message becomes a queued call on this
// object's thread, so the signals come in posting order on the user-interface thread.
class CPlayerEvents : public QObject, public INotifyTarget {
    Q_OBJECT
public:
    explicit CPlayerEvents(QObject* pParent = nullptr);

    void PostNotify(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    // Emits the signal of a message at once, on this object's thread; other messages,
    // such as the end of a worker, are let go.
    void Deliver(unsigned message);

signals:
    void ToneOn();
    void ToneOff();
    void NextCharacter();
    void PlayFinished();
};
