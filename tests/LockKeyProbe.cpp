#include "app/LockKeyReader.h"

#include <QGuiApplication>
#include <cstdio>

// Reads the lock keys on the display connection of the platform it is started on and
// prints the CAP, NUM and SCRL pane texts separated by "|", or "none" without a reader.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const auto pReader = CLockKeyReader::ForApplication();
    if (!pReader) {
        std::puts("none");
        return 0;
    }
    const auto keys = pReader->Read();
    if (!keys) {
        std::puts("unread");
        return 1;
    }
    std::puts(qPrintable(CLockKeyReader::PaneTexts(*keys).join('|')));
    return 0;
}
