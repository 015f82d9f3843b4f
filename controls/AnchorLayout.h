#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

// Moves and stretches controls as their form grows. Each control keeps its offsets to
// two reference points, one for its top-left and one for its bottom-right corner, each
// given as percentages of the form's width and height: when the form grows by dx, dy a
// corner anchored at p, q moves by dx * p / 100 and dy * q / 100. Controls without
// anchors never move. The form never lays out smaller than its designed size.
class CAnchorLayout {
public:
    // Called once the control stands at its designed place.
    void AddAnchor(QWidget* pControl, QPointF topLeft, QPointF bottomRight);
    void SetDesignSize(QSize size) { m_designSize = size; }
    QSize DesignSize() const { return m_designSize; }
    // Places every anchored control for a form of the given size.
    void Arrange(QSize formSize) const;
    // Where each anchored control goes for a form of the given size.
    QHash<QWidget*, QRect> Placed(QSize formSize) const;
    // Where a designed rectangle goes for a growth of dx, dy.
    static QRect Place(const QRect& designed, QPointF topLeft, QPointF bottomRight, int dx, int dy);

private:
    struct SAnchor {
        QWidget* pControl;
        QRect designed;
        QPointF topLeft;
        QPointF bottomRight;
    };
    QList<SAnchor> m_anchors;
    QSize m_designSize;
};
