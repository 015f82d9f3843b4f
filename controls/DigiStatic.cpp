#include "controls/DigiStatic.h"

#include "controls/DigiStaticAccessible.h"

#include <QAccessible>
#include <QTimer>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// One bit per element of a cell. The first seventeen are the display's physical segments,
// drawn faintly when off; the colon dots and the tails exist only when lit.
enum : quint32 {
    kTopL = 1u << 0,
    kTopR = 1u << 1,
    kUpR = 1u << 2,
    kLowR = 1u << 3,
    kBotR = 1u << 4,
    kBotL = 1u << 5,
    kLowL = 1u << 6,
    kUpL = 1u << 7,
    kMidL = 1u << 8,
    kMidR = 1u << 9,
    kDiagUL = 1u << 10, // top-left corner to the centre
    kCenUp = 1u << 11,
    kDiagUR = 1u << 12, // top-right corner to the centre
    kDiagLL = 1u << 13, // centre to the bottom-left corner
    kCenLow = 1u << 14,
    kDiagLR = 1u << 15, // centre to the bottom-right corner
    kDot = 1u << 16,    // under the middle of the cell
    kDotTail = 1u << 17,
    kColonUp = 1u << 18,
    kColonLow = 1u << 19,
    kColonTail = 1u << 20,
};
constexpr int kElementCount = 21;
constexpr int kPhysicalCount = 17;

constexpr quint32 kTop = kTopL | kTopR;
constexpr quint32 kBot = kBotL | kBotR;
constexpr quint32 kMid = kMidL | kMidR;
constexpr quint32 kLeft = kUpL | kLowL;
constexpr quint32 kRight = kUpR | kLowR;
constexpr quint32 kCen = kCenUp | kCenLow;
constexpr quint32 kDiags = kDiagUL | kDiagUR | kDiagLL | kDiagLR;

struct SGlyph {
    char ch;
    quint32 segments;
};

// O and 0 differ by the slash through the zero, S and 5 by the S's diagonal, as is usual
// on the air, where an O and a zero must never be confused.
constexpr SGlyph kGlyphs[] = {
    {'A', kTop | kLeft | kRight | kMid},
    {'B', kTop | kRight | kBot | kCen | kMidR},
    {'C', kTop | kLeft | kBot},
    {'D', kTop | kRight | kBot | kCen},
    {'E', kTop | kLeft | kBot | kMidL},
    {'F', kTop | kLeft | kMidL},
    {'G', kTop | kLeft | kBot | kLowR | kMidR},
    {'H', kLeft | kRight | kMid},
    {'I', kTop | kBot | kCen},
    {'J', kRight | kBot | kLowL},
    {'K', kLeft | kMidL | kDiagUR | kDiagLR},
    {'L', kLeft | kBot},
    {'M', kLeft | kRight | kDiagUL | kDiagUR},
    {'N', kLeft | kRight | kDiagUL | kDiagLR},
    {'O', kTop | kLeft | kRight | kBot},
    {'P', kTop | kLeft | kUpR | kMid},
    {'Q', kTop | kLeft | kRight | kBot | kDiagLR},
    {'R', kTop | kLeft | kUpR | kMid | kDiagLR},
    {'S', kTop | kDiagUL | kMidR | kLowR | kBot},
    {'T', kTop | kCen},
    {'U', kLeft | kRight | kBot},
    {'V', kLeft | kDiagLL | kDiagUR},
    {'W', kLeft | kRight | kDiagLL | kDiagLR},
    {'X', kDiags},
    {'Y', kDiagUL | kDiagUR | kCenLow},
    {'Z', kTop | kDiagUR | kDiagLL | kBot},
    {'0', kTop | kLeft | kRight | kBot | kDiagUR | kDiagLL},
    {'1', kRight | kDiagUR},
    {'2', kTop | kUpR | kMid | kLowL | kBot},
    {'3', kTop | kRight | kMidR | kBot},
    {'4', kUpL | kMid | kRight},
    {'5', kTop | kUpL | kMid | kLowR | kBot},
    {'6', kTop | kLeft | kMid | kLowR | kBot},
    {'7', kTop | kRight},
    {'8', kTop | kLeft | kRight | kMid | kBot},
    {'9', kTop | kUpL | kRight | kMid | kBot},
    {'"', kCenUp | kUpR},
    {'#', kCen | kRight | kMid | kBot},
    {'+', kCen | kMid},
    {'&', kTopL | kUpL | kCenUp | kMidL | kLowL | kBot | kDiagLR},
    {'=', kMid | kBot},
    {'/', kDiagUR | kDiagLL},
    {'-', kMid},
    {'@', kTop | kLeft | kBot | kUpR | kMidR | kCenUp},
    {'_', kBot},
    {'^', kDiagLL | kDiagLR},
    {'%', kDiagUR | kDiagLL | kTopL | kUpL | kCenUp | kMidL | kMidR | kCenLow | kLowR | kBotR},
    {'(', kDiagUR | kDiagLR},
    {')', kDiagUL | kDiagLL},
    {';', kColonUp | kColonLow | kColonTail},
    {'*', kDiags | kMid | kCen},
    {'!', kCen | kDot},
    {'$', kTop | kUpL | kMid | kLowR | kBot | kCen},
    {':', kColonUp | kColonLow},
    {'\'', kCenUp},
    {'?', kTop | kUpR | kMidR | kColonLow},
    {',', kDot | kDotTail},
    {'.', kDot},
};

