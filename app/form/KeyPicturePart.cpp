#include "app/form/KeyPicturePart.h"

#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "controls/LayerInfo.h"
#include "controls/LayeredBitmapCtrl.h"

#include <QSlider>

CKeyPicturePart::CKeyPicturePart(CQuillonView& form, CQuillonDoc& document)
    : m_form(form), m_document(document) {}

CQuillonSettings& CKeyPicturePart::Settings() const {
    return m_document.Settings();
}

void CKeyPicturePart::AddLayers() {
    struct SLayer {
        unsigned nId;
        const char* pName;
        int nBitmap;
    };
    const SLayer kLayers[] = {{QuillonLayer::kKeyUp, "Key Up", QuillonBitmap::kKeyUp},
                              {QuillonLayer::kKeyDown, "Key Down", QuillonBitmap::kKeyDown}};
    for (const SLayer& entry : kLayers) {
        CLayerInfo layer;
        layer.m_nId = entry.nId;
        layer.m_strName = QString::fromLatin1(entry.pName);
        // Drawn at the size of the picture's place, which never changes, so that no
        // background shows beside or below it whatever the form's font.
        layer.m_bitmap = QImage(BitmapPath(entry.nBitmap))
                             .scaled(m_form.m_keyPicture->contentsRect().size(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_form.m_keyPicture->AddLayer(layer);
    }
    m_form.m_keyPicture->ShowLayer(QuillonLayer::kKeyUp, true);
    m_form.m_keyPicture->RefreshLayers();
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
        m_form.m_keyPicture->SetChecked(true);
        Settings().SetAntimateKey(true);
        return;
    }
    m_bAnimateKey = false;
    m_form.m_keyPicture->SetChecked(false);
    ShowKeyLayer(false);
    Settings().SetAntimateKey(false);
}

void CKeyPicturePart::LoadAnimation() {
    m_form.m_keyPicture->EnableLayerTips(true);
    m_bAnimateKey = Settings().GetAntimateKey();
    m_form.m_keyPicture->SetChecked(m_bAnimateKey);
}
