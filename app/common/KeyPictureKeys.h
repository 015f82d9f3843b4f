#pragma once

#include <QObject>
#include <functional>

class CLayeredBitmapCtrl;

// The key picture as a straight key: a left press on it puts the key down and its release
// lets it up, and so do Space and Enter while the picture has the focus, which a click
// gives it. The key is down while any of them is held; held keys' repeats are ignored.
// Losing the focus lets the key up, so that it never sticks.
class CKeyPictureKeys : public QObject {
    Q_OBJECT
public:
    // keyed is called on the user-interface thread with each change of the key.
    CKeyPictureKeys(CLayeredBitmapCtrl* pPicture, std::function<void(bool down)> keyed);

    bool IsDown() const { return m_bMouse || m_nKeysHeld > 0; }
    // Whether a press of the mouse keys, as it does by default. Off, a click is the
    // picture's own again (the form's picture switches its animation with it).
    void SetMouseKeys(bool on);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    bool OnMouse(QEvent* pEvent, bool press);
    bool OnKey(QEvent* pEvent, bool press);
    void Change(bool wasDown);

    std::function<void(bool)> m_keyed;
    bool m_bMouse = false;
    bool m_bMouseKeys = true;
    int m_nKeysHeld = 0;
};
