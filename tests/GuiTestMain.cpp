#include "GuiSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The window tests run the real widgets on Qt's offscreen platform, with private
// configuration and data folders so that nothing of the user's is read or written, and
// with none of the desktop's theme, style or dialogs: the same widgets on every machine.
// The platform gets one screen of a common desktop's size, large enough for the window's
// default placement, rather than the plugin's own small one.
int main(int argc, char** argv) {
    QTemporaryDir configHome, dataHome, platformHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    if (!UseOffscreenDesktop(platformHome.path()))
        return 1;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    GuardModalDialogs();
    return RUN_ALL_TESTS();
}
