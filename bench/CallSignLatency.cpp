// How long a call-sign test waits on the program: the delay from the learner's Enter in the
// Call Sign Test window to the next call's first tone at the default sink's monitor. The
// window is the real one on Qt's offscreen platform, opened from the tutor's menu command,
// with its settings and history in private configuration and data folders and the real
// sound output; each call is typed into the answer field once its sound has ended, and the
// Enter is the key timed. Run it with scripts/measure-live.sh --callsign-latency [CALLS].
#include "BenchTutor.h"
#include "MonitorClock.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/practice/CallSignTestWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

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

} // namespace

int main(int argc, char* argv[]) {
    const int calls = argc > 1 ? std::clamp(std::atoi(argv[1]), 2, 400) : 20;
    CBenchTutor tutor(argc, argv);
    if (const std::string error = tutor.Start([](ISettingsStore&) {}); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CMainFrame& frame = tutor.Frame();
    std::string error;
    frame.RouteCommand(QuillonCommand::kCallSignTest);
    auto* pWindow = frame.findChild<CCallSignTestWindow*>();
    if (!pWindow) {
        std::fprintf(stderr, "the command opened no Call Sign Test window\n");
        return 1;
    }
    pWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(pWindow, 5000)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    pWindow->findChild<QComboBox*>("Source")->setCurrentIndex(
        int(CCallSignTestWindow::ESource::World));
    pWindow->findChild<QSpinBox*>("Calls")->setValue(calls + 1);
    // A call typed wrong now and then keeps the speed near where it starts.
    pWindow->findChild<QSpinBox*>("StartWpm")->setValue(25);
    QTest::mouseClick(pWindow->findChild<QPushButton*>("Start"), Qt::LeftButton);
    auto* pAnswer = pWindow->findChild<QLineEdit*>("Answer");

    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<double> heard, handled;
    for (int i = 0; i < calls; ++i) {
        if (!CBenchTutor::RunUntil([&] { return pWindow->HasSoundEnded(); }, 10s)) {
            std::fprintf(stderr, "the sound of call %d did not end\n", i + 1);
            return 1;
        }
        // The last tone's way past the monitor, so that the next loud one is the next call's.
        QTest::qWait(150);
        QTest::keyClicks(pAnswer, i % 2 ? pWindow->Current() : QStringLiteral("X"));
        const Clock::time_point pressed = Clock::now();
        QTest::keyClick(pAnswer, Qt::Key_Return);
        const Clock::time_point done = Clock::now();
        std::optional<Clock::time_point> first;
        CBenchTutor::RunUntil(
            [&] { return (first = monitor.FirstLoud(pressed, 8000)).has_value(); }, 3s);
        if (!first) {
            std::fprintf(stderr, "the call after answer %d never reached the monitor\n", i + 1);
            return 1;
        }
        heard.push_back(CBenchTutor::Milliseconds(*first - pressed));
        handled.push_back(CBenchTutor::Milliseconds(done - pressed));
    }
    monitor.Stop();
    pWindow->Stop();
    std::printf("Enter in the Call Sign Test to the next call's first tone at the monitor, "
                "%d calls from 25 wpm:\n",
                calls);
    CBenchTutor::Print("next tone:", heard);
    CBenchTutor::Print("the Enter's handling:", handled);
    return 0;
}
