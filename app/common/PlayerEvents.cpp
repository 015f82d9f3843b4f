#include "app/common/PlayerEvents.h"

#include "sound/PlayerMessages.h"

CPlayerEvents::CPlayerEvents(QObject* pParent) : QObject(pParent) {}

void CPlayerEvents::PostNotify(unsigned message, std::uintptr_t, std::intptr_t) {
    QMetaObject::invokeMethod(
        this, [this, message] { Deliver(message); }, Qt::QueuedConnection);
}

void CPlayerEvents::Deliver(unsigned message) {
    switch (message) {
    case QuillonMessage::kToneOn:
        emit ToneOn();
        break;
    case QuillonMessage::kToneOff:
        emit ToneOff();
        break;
    case QuillonMessage::kNextChar:
        emit NextCharacter();
        break;
    case QuillonMessage::kPlayFinished:
        emit PlayFinished();
        break;
    default:
        break;
    }
}
