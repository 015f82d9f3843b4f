/*
 * Cuts the two picture strips in the Qt resources into pixmaps once, then hands them out by index
 * or as a command's icon. IconFor takes the image row from CMenuTable and builds an icon with
 * separate off and on pictures. The only instance is read-only after construction.
 */
#include "app/MenuImages.h"

#include "app/MenuTable.h"
#include "app/common/Resources.h"

#include <QImage>

namespace {

QList<QPixmap> CutStrip(QImage strip, int width, int height, bool magentaIsTransparent) {
    // ARGB32 gives one 32-bit word per pixel, which the QRgb cast below relies on.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    if (magentaIsTransparent) {
        for (int y = 0; y < strip.height(); ++y) {
            auto* pLine = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x) {
                // The mask ignores alpha, so magenta matches at any opacity.
                if ((pLine[x] & 0xFFFFFF) == 0xFF00FF)
                    pLine[x] = 0;
            }
        }
    }
    QList<QPixmap> images;
    // Only whole images are cut: a strip 40 wide yields two of 16 and drops the last 8 columns. An
    // unreadable strip has width 0 and yields none.
    for (int x = 0; x + width <= strip.width(); x += width)
        images.append(QPixmap::fromImage(strip.copy(x, 0, width, height)));
    return images;
}

} // namespace

CMenuImages::CMenuImages() {
    LoadQuillonResources();
    m_menuImages = CutStrip(QImage(":/res/menu-images.png"), 16, 16, true);
    m_toolBarImages = CutStrip(QImage(":/res/toolbar.png"), 16, 15, false);
}

const CMenuImages& CMenuImages::Instance() {
    // Built on the first call, which must follow the QGuiApplication since QPixmap needs one.
    static const CMenuImages images;
    return images;
}

QPixmap CMenuImages::MenuImage(int index) const {
    return index >= 0 && index < m_menuImages.size() ? m_menuImages[index] : QPixmap();
}

QIcon CMenuImages::ToolBarIcon(int index) const {
    return index >= 0 && index < m_toolBarImages.size() ? QIcon(m_toolBarImages[index]) : QIcon();
}

QIcon CMenuImages::IconFor(int id, bool checkable) const {
    QIcon icon;
    const SMenuImage* pRow = CMenuTable::FindImage(id);
    const int unchecked = pRow ? pRow->nUnchecked : -1;
    const int checked = pRow ? pRow->nChecked : (checkable ? CMenuTable::kCheckedImage : -1);
    if (unchecked < 0 && checked < 0)
        return icon;
    // A state without an image of its own shows a blank one: an icon with one state only
    // would show that picture in both, the check image on an unchecked item.
    icon.addPixmap(ImageOrBlank(unchecked), QIcon::Normal, QIcon::Off);
    icon.addPixmap(ImageOrBlank(checked), QIcon::Normal, QIcon::On);
    return icon;
}

QPixmap CMenuImages::ImageOrBlank(int index) const {
    if (index >= 0)
        return MenuImage(index);
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return blank;
}
