/*
 * Shows a rich-text tip near the pointer for the widgets registered with AddTool, driven by the
 * events handed to RelayEvent. Entering a widget starts the delay timer, whose timeout calls Show;
 * leaving, pressing, scrolling or hiding stops it and calls Hide. The pending tool is the one last
 * entered, the shown tool the one whose tip is up.
 */
#include "controls/PPToolTip.h"

#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kShowDelayMs = 500;
constexpr int kTimedHideMs = 5000;
const QPoint kOffset(16, 20);
} // namespace

CPPToolTip::CPPToolTip(QWidget* pOwner)
    : QObject(pOwner), m_pOwner(pOwner), m_pPopup(new QWidget(pOwner, Qt::ToolTip)),
      m_pIcon(new QLabel(m_pPopup)), m_pText(new QLabel(m_pPopup)), m_pDelay(new QTimer(this)),
      m_pHideTimer(new QTimer(this)) {
    m_pPopup->setObjectName("PPToolTip");
    m_pPopup->setAutoFillBackground(true);
    QPalette palette = m_pPopup->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::WindowText, Qt::black);
    m_pPopup->setPalette(palette);
    m_pText->setTextFormat(Qt::RichText);
    auto* pLayout = new QHBoxLayout(m_pPopup);
    pLayout->setContentsMargins(6, 6, 8, 6);
    pLayout->addWidget(m_pIcon, 0, Qt::AlignTop);
    pLayout->addWidget(m_pText, 1);
    m_pDelay->setSingleShot(true);
    connect(m_pDelay, &QTimer::timeout, this, [this] {
        if (m_pPendingTool)
            Show(m_pPendingTool, m_pendingPosition);
    });
    m_pHideTimer->setSingleShot(true);
    connect(m_pHideTimer, &QTimer::timeout, this, &CPPToolTip::Hide);
}

// The popup belongs to the owner widget, the labels to the popup and the timers to this object, so
// their Qt parents delete them.
CPPToolTip::~CPPToolTip() = default;

void CPPToolTip::SetIcon(const QPixmap& icon) {
    m_pIcon->setPixmap(icon);
    // A null pixmap fixes the label at 0 by 0, giving up the room of an earlier icon.
    m_pIcon->setFixedSize(icon.isNull() ? QSize(0, 0) : icon.size());
}

void CPPToolTip::AddTool(QWidget* pTool, const QString& html) {
    m_tools.insert(pTool, html);
}

QString CPPToolTip::RenderedHtml(const QString& html) {
    QString rendered = html;
    // A rule with color=#FF0000 becomes a full-width table cell of height 2 in that colour. A
    // quoted colour or a further attribute does not match, and the tag passes through unchanged.
    static const QRegularExpression rule(QStringLiteral("<hr\\s+color=([#\\w]+)\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    rendered.replace(rule,
                     QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                                    "<tr><td bgcolor=\"\\1\" height=\"2\"></td></tr></table>"));
    return rendered;
}

void CPPToolTip::RelayEvent(QObject* pWatched, QEvent* pEvent) {
    auto* pTool = qobject_cast<QWidget*>(pWatched);
    if (!pTool || !m_tools.contains(pTool))
        return;
    switch (pEvent->type()) {
    case QEvent::Enter:
        m_pPendingTool = pTool;
        m_pendingPosition = static_cast<QEnterEvent*>(pEvent)->globalPosition().toPoint();
        m_pDelay->start(kShowDelayMs);
        break;
    case QEvent::MouseMove: {
        const QPoint position = static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint();
        // Kept up to date during the delay too, so the tip opens where the pointer is by then and
        // not where it entered. The delay itself is not restarted by movement.
        m_pendingPosition = position;
        if (m_pShownTool == pTool)
            m_pPopup->move(position + kOffset);
        break;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
    case QEvent::Wheel:
        m_pDelay->stop();
        m_pPendingTool = nullptr;
        Hide();
        break;
    default:
        break;
    }
}

void CPPToolTip::Show(QWidget* pTool, QPoint globalPosition) {
    m_pText->setText(RenderedHtml(m_tools.value(pTool)));
    m_pPopup->adjustSize();
    QPoint place = globalPosition + kOffset;
    if (const QScreen* pScreen = pTool->screen()) {
        const QRect area = pScreen->availableGeometry();
        // Pulls the tip back from the right and bottom edges: with the area's right at 1919 and a
        // tip 300 wide, x is at most 1619.
        place.setX(std::min(place.x(), area.right() - m_pPopup->width()));
        place.setY(std::min(place.y(), area.bottom() - m_pPopup->height()));
    }
    m_pPopup->move(place);
    m_pPopup->show();
    m_pShownTool = pTool;
    if (m_bTimedHiding)
        m_pHideTimer->start(kTimedHideMs);
}

void CPPToolTip::Hide() {
    m_pHideTimer->stop();
    m_pPopup->hide();
    m_pShownTool = nullptr;
}
