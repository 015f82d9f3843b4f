/*
 * Builds a two-layer picture of a key at the size of its "up" image, and turns it up or down by
 * showing one layer and hiding the other.
 */
#include "app/practice/KeyPicture.h"

#include "app/common/Resources.h"
#include "controls/LayerInfo.h"
#include "controls/LayeredBitmapCtrl.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <utility>

CLayeredBitmapCtrl* CKeyPicture::Make(QWidget* pParent, const QString& name,
                                      const QString& description) {
    auto* pPicture = new CLayeredBitmapCtrl(pParent);
    pPicture->setObjectName(QStringLiteral("KeyPicture"));
    pPicture->setAccessibleName(name);
    pPicture->setAccessibleDescription(description);
    pPicture->setToolTip(description);
    LoadQuillonResources();
    const QImage up(BitmapPath(QuillonBitmap::kKeyUp));
    // The frame lies within the widget's fixed size, so its width is added on both sides: an image
    // of 100 by 60 with a frame of 2 needs 104 by 64.
    pPicture->setFixedSize(up.size() + QSize(2, 2) * pPicture->frameWidth());
    const std::pair<unsigned, int> kLayers[] = {{QuillonLayer::kKeyUp, QuillonBitmap::kKeyUp},
                                                {QuillonLayer::kKeyDown, QuillonBitmap::kKeyDown}};
    for (const auto& [id, bitmap] : kLayers) {
        CLayerInfo layer;
        layer.m_nId = id;
        layer.m_bitmap = QImage(BitmapPath(bitmap));
        pPicture->AddLayer(layer);
    }
    Show(*pPicture, false);
    return pPicture;
}

void CKeyPicture::Show(CLayeredBitmapCtrl& picture, bool down) {
    // The two layers get opposite states, so one of them shows at a time; the refresh follows once
    // both are set.
    picture.ShowLayer(QuillonLayer::kKeyUp, !down);
    picture.ShowLayer(QuillonLayer::kKeyDown, down);
    picture.RefreshLayers();
}
