// How long a learner waits to hear Listen: the delay from the Alt+L key press in the tutor
// window to the first tone at the default sink's monitor, for the first Listen of a program
// and for the ones after it. The window is the real one on Qt's offscreen platform, with its
// settings in private configuration and data folders and the real sound output; the key
// goes to the text box as a learner's typing does. Run it with
// scripts/measure-live.sh --window-latency [PRESSES].
#include "MonitorClock.h"
#include "TestSupport.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/QuillonApp.h"
#include "app/form/QuillonView.h"
#include "settings/QSettingsStore.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Runs the window's events until done() holds; false at the deadline.
template <typename Done> bool RunUntil(Done done, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        QTest::qWait(10);
    }
    return true;
}

struct SFigures {
    std::vector<double> heard; // key press to the first tone at the monitor
    std::vector<double> key;   // key press to the key's handling done
};

void PrintLater(const char* what, std::vector<double> later) {
    std::sort(later.begin(), later.end());
    std::printf("  %s min %.1f ms, median %.1f ms, max %.1f ms\n", what, later.front(),
                later[later.size() / 2], later.back());
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    QTemporaryDir configHome, dataHome, platformHome;
    if (!configHome.isValid() || !dataHome.isValid() || !platformHome.isValid() ||
        !UseOffscreenDesktop(platformHome.path())) {
        std::fprintf(stderr, "cannot make the private folders\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QString::fromLatin1(CFileTypeRegistration::kDesktopId));
    std::string error;
    if (!CPulseAudioOutput::Probe(error)) {
        std::fprintf(stderr, "no sound server: %s\n", error.c_str());
        return 1;
    }

    // The user's settings store as the program opens it, in the private folder.
    QString warning;
    const std::unique_ptr<ISettingsStore> pStore = CQuillonApp::OpenUserSettings(warning);
    pStore->WriteProfileInt("Settings", "WordRate", 20);
    CQuillonApp quillon(*pStore);
    // Messages go to standard error rather than to boxes nobody answers.
    quillon.SetMessageHandler(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    if (!quillon.InitInstance({}, false)) {
        std::fprintf(stderr, "the window did not start\n");
        return 1;
    }
    CMainFrame& frame = *quillon.GetMainFrame();
    frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&frame, 5000)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    CQuillonView& view = *frame.GetView();
    QTextEdit* pText = view.TextBox();
    pText->setPlainText("E");
    pText->setFocus();
    QTest::qWait(200);

    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SFigures figures;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(pText, Qt::Key_L, Qt::AltModifier);
        const Clock::time_point handled = Clock::now();
        if (!view.IsPlaying()) {
            std::fprintf(stderr, "Alt+L %d started no playback\n", i + 1);
            return 1;
        }
        if (!RunUntil([&] { return !view.IsPlaying(); }, 10s)) {
            std::fprintf(stderr, "playback %d did not end\n", i + 1);
            return 1;
        }
        // The tone's way to the monitor, then a moment of quiet before the next press.
        std::optional<Clock::time_point> heard;
        RunUntil([&] { return (heard = monitor.FirstLoud(pressed, 8000)).has_value(); }, 3s);
        QTest::qWait(100);
        if (!heard) {
            std::fprintf(stderr, "the tone of Listen %d never reached the monitor\n", i + 1);
            return 1;
        }
        figures.heard.push_back(Milliseconds(*heard - pressed));
        figures.key.push_back(Milliseconds(handled - pressed));
    }
    monitor.Stop();
    std::printf(
        "Alt+L in the window to first tone at the monitor, %d presses of \"E\" at 20 wpm:\n",
        presses);
    std::printf("  first Listen: %.1f ms (the key's handling %.1f ms)\n", figures.heard.front(),
                figures.key.front());
    PrintLater("later ones:  ", {figures.heard.begin() + 1, figures.heard.end()});
    PrintLater("their keys:  ", {figures.key.begin() + 1, figures.key.end()});
    return 0;
}
