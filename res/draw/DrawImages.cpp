// DrawImages: draws Quillon's window images with QPainter and writes them as PNG files:
// the application icon (quillon.png and icons/quillon-N.png), the toolbar strip
// (toolbar.png) and the menu image strip (menu-images.png).
//
// Build and run from this folder, writing into res/:
//   g++ -std=c++20 -O2 -fPIC DrawImages.cpp -o draw-images $(pkg-config --cflags --libs Qt6Gui) &&
//   ./draw-images ..
//
// All pictures share one palette, a one-pixel ink outline at 16 px and light falling
// from the top left. Small pictures are laid out on the pixel grid (fills on whole
// pixels, one-pixel strokes on pixel centres) so that they stay crisp; only curves
// rely on antialiasing. The palette and the shared helpers live in DrawKit.h.

#include "DrawKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace kit;

// ---------------------------------------------------------------------------
// Toolbar and menu pictures. Each draws into a 16 pixel wide cell of height h
// (15 in the toolbar, 16 in the menu); b is the last row.

void drawNew(QPainter& p, int h) {
    page(p, QRect(2, 0, 12, h), 4, 0);
}

void drawOpen(QPainter& p, int h) {
    const int b = h - 1;
    // Back of the folder with its tab, in the shade of the open front.
    QPainterPath back =
        polygon({{0.5, 2.5}, {5.5, 2.5}, {6.5, 3.5}, {13.5, 3.5}, {13.5, b + 0.5}, {0.5, b + 0.5}});
    shape(p, back, vgrad(2, b, pal::brass, pal::brassLo));
    // A sheet inside.
    box(p, QRect(2, 5, 10, 5), vgrad(5, 10, pal::paperHi, pal::paper));
    // Front flap swung open towards the viewer.
    QPainterPath front = polygon({{3.5, 7.5}, {15.5, 7.5}, {13.5, b + 0.5}, {0.5, b + 0.5}});
    shape(p, front, vgrad(7, b, pal::brassHi, pal::brass));
    p.setPen(pen(withAlpha(pal::paperHi, 150)));
    p.drawLine(QPointF(4.5, 8.5), QPointF(13.5, 8.5));
}

void drawSave(QPainter& p, int h) {
    const int b = h - 1;
    const QRect body(1, 0, 14, h);
    cutCornerBox(p, body, 2, [&](int x, int y) {
        return mix(pal::blue, pal::blueLo, ((x - 1) + y) / 30.0 * 1.2);
    });
    px(p, 2, 1, 1, b - 1, pal::blueHi); // lit left edge
    // Metal shutter with its window.
    box(p, QRect(4, 0, 8, 6), vgrad(0, 6, pal::steelHi, pal::steel));
    px(p, 8, 1, 2, 4, pal::steelLo);
    // Label.
    const int top = b - 6;
    box(p, QRect(3, top, 10, b - top + 1), vgrad(top, b, pal::paperHi, pal::paper));
    px(p, 4, top + 2, 8, 1, pal::signal);
    px(p, 4, top + 4, 8, 1, pal::textLine);
}

