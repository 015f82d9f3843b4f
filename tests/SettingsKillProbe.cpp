// Writes "WordRate" through the settings store and kills itself at once, without any
// clean-up, as a crash or a power cut would.
#include "settings/QSettingsStore.h"
#include "settings/QuillonSettings.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    auto* pStore = new CQSettingsStore(QString::fromLocal8Bit(argv[1]));
    CQuillonSettings(*pStore).SetWordRate(std::atoi(argv[2]));
    std::raise(SIGKILL);
    return 1;
}
