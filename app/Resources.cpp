#include "app/Resources.h"

#include <QtGlobal>

static void LoadOnce() {
    Q_INIT_RESOURCE(quillon);
    Q_INIT_RESOURCE(voices);
}

void LoadQuillonResources() {
    static const bool loaded = (LoadOnce(), true);
    (void)loaded;
}
