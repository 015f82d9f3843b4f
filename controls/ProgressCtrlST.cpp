/*
 * Paints a progress bar by hand while QProgressBar keeps the range and position. Stepping passes a
 * new position to setValue, and painting turns the current one into a fill width inside a
 * one-pixel frame, using the bitmap or the gradient.
 */
#include "controls/ProgressCtrlST.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

CProgressCtrlST::CProgressCtrlST(QWidget* pParent) : QProgressBar(pParent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void CProgressCtrlST::StepIt() {
    // Past the end, the excess less one counts from the start: in 0 to 100 with step 10, 95 gives
    // 105, then 0 + 5 - 1 = 4.
    int position = value() + m_nStep;
    if (position > maximum())
        position = minimum() + (position - maximum()) - 1;
    setValue(position);
}

void CProgressCtrlST::SetBitmap(int nResourceId, bool bRepaint) {
    m_bitmap = QImage(QStringLiteral(":/res/bitmap-%1.png").arg(nResourceId));
    if (bRepaint)
        repaint();
}

void CProgressCtrlST::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(frame);
    const int span = maximum() - minimum();
    if (span <= 0 || value() <= minimum())
        return;
    // Multiplied in 64 bits, since pixels times a wide range can overflow an int. A frame 101 wide
    // at 50 of 0 to 100 fills 100 * 50 / 100 = 50 pixels.
    const int width = static_cast<int>(qint64(frame.width() - 1) * (value() - minimum()) / span);
    const QRect fill(frame.left() + 1, frame.top() + 1, width, frame.height() - 1);
    if (!m_bitmap.isNull()) {
        const QImage tile = m_bitmap.scaled(m_bitmap.width(), std::max(1, fill.height()),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawTiledPixmap(fill, QPixmap::fromImage(tile));
        return;
    }
    QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
    gradient.setColorAt(0.0, QColor(0xB8, 0xD8, 0xF8));
    gradient.setColorAt(0.5, QColor(0x3A, 0x7B, 0xD5));
    gradient.setColorAt(1.0, QColor(0x1E, 0x4F, 0x9A));
    painter.fillRect(fill, gradient);
}