const std::array<quint32, 128>& GlyphTable() {
    static const std::array<quint32, 128> table = [] {
        std::array<quint32, 128> segments{};
        for (const SGlyph& glyph : kGlyphs)
            segments[static_cast<unsigned char>(glyph.ch)] = glyph.segments;
        return segments;
    }();
    return table;
}

// The cell's design space is 60 wide and 100 high: the segment body takes the upper part,
// the dot and the comma's tail the strip below it.
constexpr double kCellWidth = 60.0;
constexpr double kCellHeight = 100.0;
constexpr double kAspect = kCellWidth / kCellHeight;
constexpr double kBar = 6.0;  // thickness of the straight segments
constexpr double kDiag = 4.5; // thinner, so that the diagonals slant visibly even in a narrow cell
constexpr double kXL = 9.0, kXM = 30.0, kXR = 51.0;
constexpr double kYT = 7.0, kYM = 44.0, kYB = 81.0;
constexpr double kDotSize = 7.0;
constexpr double kDotY = 90.0;
constexpr double kColonUpY = 27.0, kColonLowY = 61.0;
constexpr double kRounding = 3.0; // corner radius of the smooth style
constexpr int kHintHeight = 45;

// A straight segment between two joints, with pointed ends that leave a gap to its
// neighbours at the joint.
QPolygonF Bar(QPointF from, QPointF to, double gap) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length, n(-u.y(), u.x());
    const double h = kBar / 2;
    const QPointF a = from + u * gap, b = to - u * gap;
    return QPolygonF({a, a + (u + n) * h, b + (n - u) * h, b, b - (u + n) * h, a + (u - n) * h});
}

// A diagonal filling the free box of a quadrant corner to corner, its ends cut along the
// box's edges. falling: from the top-left to the bottom-right corner of the box.
QPolygonF Diagonal(QPointF topLeftJoint, QPointF bottomRightJoint, bool falling, double gap) {
    const double inset = kBar / 2 + gap;
    const double x0 = topLeftJoint.x() + inset, y0 = topLeftJoint.y() + inset;
    const double x1 = bottomRightJoint.x() - inset, y1 = bottomRightJoint.y() - inset;
    const double w = x1 - x0, h = y1 - y0, length = std::hypot(w, h);
    // Cuts of these lengths along the box edges give the band its thickness.
    const double dx = std::min(kDiag * length / (2 * h), w / 2);
    const double dy = std::min(kDiag * length / (2 * w), h / 2);
    QPolygonF band(
        {{x0, y0}, {x0 + dx, y0}, {x1, y1 - dy}, {x1, y1}, {x1 - dx, y1}, {x0, y0 + dy}});
    if (!falling) {
        for (QPointF& point : band)
            point.setX(x0 + x1 - point.x());
    }
    return band;
}

