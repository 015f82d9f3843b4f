/*
 * Tests a Qt control that composes a list of bitmap layers into one canvas image, paints that
 * canvas inside a frame, and handles clicks, selection, dragging and tips on the layers. Layers
 * are described by value, handed over with AddLayer and composed by RefreshLayers; the tests then
 * read the canvas pixel by pixel or grab the painted widget. Hit regions must be built before a
 * layer is added, because the control keeps its own copy. Pointer positions are given in widget
 * coordinates, one pixel right of and below the canvas ones.
 */
#include "controls/LayeredBitmapCtrl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

const QColor kBackground(10, 20, 30);
const QColor kMagenta(255, 0, 255);
const QColor kGreen(0, 200, 0);
const QColor kBlue(0, 0, 200);

// RGB32 is the format CanvasShows compares in; QImage treats two images of different formats as
// unequal even when they look alike.
QImage Solid(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Left half one colour, right half another, with a marked top-left pixel, so that a
// picture drawn shifted or mirrored does not pass for the right one.
QImage Pattern(QSize size, const QColor& left, const QColor& right) {
    QImage image = Solid(size, right);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), left);
    // The painter has to let go of the image before a pixel is set directly and the image is
    // returned.
    painter.end();
    image.setPixelColor(0, 0, Qt::white);
    return image;
}

CLayerInfo Layer(quint32 id, const QImage& bitmap, bool visible = true) {
    CLayerInfo layer;
    layer.m_nId = id;
    layer.m_strName = QStringLiteral("Layer %1").arg(id);
    layer.m_bitmap = bitmap;
    layer.m_bVisible = visible;
    return layer;
}

// A control whose client area (inside its one-pixel frame) is larger than the key
// pictures, so the area no layer covers can be checked too.
class LayeredBitmapCtrlTest : public testing::Test {
protected:
    static constexpr QSize kClient{230, 95};
    static constexpr QSize kKeySize{220, 85};

    // The frame takes one pixel on each side, so a widget of 232 x 97 leaves a canvas of 230 x 95.
    // The key pictures are ten pixels smaller both ways, which leaves a strip of background at the
    // right and bottom.
    LayeredBitmapCtrlTest() {
        m_ctrl.resize(kClient + QSize(2, 2));
        m_ctrl.SetBkColor(kBackground);
    }
    QColor At(int x, int y) const { return m_ctrl.Canvas().pixelColor(x, y); }
    // Compares only the rectangle the bitmap would cover, so callers check the surrounding
    // background separately with At.
    bool CanvasShows(const QImage& bitmap, QPoint at = {0, 0}) const {
        return m_ctrl.Canvas().copy(QRect(at, bitmap.size())) ==
               bitmap.convertToFormat(QImage::Format_RGB32);
    }
    // A mouse event delivered straight to the control, in its own coordinates.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, m_ctrl.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&m_ctrl, &event);
    }
    // Widget coordinates of a canvas point: the client area starts inside the frame.
    static QPoint Widget(QPoint canvas) { return canvas + QPoint(1, 1); }

    CLayeredBitmapCtrl m_ctrl;
};

TEST_F(LayeredBitmapCtrlTest, AddLayerRefusesADuplicateIdAndNumbersTheDrawingOrder) {
    CLayerInfo up = Layer(100, Solid(kKeySize, kGreen));
    up.m_nZOrder = 7; // replaced by the position in the list
    ASSERT_TRUE(m_ctrl.AddLayer(up));
    ASSERT_TRUE(m_ctrl.AddLayer(Layer(101, Solid(kKeySize, kBlue))));

    CLayerInfo duplicate = Layer(100, Solid({5, 5}, kMagenta));
    duplicate.m_strName = QStringLiteral("Impostor");
    EXPECT_FALSE(m_ctrl.AddLayer(duplicate));

    ASSERT_EQ(m_ctrl.Layers().size(), 2);
    EXPECT_EQ(m_ctrl.Layers()[0].m_nId, 100u);
    EXPECT_EQ(m_ctrl.Layers()[0].m_nZOrder, 0);
    EXPECT_EQ(m_ctrl.Layers()[0].m_strName, "Layer 100");
    EXPECT_EQ(m_ctrl.Layers()[0].m_bitmap.size(), kKeySize);
    EXPECT_EQ(m_ctrl.Layers()[1].m_nId, 101u);
    EXPECT_EQ(m_ctrl.Layers()[1].m_nZOrder, 1);
    // FindLayer points into the control's own list rather than at a copy, and gives null for an
    // unknown id.
    EXPECT_EQ(m_ctrl.FindLayer(101), &m_ctrl.Layers()[1]);
    EXPECT_EQ(m_ctrl.FindLayer(102), nullptr);
}

