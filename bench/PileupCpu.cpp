// The share of one core the program takes while the Pile-up window runs a pile-up at
// activity 9 on a band with every effect on (noise, filter, fast fading, four other
// stations, static, drift, uneven hands), heard on the real sound output, with an operator
// working the callers by the function keys. The window is the real one on Qt's offscreen
// platform, its settings in memory. Run it beside a sound server (scripts/pulse-test-server.sh
// starts a private one), with the seconds to measure as its argument (30 by default).
#include "app/QuillonApp.h"
#include "app/common/SoundServices.h"
#include "app/practice/PileupWindow.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QuillonSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kQuietSeconds = 6;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

void EveryBandEffect(ISettingsStore& store) {
    const QString band = QStringLiteral("Band");
    store.WriteProfileInt(band, QStringLiteral("Preset"), CQuillonSettings::kCustomBand);
    store.WriteProfileInt(band, QStringLiteral("SnrDb"), 6);
    store.WriteProfileInt(band, QStringLiteral("Filter"), 500);
    store.WriteProfileInt(band, QStringLiteral("Qsb"), int(SBandConditions::EQsb::Fast));
    store.WriteProfileInt(band, QStringLiteral("Qrm"), 4);
    store.WriteProfileInt(band, QStringLiteral("Qrn"), 1);
    store.WriteProfileInt(band, QStringLiteral("Drift"), 5);
    store.WriteProfileInt(band, QStringLiteral("Fist"), 10);
}

// One look at the run: logs a caller that has sent its exchange, answers one that calls,
// or calls CQ when the band has been quiet.
void Operate(CPileupWindow& window, std::size_t& seen, Clock::time_point& lastAction) {
    const CContestEngine& engine = *window.Engine();
    auto* pCall = window.findChild<QLineEdit*>("Call");
    auto* pExchange = window.findChild<QLineEdit*>("Exchange");
    const auto heardOut = [&engine](const SContestCaller& caller) {
        // The caller's exchange has been heard to its end.
        for (const SContestTransmission& message : engine.Transmissions()) {
            if (message.strStation == caller.strCall && message.strText != caller.strCall &&
                !message.strText.starts_with(caller.strCall + " ") && message.End() <= engine.Now())
                return true;
        }
        return false;
    };
    for (const SContestCaller& caller : engine.Callers()) {
        if (caller.state == SContestCaller::EState::Answered && pCall->text().size() > 0 &&
            heardOut(caller)) {
            QTest::keyClicks(pExchange, QString::fromStdString(caller.strExchange));
            QTest::keyClick(pExchange, Qt::Key_Plus);
            QTest::keyClick(pCall, Qt::Key_F1);
            lastAction = Clock::now();
            return;
        }
    }
    const auto& sent = engine.Transmissions();
    for (; seen < sent.size(); ++seen) {
        const SContestTransmission& message = sent[seen];
        if (message.nStation == SContestTransmission::kOperator)
            continue;
        if (message.End() > engine.Now())
            break; // not heard out yet
        if (pCall->text().isEmpty() && message.strText.starts_with(message.strStation)) {
            QTest::keyClicks(pCall, QString::fromStdString(message.strStation));
            QTest::keyClick(pCall, Qt::Key_Insert);
            lastAction = Clock::now();
        }
    }
    // Quiet for a while after the operator's last message: CQ again.
    double operatorEnd = 0, callerBegin = -1;
    for (const SContestTransmission& message : sent) {
        if (message.nStation == SContestTransmission::kOperator)
            operatorEnd = std::max(operatorEnd, message.End());
        else
            callerBegin = std::max(callerBegin, message.dBegin);
    }
    if (engine.Now() > operatorEnd + kQuietSeconds && callerBegin < operatorEnd &&
        Clock::now() - lastAction > std::chrono::seconds(1)) {
        pCall->clear();
        QTest::keyClick(pCall, Qt::Key_F1);
        lastAction = Clock::now();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: quillon_pileup_cpu [SECONDS]\n");
        return 2;
    }
    QApplication application(argc, argv);
    CMemorySettingsStore store;
    EveryBandEffect(store);
    CQuillonSettings settings(store);
    const SSoundServices services = CQuillonApp::SoundServerServices();
    CPileupWindow window(settings, services);
    window.SetSeed(9);
    window.findChild<QSpinBox*>("Activity")->setValue(9);
    window.findChild<QSpinBox*>("Minutes")->setValue(CPileupWindow::kMaxMinutes);
    window.findChild<QComboBox*>("Band")->setCurrentIndex(0); // the Band page's conditions
    window.show();
    window.Start();
    if (!window.IsSounding()) {
        std::fprintf(stderr, "quillon_pileup_cpu: the sound output cannot be opened\n");
        return 1;
    }
    window.findChild<QLineEdit*>("Call")->setFocus();
    QTest::keyClick(window.findChild<QLineEdit*>("Call"), Qt::Key_F1);

    std::size_t seen = 0;
    Clock::time_point lastAction = Clock::now();
    const double cpuStart = CpuSeconds();
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(seconds) && window.IsRunning()) {
        QTest::qWait(100);
        Operate(window, seen, lastAction);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuStart;
    const SContestScore score = window.Engine()->Log().Score(window.Engine()->Now());
    if (std::getenv("QUILLON_PILEUP_TRACE"))
        for (const SContestTransmission& sent : window.Engine()->TransmissionsByTime())
            std::fprintf(stderr, "%.2f %s: %s\n", sent.dBegin, sent.strStation.c_str(),
                         sent.strText.c_str());
    window.Stop();
    std::printf("Pile-up at activity 9, every band effect on, %.0f s: %.1f %% of one core "
                "(%d contacts logged, %zu messages)\n",
                wall, 100.0 * cpu / wall, score.nClaimed, window.Engine()->Transmissions().size());
    return 0;
}
