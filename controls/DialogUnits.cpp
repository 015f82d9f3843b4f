#include "controls/DialogUnits.h"

#include <QFontMetrics>
#include <QString>

QRect CDialogUnits::ToPixels(const QRect& units, const QFont& font) {
    const QFontMetrics metrics(font);
    // The base units of a dialog: the mean width of the Latin letters and the line height.
    const int baseX = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int baseY = metrics.height();
    const auto x = [&](int du) { return (du * baseX * 2 + 4) / 8; };
    const auto y = [&](int du) { return (du * baseY * 2 + 8) / 16; };
    return QRect(x(units.x()), y(units.y()), x(units.width()), y(units.height()));
}