// The key picture: two opaque layers of which exactly one is shown.
TEST_F(LayeredBitmapCtrlTest, TheCanvasShowsTheVisibleKeyLayerOverTheBackground) {
    const QImage up = Pattern(kKeySize, kGreen, kBlue);
    const QImage down = Pattern(kKeySize, kMagenta, kGreen);
    m_ctrl.AddLayer(Layer(100, up, false));
    m_ctrl.AddLayer(Layer(101, down, false));
    EXPECT_FALSE(m_ctrl.ShowLayer(102, true));

    EXPECT_TRUE(m_ctrl.ShowLayer(100, true));
    EXPECT_TRUE(m_ctrl.ShowLayer(101, false));
    EXPECT_TRUE(m_ctrl.RefreshLayers());
    ASSERT_EQ(m_ctrl.Canvas().size(), kClient);
    EXPECT_TRUE(CanvasShows(up));
    // These three points are the first column right of the picture, the first row below it and the
    // last canvas pixel, so a picture drawn too large or a strip left unfilled is noticed.
    EXPECT_EQ(At(kKeySize.width(), 0), kBackground);
    EXPECT_EQ(At(0, kKeySize.height()), kBackground);
    EXPECT_EQ(At(kClient.width() - 1, kClient.height() - 1), kBackground);

    // ShowLayer only changes the flag. Both layers can thus be switched before a single redraw,
    // and the canvas never shows the state in between.
    m_ctrl.ShowLayer(100, false);
    m_ctrl.ShowLayer(101, true);
    EXPECT_TRUE(CanvasShows(up)) << "ShowLayer alone does not redraw";
    m_ctrl.RefreshLayers();
    EXPECT_TRUE(CanvasShows(down));
    EXPECT_EQ(At(kClient.width() - 1, kClient.height() - 1), kBackground);
}

TEST_F(LayeredBitmapCtrlTest, ALayerWithoutABitmapIsSkipped) {
    m_ctrl.AddLayer(Layer(100, Solid(kKeySize, kGreen)));
    m_ctrl.AddLayer(Layer(101, QImage()));
    EXPECT_TRUE(m_ctrl.RefreshLayers());
    EXPECT_TRUE(CanvasShows(Solid(kKeySize, kGreen)));

    // The missing bitmap makes DrawLayer itself return false and leave the target untouched, while
    // RefreshLayers above still reports success for the whole stack.
    QImage canvas = Solid({4, 4}, kBlue);
    EXPECT_FALSE(m_ctrl.DrawLayer(canvas, *m_ctrl.FindLayer(101)));
    EXPECT_EQ(canvas, Solid({4, 4}, kBlue));
}

// A 4x4 layer over a blue one: its left column and top row are magenta, the rest green.
TEST_F(LayeredBitmapCtrlTest, TheColourKeyLetsTheLayerBelowShowThrough) {
    QImage top = Solid({4, 4}, kGreen);
    for (int i = 0; i < 4; ++i) {
        top.setPixelColor(0, i, kMagenta);
        top.setPixelColor(i, 0, kMagenta);
    }
    struct SCase {
        const char* pszName;
        bool bTransparent;
        QColor key;
        QPoint pick;
        QPoint position;
        QColor keyShows;   // what the canvas shows where the layer is magenta
        QColor greenShows; // and where it is green
    };
    // A pick inside the bitmap takes the key from that pixel and overrides the key colour; (-1,
    // -1) and (9, 9) lie outside the 4 x 4 image, so the colour counts. Picking (2, 2) makes green
    // the key, and the blue below shows there while magenta stays. At position (-2, -3) only layer
    // pixels (2, 3) and (3, 3) reach the canvas, at (0, 0) and (1, 0), both green.
    const SCase kCases[] = {
        {"opaque layers ignore the key", false, kMagenta, {-1, -1}, {3, 2}, kMagenta, kGreen},
        {"key colour", true, kMagenta, {-1, -1}, {3, 2}, kBlue, kGreen},
        {"key picked from the bitmap", true, Qt::black, {0, 0}, {3, 2}, kBlue, kGreen},
        {"picked key wins over the colour", true, kMagenta, {2, 2}, {3, 2}, kMagenta, kBlue},
        {"pick outside the bitmap falls back", true, kMagenta, {9, 9}, {3, 2}, kBlue, kGreen},
        {"clipped at the canvas edge", true, kMagenta, {-1, -1}, {-2, -3}, kBlue, kGreen},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CLayeredBitmapCtrl ctrl;
        // Less the frame this is a 10 x 10 canvas, which the blue layer fills completely, so a
        // keyed pixel shows blue and not the background.
        ctrl.resize(12, 12);
        ctrl.AddLayer(Layer(100, Solid({10, 10}, kBlue)));
        CLayerInfo layer = Layer(101, top);
        layer.m_bTransparent = c.bTransparent;
        layer.m_transparentColor = c.key;
        layer.m_colorPick = c.pick;
        layer.m_position = c.position;
        ctrl.AddLayer(layer);
        ASSERT_TRUE(ctrl.RefreshLayers());
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const QPoint at = c.position + QPoint(x, y);
                // Pixels clipped off the canvas have nothing to compare; reading them would be out
                // of range.
                if (!ctrl.Canvas().valid(at))
                    continue;
                const QColor expected = (x == 0 || y == 0) ? c.keyShows : c.greenShows;
                EXPECT_EQ(ctrl.Canvas().pixelColor(at), expected) << x << "," << y;
            }
        }
        // The top layer reaches (6, 5) at most, so the far corner must keep the blue of the layer
        // below.
        EXPECT_EQ(ctrl.Canvas().pixelColor(9, 9), kBlue);
    }
}

