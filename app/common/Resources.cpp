/*
 * Registers the library's compiled-in resource sets once and maps picture numbers to resource
 * paths, which resolve only after that registration.
 */
#include "app/common/Resources.h"

#include <QtGlobal>

static void LoadOnce() {
    Q_INIT_RESOURCE(quillon);
    Q_INIT_RESOURCE(voices);
}

void LoadQuillonResources() {
    // The static's initializer runs on the first call alone; the comma expression gives LoadOnce a
    // value to initialize with.
    static const bool loaded = (LoadOnce(), true);
    (void)loaded;
}

QString BitmapPath(int bitmapId) {
    switch (bitmapId) {
    case QuillonBitmap::kKeyUp:
        return QStringLiteral(":/res/key-up.png");
    case QuillonBitmap::kKeyDown:
        return QStringLiteral(":/res/key-down.png");
    case QuillonBitmap::kGeneratingFill:
    case QuillonBitmap::kPlayingFill:
        // The number goes into the file name, so 26019 gives ":/res/bitmap-26019.png".
        return QStringLiteral(":/res/bitmap-%1.png").arg(bitmapId);
    default:
        return {};
    }
}
