// DrawKit: the palette and drawing helpers shared by Quillon's image programs
// (DrawImages.cpp and DrawFormImages.cpp), so that every picture belongs to one family:
// dark ink outlines, paper, brass, wood, steel, blue, a signal red for dots and dashes,
// and light falling from the top left.

#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace kit {

namespace pal {
inline const QColor ink(0x2b, 0x26, 0x22);
inline const QColor inkSoft(0x6b, 0x62, 0x5a);
inline const QColor paperHi(0xff, 0xff, 0xff);
inline const QColor paper(0xf4, 0xf0, 0xe6);
inline const QColor paperLo(0xd6, 0xcf, 0xc0);
inline const QColor textLine(0xa3, 0x9b, 0x90);
inline const QColor brassHi(0xfb, 0xe5, 0x9c);
inline const QColor brass(0xdf, 0xab, 0x42);
inline const QColor brassLo(0xa0, 0x6c, 0x1c);
inline const QColor woodHi(0xa5, 0x70, 0x45);
inline const QColor wood(0x72, 0x47, 0x29);
inline const QColor woodLo(0x45, 0x29, 0x18);
inline const QColor steelHi(0xf2, 0xf4, 0xf6);
inline const QColor steel(0xbd, 0xc3, 0xcb);
inline const QColor steelLo(0x7a, 0x82, 0x8c);
inline const QColor blueHi(0x9c, 0xc0, 0xea);
inline const QColor blue(0x4a, 0x7d, 0xbd);
inline const QColor blueLo(0x2b, 0x52, 0x86);
inline const QColor signalHi(0xf6, 0x8e, 0x62);
inline const QColor signal(0xd8, 0x4a, 0x2b);
inline const QColor signalLo(0x8e, 0x27, 0x16);
inline const QColor greenHi(0x8c, 0xd6, 0x7a);
inline const QColor green(0x3f, 0x9c, 0x4a);
inline const QColor greenLo(0x22, 0x62, 0x2d);
inline const QColor bakeliteHi(0x6e, 0x62, 0x5a);
inline const QColor bakelite(0x2e, 0x27, 0x23);
inline const QColor bakeliteLo(0x14, 0x10, 0x0e);
// The menu strip keys this colour out as transparent; its edges are smoothed against matte.
inline const QColor key(255, 0, 255);
inline const QColor matte(0xd4, 0xd4, 0xd4);
} // namespace pal

inline QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

inline QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Light from above: `top` at y0, `bottom` at y1.
inline QLinearGradient vgrad(qreal y0, qreal y1, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Light from the top left across the rectangle r.
inline QLinearGradient dgrad(const QRectF& r, const QColor& lit, const QColor& shaded) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, lit);
    g.setColorAt(1, shaded);
    return g;
}

inline QPen pen(const QColor& c, qreal w = 1.0) {
    QPen p(c, w);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::SquareCap);
    return p;
}

inline QPen roundPen(const QColor& c, qreal w) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

inline void px(QPainter& p, int x, int y, int w, int h, const QColor& c) {
    p.fillRect(QRect(x, y, w, h), c);
}

