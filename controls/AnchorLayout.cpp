/*
 * Computes control rectangles from their designed geometry and the form's growth beyond its design
 * size. AddAnchor records the geometry, Placed works out the rectangles through Place, and Arrange
 * applies them.
 */
#include "controls/AnchorLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

void CAnchorLayout::AddAnchor(QWidget* pControl, QPointF topLeft, QPointF bottomRight) {
    // The geometry is captured here, so later layouts start from the design and rounding does not
    // accumulate. The pointer is not owned and must still be valid at every Arrange.
    m_anchors.append({pControl, pControl->geometry(), topLeft, bottomRight});
}

QRect CAnchorLayout::Place(const QRect& designed, QPointF topLeft, QPointF bottomRight, int dx,
                           int dy) {
    const auto shift = [](int delta, double percent) {
        return static_cast<int>(std::lround(delta * percent / 100.0));
    };
    const QPoint from = designed.topLeft() + QPoint(shift(dx, topLeft.x()), shift(dy, topLeft.y()));
    // The bottom-right edge is exclusive, so a stretch of n pixels widens by n exactly.
    const QPoint to = designed.topLeft() + QPoint(designed.width(), designed.height()) +
                      QPoint(shift(dx, bottomRight.x()), shift(dy, bottomRight.y()));
    // With dx 40 and horizontal anchors at 0 and 100 percent, a control 100 wide becomes 140;
    // equal anchors move it without resizing.
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

QHash<QWidget*, QRect> CAnchorLayout::Placed(QSize formSize) const {
    const int dx = std::max(0, formSize.width() - m_designSize.width());
    const int dy = std::max(0, formSize.height() - m_designSize.height());
    QHash<QWidget*, QRect> placed;
    for (const SAnchor& anchor : m_anchors)
        placed.insert(anchor.pControl,
                      Place(anchor.designed, anchor.topLeft, anchor.bottomRight, dx, dy));
    return placed;
}

void CAnchorLayout::Arrange(QSize formSize) const {
    const QHash<QWidget*, QRect> placed = Placed(formSize);
    for (auto it = placed.cbegin(); it != placed.cend(); ++it)
        it.key()->setGeometry(it.value());
}
