#include "app/form/KeyPicturePart.h"

#include "app/common/FormGlobals.h"
#include "app/common/KeyPictureKeys.h"
#include "app/common/Resources.h"
#include "app/common/SoundServices.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "controls/LayerInfo.h"
#include "controls/LayeredBitmapCtrl.h"
#include "sending/SteadyMs.h"
#include "sound/Sidetone.h"

#include <QAction>
#include <QSlider>
#include <utility>

CKeyPicturePart::CKeyPicturePart(CQuillonView& form, CQuillonDoc& document)
    : m_form(form), m_document(document) {}

CKeyPicturePart::~CKeyPicturePart() {
    if (m_pSidetone)
        m_pSidetone->Close();
}

CQuillonSettings& CKeyPicturePart::Settings() const {
    return m_document.Settings();
}

void CKeyPicturePart::AddLayers() {
    struct SLayer {
        unsigned nId;
        const char* pName;
        int nBitmap;
    };
    const SLayer kLayers[] = {{QuillonLayer::kKeyUp, QT_TRANSLATE_NOOP("CKeyPicturePart", "Key Up"),
                               QuillonBitmap::kKeyUp},
                              {QuillonLayer::kKeyDown,
                               QT_TRANSLATE_NOOP("CKeyPicturePart", "Key Down"),
                               QuillonBitmap::kKeyDown}};
    for (const SLayer& entry : kLayers) {
        CLayerInfo layer;
        layer.m_nId = entry.nId;
        layer.m_strName = tr(entry.pName);
        // Drawn at the size of the picture's place, which never changes, so that no
        // background shows beside or below it whatever the form's font.
        layer.m_bitmap = QImage(BitmapPath(entry.nBitmap))
                             .scaled(m_form.m_keyPicture->contentsRect().size(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_form.m_keyPicture->AddLayer(layer);
    }
    m_form.m_keyPicture->ShowLayer(QuillonLayer::kKeyUp, true);
    m_form.m_keyPicture->RefreshLayers();
    if (!m_pKeys) {
        m_pKeys =
            new CKeyPictureKeys(m_form.m_keyPicture, [this](bool down) { OnPictureKeyed(down); });
        // A click switches the animation, as it always has; only while a sending window is
        // open is a press of the mouse a key.
        m_pKeys->SetMouseKeys(false);
    }
    AddAnimationAction();
}

// The animation is also switched in the picture's context menu, which works while a press
// on the picture is a key.
void CKeyPicturePart::AddAnimationAction() {
    if (m_pAnimateAction)
        return;
    m_pAnimateAction = new QAction(tr("Key &follows the tones"), m_form.m_keyPicture);
    m_pAnimateAction->setObjectName("KeyFollowsTones");
    m_pAnimateAction->setCheckable(true);
    m_pAnimateAction->setChecked(m_bAnimateKey);
    QObject::connect(m_pAnimateAction, &QAction::triggered, m_form.m_keyPicture,
                     [this] { m_form.OnCommand(CQuillonView::kKeyPicture); });
    m_form.m_keyPicture->addAction(m_pAnimateAction);
    m_form.m_keyPicture->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CKeyPicturePart::ShowKeyLayer(bool down) {
    m_form.m_keyPicture->ShowLayer(QuillonLayer::kKeyUp, !down);
    m_form.m_keyPicture->ShowLayer(QuillonLayer::kKeyDown, down);
    m_form.m_keyPicture->RefreshLayers();
}

void CKeyPicturePart::OnToneOn() {
    if (!m_bAnimateKey || (m_form.m_sliderWordRate->value() >= 25 && !m_form.m_bMute))
        return;
    ShowKeyLayer(true);
}

void CKeyPicturePart::OnToneOff() {
    if (!m_bAnimateKey || (m_form.m_sliderWordRate->value() >= 25 && !m_form.m_bMute))
        return;
    ShowKeyLayer(false);
}

void CKeyPicturePart::OnKeyPictureClicked() {
    if (!m_bAnimateKey) {
        m_bAnimateKey = true;
        Settings().SetAntimateKey(true);
    } else {
        m_bAnimateKey = false;
        ShowKeyLayer(false);
        Settings().SetAntimateKey(false);
    }
    m_form.m_keyPicture->SetChecked(m_bAnimateKey);
    if (m_pAnimateAction)
        m_pAnimateAction->setChecked(m_bAnimateKey);
}

void CKeyPicturePart::LoadAnimation() {
    m_form.m_keyPicture->EnableLayerTips(true);
    m_bAnimateKey = Settings().GetAntimateKey();
    m_form.m_keyPicture->SetChecked(m_bAnimateKey);
    if (m_pAnimateAction)
        m_pAnimateAction->setChecked(m_bAnimateKey);
}

void CKeyPicturePart::SetKeyRoute(std::function<void(const SKeyEvent&)> route) {
    // A key held while the route changes is let up where it went down.
    if (m_pKeys && m_pKeys->IsDown()) {
        if (m_route)
            m_route({SteadyMs(), EKeyLine::Straight, false});
        else
            SoundOwnSidetone(false);
    }
    m_route = std::move(route);
    if (m_pKeys)
        m_pKeys->SetMouseKeys(static_cast<bool>(m_route));
}

void CKeyPicturePart::OnPictureKeyed(bool down) {
    ShowKeyLayer(down);
    if (m_route)
        m_route({SteadyMs(), EKeyLine::Straight, down});
    else
        SoundOwnSidetone(down);
}

// The stream is opened once, at the first press, and kept open so that later presses
// sound at once; one that cannot be opened leaves the picture silent.
void CKeyPicturePart::SoundOwnSidetone(bool down) {
    if (!m_bSidetoneTried && down) {
        m_bSidetoneTried = true;
        if (m_form.m_services.sidetone) {
            m_pSidetone = m_form.m_services.sidetone();
            if (m_pSidetone && m_pSidetone->Open() != 0)
                m_pSidetone.reset();
        }
    }
    if (!m_pSidetone)
        return;
    if (down) {
        m_pSidetone->SetTone(g_nToneHz);
        m_pSidetone->SetRiseMs(Settings().GetRiseTime());
        m_pSidetone->SetMuted(!g_bSoundOn);
    }
    m_pSidetone->SetKeyDown(down);
}
