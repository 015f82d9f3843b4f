// DrawFormImages: draws the pictures of Quillon's tutor form with QPainter and writes
// them as PNG files into form/: the button icons (icon-NNN.png, transparent
// background) and the two states of the telegraph key (key-up.png, key-down.png,
// opaque).
//
// Build and run from this folder, writing into res/form/:
//   g++ -std=c++20 -O2 -fPIC DrawFormImages.cpp -o draw-form-images $(pkg-config --cflags --libs
//   Qt6Gui) && ./draw-form-images ..
//
// The pictures use the palette and helpers of DrawKit.h, like the application icon and
// the tool bar: ink outlines one pixel wide at icon size, light from the top left.
// Small pictures keep straight edges on the pixel grid; only curves rely on
// antialiasing.

#include "DrawKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

using namespace kit;

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage finish(const QImage& img) {
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------
// The conversion buttons: a text card, an arrow and a dot-dash-dot, each 16 pixels high.

// A card of paper 18 pixels wide with "Abc" written on it, its left edge at x.
void textCard(QPainter& p, int x) {
    page(p, QRect(x, 1, 18, 14), 3, 0);
    p.save();
    p.translate(x + 2, 4);
    pixelArt(p, {
                    "..k...k.......",
                    ".k.k..k.......",
                    ".k.k..kkk...kk",
                    "k...k.k..k.k..",
                    "kkkkk.k..k.k..",
                    "k...k.k..k.k..",
                    "k...k.kkk...kk",
                });
    p.restore();
    px(p, x + 2, 12, 13, 1, pal::textLine);
}

// A blue arrow pointing right, nine pixels high round row 8, its shaft starting at x.
void rightArrow(QPainter& p, int x) {
    const qreal l = x + 0.5;
    const QPainterPath arrow = polygon({{l, 6.5},
                                        {l + 2, 6.5},
                                        {l + 2, 3.5},
                                        {l + 7, 8.5},
                                        {l + 2, 13.5},
                                        {l + 2, 10.5},
                                        {l, 10.5}});
    shape(p, arrow, vgrad(4, 13, pal::blueHi, pal::blueLo));
}

// Dot, dash, dot in signal red, 20 pixels wide from x, on rows 6 to 10.
void dotDashDot(QPainter& p, int x) {
    p.save();
    p.translate(x, 6);
    pixelArt(p, {
                    "akkka.akkkkkka.akkka",
                    "krrrk.krrrrrrk.krrrk",
                    "kRRRk.kRRRRRRk.kRRRk",
                    "kqqqk.kqqqqqqk.kqqqk",
                    "akkka.akkkkkka.akkka",
                });
    p.restore();
}

QImage textToMorse() {
    QImage img = canvas(48, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    textCard(p, 0);
    rightArrow(p, 19);
    dotDashDot(p, 28);
    p.end();
    return finish(img);
}

QImage morseToText() {
    QImage img = canvas(48, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    dotDashDot(p, 0);
    rightArrow(p, 21);
    textCard(p, 30);
    p.end();
    return finish(img);
}

// ---------------------------------------------------------------------------
// The 32 pixel buttons.

// Mirrors a rectangle of the left half of a 32 pixel picture to the right half.
QRectF mirrored(const QRectF& r, bool right) {
    return right ? QRectF(32 - r.right(), r.top(), r.width(), r.height()) : r;
}

// Headphones: a steel headband with brass yokes, bakelite ear cups on leather cushions,
// and inside the band the dot and dash being heard.
QImage listen() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Headband.
    const QRectF arc(4.5, 4.5, 23.0, 23.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::ink, 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, 0, 180 * 16);
    p.setPen(QPen(vgrad(4, 16, pal::steelHi, pal::steelLo), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, 0, 180 * 16);
    for (const bool right : {false, true}) {
        QPainterPath cushion;
        cushion.addRoundedRect(mirrored(QRectF(10.5, 18.5, 3, 10), right), 1.5, 1.5);
        shape(p, cushion, vgrad(18, 29, pal::woodHi, pal::woodLo));
        box(p, mirrored(QRectF(3, 13, 5, 4), right).toRect(),
            vgrad(13, 17, pal::brassHi, pal::brassLo));
        const QRectF cupRect = mirrored(QRectF(1.5, 16.5, 9, 14), right);
        QPainterPath cup;
        cup.addRoundedRect(cupRect, 3.5, 3.5);
        shape(p, cup, dgrad(cupRect, pal::bakeliteHi, pal::bakeliteLo));
        // Gloss on the lit side of the cup.
        px(p, int(cupRect.left()) + 2, 19, 1, 8, withAlpha(pal::paperHi, 60));
    }
    p.save();
    p.translate(9, 9);
    pixelArt(p, {
                    "akkka.akkkkkka",
                    "krrrk.krrrrrrk",
                    "kRRRk.kRRRRRRk",
                    "kqqqk.kqqqqqqk",
                    "akkka.akkkkkka",
                });
    p.restore();
    p.end();
    return finish(img);
}

// One die: a rounded ivory cube face of side `side` centred on c, turned by `angle`
// degrees, with its pips at the given positions (-1 to 1 across the face, 1 being 0.29
// of the side from the centre); the pip `red` (an index, or -1) is painted in signal red.
void die(QPainter& p, QPointF c, qreal side, qreal angle, std::initializer_list<QPointF> pips,
         int red, const QColor& lit, const QColor& shaded) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF face(-side / 2, -side / 2, side, side);
    QPainterPath body;
    body.addRoundedRect(face, side * 0.22, side * 0.22);
    shape(p, body, dgrad(face, lit, shaded));
    // Rounded edge catching the light at the top left, shade at the bottom right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(pal::paperLo, 200), 1.0));
    p.drawRoundedRect(face.adjusted(1.2, 1.2, -1.2, -1.2), side * 0.16, side * 0.16);
    const qreal step = side * 0.29;
    int i = 0;
    for (const QPointF& pip : pips) {
        const QPointF at(pip.x() * step, pip.y() * step);
        QRadialGradient g(at - QPointF(0.5, 0.5), 1.9);
        if (i == red) {
            g.setColorAt(0, pal::signalHi);
            g.setColorAt(1, pal::signalLo);
        } else {
            g.setColorAt(0, pal::bakeliteHi);
            g.setColorAt(1, pal::ink);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, side * 0.095, side * 0.095);
        ++i;
    }
    p.restore();
}

// A pair of dice: a three behind, turned, and a five in front with a red centre pip.
QImage dice() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    die(p, QPointF(20.5, 11.0), 15.0, 22.0, {{-1, -1}, {0, 0}, {1, 1}}, -1, pal::paper,
        pal::paperLo);
    die(p, QPointF(11.0, 21.0), 17.0, 0.0, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}, 2,
        pal::paperHi, mix(pal::paper, pal::paperLo, 0.6));
    p.end();
    return finish(img);
}

