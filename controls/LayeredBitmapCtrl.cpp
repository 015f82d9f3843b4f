/*
 * Composes the visible bitmap layers into an off-screen RGB32 image and paints that image inside a
 * black frame. A left press selects a layer or begins a drag, moves shift the dragged layer with
 * its hit region, and the release ends the drag and emits clicked(). Layer positions, hit regions
 * and drag anchors share canvas coordinates, whose origin is the corner of the contents rectangle.
 * A layer added or shown reaches the canvas only when it is next composed, as RefreshLayers does.
 */
#include "controls/LayeredBitmapCtrl.h"

#include "controls/LayeredBitmapAccessible.h"

#include <QAccessible>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

CLayeredBitmapCtrl::CLayeredBitmapCtrl(QWidget* pParent) : QFrame(pParent) {
    // The one-pixel box keeps the client area inside it; paintEvent draws it black.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Qt then skips erasing the background, so paintEvent must cover every pixel itself: the edge
    // with the frame, the rest with the canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The initialiser of a function static runs once, so later controls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(CLayeredBitmapAccessible::Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void CLayeredBitmapCtrl::SetChecked(bool checked) {
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    QAccessible::State changed;
    // The event says which state changed, not its new value; that is read from the accessible
    // object's state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool CLayeredBitmapCtrl::AddLayer(const CLayerInfo& layer) {
    if (FindLayer(layer.m_nId))
        return false;
    m_layers.append(layer);
    // The order in the caller's copy is overridden by the place in the list: the third layer gets
    // 2.
    m_layers.last().m_nZOrder = static_cast<qint32>(m_layers.size() - 1);
    return true;
}

bool CLayeredBitmapCtrl::ShowLayer(quint32 id, bool visible) {
    for (CLayerInfo& layer : m_layers) {
        if (layer.m_nId == id) {
            layer.m_bVisible = visible;
            return true;
        }
    }
    return false;
}

bool CLayeredBitmapCtrl::RefreshLayers() {
    SortLayers();
    const bool composed = ComposeLayers();
    update();
    return composed;
}

void CLayeredBitmapCtrl::EnableLayerTips(bool on) {
    m_bTipsOn = on;
    if (on && !m_bTipCreated) {
        // Tips show even while another window is active.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        m_bTipCreated = true;
    }
    if (!on)
        QToolTip::hideText();
}

bool CLayeredBitmapCtrl::ComposeLayers() {
    m_canvas = QImage(contentsRect().size(), QImage::Format_RGB32);
    m_canvas.fill(m_bAutoBkColor ? palette().color(QPalette::Window) : m_bkColor);
    for (const CLayerInfo& layer : std::as_const(m_layers)) {
        if (layer.m_bVisible)
            DrawLayer(m_canvas, layer);
    }
    return true;
}

bool CLayeredBitmapCtrl::DrawLayer(QImage& canvas, const CLayerInfo& layer) {
    if (layer.m_bitmap.isNull() || canvas.isNull())
        return false;
    if (!layer.m_bTransparent) {
        QPainter painter(&canvas);
        // Copied as it is: an opaque layer hides what lies below even where it has alpha.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(layer.m_position, layer.m_bitmap);
        return true;
    }
    // Pixels are compared and copied as RGB32, the canvas format ComposeLayers makes.
    const QImage source = layer.m_bitmap.convertToFormat(QImage::Format_RGB32);
    if (canvas.format() != QImage::Format_RGB32)
        canvas.convertTo(QImage::Format_RGB32);
    const QRgb key = layer.ColourKey();
    // Clipping to the canvas keeps the row and column indexes below in range when a layer hangs
    // over an edge. A layer 10 pixels wide at x = -4 fills canvas columns 0 to 5 from its own
    // columns 4 to 9. Without any overlap the rectangle is empty and the loops do not run.
    const QRect area =
        QRect(layer.m_position, source.size()).intersected(QRect(QPoint(0, 0), canvas.size()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pSource =
            reinterpret_cast<const QRgb*>(source.constScanLine(y - layer.m_position.y()));
        auto* pTarget = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = pSource[x - layer.m_position.x()];
            if (pixel != key)
                pTarget[x] = pixel;
        }
    }
    return true;
}

const CLayerInfo* CLayeredBitmapCtrl::FindLayer(quint32 id) const {
    for (const CLayerInfo& layer : m_layers) {
        if (layer.m_nId == id)
            return &layer;
    }
    return nullptr;
}

void CLayeredBitmapCtrl::SetBkColor(const QColor& colour) {
    m_bkColor = colour;
    m_bAutoBkColor = false;
}

