#pragma once

class CLayeredBitmapCtrl;
class QString;
class QWidget;

// The picture of a straight key that the practice windows key with the mouse or Space:
// its two layers, up and down, and the sizing that fits them.
class CKeyPicture {
public:
    // A new picture, shown up, named for a screen reader; description says how to key it,
    // in the tool tip too.
    static CLayeredBitmapCtrl* Make(QWidget* pParent, const QString& name,
                                    const QString& description);
    static void Show(CLayeredBitmapCtrl& picture, bool down);
};
