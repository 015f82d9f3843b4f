// How long a learner waits to hear Listen: the delay from the Alt+L key press in the tutor
// window to the first tone at the default sink's monitor, for the first Listen of a program
// and for the ones after it. The window is the real one on Qt's offscreen platform, with its
// settings in private configuration and data folders and the real sound output; the key
// goes to the text box as a learner's typing does. Run it with
// scripts/measure-live.sh --window-latency [PRESSES].
#include "BenchTutor.h"
#include "MonitorClock.h"
#include "app/MainFrame.h"
#include "app/form/QuillonView.h"
#include "settings/SettingsStore.h"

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

using Clock = CBenchTutor::Clock;
using namespace std::chrono_literals;

struct SFigures {
    std::vector<double> heard; // key press to the first tone at the monitor
    std::vector<double> key;   // key press to the key's handling done
};

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    CBenchTutor tutor(argc, argv);
    if (const std::string error = tutor.Start(
            [](ISettingsStore& store) { store.WriteProfileInt("Settings", "WordRate", 20); });
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CMainFrame& frame = tutor.Frame();
    std::string error;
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
        if (!CBenchTutor::RunUntil([&] { return !view.IsPlaying(); }, 10s)) {
            std::fprintf(stderr, "playback %d did not end\n", i + 1);
            return 1;
        }
        // The tone's way to the monitor, then a moment of quiet before the next press.
        std::optional<Clock::time_point> heard;
        CBenchTutor::RunUntil(
            [&] { return (heard = monitor.FirstLoud(pressed, 8000)).has_value(); }, 3s);
        QTest::qWait(100);
        if (!heard) {
            std::fprintf(stderr, "the tone of Listen %d never reached the monitor\n", i + 1);
            return 1;
        }
        figures.heard.push_back(CBenchTutor::Milliseconds(*heard - pressed));
        figures.key.push_back(CBenchTutor::Milliseconds(handled - pressed));
    }
    monitor.Stop();
    std::printf(
        "Alt+L in the window to first tone at the monitor, %d presses of \"E\" at 20 wpm:\n",
        presses);
    std::printf("  first Listen: %.1f ms (the key's handling %.1f ms)\n", figures.heard.front(),
                figures.key.front());
    CBenchTutor::Print("later ones:  ", {figures.heard.begin() + 1, figures.heard.end()});
    CBenchTutor::Print("their keys:  ", {figures.key.begin() + 1, figures.key.end()});
    return 0;
}