bool CLayeredBitmapCtrl::event(QEvent* pEvent) {
    if (pEvent->type() != QEvent::ToolTip || !m_bTipsOn)
        return QFrame::event(pEvent);
    auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    const CLayerInfo* pLayer = HitLayer(ToCanvas(pHelp->pos()));
    m_strTipText = pLayer ? pLayer->m_strName : QString();
    if (m_strTipText.isEmpty()) {
        QToolTip::hideText();
        // An ignored tool tip event goes on to the parent widget, which may have a tip of its own.
        pEvent->ignore();
    } else {
        QToolTip::showText(pHelp->globalPos(), m_strTipText, this);
    }
    return true;
}

void CLayeredBitmapCtrl::paintEvent(QPaintEvent*) {
    const QRect client = contentsRect();
    // A resize shows up here as a size mismatch, so the canvas is composed afresh before it is
    // drawn. The layers are taken in their present list order, as ComposeLayers does not sort.
    if (m_canvas.isNull() || m_canvas.size() != client.size())
        ComposeLayers();
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool anySelected = std::any_of(m_layers.cbegin(), m_layers.cend(), [](const auto& l) {
        return l.m_bVisible && l.m_bSelected && !l.m_bitmap.isNull();
    });
    if (!anySelected) {
        painter.drawImage(client.topLeft(), m_canvas);
        return;
    }
    // Highlights go on a copy so the canvas keeps only the layers themselves.
    QImage shown = m_canvas.copy();
    QPainter highlight(&shown);
    for (const CLayerInfo& layer : m_layers) {
        if (!layer.m_bVisible || !layer.m_bSelected || layer.m_bitmap.isNull())
            continue;
        highlight.setPen(layer.m_highlightColor);
        highlight.drawRect(QRect(layer.m_position, layer.m_bitmap.size()).adjusted(0, 0, -1, -1));
    }
    highlight.end();
    painter.drawImage(client.topLeft(), shown);
}

void CLayeredBitmapCtrl::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(pEvent);
    const QPoint point = ToCanvas(pEvent->position());
    if (CLayerInfo* pHit = HitLayer(point)) {
        if (pHit->m_bSelectable) {
            // Clearing the others first leaves one selected layer at most. A press on a layer that
            // is not selectable, or on none, keeps the present selection.
            for (CLayerInfo& layer : m_layers)
                layer.m_bSelected = false;
            pHit->m_bSelected = true;
        }
        if (pHit->m_bDraggable) {
            pHit->m_bDragging = true;
            pHit->m_dragAnchor = point;
            m_bDragActive = true;
        }
    }
    Recompose();
}

void CLayeredBitmapCtrl::mouseMoveEvent(QMouseEvent* pEvent) {
    if (!m_bDragActive || !(pEvent->buttons() & Qt::LeftButton))
        return QFrame::mouseMoveEvent(pEvent);
    const QPoint point = ToCanvas(pEvent->position());
    for (CLayerInfo& layer : m_layers) {
        if (!layer.m_bDragging)
            continue;
        // The anchor follows the pointer, so each delta is only the latest step: from x = 10 to 13
        // to 15 the layer shifts by 3, then by 2. The hit region must shift by the same amount, or
        // the layer could no longer be picked where it is drawn.
        const QPoint delta = point - layer.m_dragAnchor;
        layer.m_position += delta;
        layer.m_hitRegion.translate(delta);
        layer.m_dragAnchor = point;
    }
    ComposeLayers();
    update();
}

void CLayeredBitmapCtrl::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton)
        return QFrame::mouseReleaseEvent(pEvent);
    for (CLayerInfo& layer : m_layers)
        layer.m_bDragging = false;
    m_bDragActive = false;
    Recompose();
    // The signal comes last, so receivers find the drag ended and the canvas composed. A release
    // that ends a drag inside the control also counts as a click.
    if (rect().contains(pEvent->position().toPoint()))
        emit clicked();
}

CLayerInfo* CLayeredBitmapCtrl::HitLayer(QPoint point) {
    // The last one drawn is the one on top.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
        if (it->m_bVisible && it->m_bHasHitRegion && it->m_hitRegion.contains(point))
            return &*it;
    }
    return nullptr;
}

QPoint CLayeredBitmapCtrl::ToCanvas(QPointF widgetPoint) const {
    return widgetPoint.toPoint() - contentsRect().topLeft();
}

void CLayeredBitmapCtrl::SortLayers() {
    // Being stable, the sort keeps layers of equal order as they were in the list. Both drawing
    // and HitLayer rely on the list order, so the layer on top is also the one picked.
    std::stable_sort(
        m_layers.begin(), m_layers.end(),
        [](const CLayerInfo& a, const CLayerInfo& b) { return a.m_nZOrder < b.m_nZOrder; });
}

void CLayeredBitmapCtrl::Recompose() {
    SortLayers();
    ComposeLayers();
    update();
}