void drawCut(QPainter& p, int h) {
    const int b = h - 1;
    // Two blades crossing at the pivot; each runs from its tip down to the opposite ring.
    const qreal ringTop = b - 5;
    const QLineF blades[] = {{QPointF(4.0, 1.5), QPointF(11.0, ringTop)},
                             {QPointF(12.0, 1.5), QPointF(5.0, ringTop)}};
    for (const QLineF& blade : blades) {
        p.setPen(roundPen(pal::ink, 3.0));
        p.drawLine(blade);
    }
    for (const QLineF& blade : blades) {
        p.setPen(roundPen(pal::steelHi, 1.2));
        p.drawLine(blade);
    }
    px(p, 7, int(ringTop) - 4, 2, 2, pal::ink);
    // Finger rings: six pixels square with rounded corners and a two pixel hole.
    auto ring = [&](int x) {
        const int y = b - 5;
        px(p, x + 1, y, 4, 1, pal::ink);
        px(p, x + 1, y + 5, 4, 1, pal::ink);
        px(p, x, y + 1, 1, 4, pal::ink);
        px(p, x + 5, y + 1, 1, 4, pal::ink);
        px(p, x + 1, y + 1, 4, 1, pal::signalHi);
        px(p, x + 1, y + 2, 1, 2, pal::signal);
        px(p, x + 4, y + 2, 1, 2, pal::signal);
        px(p, x + 1, y + 4, 4, 1, pal::signalLo);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        px(p, x + 2, y + 2, 2, 2, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    ring(1);
    ring(9);
}

void drawCopy(QPainter& p, int h) {
    const int b = h - 1;
    page(p, QRect(0, 0, 10, b - 4), 3, 3, pal::paper, pal::paperLo);
    page(p, QRect(5, 4, 11, h - 4), 3, 5);
}

void drawPaste(QPainter& p, int h) {
    const int b = h - 1;
    // Wooden clipboard.
    box(p, QRect(1, 1, 12, b), dgrad(QRectF(1, 1, 12, b), pal::woodHi, pal::woodLo));
    px(p, 2, 2, 1, b - 3, withAlpha(pal::brassHi, 90));
    // Clip.
    box(p, QRect(4, 0, 6, 3), vgrad(0, 3, pal::steelHi, pal::steelLo));
    // The sheet being pasted.
    page(p, QRect(6, 5, 10, h - 5), 3, 4);
}

void drawPrint(QPainter& p, int h) {
    // Sheet going in.
    box(p, QRect(4, 0, 8, 6), vgrad(0, 6, pal::paperHi, pal::paper));
    // Body.
    box(p, QRect(0, 5, 16, 7), vgrad(5, 12, pal::steelHi, pal::steelLo));
    px(p, 1, 6, 14, 1, pal::paperHi);
    px(p, 12, 7, 2, 1, pal::green);
    // Slot and the printed sheet coming out.
    px(p, 2, 9, 12, 1, pal::ink);
    page(p, QRect(3, 9, 10, h - 9), 0, 0);
    px(p, 5, 11, 6, 1, pal::textLine);
    px(p, 5, 13, 4, 1, pal::textLine);
}

// A brass gear with eight teeth round a hole, centred between pixels (7,7) and (8,8).
// Laid out by hand: at this size a computed gear blurs its diagonal teeth.
void drawGear(QPainter& p, int /*h*/) {
    static const char* const mask[] = {
        "................", "......kkkk......", "..kkk.kook.kkk..", "..kookkookkook..",
        "..kooooooooook..", "...koookkoook...", ".kkkook..kookkk.", ".koook....koook.",
        ".koook....koook.", ".kkkook..kookkk.", "...koookkoook...", "..kooooooooook..",
        "..kookkookkook..", "..kkk.kook.kkk..", "......kkkk......", "................",
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = mask[y][x];
            if (c == 'k') {
                px(p, x, y, 1, 1, pal::ink);
            } else if (c == 'o') {
                const int t = x + y;
                px(p, x, y, 1, 1, t < 13 ? pal::brassHi : (t < 18 ? pal::brass : pal::brassLo));
            }
        }
}

void drawAbout(QPainter& p, int /*h*/) {
    const QPointF c(8.0, 8.0);
    QRadialGradient g(QPointF(5.5, 4.5), 10);
    g.setColorAt(0, pal::blueHi);
    g.setColorAt(0.5, pal::blue);
    g.setColorAt(1, pal::blueLo);
    p.setBrush(g);
    p.setPen(pen(pal::ink));
    p.drawEllipse(c, 6.5, 6.5);
    px(p, 7, 3, 2, 2, pal::paperHi);
    px(p, 6, 6, 3, 1, pal::paperHi);
    px(p, 7, 7, 2, 4, pal::paperHi);
    px(p, 6, 11, 4, 1, pal::paperHi);
}

void drawExit(QPainter& p, int h) {
    const int b = h - 1;
    // Wooden door with a brass knob.
    box(p, QRect(1, 0, 9, h), vgrad(0, b, pal::woodHi, pal::woodLo));
    p.setPen(pen(withAlpha(pal::woodLo, 200)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 2.5, 4, 4));
    p.drawRect(QRectF(3.5, 9.5, 4, b - 12));
    px(p, 2, 1, 1, b - 1, withAlpha(pal::brassHi, 110));
    // Arrow leaving through it.
    QPainterPath arrow = polygon(
        {{5.5, 6.5}, {10.5, 6.5}, {10.5, 3.5}, {15.2, 8.0}, {10.5, 12.5}, {10.5, 9.5}, {5.5, 9.5}});
    shape(p, arrow, vgrad(3, 13, pal::greenHi, pal::greenLo));
}

void drawCheck(QPainter& p, int /*h*/) {
    QPainterPath tick;
    tick.moveTo(3.0, 8.5);
    tick.lineTo(6.5, 12.0);
    tick.lineTo(13.0, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(pal::greenLo, 4.0));
    p.drawPath(tick);
    QPen inner = roundPen(pal::green, 2.0);
    p.setPen(inner);
    p.drawPath(tick);
}

void drawStatusBar(QPainter& p, int /*h*/) {
    box(p, QRect(0, 1, 16, 14), pal::paperHi);
    px(p, 1, 2, 14, 2, pal::blue);
    px(p, 1, 2, 14, 1, pal::blueHi);
    px(p, 1, 4, 14, 1, pal::ink);
    // The status bar along the bottom, split into two fields.
    px(p, 1, 10, 14, 1, pal::ink);
    p.fillRect(QRect(1, 11, 14, 3), vgrad(11, 14, pal::brassHi, pal::brass));
    px(p, 10, 11, 1, 3, pal::ink);
    px(p, 2, 12, 5, 1, pal::brassLo);
}

void drawUndo(QPainter& p, int /*h*/) {
    // A shaft that leaves the arrow head to the right and swings round, clockwise, to
    // end under it.
    QPainterPath line;
    line.moveTo(5.0, 5.5);
    line.lineTo(9.0, 5.5);
    line.arcTo(QRectF(4.5, 5.5, 9.0, 8.0), 90, -180);
    line.lineTo(5.0, 13.5);
    const QPainterPath head = polygon({{0.5, 5.5}, {6.0, 0.5}, {6.0, 10.5}});
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::ink, 3.6));
    p.drawPath(line);
    shape(p, head, vgrad(0, 11, pal::blueHi, pal::blue));
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::blue, 1.6));
    p.drawPath(line);
}

