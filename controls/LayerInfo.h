#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>

// One bitmap layer of a layered picture: its bitmap, where and in which order it is drawn,
// whether it shows, and how the pointer may pick, drag or select it.
class CLayerInfo {
public:
    CLayerInfo() = default;
    // A copy never shares pixels with the original, so a caller may go on changing its
    // image after handing the layer over. A hit region the original does not claim to
    // have is not carried over.
    CLayerInfo(const CLayerInfo& other);
    CLayerInfo& operator=(const CLayerInfo& other);
    virtual ~CLayerInfo() = default;

    // The colour that counts as "not there": the pixel at m_colorPick when a pick is set
    // and lies inside the bitmap, otherwise m_transparentColor; as an opaque RGB32 value,
    // compared against the bitmap in that format.
    QRgb ColourKey() const;
    // The pixels that are not the colour key, placed at m_position, become the hit region.
    void BuildHitRegion();

    quint32 m_nId = 0;
    qint32 m_nZOrder = 0;
    QString m_strName;
    bool m_bVisible = false;
    bool m_bHasHitRegion = false;
    bool m_bDraggable = false;
    bool m_bDragging = false;
    bool m_bOverlapExempt = true;
    QPoint m_dragAnchor{0, 0};
    bool m_bTransparent = false;
    QColor m_transparentColor{Qt::black};
    QPoint m_colorPick{-1, -1};
    QPoint m_position{0, 0};
    bool m_bSelectable = false;
    bool m_bSelected = false;
    QColor m_highlightColor{255, 0, 0};
    QImage m_bitmap;
    QRegion m_hitRegion;
};