TEST_F(LayeredBitmapCtrlTest, StoredLayersAreDeepCopies) {
    CLayerInfo layer = Layer(100, Solid(kKeySize, kGreen));
    m_ctrl.AddLayer(layer);
    // QImage shares its pixels between copies until one is written to. The fill below would detach
    // a shared image anyway and leave the canvas check passing, so only this comparison of
    // addresses proves a deep copy.
    EXPECT_NE(m_ctrl.FindLayer(100)->m_bitmap.constBits(), layer.m_bitmap.constBits());
    layer.m_bitmap.fill(kMagenta);
    m_ctrl.RefreshLayers();
    EXPECT_TRUE(CanvasShows(Solid(kKeySize, kGreen)));

    // A hit region only travels with the flag that says it is there.
    layer.m_hitRegion = QRegion(0, 0, 5, 5);
    layer.m_bHasHitRegion = false;
    // The copy constructor is checked with the flag off and the assignment below with it on, as
    // the two are separate ways of copying a layer.
    CLayerInfo copy(layer);
    EXPECT_TRUE(copy.m_hitRegion.isEmpty());
    EXPECT_FALSE(copy.m_bHasHitRegion);
    layer.m_bHasHitRegion = true;
    copy = layer;
    EXPECT_EQ(copy.m_hitRegion, QRegion(0, 0, 5, 5));
    EXPECT_TRUE(copy.m_bHasHitRegion);
    EXPECT_EQ(copy.m_strName, layer.m_strName);
}

TEST_F(LayeredBitmapCtrlTest, TheHitRegionIsTheBitmapWithoutTheKeyAtItsPosition) {
    QImage bitmap = Solid({6, 4}, Qt::black);
    bitmap.setPixelColor(1, 1, kGreen);
    bitmap.setPixelColor(2, 1, kGreen);
    bitmap.setPixelColor(4, 3, kBlue);
    CLayerInfo layer = Layer(100, bitmap);
    layer.m_position = {10, 20};
    layer.BuildHitRegion();
    EXPECT_TRUE(layer.m_bHasHitRegion);
    // The region is in canvas coordinates: the green pixels (1, 1) and (2, 1) move by (10, 20) to
    // a 2 x 1 strip at (11, 21), and the blue one at (4, 3) lands on (14, 23). Black is the key
    // here.
    EXPECT_EQ(layer.m_hitRegion, QRegion(11, 21, 2, 1) + QRegion(14, 23, 1, 1));

    layer.m_colorPick = {1, 1}; // now green is the key and black counts
    layer.BuildHitRegion();
    // Rebuilding replaces the old region instead of adding to it; otherwise the two green pixels
    // would still be in it.
    EXPECT_EQ(layer.m_hitRegion, QRegion(10, 20, 6, 4) - QRegion(11, 21, 2, 1));
}

