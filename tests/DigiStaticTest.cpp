/*
 * Checks the segment display at three levels: the segment pattern of each character, the pixels of
 * the painted widget, and its repaints and clicks. The render tests paint through Grab, which sets
 * up one widget and remembers the look, and then classify pixels by which of the look's colours
 * they are nearest to. The helpers that count, bound or flood fill those pixels therefore fit only
 * the image of the latest Grab. The repaint and click tests use widgets of their own that are put
 * on screen.
 */
#include "controls/DigiStatic.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Two tests walk this list and compare its characters with one another, so each character may
// appear only once.
const QString kSupported =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"#+&=/-@_^%();*!$:'?,.");

std::string Name(QChar ch) {
    return QString(ch).toStdString();
}

TEST(DigiStaticSegments, EverySupportedCharacterHasItsOwnPattern) {
    std::map<quint32, QChar> seen;
    for (QChar ch : kSupported) {
        const quint32 segments = CDigiStatic::SegmentsOf(ch);
        EXPECT_NE(segments, 0u) << Name(ch);
        // When the pattern is already there, emplace keeps the old entry and returns it, which
        // gives the message the name of the character that clashes.
        const auto [it, inserted] = seen.emplace(segments, ch);
        EXPECT_TRUE(inserted) << Name(ch) << " has the same pattern as " << Name(it->second);
    }
}

TEST(DigiStaticSegments, LowerCaseShowsAsUpperCase) {
    // In ASCII a capital is 32 below its small letter: a is 97 and A is 65.
    for (char16_t ch = u'a'; ch <= u'z'; ++ch)
        EXPECT_EQ(CDigiStatic::SegmentsOf(QChar(ch)), CDigiStatic::SegmentsOf(QChar(ch - 32)))
            << Name(QChar(ch));
}

TEST(DigiStaticSegments, BlankAndUnknownCharactersLightNothing) {
    // The dotless i and the long s turn into ASCII letters under toUpper(); they must not.
    const QChar unknown[] = {u' ',        u'~',         u'<',         u'|',
                             u'[',        u'\\',        u'\t',        QChar(0),
                             QChar(0xE9), QChar(0x131), QChar(0x17F), QChar(0x263A)};
    for (QChar ch : unknown)
        EXPECT_EQ(CDigiStatic::SegmentsOf(ch), 0u) << int(ch.unicode());
}

// The form's four displays.
struct SLook {
    const char* name;
    // When unlit equals back, the segments that are off cannot be seen.
    QColor back, unlit, lit;
    int style;
    QSize size;
};
// The unlit colour differs from the background by only 10 in each channel, so the segments that
// are off show faintly.
const SLook kCurrent{"current", {152, 180, 253},           {142, 170, 243},
                     Qt::black, CDigiStatic::kStyleSmooth, {93, 96}};
const SLook kNext{"next",  {0, 255, 0}, {0, 255, 0}, Qt::black, CDigiStatic::kStyleSegments,
                  {44, 45}};
const SLook kClock{"clock",  {0, 0, 255}, {0, 0, 255}, Qt::white, CDigiStatic::kStyleSmooth,
                   {228, 45}};