QPolygonF Square(QPointF centre) {
    const double q = kDotSize / 2;
    return QPolygonF({centre + QPointF(-q, -q), centre + QPointF(q, -q), centre + QPointF(q, q),
                      centre + QPointF(-q, q)});
}

// A comma's tail hanging down to the left from the right half of a dot.
QPolygonF Tail(QPointF dotCentre) {
    const double q = kDotSize / 2;
    return QPolygonF({dotCentre, dotCentre + QPointF(q, 0), dotCentre + QPointF(q, q),
                      dotCentre + QPointF(-0.9 * q, 2.6 * q), dotCentre + QPointF(-0.6 * q, q)});
}

// The polygon with each corner replaced by a curve through it, for the soft style.
QPainterPath Rounded(const QPolygonF& polygon, double radius) {
    const int count = static_cast<int>(polygon.size());
    std::vector<QPointF> in(count), out(count);
    for (int i = 0; i < count; ++i) {
        const QPointF corner = polygon[i];
        const QPointF toPrevious = polygon[(i + count - 1) % count] - corner;
        const QPointF toNext = polygon[(i + 1) % count] - corner;
        const double previousLength = std::hypot(toPrevious.x(), toPrevious.y());
        const double nextLength = std::hypot(toNext.x(), toNext.y());
        in[i] = corner + toPrevious * (std::min(radius, previousLength / 2) / previousLength);
        out[i] = corner + toNext * (std::min(radius, nextLength / 2) / nextLength);
    }
    QPainterPath path;
    path.moveTo(out[0]);
    for (int i = 1; i <= count; ++i) {
        path.lineTo(in[i % count]);
        path.quadTo(polygon[i % count], out[i % count]);
    }
    path.closeSubpath();
    return path;
}

// The outline of every element in design units. The gaps between segments grow at small
// sizes so that at least about a pixel of background separates them, up to a limit that
// keeps every outline whole in cells too small to read anyway.
std::array<QPainterPath, kElementCount> Elements(double scale, bool smooth) {
    const double gap = std::clamp(1.1 / scale, 1.4, 3.5);
    // The diagonals' ends run alongside the bars; antialiased, they need more room to read
    // as apart from them than the crisp pixels do.
    const double diagonalGap = smooth ? 1.5 * gap : gap;
    const QPointF tl(kXL, kYT), tm(kXM, kYT), tr(kXR, kYT);
    const QPointF ml(kXL, kYM), mm(kXM, kYM), mr(kXR, kYM);
    const QPointF bl(kXL, kYB), bm(kXM, kYB), br(kXR, kYB);
    const QPointF dot(kXM, kDotY), colonLow(kXM, kColonLowY);
    const std::array<QPolygonF, kElementCount> polygons = {
        Bar(tl, tm, gap),
        Bar(tm, tr, gap),
        Bar(tr, mr, gap),
        Bar(mr, br, gap),
        Bar(bm, br, gap),
        Bar(bl, bm, gap),
        Bar(ml, bl, gap),
        Bar(tl, ml, gap),
        Bar(ml, mm, gap),
        Bar(mm, mr, gap),
        Diagonal(tl, mm, true, diagonalGap),
        Bar(tm, mm, gap),
        Diagonal(tm, mr, false, diagonalGap),
        Diagonal(ml, bm, false, diagonalGap),
        Bar(mm, bm, gap),
        Diagonal(mm, br, true, diagonalGap),
        Square(dot),
        Tail(dot),
        Square({kXM, kColonUpY}),
        Square(colonLow),
        Tail(colonLow),
    };
    std::array<QPainterPath, kElementCount> paths;
    for (int i = 0; i < kElementCount; ++i) {
        if (smooth) {
            paths[i] = Rounded(polygons[i], kRounding);
        } else {
            paths[i].addPolygon(polygons[i]);
            paths[i].closeSubpath();
        }
    }
    return paths;
}

} // namespace

