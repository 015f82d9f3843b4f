// How soon the sidetone is heard: the delay from SetKeyDown(true) to the first sample of
// the tone at the default sink's monitor, over a number of presses on one open stream,
// and the share of one core the program takes with the stream open and idle, and while
// keying. The monitor is recorded in one-millisecond pieces by this program itself; each
// piece's samples are dated by its arrival less the recording's latency. The CPU share is
// taken first, before the recording starts, so it is the sidetone's alone.
// Run it with scripts/measure-live.sh --sidetone-latency [PRESSES].
#include "MonitorClock.h"
#include "sound/pulse/PulseSidetone.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Louder than this is the tone: the null sink is otherwise exactly silent, and the rise
// passes it within a few samples of its start.
constexpr int kThreshold = 100;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The share of one core this process took while `what` ran.
template <typename What> double CpuShare(What what) {
    const double cpu = CpuSeconds();
    const Clock::time_point start = Clock::now();
    what();
    return (CpuSeconds() - cpu) / (Milliseconds(Clock::now() - start) / 1000);
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    CPulseSidetone sidetone;
    if (sidetone.Open() != 0) {
        std::fprintf(stderr, "%s\n", sidetone.ErrorText().c_str());
        return 1;
    }
    sidetone.SetTone(800);
    sidetone.SetRiseMs(5);
    // Twenty words per minute's dit and a gap after it, longer than the monitor's way.
    const auto keyOnce = [&sidetone] {
        sidetone.SetKeyDown(true);
        std::this_thread::sleep_for(60ms);
        sidetone.SetKeyDown(false);
    };
    // The sidetone's own share first, while nothing records.
    std::this_thread::sleep_for(300ms);
    const double idle = CpuShare([] { std::this_thread::sleep_for(3s); });
    const double keying = CpuShare([&] {
        for (int i = 0; i < presses; ++i) {
            const Clock::time_point pressed = Clock::now();
            keyOnce();
            std::this_thread::sleep_until(pressed + 200ms);
        }
    });

    CMonitorClock monitor;
    std::string error;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<double> delays;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        keyOnce();
        std::optional<Clock::time_point> heard;
        for (const auto deadline = pressed + 3s; !heard && Clock::now() < deadline;) {
            std::this_thread::sleep_for(20ms);
            heard = monitor.FirstLoud(pressed, kThreshold);
        }
        if (!heard) {
            std::fprintf(stderr, "press %d never reached the monitor\n", i + 1);
            return 1;
        }
        delays.push_back(Milliseconds(*heard - pressed));
        std::this_thread::sleep_until(pressed + 200ms);
    }
    const int underruns = sidetone.Underruns();
    const int rewrites = sidetone.Rewrites();
    const std::uint32_t target = sidetone.TargetBytes();
    const std::uint32_t request = sidetone.RequestBytes();
    sidetone.Close();
    monitor.Stop();

    const double bytesPerMs = CPulseSidetone::kSampleRate / 1000.0 * sizeof(float);
    std::printf("Sidetone, key down to first sample at the monitor, %d presses:\n", presses);
    std::vector<double> sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  min %.1f ms, median %.1f ms, worst %.1f ms\n", sorted.front(),
                sorted[sorted.size() / 2], sorted.back());
    std::printf("  each:");
    for (double delay : delays)
        std::printf(" %.1f", delay);
    std::printf("\n  stream: target %.1f ms, request %.1f ms, %d underruns, %d rewrites\n",
                target / bytesPerMs, request / bytesPerMs, underruns, rewrites);
    std::printf("CPU, share of one core: the stream open and idle %.1f%%, while keying %.1f%%\n",
                idle * 100, keying * 100);
    return 0;
}