TEST_F(LayeredBitmapCtrlTest, ALeftClickNotifiesTheForm) {
    m_ctrl.AddLayer(Layer(100, Solid(kKeySize, kGreen)));
    m_ctrl.RefreshLayers();
    m_ctrl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ctrl));
    QSignalSpy spy(&m_ctrl, &CLayeredBitmapCtrl::clicked);
    QTest::mouseClick(&m_ctrl, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseClick(&m_ctrl, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(spy.count(), 1);
    // Released outside after pressing inside: no click.
    Mouse(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    // The control is 232 pixels wide, so x = 500 is well outside it.
    Mouse(QEvent::MouseButtonRelease, {500, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(spy.count(), 1);
}

// The painted control: the canvas inside a black frame, and a selected layer outlined in
// its highlight colour on screen only.
TEST_F(LayeredBitmapCtrlTest, PaintingFramesTheCanvasAndOutlinesTheSelectedLayer) {
    m_ctrl.AddLayer(Layer(100, Solid(kKeySize, kGreen)));
    CLayerInfo pick = Layer(101, Solid({10, 10}, kBlue));
    // The position goes in before BuildHitRegion, which adds it to every part of the region.
    pick.m_position = {50, 40};
    pick.m_bSelectable = true;
    pick.BuildHitRegion();
    m_ctrl.AddLayer(pick);
    m_ctrl.RefreshLayers();

    // grab renders the widget into a pixmap without showing it, so frame and outline can be read
    // as pixels although the canvas holds neither.
    QImage shown = m_ctrl.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(kClient.width() + 1, kClient.height() + 1), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(Widget({0, 0})), kGreen);
    EXPECT_EQ(shown.pixelColor(Widget({225, 90})), kBackground);
    EXPECT_EQ(shown.pixelColor(Widget({50, 40})), kBlue);

    Mouse(QEvent::MouseButtonPress, Widget({55, 45}), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Widget({55, 45}), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(m_ctrl.FindLayer(101)->m_bSelected);
    shown = m_ctrl.grab().toImage();
    // The layer covers (50, 40) to (59, 49). The outline runs along its own edge pixels, so both
    // corners turn red while the middle keeps its blue.
    EXPECT_EQ(shown.pixelColor(Widget({50, 40})), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(Widget({59, 49})), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(Widget({55, 45})), kBlue);
    EXPECT_EQ(At(50, 40), kBlue) << "the outline stays off the canvas";
}

TEST_F(LayeredBitmapCtrlTest, ADraggableLayerFollowsThePointerWhileTheButtonIsHeld) {
    CLayerInfo piece = Layer(100, Solid({10, 10}, kGreen));
    piece.m_position = {20, 20};
    piece.m_bDraggable = true;
    piece.BuildHitRegion();
    m_ctrl.AddLayer(piece);
    m_ctrl.RefreshLayers();

    // The two moves of (5, 2) add up to (10, 4) and take the piece from (20, 20) to (30, 24). Two
    // are needed: adding the full distance from the press at each move would pass with one but end
    // at (35, 26) with two.
    Mouse(QEvent::MouseButtonPress, Widget({25, 25}), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, Widget({30, 27}), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, Widget({35, 29}), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Widget({35, 29}), Qt::LeftButton, Qt::NoButton);
    // With no button held this move must leave the piece where the release put it.
    Mouse(QEvent::MouseMove, Widget({60, 60}), Qt::NoButton, Qt::NoButton);

    const CLayerInfo& moved = *m_ctrl.FindLayer(100);
    EXPECT_EQ(moved.m_position, QPoint(30, 24));
    EXPECT_EQ(moved.m_hitRegion, QRegion(30, 24, 10, 10));
    EXPECT_FALSE(moved.m_bDragging);
    // No RefreshLayers call follows the drag, so the control itself must have redrawn the piece at
    // its new place and the background at the old one.
    EXPECT_TRUE(CanvasShows(Solid({10, 10}, kGreen), {30, 24}));
    EXPECT_EQ(At(20, 20), kBackground);
}

TEST_F(LayeredBitmapCtrlTest, TipsNameTheTopmostLayerWithAHitRegionUnderThePointer) {
    CLayerInfo lower = Layer(100, Solid({40, 40}, kGreen));
    lower.BuildHitRegion();
    m_ctrl.AddLayer(lower);
    // The layers are nested at the origin: (5, 5) lies in all three, (15, 15) in the lower two and
    // (100, 60) in none.
    m_ctrl.AddLayer(Layer(101, Solid({20, 20}, kBlue))); // on top, but no hit region
    CLayerInfo upper = Layer(102, Solid({10, 10}, kMagenta));
    upper.BuildHitRegion();
    m_ctrl.AddLayer(upper);
    m_ctrl.RefreshLayers();
    m_ctrl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ctrl));

    const auto tipAt = [&](QPoint canvas) {
        // Tips fade out on a timer; each probe starts with none showing.
        QToolTip::hideText();
        // A fatal assertion cannot be used here, as it returns without a value and this lambda
        // returns a string.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = Widget(canvas);
        QHelpEvent event(QEvent::ToolTip, at, m_ctrl.mapToGlobal(at));
        QApplication::sendEvent(&m_ctrl, &event);
        // The null string for "no tip" compares equal to "" in the checks below.
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt({5, 5}), "") << "tips are off until enabled";
    m_ctrl.EnableLayerTips(true);
    EXPECT_EQ(tipAt({5, 5}), "Layer 102");
    EXPECT_EQ(tipAt({15, 15}), "Layer 100") << "the layer without a hit region has no tip";
    EXPECT_EQ(tipAt({100, 60}), "");
    m_ctrl.EnableLayerTips(false);
    EXPECT_EQ(tipAt({5, 5}), "");
}

} // namespace