CDigiStatic::CDigiStatic(QWidget* pParent)
    : QWidget(pParent), m_clrBack(Qt::black), m_clrUnlit(40, 0, 0), m_clrLit(255, 32, 32) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool installed = [] {
        QAccessible::installFactory(CDigiStaticAccessible::Factory);
        return true;
    }();
    Q_UNUSED(installed);
    m_pAnnounce = new QTimer(this);
    m_pAnnounce->setSingleShot(true);
    m_pAnnounce->setInterval(kAnnounceMs);
    connect(m_pAnnounce, &QTimer::timeout, this, [this] {
        if (m_bAnnouncePending)
            Announce();
    });
}

quint32 CDigiStatic::SegmentsOf(QChar ch) {
    char16_t code = ch.unicode();
    if (code >= u'a' && code <= u'z')
        code = code - u'a' + u'A';
    return code < GlyphTable().size() ? GlyphTable()[code] : 0;
}

void CDigiStatic::SetText(const QString& text) {
    if (text == m_strText)
        return;
    m_strText = text;
    updateGeometry();
    update();
    // The first change is told at once, later ones when the pause has passed.
    if (m_pAnnounce->isActive()) {
        m_bAnnouncePending = true;
        return;
    }
    Announce();
    m_pAnnounce->start();
}

void CDigiStatic::Announce() {
    m_bAnnouncePending = false;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit announced();
}

void CDigiStatic::SetBkColor(const QColor& background) {
    m_clrBack = background;
    update();
}

void CDigiStatic::SetColor(const QColor& unlit, const QColor& lit) {
    m_clrUnlit = unlit;
    m_clrLit = lit;
    update();
}

void CDigiStatic::SetDigiStyle(int style) {
    m_nStyle = style;
    update();
}

void CDigiStatic::SetAlignment(Qt::Alignment alignment) {
    m_nAlign = alignment;
    update();
}

QSize CDigiStatic::sizeHint() const {
    const qsizetype cells = std::max<qsizetype>(1, m_strText.size());
    return QSize(qCeil(cells * kAspect * kHintHeight), kHintHeight);
}

void CDigiStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_clrBack);
    if (m_strText.isEmpty())
        return;

    const qsizetype cells = m_strText.size();
    double cellHeight = height();
    double cellWidth = cellHeight * kAspect;
    if (cellWidth * cells > width()) {
        cellWidth = double(width()) / cells;
        cellHeight = cellWidth / kAspect;
    }
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), m_nAlign);
    double left = (width() - cellWidth * cells) / 2;
    if (align & Qt::AlignLeft)
        left = 0;
    else if (align & Qt::AlignRight)
        left = width() - cellWidth * cells;
    double top = (height() - cellHeight) / 2;
    if (align & Qt::AlignTop)
        top = 0;
    else if (align & Qt::AlignBottom)
        top = height() - cellHeight;

    const bool smooth = (m_nStyle & kStyleSmooth) != 0;
    const double scale = cellHeight / kCellHeight;
    const std::array<QPainterPath, kElementCount> elements = Elements(scale, smooth);
    const bool drawUnlit = m_clrUnlit != m_clrBack;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    for (qsizetype i = 0; i < cells; ++i) {
        painter.setTransform(QTransform(scale, 0, 0, scale, left + i * cellWidth, top));
        const quint32 lit = SegmentsOf(m_strText[i]);
        for (int element = 0; element < kElementCount; ++element) {
            if (lit & (1u << element))
                painter.fillPath(elements[element], m_clrLit);
            else if (drawUnlit && element < kPhysicalCount)
                painter.fillPath(elements[element], m_clrUnlit);
        }
    }
}

// The press is taken so that it does not reach the form behind; the click is the release.
void CDigiStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CDigiStatic::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
