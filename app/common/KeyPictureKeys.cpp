#include "app/common/KeyPictureKeys.h"

#include "app/common/KeyboardKeys.h"
#include "controls/LayeredBitmapCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

CKeyPictureKeys::CKeyPictureKeys(CLayeredBitmapCtrl* pPicture, std::function<void(bool down)> keyed)
    : QObject(pPicture), m_keyed(std::move(keyed)) {
    pPicture->setFocusPolicy(Qt::ClickFocus);
    pPicture->installEventFilter(this);
}

bool CKeyPictureKeys::eventFilter(QObject* pWatched, QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return OnMouse(pEvent, true);
    case QEvent::MouseButtonRelease:
        return OnMouse(pEvent, false);
    case QEvent::KeyPress:
        return OnKey(pEvent, true);
    case QEvent::KeyRelease:
        return OnKey(pEvent, false);
    case QEvent::FocusOut: {
        const bool wasDown = IsDown();
        m_nKeysHeld = 0;
        Change(wasDown);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CKeyPictureKeys::SetMouseKeys(bool on) {
    if (!on && m_bMouse) {
        m_bMouse = false;
        Change(true);
    }
    m_bMouseKeys = on;
}

// The press goes on to the picture, which gives it the focus; the release is the key's
// alone, so that keying is never taken for a click.
bool CKeyPictureKeys::OnMouse(QEvent* pEvent, bool press) {
    if (static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton)
        return false;
    if (!m_bMouseKeys && !(m_bMouse && !press))
        return false;
    const bool wasDown = IsDown();
    m_bMouse = press;
    Change(wasDown);
    return !press;
}

bool CKeyPictureKeys::OnKey(QEvent* pEvent, bool press) {
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    if (!CKeyboardKeys::IsStraightKey(pKey->key()))
        return false;
    if (pKey->isAutoRepeat())
        return true;
    const bool wasDown = IsDown();
    m_nKeysHeld = press ? m_nKeysHeld + 1 : std::max(0, m_nKeysHeld - 1);
    Change(wasDown);
    return true;
}

void CKeyPictureKeys::Change(bool wasDown) {
    if (IsDown() != wasDown && m_keyed)
        m_keyed(IsDown());
}
