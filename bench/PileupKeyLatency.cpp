// How soon a learner hears their own key in the Pile-up window while a run plays: the delay
// from Space on the window's key picture (a QKeyEvent sent to it) to the first sample of the
// sidetone at the default sink's monitor, median and worst of the presses (20 by default),
// with the run's own stream playing beside it (a quiet band and no CQ, so that nothing but
// the sidetone is loud). Then the share of one core the program takes while the learner
// keys "CQ TEST" on the key picture at 25 wpm in a run. The window is the real one on Qt's
// offscreen platform, opened from the real main window with its settings in private
// folders and the real sound output. Run it with scripts/measure-live.sh --pileup-latency.
#include "BenchTutor.h"
#include "MonitorClock.h"
#include "app/MainFrame.h"
#include "app/practice/PileupWindow.h"
#include "model/CodeTable.h"
#include "settings/SettingsStore.h"

#include <QKeyEvent>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = CBenchTutor::Clock;
using namespace std::chrono_literals;

constexpr int kThreshold = 8000;
constexpr double kDotMs = 48; // 25 wpm, the window's speed

void SendKey(QWidget* pTarget, bool press) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The delay from each press to its first sample at the monitor; nothing when one was never
// heard.
std::optional<std::vector<double>> Measure(CMonitorClock& monitor, QWidget* pKey, int presses) {
    std::vector<double> heard;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        SendKey(pKey, true);
        std::optional<Clock::time_point> first;
        CBenchTutor::RunUntil(
            [&] { return (first = monitor.FirstLoud(pressed, kThreshold)).has_value(); }, 3s);
        QTest::qWait(static_cast<int>(3 * kDotMs));
        SendKey(pKey, false);
        QTest::qWait(300);
        if (!first) {
            std::fprintf(stderr, "press %d was never heard at the monitor\n", i + 1);
            return std::nullopt;
        }
        heard.push_back(CBenchTutor::Milliseconds(*first - pressed));
    }
    return heard;
}

// The text keyed on the key picture with the standard spacing, the event loop running
// between the changes as it does for a learner.
void KeyText(QWidget* pKey, std::string_view text) {
    for (const char ch : text) {
        if (ch == ' ') {
            QTest::qWait(static_cast<int>(4 * kDotMs));
            continue;
        }
        for (const char element : CCodeTable::CodeOf(ch)) {
            SendKey(pKey, true);
            QTest::qWait(static_cast<int>((element == '-' ? 3 : 1) * kDotMs));
            SendKey(pKey, false);
            QTest::qWait(static_cast<int>(kDotMs));
        }
        QTest::qWait(static_cast<int>(2 * kDotMs));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    CBenchTutor tutor(argc, argv);
    if (const std::string error = tutor.Start([](ISettingsStore&) {}); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CMainFrame& frame = tutor.Frame();
    frame.ShowPileup();
    auto* pWindow = frame.findChild<CPileupWindow*>();
    if (!pWindow || !QTest::qWaitForWindowActive(pWindow, 5000)) {
        std::fprintf(stderr, "the Pile-up window never became active\n");
        return 1;
    }
    if (auto* pNotice = pWindow->findChild<QWidget*>("KeyNotice"); pNotice->isVisible())
        std::fprintf(stderr, "%s\n", qPrintable(pNotice->property("text").toString()));
    pWindow->Start();
    if (!pWindow->IsSounding()) {
        std::fprintf(stderr, "the run's sound output cannot be opened\n");
        return 1;
    }
    auto* pKey = pWindow->findChild<QWidget*>("KeyPicture");
    pKey->setFocus();
    QTest::qWait(500);

    CMonitorClock monitor;
    std::string error;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::optional<std::vector<double>> onKey = Measure(monitor, pKey, presses);
    monitor.Stop();
    if (!onKey)
        return 1;
    std::printf("Space on the Pile-up window's key picture, a run playing, to the sidetone's "
                "first sample at the monitor, %d presses:\n",
                presses);
    CBenchTutor::Print("key picture in a run:          ", *onKey);

    // A new run, whose decoder has not learnt the presses' long gaps.
    pWindow->Stop();
    pWindow->Start();
    pKey->setFocus();
    QTest::qWait(1000);
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < 3; ++i) {
        KeyText(pKey, "CQ TEST");
        QTest::qWait(1000);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("Share of one core keying in a run: %.1f %% over %.0f s (decoded \"%s\")\n",
                100 * (CpuSeconds() - cpu) / wall, wall,
                qPrintable(pWindow->SentText().trimmed().right(24)));
    pWindow->Stop();
    return 0;
}
