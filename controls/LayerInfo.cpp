#include "controls/LayerInfo.h"

CLayerInfo::CLayerInfo(const CLayerInfo& other) {
    *this = other;
}

CLayerInfo& CLayerInfo::operator=(const CLayerInfo& other) {
    if (this == &other)
        return *this;
    m_nId = other.m_nId;
    m_nZOrder = other.m_nZOrder;
    m_strName = other.m_strName;
    m_bVisible = other.m_bVisible;
    m_bHasHitRegion = other.m_bHasHitRegion;
    m_bDraggable = other.m_bDraggable;
    m_bDragging = other.m_bDragging;
    m_bOverlapExempt = other.m_bOverlapExempt;
    m_dragAnchor = other.m_dragAnchor;
    m_bTransparent = other.m_bTransparent;
    m_transparentColor = other.m_transparentColor;
    m_colorPick = other.m_colorPick;
    m_position = other.m_position;
    m_bSelectable = other.m_bSelectable;
    m_bSelected = other.m_bSelected;
    m_highlightColor = other.m_highlightColor;
    // copy() detaches at once instead of sharing until the first write.
    m_bitmap = other.m_bitmap.copy();
    m_hitRegion = other.m_bHasHitRegion ? other.m_hitRegion : QRegion();
    return *this;
}

QRgb CLayerInfo::ColourKey() const {
    // The picked pixel goes through the same RGB32 conversion the comparisons use, so a
    // key read from a bitmap with alpha still matches its own pixels.
    if (m_colorPick.x() != -1 && m_bitmap.valid(m_colorPick))
        return m_bitmap.copy(QRect(m_colorPick, QSize(1, 1)))
            .convertToFormat(QImage::Format_RGB32)
            .pixel(0, 0);
    return m_transparentColor.rgb() | 0xFF000000u;
}

void CLayerInfo::BuildHitRegion() {
    // Comparing in RGB32 ignores alpha, as the drawing does.
    const QImage pixels = m_bitmap.convertToFormat(QImage::Format_RGB32);
    const QRgb key = ColourKey();
    QRegion region;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* pRow = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < pixels.width()) {
            while (x < pixels.width() && pRow[x] == key)
                ++x;
            const int start = x;
            while (x < pixels.width() && pRow[x] != key)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    m_hitRegion = region.translated(m_position);
    m_bHasHitRegion = true;
}