void drawVolume(QPainter& p, int /*h*/) {
    QPainterPath speaker =
        polygon({{1.5, 5.5}, {4.5, 5.5}, {8.5, 1.5}, {8.5, 14.5}, {4.5, 10.5}, {1.5, 10.5}});
    shape(p, speaker, dgrad(QRectF(1, 1, 8, 14), pal::bakeliteHi, pal::bakeliteLo));
    px(p, 4, 6, 1, 4, pal::inkSoft);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(pal::blueLo, 1.6));
    p.drawArc(QRectF(8.0 - 3.2, 8.0 - 3.2, 6.4, 6.4), -50 * 16, 100 * 16);
    p.drawArc(QRectF(8.0 - 6.2, 8.0 - 6.2, 12.4, 12.4), -48 * 16, 96 * 16);
}

void drawDit(QPainter& p, int /*h*/) {
    const QRectF r(5.0, 5.0, 6.0, 6.0);
    p.setBrush(signalBrush(r));
    p.setPen(pen(pal::ink));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void drawDah(QPainter& p, int /*h*/) {
    const QRectF r(1.0, 5.0, 14.0, 6.0);
    p.setBrush(signalBrush(r));
    p.setPen(pen(pal::ink));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

using Picture = void (*)(QPainter&, int);

QImage render(Picture draw, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, h);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// Flattens a picture for the menu strip: covered pixels are smoothed against the matte
// grey and made opaque; nearly empty ones become the key colour, so no edge blends
// into it.
QImage keyOut(const QImage& img) {
    QImage out(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() < 48) {
                out.setPixelColor(x, y, pal::key);
            } else {
                QColor flat = c;
                flat.setAlpha(255);
                QColor m = mix(pal::matte, flat, c.alphaF());
                if (m.rgb() == pal::key.rgb())
                    m = m.darker(101);
                out.setPixelColor(x, y, m);
            }
        }
    }
    return out;
}

