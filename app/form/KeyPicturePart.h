#pragma once

#include "sending/KeyEvent.h"

#include <QCoreApplication>
#include <functional>
#include <memory>

class CKeyPictureKeys;
class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;
class ISidetone;
class QAction;

// The picture of the key: its Key Up and Key Down layers, which follow the tones while
// the animation is on, and the click (or its context menu) that turns the animation on
// and off. Space and Enter key on it while it has the focus; while a sending window is
// open, a press of the mouse on it is a straight key as well.
class CKeyPicturePart {
    Q_DECLARE_TR_FUNCTIONS(CKeyPicturePart)

public:
    CKeyPicturePart(CQuillonView& form, CQuillonDoc& document);
    ~CKeyPicturePart();

    // Loads both layers and shows Key Up, and makes the picture a key.
    void AddLayers();
    // The layers' tips on, and the stored choice whether the key follows the tones.
    void LoadAnimation();
    void ShowKeyLayer(bool down);
    void OnToneOn();
    void OnToneOff();
    void OnKeyPictureClicked();
    // Whether the key follows the tones.
    bool Animates() const { return m_bAnimateKey; }

    // Where the picture's key changes go: to route while one is set (the sending window),
    // else to a sidetone of the form's own, opened at the first press.
    void SetKeyRoute(std::function<void(const SKeyEvent&)> route);
    void OnPictureKeyed(bool down);
    // The form's own sidetone, null until the picture has been pressed without a route.
    ISidetone* Sidetone() const { return m_pSidetone.get(); }

private:
    CQuillonSettings& Settings() const;
    void AddAnimationAction();
    void SoundOwnSidetone(bool down);

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    bool m_bAnimateKey = true;
    QAction* m_pAnimateAction = nullptr;
    CKeyPictureKeys* m_pKeys = nullptr; // owned by the picture
    std::function<void(const SKeyEvent&)> m_route;
    std::unique_ptr<ISidetone> m_pSidetone;
    bool m_bSidetoneTried = false;
};
