#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The menu images, cut from one strip of 16-pixel images whose magenta is transparent,
// and the tool bar's pictures, cut from a strip of 16 by 15.
class CMenuImages {
public:
    static const CMenuImages& Instance();

    // The icon of a command: its row's unchecked and checked images; a checkable item
    // without a row of its own shows the check image when checked and nothing otherwise.
    QIcon IconFor(int id, bool checkable) const;
    QPixmap MenuImage(int index) const;
    QIcon ToolBarIcon(int index) const;

private:
    CMenuImages();
    // The image of a strip index, or a transparent one for -1.
    QPixmap ImageOrBlank(int index) const;
    QList<QPixmap> m_menuImages;
    QList<QPixmap> m_toolBarImages;
};