// Adds up the differences of the three channels: 0 for equal colours, 765 between black and white.
int Distance(QRgb a, QColor b) {
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

class DigiStaticRender : public testing::Test {
protected:
    // Keeps the look for the pixel tests, so measure an image before grabbing with another look.
    // Each setter is called every time because the widget is reused and would otherwise carry over
    // the previous style or alignment. The fixed RGB32 format lets images be compared and pixels
    // read in the same way.
    QImage Grab(const SLook& look, const QString& text, Qt::Alignment alignment = Qt::AlignCenter) {
        m_look = look;
        m_display.resize(look.size);
        m_display.SetBkColor(look.back);
        m_display.SetColor(look.unlit, look.lit);
        m_display.SetDigiStyle(look.style);
        m_display.SetAlignment(alignment);
        m_display.SetText(text);
        return m_display.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Nearer the lit colour than the background: antialiased fringes count by majority.
    bool IsLit(const QImage& image, int x, int y) const {
        const QRgb pixel = image.pixel(x, y);
        // In the current look an unlit pixel is 30 away from the background and 555 away from
        // black, so it does not count as lit.
        return Distance(pixel, m_look.lit) < Distance(pixel, m_look.back);
    }
    int CountLit(const QImage& image) const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += IsLit(image, x, y);
        return count;
    }
    QRect LitBounds(const QImage& image) const {
        // Starts as a null rectangle; uniting it with a pixel gives that pixel, and it stays null
        // when nothing is lit.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (IsLit(image, x, y))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // Pixels nearer a segment colour than the background, unlit segments included.
    bool IsDrawn(const QImage& image, int x, int y) const {
        const QRgb pixel = image.pixel(x, y);
        // With grey 96 on black, a fringe pixel counts as drawn from 49 upwards. If unlit equals
        // back, the unlit colour can never be nearer and only lit pixels count.
        return std::min(Distance(pixel, m_look.lit), Distance(pixel, m_look.unlit)) <
               Distance(pixel, m_look.back);
    }
    QRect DrawnBounds(const QImage& image) const {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (IsDrawn(image, x, y))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    // The separate shapes drawn, by flood fill over neighbouring drawn pixels.
    int DrawnShapes(const QImage& image) const {
        // One flag per pixel, row by row. The width is widened to size_t before multiplying.
        std::vector<bool> seen(size_t(image.width()) * image.height());
        int shapes = 0;
        for (int y0 = 0; y0 < image.height(); ++y0) {
            for (int x0 = 0; x0 < image.width(); ++x0) {
                if (seen[size_t(y0) * image.width() + x0] || !IsDrawn(image, x0, y0))
                    continue;
                ++shapes;
                std::vector<QPoint> pending{{x0, y0}};
                // Pixels are marked when they are queued, not when they are taken out, so none is
                // queued twice.
                seen[size_t(y0) * image.width() + x0] = true;
                while (!pending.empty()) {
                    const QPoint point = pending.back();
                    pending.pop_back();
                    // Only the four straight neighbours connect, so shapes that touch just at a
                    // corner count as two.
                    for (const QPoint step :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint next = point + step;
                        if (!image.rect().contains(next))
                            continue;
                        const size_t index = size_t(next.y()) * image.width() + next.x();
                        if (!seen[index] && IsDrawn(image, next.x(), next.y())) {
                            seen[index] = true;
                            pending.push_back(next);
                        }
                    }
                }
            }
        }
        return shapes;
    }

    CDigiStatic m_display;
    SLook m_look = kCurrent;
};

// Characters without a pattern must paint like a blank, in the crisp style and in the smooth one.
TEST_F(DigiStaticRender, EightLightsMoreThanOneAndBlankLightsNothing) {
    for (const SLook& look : {kCurrent, kNext, kClock}) {
        const int eight = CountLit(Grab(look, "8"));
        const int one = CountLit(Grab(look, "1"));
        EXPECT_GT(one, 0) << look.name;
        EXPECT_GT(eight, one) << look.name;
        EXPECT_EQ(CountLit(Grab(look, " ")), 0) << look.name;
        EXPECT_EQ(CountLit(Grab(look, "~")), 0) << look.name;
        EXPECT_EQ(CountLit(Grab(look, "")), 0) << look.name;
    }
}

// Catches segments whose outline comes out empty or hidden under another at the small size.
TEST_F(DigiStaticRender, EveryCharacterDrawsDifferentlyAtTheSmallSize) {
    for (int style : {CDigiStatic::kStyleSegments, CDigiStatic::kStyleSmooth}) {
        SLook look = kNext;
        look.style = style;
        std::map<QChar, QImage> images;
        for (QChar ch : kSupported) {
            const QImage image = Grab(look, ch);
            EXPECT_GT(CountLit(image), 0) << Name(ch) << " style " << style;
            // Compares each image with all earlier ones, so every pair of characters is covered
            // once within a style.
            for (const auto& [other, otherImage] : images)
                EXPECT_NE(image, otherImage) << Name(ch) << " and " << Name(other);
            images.emplace(ch, image);
        }
    }
}

TEST_F(DigiStaticRender, SegmentStyleIsCrispAndSmoothStyleAntialiased) {
    const auto colours = [](const QImage& image) {
        std::set<QRgb> found;
        // The mask removes the alpha byte, leaving the plain colour to compare.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    SLook look = kCurrent;
    look.style = CDigiStatic::kStyleSegments;
    // Only the three colours, the unlit one for the segments that are off.
    const std::set<QRgb> crisp = {kCurrent.back.rgb() & 0xFFFFFF, kCurrent.unlit.rgb() & 0xFFFFFF,
                                  kCurrent.lit.rgb() & 0xFFFFFF};
    // Equality also demands that all three colours occur: K must leave some segments off, and the
    // unlit colour must differ from the background.
    EXPECT_EQ(colours(Grab(look, "K")), crisp);
    look.style = CDigiStatic::kStyleSmooth;
    // Blended edge pixels bring in colours beyond the three that were set.
    EXPECT_GT(colours(Grab(look, "K")).size(), 3u);
}

struct SFitCase {
    const char* name;
    int style;
    QSize size;
    QString text;
    Qt::Alignment alignment;
};

// With the unlit segments shown, every cell draws its sixteen segments and the dot as
// separate shapes: a cell pushed out of the widget, cells run into each other or segments
// touching change the count, and a cell cut by the border leaves pixels on it.
TEST_F(DigiStaticRender, CellsFitInsideTheWidget) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const SFitCase cases[] = {
        {"clock", CDigiStatic::kStyleSmooth, kClock.size, "00:00:00", left},
        {"clock at start, shrunk", CDigiStatic::kStyleSmooth, kClock.size, "Static Timer", left},
        {"next, prosign shrunk", CDigiStatic::kStyleSegments, kNext.size, "SK", Qt::AlignCenter},
        {"next", CDigiStatic::kStyleSegments, kNext.size, "_", Qt::AlignCenter},
        {"current", CDigiStatic::kStyleSmooth, kCurrent.size, "8", Qt::AlignCenter},
        {"current, crisp", CDigiStatic::kStyleSegments, kCurrent.size, "W", Qt::AlignCenter},
    };
    for (const SFitCase& fit : cases) {
        // Grey unlit segments on black make every segment visible whatever the character, which
        // the count of shapes depends on.
        const SLook look{fit.name, Qt::black, QColor(96, 96, 96), Qt::white, fit.style, fit.size};
        const QImage image = Grab(look, fit.text, fit.alignment);
        // Sixteen segments and a dot make 17 shapes a cell: SK gives 34 and the eight characters
        // of the clock 136. Blanks count too, since their unlit segments are drawn.
        EXPECT_EQ(DrawnShapes(image), 17 * fit.text.size()) << fit.name;
        const QRect bounds = DrawnBounds(image);
        // The outermost ring of pixels must stay free, because a cell cut off by the border would
        // leave pixels there.
        EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(bounds))
            << fit.name << ": drawn pixels in " << bounds.x() << "," << bounds.y() << " "
            << bounds.width() << "x" << bounds.height();
    }
}

TEST_F(DigiStaticRender, AlignmentPlacesTheCells) {
    const int width = kClock.size.width();
    // A cell is taken as six tenths of the widget's height, here 45 * 6 / 10 = 27. In a width of
    // 228 the single 0 must then lie within 0 to 27 on the left, 201 to 228 on the right and 100
    // to 127 in the centre.
    const int cell = kClock.size.height() * 6 / 10;
    struct SCase {
        Qt::Alignment alignment;
        int minLeft, maxRight;
    } const cases[] = {
        {Qt::AlignLeft | Qt::AlignVCenter, 0, cell},
        {Qt::AlignRight | Qt::AlignVCenter, width - cell, width},
        {Qt::AlignCenter, (width - cell) / 2, (width + cell) / 2},
    };
    for (const SCase& placement : cases) {
        const QRect bounds = LitBounds(Grab(kClock, "0", placement.alignment));
        EXPECT_GE(bounds.left(), placement.minLeft) << int(placement.alignment);
        EXPECT_LE(bounds.right(), placement.maxRight) << int(placement.alignment);
    }
}

// Counts paint events as an event filter, which sees them before the widget does.
class CPaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        m_nPaints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
    int m_nPaints = 0;
};

TEST(DigiStaticUpdate, EverySetterRepaints) {
    CDigiStatic display;
    display.resize(kNext.size);
    display.show();
    // A window that is not exposed may get no paint events, so the test stops here if it does not
    // appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
    CPaintCounter counter;
    display.installEventFilter(&counter);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { display.SetText("A"); }},
        {"background", [&] { display.SetBkColor(Qt::red); }},
        {"colours", [&] { display.SetColor(Qt::gray, Qt::yellow); }},
        {"style", [&] { display.SetDigiStyle(CDigiStatic::kStyleSmooth); }},
        {"alignment", [&] { display.SetAlignment(Qt::AlignRight); }},
    };
    for (const auto& [name, change] : changes) {
        // Lets paints still pending from showing the window or from the previous change arrive
        // before the counter is cleared; otherwise they could be credited to the next setter.
        QTest::qWait(20);
        counter.m_nPaints = 0;
        change();
        // Waits up to a second, since the repaint may come through the event loop after the setter
        // has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.m_nPaints > 0; }, 1000)) << name;
    }
}

TEST(DigiStaticClick, OnlyALeftReleaseInsideClicks) {
    CDigiStatic display;
    display.resize(kClock.size);
    display.show();
    QSignalSpy clicked(&display, &CDigiStatic::clicked);
    // The outside point lies left of the widget and below its height of 45.
    const QPoint inside(20, 20), outside(-10, 60);

    QTest::mouseClick(&display, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&display, Qt::RightButton, {}, inside);
    EXPECT_EQ(clicked.count(), 1) << "right button";
    QTest::mousePress(&display, Qt::LeftButton, {}, inside);
    // The press began inside, so only the place of the release can keep the count at 1.
    QTest::mouseRelease(&display, Qt::LeftButton, {}, outside);
    EXPECT_EQ(clicked.count(), 1) << "released outside";
}

} // namespace
