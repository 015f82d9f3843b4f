#pragma once

#include <QFont>
#include <QRect>

// Dialog units: a layout measure that scales with the font, a quarter of the mean letter
// width across and an eighth of the line height down, so that forms and dialogs keep
// their proportions at any font size.
class CDialogUnits {
public:
    // The pixel rectangle of a rectangle given in dialog units of the font.
    static QRect ToPixels(const QRect& units, const QFont& font);
};
