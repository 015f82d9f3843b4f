// How long a drill waits on the program: the delay from the learner's answer in the Instant
// Recognition window to the next item's first tone at the default sink's monitor. The
// window is the real one on Qt's offscreen platform, opened from the tutor's menu command,
// with its settings in private configuration and data folders and the real sound output;
// each answer is typed into the answer field once the item's sound has ended. Run it with
// scripts/measure-live.sh --recognition-latency [ANSWERS].
#include "BenchTutor.h"
#include "MonitorClock.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/practice/RecognitionWindow.h"
#include "settings/SettingsStore.h"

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
    const int answers = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    CBenchTutor tutor(argc, argv);
    if (const std::string error = tutor.Start([](ISettingsStore& store) {
            // The typing time is known, so the drill starts at once.
            store.WriteProfileInt("Recognition", "TypingMs", 250);
        });
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CMainFrame& frame = tutor.Frame();
    std::string error;
    frame.RouteCommand(QuillonCommand::kInstantRecognition);
    auto* pWindow = frame.findChild<CRecognitionWindow*>();
    if (!pWindow) {
        std::fprintf(stderr, "the command opened no Instant Recognition window\n");
        return 1;
    }
    pWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(pWindow, 5000)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    pWindow->findChild<QComboBox*>("Source")->setCurrentIndex(
        int(CRecognitionWindow::ESource::Koch));
    pWindow->findChild<QSpinBox*>("Lesson")->setValue(10);
    pWindow->findChild<QSpinBox*>("CharacterWpm")->setValue(20);
    pWindow->findChild<QSpinBox*>("Minutes")->setValue(60);
    QTest::mouseClick(pWindow->findChild<QPushButton*>("Start"), Qt::LeftButton);
    auto* pAnswer = pWindow->findChild<QLineEdit*>("Answer");

    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<double> heard, handled;
    for (int i = 0; i < answers; ++i) {
        if (!CBenchTutor::RunUntil([&] { return pWindow->IsAwaitingAnswer(); }, 10s)) {
            std::fprintf(stderr, "the sound of item %d did not end\n", i + 1);
            return 1;
        }
        // The last tone's way past the monitor, so that the next loud one is the next item's.
        QTest::qWait(150);
        const QString item = pWindow->Prompted();
        const Clock::time_point pressed = Clock::now();
        QTest::keyClicks(pAnswer, item);
        const Clock::time_point done = Clock::now();
        std::optional<Clock::time_point> first;
        CBenchTutor::RunUntil(
            [&] { return (first = monitor.FirstLoud(pressed, 8000)).has_value(); }, 3s);
        if (!first) {
            std::fprintf(stderr, "the item after answer %d never reached the monitor\n", i + 1);
            return 1;
        }
        heard.push_back(CBenchTutor::Milliseconds(*first - pressed));
        handled.push_back(CBenchTutor::Milliseconds(done - pressed));
    }
    monitor.Stop();
    pWindow->Stop();
    std::printf("An answer in Instant Recognition to the next item's first tone at the monitor, "
                "%d answers, Koch lesson 10 at 20 wpm:\n",
                answers);
    CBenchTutor::Print("next tone:", heard);
    CBenchTutor::Print("the key's handling:", handled);
    return 0;
}