// The round record button: a steel bezel round a lens. Unlit the lens is a dark, dull
// red; lit it glows signal red and throws light on the bezel and around the button.
// The button is centred on (cx, 16) and "REC" is printed across the lens.
void recordButton(QPainter& p, qreal cx, bool lit) {
    const QPointF c(cx, 16.0);
    if (lit) {
        QRadialGradient glow(c, 20.0);
        glow.setColorAt(0.6, withAlpha(pal::signal, 255));
        glow.setColorAt(0.78, withAlpha(pal::signalHi, 150));
        glow.setColorAt(1.0, withAlpha(pal::signalHi, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 20.0, 20.0);
    }
    // Bezel.
    const QRectF outer(cx - 13.5, 2.5, 27.0, 27.0);
    p.setBrush(dgrad(outer, pal::steelHi, pal::steelLo));
    p.setPen(pen(pal::ink));
    p.drawEllipse(outer);
    if (lit) {
        // Red light from the lens on the steel.
        QRadialGradient spill(c, 13.5);
        spill.setColorAt(0.6, withAlpha(pal::signalHi, 110));
        spill.setColorAt(1.0, withAlpha(pal::signalHi, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(spill);
        p.drawEllipse(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Inner bevel, lit from the bottom right.
    const QRectF bevel(cx - 10.5, 5.5, 21.0, 21.0);
    p.setBrush(dgrad(bevel, pal::steelLo, pal::steelHi));
    p.setPen(pen(withAlpha(pal::ink, 160)));
    p.drawEllipse(bevel);
    // Lens.
    const QRectF lens(cx - 8.5, 7.5, 17.0, 17.0);
    QRadialGradient g(QPointF(cx - 2.5, 12.5), 11.0);
    if (lit) {
        g.setColorAt(0, pal::paperHi);
        g.setColorAt(0.2, pal::signalHi);
        g.setColorAt(0.6, pal::signal);
        g.setColorAt(1, pal::signalLo);
    } else {
        g.setColorAt(0, mix(pal::signalLo, pal::bakeliteHi, 0.55));
        g.setColorAt(0.6, mix(pal::signalLo, pal::bakelite, 0.7));
        g.setColorAt(1, pal::bakeliteLo);
    }
    p.setBrush(g);
    p.setPen(pen(pal::ink));
    p.drawEllipse(lens);
    // Gloss.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal::paperHi, lit ? 150 : 80));
    p.drawEllipse(QPointF(cx - 3.0, 11.0), 3.2, 1.8);
    // "REC" across the lens.
    p.save();
    p.translate(int(cx) - 5, 14);
    p.setOpacity(lit ? 1.0 : 0.35);
    pixelArt(p, {
                    "pp..ppp..pp",
                    "p.p.p...p..",
                    "pp..pp..p..",
                    "p.p.p...p..",
                    "p.p.ppp..pp",
                });
    p.restore();
}

QImage recordOff() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    recordButton(p, 16.0, false);
    p.end();
    return finish(img);
}

QImage recordOn() {
    QImage img = canvas(40, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    recordButton(p, 20.0, true);
    p.end();
    return finish(img);
}

// A lit light bulb with short rays: the hint shown beside every tooltip.
QImage hint() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(15.5, 13.5);
    // Rays, a line of brass in an ink outline; the upright and level ones on whole pixels.
    box(p, QRect(14, 0, 3, 5), pal::brassHi);
    box(p, QRect(0, 12, 5, 3), pal::brassHi);
    box(p, QRect(26, 12, 5, 3), pal::brassHi);
    for (const qreal deg : {135.0, 45.0}) {
        const qreal a = deg * std::numbers::pi / 180.0;
        const QPointF d(std::cos(a), -std::sin(a));
        p.setPen(QPen(pal::ink, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(c + d * 11.6, c + d * 14.2));
        p.setPen(QPen(pal::brassHi, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QLineF(c + d * 11.6, c + d * 14.2));
    }
    // Glass.
    QPainterPath glass;
    glass.addEllipse(c, 8.0, 8.0);
    glass =
        glass.united(polygon({{9.0, 18.5}, {22.0, 18.5}, {20.5, 23.5}, {10.5, 23.5}})).simplified();
    QRadialGradient g(QPointF(13.5, 10.5), 13.0);
    g.setColorAt(0, pal::paperHi);
    g.setColorAt(0.35, pal::brassHi);
    g.setColorAt(1, pal::brass);
    shape(p, glass, g);
    // Filament on its two wires.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(pal::brassLo, 1.0));
    p.drawLine(QPointF(13.5, 23.0), QPointF(13.5, 16.5));
    p.drawLine(QPointF(17.5, 23.0), QPointF(17.5, 16.5));
    QPainterPath coil;
    coil.moveTo(13.5, 16.5);
    coil.lineTo(14.5, 14.0);
    coil.lineTo(15.5, 16.5);
    coil.lineTo(16.5, 14.0);
    coil.lineTo(17.5, 16.5);
    p.setPen(roundPen(pal::signal, 1.0));
    p.drawPath(coil);
    // Gloss.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal::paperHi, 200));
    p.drawEllipse(QPointF(12.0, 10.0), 1.8, 2.6);
    // Screw base with its threads, and the contact under it.
    QLinearGradient metal(11, 0, 20, 0);
    metal.setColorAt(0, pal::steelHi);
    metal.setColorAt(1, pal::steelLo);
    box(p, QRect(11, 23, 9, 6), metal);
    px(p, 12, 25, 7, 1, pal::steelLo);
    px(p, 12, 27, 7, 1, pal::steelLo);
    box(p, QRect(13, 28, 5, 3), pal::bakelite);
    p.end();
    return finish(img);
}

// ---------------------------------------------------------------------------
// The 16 pixel pictures.

// A closed brass folder with a magnifying glass over its corner: browse for a folder.
QImage browseFolder() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath back =
        polygon({{0.5, 1.5}, {4.5, 1.5}, {5.5, 2.5}, {11.5, 2.5}, {11.5, 11.5}, {0.5, 11.5}});
    shape(p, back, vgrad(1, 12, pal::brass, pal::brassLo));
    box(p, QRect(0, 4, 12, 8), vgrad(4, 12, pal::brassHi, pal::brass));
    px(p, 1, 5, 10, 1, withAlpha(pal::paperHi, 140));
    // The magnifying glass: a steel ring round a blue lens, a wooden handle.
    p.translate(6, 5);
    pixelArt(p, {
                    "..kkkk....",
                    ".kssggk...",
                    "kspuuUSk..",
                    "ksuuUUSk..",
                    "kguUUVSk..",
                    "kgUUVVSk..",
                    ".kgSSSkk..",
                    "..kkkkkwk.",
                    "......kwwk",
                    ".......kww",
                    "........kk",
                });
    p.end();
    return finish(img);
}

// Three slider knobs in their slots: the pages of the configuration sheet.
QImage sliders() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    pixelArt(p, {
                    "..k....k....k...",
                    ".kSk.kkkkk.kSk..",
                    ".kSk.kyyyk.kSk..",
                    ".kSk.kkkkk.kSk..",
                    ".kSk.kbbBk.kSk..",
                    ".kSk.kkkkk.kSk..",
                    ".kSk..kSk.kkkkk.",
                    "kkkkk.kSk.kyyyk.",
                    "kyyyk.kSk.kkkkk.",
                    "kkkkk.kSk.kbbBk.",
                    "kbbBk.kSk.kkkkk.",
                    "kkkkk.kSk..kSk..",
                    ".kSk..kSk..kSk..",
                    ".kSk..kSk..kSk..",
                    "..k....k....k...",
                    "................",
                });
    p.end();
    return finish(img);
}

// ---------------------------------------------------------------------------
// A progress-bar fill, 11 by 18: one block lit from the top with a darker foot, and a
// clear column on its right, so that the repeated picture reads as a row of blocks.
// Green for the generator, blue for listening and sound files.
QImage progressFill(const QColor& hi, const QColor& lo) {
    QImage img = canvas(11, 18);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 10, 18), vgrad(0, 18, hi, lo));
    p.fillRect(QRect(0, 0, 10, 1), mix(hi, pal::paperHi, 0.5));
    p.fillRect(QRect(0, 17, 10, 1), mix(lo, pal::ink, 0.5));
    p.end();
    return finish(img);
}

// ---------------------------------------------------------------------------
// The telegraph key on the form, seen from the side on a desk: wooden base on bakelite
// feet, the front contact post, the tension spring, the pivot pillar with its axle,
// the rear stop screw and a tone lamp on the base; the brass lever carries the knob,
// the upper contact and the spring's nut, and turns on the axle. Up, the spring holds
// the lever level on the rear stop and the contacts stand apart; down, the knob has
// come down, the contacts touch and spark, and the lamp is lit. Both pictures are drawn
// by the same code, so everything but the moving parts is the same pixel for pixel.

constexpr int kKeyWidth = 220;
constexpr int kKeyHeight = 85;
const QPointF kAxle(160.0, 37.0);
constexpr qreal kContactX = 96.0;
constexpr qreal kUpperTipBottom = 43.5; // lower face of the lever's contact, lever level
constexpr qreal kLowerTipTop = 47.5;    // upper face of the post's contact

// The turn of the lever, in degrees (negative brings the knob down), that closes the
// contacts: the point under the upper contact then reaches the lower one.
qreal closingAngle() {
    const QPointF tip(kContactX, kUpperTipBottom);
    qreal lo = -20.0, hi = 0.0;
    for (int i = 0; i < 60; ++i) {
        const qreal mid = (lo + hi) / 2;
        QTransform t;
        t.translate(kAxle.x(), kAxle.y());
        t.rotate(mid);
        t.translate(-kAxle.x(), -kAxle.y());
        if (t.map(tip).y() > kLowerTipTop)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

// A turned brass or steel part: light on its left, shade on its right.
QLinearGradient cylinder(const QRectF& r, const QColor& hi, const QColor& mid, const QColor& lo) {
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, mid);
    g.setColorAt(0.25, hi);
    g.setColorAt(0.6, mid);
    g.setColorAt(1, lo);
    return g;
}

void part(QPainter& p, const QRectF& r, const QBrush& fill, qreal radius = 0.0) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    shape(p, path, fill);
}

// A knurled nut: a brass cylinder with fine upright grooves.
void nut(QPainter& p, const QRectF& r) {
    part(p, r, cylinder(r, pal::brassHi, pal::brass, pal::brassLo), 1.0);
    p.setPen(QPen(withAlpha(pal::brassLo, 170), 1.0));
    for (qreal x = r.left() + 2.0; x < r.right() - 1.0; x += 2.0)
        p.drawLine(QPointF(x, r.top() + 1.5), QPointF(x, r.bottom() - 1.5));
}

void desk(QPainter& p) {
    // A soft grey wall behind, a light wooden desk top in front.
    p.fillRect(QRect(0, 0, kKeyWidth, 58),
               vgrad(0, 58, mix(pal::paperHi, pal::steel, 0.2), mix(pal::paper, pal::steel, 0.45)));
    const QColor deskHi = mix(pal::paper, pal::woodHi, 0.32);
    const QColor deskLo = mix(pal::paper, pal::woodHi, 0.55);
    p.fillRect(QRect(0, 58, kKeyWidth, kKeyHeight - 58), vgrad(58, kKeyHeight, deskHi, deskLo));
    // The desk's back edge, and its grain running along it.
    px(p, 0, 58, kKeyWidth, 1, mix(deskLo, pal::woodLo, 0.35));
    px(p, 0, 59, kKeyWidth, 1, mix(deskHi, pal::paperHi, 0.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        const qreal y = 62.0 + i * 4.1;
        QPainterPath grain;
        grain.moveTo(-4, y);
        grain.cubicTo(60, y - 1.6 + (i % 2) * 2.4, 150, y + 1.8 - (i % 3), 224, y - 0.6);
        p.setPen(QPen(withAlpha(pal::woodHi, 38 + 6 * (i % 3)), 1.0 + 0.2 * (i % 2)));
        p.drawPath(grain);
    }
    // The key's shadow.
    QRadialGradient g(QPointF(110, 80), 100);
    g.setColorAt(0, QColor(0, 0, 0, 80));
    g.setColorAt(0.8, QColor(0, 0, 0, 30));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(110, 80);
    p.scale(1.0, 0.05);
    p.translate(-110, -80);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(110, 80), 104, 104);
    p.restore();
}

void lamp(QPainter& p, bool lit) {
    const QPointF c(30.0, 69.5);
    if (lit) {
        QRadialGradient glow(c, 13.0);
        glow.setColorAt(0, withAlpha(pal::signalHi, 230));
        glow.setColorAt(0.45, withAlpha(pal::signalHi, 120));
        glow.setColorAt(1, withAlpha(pal::signalHi, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 13.0, 13.0);
    }
    const QRectF bezel(c.x() - 5.5, c.y() - 5.5, 11, 11);
    p.setPen(pen(pal::ink));
    p.setBrush(dgrad(bezel, pal::brassHi, pal::brassLo));
    p.drawEllipse(bezel);
    const QRectF jewel(c.x() - 3.5, c.y() - 3.5, 7, 7);
    QRadialGradient g(c - QPointF(1.2, 1.2), 5.0);
    if (lit) {
        g.setColorAt(0, pal::paperHi);
        g.setColorAt(0.35, pal::signalHi);
        g.setColorAt(1, pal::signal);
    } else {
        g.setColorAt(0, mix(pal::signalLo, pal::bakeliteHi, 0.5));
        g.setColorAt(1, mix(pal::signalLo, pal::bakeliteLo, 0.6));
    }
    p.setBrush(g);
    p.drawEllipse(jewel);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal::paperHi, lit ? 220 : 110));
    p.drawEllipse(c - QPointF(1.3, 1.4), 1.1, 0.8);
}

void base(QPainter& p) {
    // Feet.
    part(p, QRectF(20.5, 74.5, 14, 6), vgrad(74, 81, pal::bakeliteHi, pal::bakeliteLo), 2.0);
    part(p, QRectF(185.5, 74.5, 14, 6), vgrad(74, 81, pal::bakeliteHi, pal::bakeliteLo), 2.0);
    // The block, its top edge rounded over and catching the light.
    const QRectF block(12.5, 60.5, 195, 17);
    part(p, block, vgrad(60, 78, pal::wood, pal::woodLo), 3.0);
    p.fillRect(QRectF(14, 61, 192, 2),
               vgrad(61, 63, pal::woodHi, mix(pal::woodHi, pal::wood, 0.5)));
    px(p, 15, 61, 190, 1, withAlpha(pal::brassHi, 90));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 66.0 + i * 3.6;
        QPainterPath grain;
        grain.moveTo(14, y);
        grain.cubicTo(70, y + 1.5, 120, y - 1.8, 206, y + 0.6);
        p.setPen(QPen(withAlpha(pal::woodLo, 130), 1.0));
        p.drawPath(grain);
    }
    // Brass name plate with a dot and a dash on it.
    const QRectF plate(98.5, 65.5, 40, 8);
    part(p, plate, vgrad(65, 74, pal::brassHi, pal::brassLo), 1.5);
    const QRectF dot(110.5, 67.5, 4, 4);
    const QRectF dash(117.5, 67.5, 10, 4);
    p.setPen(pen(pal::ink));
    p.setBrush(signalBrush(dot));
    p.drawEllipse(dot);
    p.setBrush(signalBrush(dash));
    p.drawRoundedRect(dash, 2, 2);
}

