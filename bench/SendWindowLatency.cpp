// How soon a learner hears their key in the Send Practice window: the delay from a key
// event given to the window (Space, a QKeyEvent sent to it) to the first sample of the
// sidetone at the default sink's monitor, and the same from a mouse press on the window's
// key picture and on the form's, median and worst of the presses (20 by default). Then the
// share of one core the program takes with the window open and idle, and while keying
// "PARIS" on Space at 20 wpm. The window is the real one on Qt's offscreen platform, with
// its settings in private folders and the real sound output. Run it with
// scripts/measure-live.sh --send-latency [PRESSES].
#include "BenchTutor.h"
#include "MonitorClock.h"
#include "app/MainFrame.h"
#include "app/form/QuillonView.h"
#include "app/practice/SendPracticeWindow.h"
#include "controls/LayeredBitmapCtrl.h"
#include "model/CodeTable.h"
#include "settings/SettingsStore.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = CBenchTutor::Clock;
using namespace std::chrono_literals;

constexpr int kThreshold = 8000;
constexpr double kDotMs = 60; // 20 wpm

void SendKey(QWidget* pTarget, bool press) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &event);
}

// Presses with press(true), holds a dah, releases with press(false) and waits for quiet:
// the delay from each press to its first sample at the monitor.
std::optional<std::vector<double>> Measure(CMonitorClock& monitor, int presses,
                                           const std::function<void(bool)>& press) {
    std::vector<double> heard;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        press(true);
        std::optional<Clock::time_point> first;
        CBenchTutor::RunUntil(
            [&] { return (first = monitor.FirstLoud(pressed, kThreshold)).has_value(); }, 3s);
        QTest::qWait(static_cast<int>(3 * kDotMs));
        press(false);
        QTest::qWait(300);
        if (!first) {
            std::fprintf(stderr, "press %d was never heard at the monitor\n", i + 1);
            return std::nullopt;
        }
        heard.push_back(CBenchTutor::Milliseconds(*first - pressed));
    }
    return heard;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core over the wall time that work takes.
double CoreShare(const std::function<void()>& work) {
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    work();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return (CpuSeconds() - cpu) / wall;
}

// "PARIS " keyed on Space at 20 wpm for about the given time, the event loop running
// between the changes as it does for a learner.
void KeyParis(QWidget* pTarget, std::chrono::seconds length) {
    const Clock::time_point end = Clock::now() + length;
    while (Clock::now() < end) {
        for (const char ch : std::string_view("PARIS")) {
            for (const char element : CCodeTable::CodeOf(ch)) {
                SendKey(pTarget, true);
                QTest::qWait(static_cast<int>((element == '-' ? 3 : 1) * kDotMs));
                SendKey(pTarget, false);
                QTest::qWait(static_cast<int>(kDotMs));
            }
            QTest::qWait(static_cast<int>(2 * kDotMs));
        }
        QTest::qWait(static_cast<int>(4 * kDotMs));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    CBenchTutor tutor(argc, argv);
    if (const std::string error = tutor.Start(
            [](ISettingsStore& store) { store.WriteProfileInt("Settings", "WordRate", 20); });
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CMainFrame& frame = tutor.Frame();
    std::string error;
    frame.ShowSendPractice();
    CSendPracticeWindow* pWindow = frame.SendPracticeWindow();
    if (!pWindow || !QTest::qWaitForWindowActive(pWindow, 5000)) {
        std::fprintf(stderr, "the Send Practice window never became active\n");
        return 1;
    }
    if (!pWindow->Notice().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(pWindow->Notice()));
    auto* pDecoded = pWindow->findChild<QPlainTextEdit*>("Decoded");
    auto* pWindowPicture = pWindow->findChild<CLayeredBitmapCtrl*>("KeyPicture");
    CLayeredBitmapCtrl* pFormPicture = frame.GetView()->KeyPicture();
    QTest::qWait(300);

    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const QPoint middle = pWindowPicture->rect().center();
    const auto onSpace = Measure(monitor, presses, [&](bool down) { SendKey(pDecoded, down); });
    const auto onWindowPicture = Measure(monitor, presses, [&](bool down) {
        if (down)
            QTest::mousePress(pWindowPicture, Qt::LeftButton, {}, middle);
        else
            QTest::mouseRelease(pWindowPicture, Qt::LeftButton, {}, middle);
    });
    const auto onFormPicture = Measure(monitor, presses, [&](bool down) {
        const QPoint point = pFormPicture->rect().center();
        if (down)
            QTest::mousePress(pFormPicture, Qt::LeftButton, {}, point);
        else
            QTest::mouseRelease(pFormPicture, Qt::LeftButton, {}, point);
    });
    monitor.Stop();
    if (!onSpace || !onWindowPicture || !onFormPicture)
        return 1;
    std::printf("Key event to the sidetone's first sample at the monitor, %d presses each:\n",
                presses);
    CBenchTutor::Print("Space in the window:           ", *onSpace);
    CBenchTutor::Print("press on the window's key:     ", *onWindowPicture);
    CBenchTutor::Print("press on the form's key:       ", *onFormPicture);

    pWindow->AnotherRun();
    pWindow->activateWindow();
    QTest::qWait(500);
    const double idle = CoreShare([] { QTest::qWait(10000); });
    const double keying = CoreShare([&] { KeyParis(pDecoded, 10s); });
    std::printf("Share of one core with the window open: idle %.1f %%, keying %.1f %% "
                "(decoded \"%s\")\n",
                idle * 100, keying * 100, qPrintable(pWindow->DecodedText().left(24)));
    return 0;
}