// Fills the pixels of r and outlines its border pixels.
inline void box(QPainter& p, const QRect& r, const QBrush& fill, const QColor& line = pal::ink) {
    p.fillRect(r, fill);
    p.setPen(pen(line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Fills and outlines a shape whose vertices lie on pixel centres.
inline void shape(QPainter& p, const QPainterPath& path, const QBrush& fill,
                  const QColor& line = pal::ink, qreal width = 1.0) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(line, width));
    p.drawPath(path);
}

inline QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A rectangle of whole pixels with its top right corner cut off diagonally by `cut`
// pixels. Drawn pixel by pixel so the diagonal is a clean staircase. `colour(x, y)`
// gives the fill of each inner pixel.
inline void cutCornerBox(QPainter& p, const QRect& r, int cut,
                         const std::function<QColor(int, int)>& colour,
                         const QColor& line = pal::ink) {
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    for (int y = y0; y <= y1; ++y) {
        const int right = x1 - std::max(0, cut - (y - y0));
        for (int x = x0; x <= right; ++x)
            px(p, x, y, 1, 1, colour(x, y));
    }
    px(p, x0, y0, 1, y1 - y0 + 1, line);
    px(p, x0, y1, x1 - x0 + 1, 1, line);
    px(p, x0, y0, x1 - x0 + 1 - cut, 1, line);
    px(p, x1, y0 + cut, 1, y1 - y0 + 1 - cut, line);
    for (int k = 0; k <= cut; ++k)
        px(p, x1 - cut + k, y0 + k, 1, 1, line);
}

// A sheet of paper on the pixels of r, its top right corner folded over by `fold`
// pixels, with `lines` rows of text (0 for a blank sheet).
inline void page(QPainter& p, const QRect& r, int fold, int lines, const QColor& lit = pal::paperHi,
                 const QColor& shaded = pal::paper) {
    const double span = r.width() + r.height();
    cutCornerBox(p, r, fold, [&](int x, int y) {
        return mix(lit, shaded, ((x - r.left()) + (y - r.top())) / span * 1.6);
    });
    if (fold > 0) {
        const int fx = r.right() - fold;
        for (int k = 1; k < fold; ++k)
            px(p, fx + 1, r.top() + k, k - 1, 1, pal::paperLo);
        px(p, fx, r.top(), 1, fold + 1, pal::ink);
        px(p, fx, r.top() + fold, fold + 1, 1, pal::ink);
    }
    for (int i = 0; i < lines; ++i) {
        const int y = r.top() + 3 + 2 * i;
        if (y >= r.bottom() - 1)
            break;
        const int right = (y <= r.top() + fold) ? r.right() - fold - 2 : r.right() - 2;
        const int left = r.left() + 2;
        // Every other line is shorter, like the end of a paragraph.
        const int end = (i % 3 == 2) ? left + (right - left) / 2 : right;
        if (end >= left)
            px(p, left, y, end - left + 1, 1, pal::textLine);
    }
}

inline QBrush signalBrush(const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::signalHi);
    g.setColorAt(0.45, pal::signal);
    g.setColorAt(1, pal::signalLo);
    return g;
}

// Paints rows of characters, one per pixel, through the icon palette; '.' is left empty.
inline void pixelArt(QPainter& p, std::initializer_list<const char*> rows) {
    auto colour = [](char c) -> QColor {
        switch (c) {
        case 'k':
            return pal::ink;
        case 'H':
            return pal::bakeliteHi;
        case 'h':
            return mix(pal::bakeliteHi, pal::bakelite, 0.5);
        case 'K':
            return pal::bakelite;
        case 'y':
            return pal::brassHi;
        case 'b':
            return pal::brass;
        case 'B':
            return pal::brassLo;
        case 'w':
            return pal::woodHi;
        case 'W':
            return pal::wood;
        case 'D':
            return pal::woodLo;
        case 'r':
            return pal::signalHi;
        case 'R':
            return pal::signal;
        case 'q':
            return pal::signalLo;
        case 's':
            return pal::steelHi;
        case 'S':
            return pal::steelLo;
        case 'g':
            return pal::steel;
        case 'p':
            return pal::paperHi;
        case 'P':
            return pal::paper;
        case 'L':
            return pal::paperLo;
        case 't':
            return pal::textLine;
        case 'i':
            return pal::inkSoft;
        case 'u':
            return pal::blueHi;
        case 'U':
            return pal::blue;
        case 'V':
            return pal::blueLo;
        case 'a':
            return withAlpha(pal::ink, 100); // softens the corner of a round outline
        default:
            return Qt::transparent;
        }
    };
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            if (row[x] != '.')
                px(p, x, y, 1, 1, colour(row[x]));
        ++y;
    }
}

inline bool save(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << " " << img.width() << "x" << img.height() << "\n";
    return true;
}

} // namespace kit