QImage toolbarStrip() {
    const Picture order[] = {drawNew,   drawOpen,  drawSave, drawCut,  drawCopy,
                             drawPaste, drawPrint, drawGear, drawAbout};
    const int w = 16, h = 15;
    QImage strip(w * int(std::size(order)), h, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < int(std::size(order)); ++i)
        p.drawImage(i * w, 0, render(order[i], w, h));
    return strip;
}

QImage menuStrip() {
    Picture cells[32] = {};
    cells[0] = drawNew;
    cells[1] = drawOpen;
    cells[2] = drawSave;
    cells[3] = drawCut;
    cells[4] = drawCopy;
    cells[5] = drawPaste;
    cells[8] = drawAbout;
    cells[9] = drawExit;
    cells[10] = drawCheck;
    cells[11] = drawStatusBar;
    cells[21] = drawUndo;
    cells[27] = drawGear;
    cells[29] = drawVolume;
    cells[30] = drawDit;
    cells[31] = drawDah;
    QImage strip(16 * 32, 16, QImage::Format_RGB32);
    strip.fill(pal::key);
    QPainter p(&strip);
    for (int i = 0; i < 32; ++i)
        if (cells[i])
            p.drawImage(i * 16, 0, keyOut(render(cells[i], 16, 16)));
    return strip;
}

// ---------------------------------------------------------------------------
// Application icon: a telegraph straight key on a dark wooden base, its brass lever
// ending in a black knob, with a dot and a dash sent above it.

