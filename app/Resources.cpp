#include "app/Resources.h"

#include <QtGlobal>

static void LoadOnce() { Q_INIT_RESOURCE(quillon); }

void LoadQuillonResources() {
    static const bool loaded = (LoadOnce(), true);
    (void)loaded;
}
