/*
 * Draws a push button in three layers: the style's bevel, then the icon at its own offset, then
 * the caption over the whole rectangle. SetIcon stores what the next paint uses.
 */
#include "controls/SXButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CSXButton::CSXButton(const QString& caption, QWidget* pParent) : QPushButton(caption, pParent) {}

void CSXButton::SetIcon(const QIcon& icon, QSize size, int leftOffset) {
    m_icon = icon;
    m_iconSize = size;
    m_nIconOffset = leftOffset;
    update();
}

void CSXButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The option arrives with the button's own caption and icon. Both are cleared so that the
    // bevel carries neither and the caption is drawn just once, below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (!m_icon.isNull()) {
        const int x =
            m_nIconOffset == kCentred ? (width() - m_iconSize.width()) / 2 : m_nIconOffset;
        const QRect place(QPoint(x, (height() - m_iconSize.height()) / 2), m_iconSize);
        m_icon.paint(&painter, place, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    option.rect = rect();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawItemText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         text());
}