// Parts standing on the base that do not move.
void fixedParts(QPainter& p) {
    // Front contact post: a brass pillar on a nut with a steel contact on top.
    part(p, QRectF(86.5, 56.5, 19, 4), vgrad(56, 61, pal::brassHi, pal::brassLo), 1.0);
    const QRectF post(90.5, 50.5, 11, 6);
    part(p, post, cylinder(post, pal::brassHi, pal::brass, pal::brassLo));
    const QRectF tip(93.5, kLowerTipTop, 5, 3);
    part(p, tip, cylinder(tip, pal::steelHi, pal::steel, pal::steelLo));
    // Foot of the spring.
    part(p, QRectF(116.5, 56.5, 15, 4), vgrad(56, 61, pal::brassHi, pal::brassLo), 1.0);
    // Rear stop screw with its lock nut, right under the lever's tail.
    const QRectF screw(185.5, 41.5, 5, 19);
    part(p, screw, cylinder(screw, pal::steelHi, pal::steel, pal::steelLo));
    p.setPen(QPen(withAlpha(pal::steelLo, 200), 1.0));
    for (qreal y = 44.5; y < 50; y += 2)
        p.drawLine(QPointF(186.5, y), QPointF(189.5, y + 1));
    nut(p, QRectF(182.5, 51.5, 11, 5));
    // Pivot plate.
    part(p, QRectF(140.5, 56.5, 40, 4), vgrad(56, 61, pal::brassHi, pal::brassLo), 1.0);
}

