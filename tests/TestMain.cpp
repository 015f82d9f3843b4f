#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One Qt application object for the whole test program, and a private configuration
// folder so that no test reads or writes the user's own settings.
int main(int argc, char** argv) {
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
