// Opens an exercise as the tutor does when it is named on the command line, shows the
// window, and says how long that took; run it under /usr/bin/time -v (or heaptrack) to
// see the memory the open costs: quillon_open_exercise FILE.code
#include "app/QuillonApp.h"
#include "settings/MemorySettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillon_open_exercise FILE.code\n");
        return 2;
    }
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CMemorySettingsStore store;
    CQuillonApp quillon(store);
    // Messages go to standard error rather than to boxes nobody answers.
    quillon.SetMessageHandler(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    QElapsedTimer timer;
    timer.start();
    if (!quillon.InitInstance({QString::fromLocal8Bit(argv[1])}, false))
        return 1;
    QApplication::processEvents();
    std::printf("opened and shown in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