// The spring between the base and the lever's underside, whose height follows the lever.
void spring(QPainter& p, qreal top) {
    // The post inside the coil.
    const QRectF post(121.5, 46.5, 5, 10);
    part(p, post, cylinder(post, pal::steelHi, pal::steel, pal::steelLo));
    QPainterPath coil;
    const int turns = 4;
    const qreal y0 = top + 1.0, y1 = 56.0;
    coil.moveTo(119.0, y0);
    for (int i = 0; i < turns; ++i) {
        const qreal ya = y0 + (y1 - y0) * (i + 0.5) / turns;
        const qreal yb = y0 + (y1 - y0) * (i + 1.0) / turns;
        coil.lineTo(129.0, ya);
        coil.lineTo(119.0, yb);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(pal::ink, 2.6));
    p.drawPath(coil);
    p.setPen(roundPen(pal::steelHi, 1.1));
    p.drawPath(coil);
}

// The lever with everything it carries, drawn level; the caller turns it.
void lever(QPainter& p) {
    // Upper contact under the lever, the spring's seat, and the lever's bar.
    const QRectF tip(93.5, 40.5, 5, kUpperTipBottom - 40.5);
    part(p, tip, cylinder(tip, pal::steelHi, pal::steel, pal::steelLo));
    part(p, QRectF(118.5, 40.5, 11, 2), pal::steel);
    const QRectF bar(33.5, 33.5, 165, 7);
    QLinearGradient g(0, 33, 0, 41);
    g.setColorAt(0, pal::brassHi);
    g.setColorAt(0.45, pal::brass);
    g.setColorAt(1, pal::brassLo);
    part(p, bar, g, 3.0);
    px(p, 37, 35, 158, 1, withAlpha(pal::paperHi, 120));
    // The contact screw and the spring's nut standing on the lever.
    const QRectF contactHead(93.5, 25.5, 5, 3);
    part(p, contactHead, cylinder(contactHead, pal::steelHi, pal::steel, pal::steelLo));
    nut(p, QRectF(90.5, 28.5, 11, 5));
    const QRectF springHead(121.5, 24.5, 5, 4);
    part(p, springHead, cylinder(springHead, pal::steelHi, pal::steel, pal::steelLo));
    nut(p, QRectF(118.5, 28.5, 11, 5));
    // Knob: a brass skirt under a black mushroom cap.
    const QRectF skirt(38.5, 29.5, 30, 4);
    part(p, skirt, cylinder(skirt, pal::brassHi, pal::brass, pal::brassLo), 1.5);
    QPainterPath cap;
    cap.moveTo(34.0, 15.0);
    cap.arcTo(QRectF(34.0, 8.5, 39.0, 13.0), 180, -180);
    cap.cubicTo(73.0, 21.0, 63.5, 22.5, 62.0, 29.5);
    cap.lineTo(45.0, 29.5);
    cap.cubicTo(43.5, 22.5, 34.0, 21.0, 34.0, 15.0);
    cap.closeSubpath();
    QLinearGradient cg(34, 0, 73, 0);
    cg.setColorAt(0, pal::bakeliteHi);
    cg.setColorAt(0.3, pal::bakelite);
    cg.setColorAt(1, pal::bakeliteLo);
    shape(p, cap, cg);
    // Its flat top, seen nearly edge on, and the gloss.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(pal::bakeliteHi, 150));
    p.drawEllipse(QRectF(36.5, 9.5, 35, 6));
    p.setBrush(withAlpha(pal::paperHi, 120));
    p.drawEllipse(QPointF(45.0, 12.0), 5.0, 1.6);
    p.setBrush(withAlpha(pal::paperHi, 50));
    p.drawRoundedRect(QRectF(37.5, 16.0, 3.0, 5.0), 1.5, 1.5);
}