// The detailed key, drawn on a 256 unit canvas. `line` is the outline width in
// canvas units; `detail` 2 adds wood grain, the spring coil and the rear stop screw.
void drawKeyVector(QPainter& p, qreal line, int detail) {
    const qreal inner = line * 0.6;
    // Shadow on the desk.
    {
        QRadialGradient g(QPointF(132, 230), 120);
        g.setColorAt(0, QColor(0, 0, 0, 70));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(132, 230);
        p.scale(1.0, 0.12);
        p.translate(-132, -230);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(132, 230), 124, 124);
        p.restore();
    }
    // Wooden base, seen from the front with its top and right side showing.
    const QPainterPath top = polygon({{16, 178}, {222, 178}, {246, 152}, {40, 152}});
    QPainterPath front;
    front.addRoundedRect(QRectF(16, 170, 206, 58), 8, 8);
    front = front.intersected(polygon({{0, 178}, {222, 178}, {222, 240}, {0, 240}}));
    const QPainterPath side = polygon({{222, 178}, {246, 152}, {246, 200}, {222, 226}});
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(152, 178, pal::woodHi, pal::wood));
    p.drawPath(top);
    p.setBrush(vgrad(178, 228, pal::wood, pal::woodLo));
    p.drawPath(front);
    p.setBrush(vgrad(152, 228, pal::woodLo, mix(pal::woodLo, pal::ink, 0.5)));
    p.drawPath(side);
    if (detail >= 2) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(pal::woodLo, 110), 1.6));
        for (int i = 0; i < 4; ++i) {
            const qreal y = 157 + i * 5.5;
            const qreal shift = (y - 152) * 24.0 / 26.0;
            QPainterPath grain;
            grain.moveTo(46 - shift + 8, y);
            grain.cubicTo(100 - shift, y - 3, 150 - shift, y + 3, 236 - shift, y - 1);
            p.drawPath(grain);
        }
        for (int i = 0; i < 3; ++i) {
            const qreal y = 190 + i * 11;
            QPainterPath grain;
            grain.moveTo(24, y);
            grain.cubicTo(80, y + 4, 140, y - 4, 214, y + 2);
            p.setPen(QPen(withAlpha(pal::woodLo, 120), 1.8));
            p.drawPath(grain);
        }
    }
    // Lit front edge of the top.
    p.setPen(QPen(withAlpha(pal::brassHi, 90), line * 0.7));
    p.drawLine(QPointF(22, 181.5), QPointF(218, 181.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(pal::ink, inner));
    p.drawLine(QPointF(16, 178), QPointF(222, 178));
    p.drawLine(QPointF(222, 178), QPointF(222, 226));
    p.setPen(roundPen(pal::ink, line));
    p.drawPath(top.united(front).united(side).simplified());

    auto piece = [&](const QPainterPath& path, const QBrush& fill, qreal w) {
        p.setBrush(fill);
        p.setPen(roundPen(pal::ink, w));
        p.drawPath(path);
    };

    // Rear stop screw under the tail of the lever.
    if (detail >= 2) {
        QPainterPath screw;
        screw.addRect(QRectF(210, 128, 8, 36));
        piece(screw, vgrad(128, 164, pal::steelHi, pal::steelLo), inner);
        QPainterPath nut;
        nut.addRoundedRect(QRectF(203, 142, 22, 10), 2, 2);
        piece(nut, vgrad(142, 152, pal::brassHi, pal::brassLo), inner);
    }
    // Pivot pillar with its axle, on a brass plate.
    {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(150, 160, 70, 12), 4, 4);
        piece(plate, vgrad(160, 172, pal::brassHi, pal::brassLo), line);
        QPainterPath pillar;
        pillar.moveTo(168, 164);
        pillar.lineTo(168, 106);
        pillar.arcTo(QRectF(168, 86, 40, 40), 180, -180);
        pillar.lineTo(208, 164);
        pillar.closeSubpath();
        QLinearGradient g(168, 0, 208, 0);
        g.setColorAt(0, pal::brassHi);
        g.setColorAt(0.35, pal::brass);
        g.setColorAt(1, pal::brassLo);
        piece(pillar, g, line);
    }
    // Tension spring on its post.
    {
        QPainterPath post;
        post.addRect(QRectF(125, 128, 10, 40));
        piece(post, vgrad(0, 1, pal::steel, pal::steel), inner);
        if (detail >= 2) {
            p.setBrush(Qt::NoBrush);
            QPainterPath coil;
            const int turns = 6;
            const qreal y0 = 134, y1 = 166;
            coil.moveTo(118, y0);
            for (int i = 0; i < turns; ++i) {
                const qreal ya = y0 + (y1 - y0) * (i + 0.5) / turns;
                const qreal yb = y0 + (y1 - y0) * (i + 1.0) / turns;
                coil.lineTo(142, ya);
                coil.lineTo(118, yb);
            }
            p.setPen(roundPen(pal::ink, inner + 3.5));
            p.drawPath(coil);
            p.setPen(roundPen(pal::steelHi, 3.5));
            p.drawPath(coil);
        }
        QPainterPath foot;
        foot.addRoundedRect(QRectF(114, 162, 32, 10), 3, 3);
        piece(foot, vgrad(162, 172, pal::brassHi, pal::brassLo), inner);
    }
    // Front contact post.
    {
        QPainterPath postPath;
        postPath.addRect(QRectF(84, 140, 18, 30));
        QLinearGradient g(84, 0, 102, 0);
        g.setColorAt(0, pal::brassHi);
        g.setColorAt(1, pal::brassLo);
        piece(postPath, g, line * 0.8);
        QPainterPath tipPath;
        tipPath.addRect(QRectF(87, 135, 12, 5));
        piece(tipPath, vgrad(135, 140, pal::steelHi, pal::steel), inner);
        QPainterPath upper;
        upper.addRect(QRectF(87, 126, 12, 5));
        piece(upper, vgrad(126, 131, pal::steelHi, pal::steel), inner);
    }
    // Lever.
    {
        QPainterPath lever;
        lever.moveTo(40, 104);
        lever.lineTo(224, 100);
        lever.quadTo(232, 100, 232, 108);
        lever.lineTo(232, 121);
        lever.quadTo(232, 128, 224, 128);
        lever.lineTo(40, 128);
        lever.quadTo(32, 128, 32, 116);
        lever.quadTo(32, 104, 40, 104);
        lever.closeSubpath();
        QLinearGradient g(0, 100, 0, 128);
        g.setColorAt(0, pal::brassHi);
        g.setColorAt(0.4, pal::brass);
        g.setColorAt(1, pal::brassLo);
        piece(lever, g, line);
        p.setPen(QPen(withAlpha(pal::paperHi, 150), line * 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(100, 107), QPointF(222, 104.5));
    }
    // Axle through pillar and lever.
    {
        QPainterPath axle;
        axle.addEllipse(QPointF(188, 114), 9, 9);
        piece(axle, dgrad(QRectF(179, 105, 18, 18), pal::steelHi, pal::steelLo), inner);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::ink);
        p.drawEllipse(QPointF(188, 114), 3, 3);
    }
    // Locking nut of the spring, on top of the lever.
    {
        QPainterPath nut;
        nut.addRoundedRect(QRectF(117, 86, 26, 16), 2, 2);
        piece(nut, dgrad(QRectF(117, 86, 26, 16), pal::brassHi, pal::brassLo), line * 0.8);
        if (detail >= 2) {
            p.setPen(QPen(withAlpha(pal::brassLo, 200), 1.6));
            for (int x = 122; x <= 138; x += 4)
                p.drawLine(QPointF(x, 90), QPointF(x, 98));
        }
    }
    // Knob: a brass skirt and a black mushroom cap.
    {
        QPainterPath skirt;
        skirt.addEllipse(QPointF(66, 102), 30, 7);
        piece(skirt, vgrad(95, 109, pal::brassHi, pal::brassLo), line);
        QPainterPath cap;
        cap.moveTo(28, 58);
        cap.cubicTo(28, 78, 44, 86, 46, 98);
        cap.quadTo(66, 106, 86, 98);
        cap.cubicTo(88, 86, 104, 78, 104, 58);
        cap.arcTo(QRectF(28, 44, 76, 28), 0, 180);
        cap.closeSubpath();
        QLinearGradient g(28, 0, 104, 0);
        g.setColorAt(0, pal::bakeliteHi);
        g.setColorAt(0.3, pal::bakelite);
        g.setColorAt(1, pal::bakeliteLo);
        piece(cap, g, line);
        QPainterPath face;
        face.addEllipse(QRectF(31, 46, 70, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(vgrad(46, 70, mix(pal::bakeliteHi, pal::bakelite, 0.3), pal::bakelite));
        p.drawPath(face);
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(withAlpha(pal::bakeliteLo, 220), inner));
        p.drawArc(QRectF(31, 46, 70, 24), 180 * 16, 180 * 16);
        // Gloss.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(52, 54), 13, 4.5);
        p.setBrush(QColor(255, 255, 255, 60));
        QPainterPath streak;
        streak.moveTo(36, 66);
        streak.cubicTo(37, 76, 44, 82, 50, 92);
        streak.lineTo(54, 91);
        streak.cubicTo(48, 82, 42, 74, 42, 68);
        streak.closeSubpath();
        p.drawPath(streak);
    }
    // The dot and dash sent by the key.
    {
        const QRectF dotRect(134, 28, 28, 28);
        QPainterPath dotPath;
        dotPath.addEllipse(dotRect);
        piece(dotPath, signalBrush(dotRect), line);
        const QRectF dashRect(174, 28, 68, 28);
        QPainterPath dashPath;
        dashPath.addRoundedRect(dashRect, 14, 14);
        piece(dashPath, signalBrush(dashRect), line);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(144, 36), 6, 3);
        p.drawRoundedRect(QRectF(184, 33, 40, 6), 3, 3);
    }
}

