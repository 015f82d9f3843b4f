#pragma once

#include "controls/LayerInfo.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QString>

// A picture made of bitmap layers: the visible ones are drawn in their drawing order onto
// an off-screen canvas the size of the client area, and the canvas is what gets painted,
// inside a black frame. Where no layer covers it the background colour shows.
class CLayeredBitmapCtrl : public QFrame {
    Q_OBJECT
public:
    explicit CLayeredBitmapCtrl(QWidget* pParent = nullptr);

    // Keeps a copy drawn above every layer already held; refused for an id already held.
    bool AddLayer(const CLayerInfo& layer);
    // Only marks the layer; the picture changes on the next RefreshLayers.
    bool ShowLayer(quint32 id, bool visible);
    // Puts the layers in drawing order, composes the canvas and repaints.
    bool RefreshLayers();
    // Layer names as tool tips over layers that have a hit region.
    void EnableLayerTips(bool on);
    bool ComposeLayers();
    // Draws one layer onto the canvas at its position; false when it has no bitmap.
    bool DrawLayer(QImage& canvas, const CLayerInfo& layer);

    const CLayerInfo* FindLayer(quint32 id) const;
    const QList<CLayerInfo>& Layers() const { return m_layers; }
    const QImage& Canvas() const { return m_canvas; }
    // Also switches off the automatic background.
    void SetBkColor(const QColor& colour);
    // The window colour of the palette as the background instead of a fixed one.
    void SetAutoBkColor(bool on) { m_bAutoBkColor = on; }
    // A picture that switches something on and off with a click, and what a screen reader
    // is told of it: a toggle, checked while it is on.
    void SetCheckable(bool checkable) { m_bCheckable = checkable; }
    bool IsCheckable() const { return m_bCheckable; }
    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }

signals:
    // A left button release inside the control.
    void clicked();

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    // The topmost visible layer whose hit region holds the point (canvas coordinates).
    CLayerInfo* HitLayer(QPoint point);
    QPoint ToCanvas(QPointF widgetPoint) const;
    void SortLayers();
    void Recompose();

    QImage m_canvas;
    QList<CLayerInfo> m_layers;
    bool m_bCheckable = false;
    bool m_bChecked = false;
    bool m_bTipsOn = false;
    bool m_bTipCreated = false;
    bool m_bDragActive = false;
    QString m_strTipText;
    QColor m_bkColor{Qt::black};
    bool m_bAutoBkColor = false;
};