// The near cheek of the pivot, in front of the lever, and the axle's screw head.
void pillar(QPainter& p) {
    QPainterPath cheek;
    cheek.moveTo(151.5, 56.5);
    cheek.lineTo(151.5, kAxle.y());
    cheek.arcTo(QRectF(151.5, kAxle.y() - 8.5, 17, 17), 180, -180);
    cheek.lineTo(168.5, 56.5);
    cheek.closeSubpath();
    shape(p, cheek, cylinder(QRectF(151.5, 0, 17, 1), pal::brassHi, pal::brass, pal::brassLo));
    const QRectF head(kAxle.x() - 4.5, kAxle.y() - 4.5, 9, 9);
    p.setPen(pen(pal::ink));
    p.setBrush(dgrad(head, pal::steelHi, pal::steelLo));
    p.drawEllipse(head);
    p.setPen(pen(pal::ink, 1.2));
    p.drawLine(QPointF(kAxle.x() - 2.5, kAxle.y() + 2.5),
               QPointF(kAxle.x() + 2.5, kAxle.y() - 2.5));
}

// The spark between the closed contacts.
void spark(QPainter& p) {
    const QPointF c(kContactX, kLowerTipTop);
    QRadialGradient g(c, 9.0);
    g.setColorAt(0, withAlpha(pal::paperHi, 255));
    g.setColorAt(0.3, withAlpha(pal::brassHi, 200));
    g.setColorAt(1, withAlpha(pal::brassHi, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 9.0, 9.0);
    p.setPen(roundPen(withAlpha(pal::paperHi, 230), 1.0));
    for (const qreal s : {-1.0, 1.0}) {
        p.drawLine(c + QPointF(s * 4.0, 0.0), c + QPointF(s * 8.5, 0.0));
        p.drawLine(c + QPointF(s * 4.0, -1.5), c + QPointF(s * 7.0, -4.0));
        p.drawLine(c + QPointF(s * 4.0, 1.5), c + QPointF(s * 7.0, 4.0));
    }
}

QImage straightKey(bool down) {
    QImage img(kKeyWidth, kKeyHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    desk(p);
    base(p);
    lamp(p, down);
    fixedParts(p);
    QTransform turn;
    if (down) {
        turn.translate(kAxle.x(), kAxle.y());
        turn.rotate(closingAngle());
        turn.translate(-kAxle.x(), -kAxle.y());
    }
    spring(p, turn.map(QPointF(124.0, 42.5)).y());
    p.save();
    p.setTransform(turn, true);
    lever(p);
    p.restore();
    pillar(p);
    if (down)
        spark(p);
    p.end();
    return img;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw-form-images OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("form")) {
        QTextStream(stderr) << "cannot create " << out.filePath("form") << "\n";
        return 1;
    }
    bool ok = true;
    ok = save(textToMorse(), out.filePath("form/icon-180.png")) && ok;
    ok = save(morseToText(), out.filePath("form/icon-130.png")) && ok;
    ok = save(listen(), out.filePath("form/icon-131.png")) && ok;
    ok = save(dice(), out.filePath("form/icon-181.png")) && ok;
    ok = save(recordOff(), out.filePath("form/icon-183.png")) && ok;
    ok = save(recordOn(), out.filePath("form/icon-184.png")) && ok;
    ok = save(hint(), out.filePath("form/icon-142.png")) && ok;
    ok = save(browseFolder(), out.filePath("form/icon-134.png")) && ok;
    ok = save(sliders(), out.filePath("form/icon-175.png")) && ok;
    ok =
        save(progressFill(pal::greenHi, pal::greenLo), out.filePath("form/bitmap-26019.png")) && ok;
    ok = save(progressFill(pal::blueHi, pal::blueLo), out.filePath("form/bitmap-26020.png")) && ok;
    ok = save(straightKey(false), out.filePath("form/key-up.png")) && ok;
    ok = save(straightKey(true), out.filePath("form/key-down.png")) && ok;
    return ok ? 0 : 1;
}