void drawKey16(QPainter& p) {
    pixelArt(p, {
                    "................",
                    ".kkkkk..rr.rrrrr",
                    "kHHhhhk.RR.RRRRR",
                    "kkhhhkk.........",
                    ".kKKKk......kkk.",
                    "..kKk......kbbBk",
                    ".kkKkkkkkkkkbbBk",
                    "kyyyyyyyyyyyyyyk",
                    "kbbbbbbbbbbbSbBk",
                    ".kkkkkkkkkkkbbBk",
                    ".....sS....kbbBk",
                    "kkkkkkkkkkkkkkkk",
                    "kwwwwwwwwwwwwwwk",
                    "kWWWWWWWWWWWWWWk",
                    "kDDDDDDDDDDDDDDk",
                    "kkkkkkkkkkkkkkkk",
                });
}

// The key on a 32 pixel grid: knob on its skirt, lever with the spring's lock nut,
// pivot pillar with the axle, contact post and spring, base with its top and right side.
void drawKey32(QPainter& p) {
    pixelArt(p, {
                    "................................", "................................",
                    "...kkkkkkkk.....................", ".kkhhHHhhhhkk...................",
                    "khhHHhhhhhhhhk..................", "khhhhhhhhhhhhk..................",
                    "kKkkhhhhhhkkKk..................", ".kHKkkkkkkKKk...................",
                    "..kHKKKKKKkk....................", "....kKKKKk.............kkk......",
                    "..kkkkkkkkkk..kkkkk...kyybk.....", "..kyyyyyyyyk..kyybk..kyybbBk....",
                    "..kbbbbbbbBk..kbbBk..kybbbBk....", "..kkkkkkkkkkkkkkkkkkkkybbbBkkkk.",
                    "kyyyyyyyyyyyyyyyyyyyykykkkBkyyyk", "kbbbbbbbbbbbbbbbbbbbbkykskBkbbbk",
                    "kBBBBBBBBBBBBBBBBBBBBkykkkBkBBBk", ".kkkkkkkkkkkkkkkkkkkkkybbbBkkkk.",
                    "...............SS....kybbbBk....", "........kssk....SS...kybbbBk....",
                    "...kkkkkkybkkkkSSkkkkkybbbBkkkkk", "..kwwwwwkybkwwwwSSwwwkybbbBkwwkk",
                    ".kwwwwwwkybkwwwwwwwwwkkkkkkkwkDk", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkDDk",
                    "kwwwwwwwwwwwwwwwwwwwwwwwwwwwkDDk", "kWWWWWWWWWWWWWWWWWDDWWWWWWWWkDDk",
                    "kWWWDDWWWWWWWWWWWWWWWWWWWWWWkDDk", "kWWWWWWWWDDDWWWWWWWWWWDDWWWWkDDk",
                    "kDDDDDDDDDDDDDDDDDDDDDDDDDDDkDk.", "kDDDDDDDDDDDDDDDDDDDDDDDDDDDkk..",
                    "kDDDDDDDDDDDDDDDDDDDDDDDDDDDk...", "kkkkkkkkkkkkkkkkkkkkkkkkkkkkk...",
                });
    // The dot and dash are round, so they are left to antialiasing.
    const QRectF dotRect(14, 2, 6, 6);
    p.setBrush(signalBrush(dotRect));
    p.setPen(pen(pal::ink));
    p.drawEllipse(dotRect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF dashRect(22, 2, 10, 6);
    p.setBrush(signalBrush(dashRect));
    p.drawRoundedRect(dashRect.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

QImage appIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (size <= 16) {
        p.scale(size / 16.0, size / 16.0);
        drawKey16(p);
    } else if (size <= 32) {
        p.scale(size / 32.0, size / 32.0);
        drawKey32(p);
    } else {
        const qreal scale = size / 256.0;
        p.scale(scale, scale);
        // Outlines of at least 1.5 pixels, finer pieces dropped below 128 pixels.
        const qreal outline = std::max(5.0, 1.6 / scale);
        drawKeyVector(p, outline, size >= 128 ? 2 : 1);
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw-images OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("icons")) {
        QTextStream(stderr) << "cannot create " << out.filePath("icons") << "\n";
        return 1;
    }
    bool ok = save(appIcon(256), out.filePath("quillon.png"));
    for (int size : {16, 32, 48, 64, 128})
        ok = save(appIcon(size), out.filePath(QString("icons/quillon-%1.png").arg(size))) && ok;
    ok = save(toolbarStrip(), out.filePath("toolbar.png")) && ok;
    ok = save(menuStrip(), out.filePath("menu-images.png")) && ok;
    return ok ? 0 : 1;
}
