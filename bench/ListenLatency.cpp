// How long a Listen takes to be heard: the delay from starting the live player to the
// first tone at the default sink's monitor, for the first Listen of a program and for
// the ones after it. The monitor is recorded in one-millisecond pieces by this program
// itself; each piece's samples are dated by its arrival less the recording's latency.
// Run it with scripts/measure-live.sh --latency [PRESSES].
#include "MonitorClock.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/pulse/PulseAudioOutput.h"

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

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    std::string error;
    if (!CPulseAudioOutput::Probe(error)) {
        std::fprintf(stderr, "no sound server: %s\n", error.c_str());
        return 1;
    }
    CMonitorClock monitor;
    if (!monitor.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // One output and one player for the whole run, as the form holds them.
    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    player.SetWPM(20);
    player.SetTone(1000);
    player.SetText("E");
    std::vector<double> delays;
    for (int i = 0; i < presses; ++i) {
        const Clock::time_point pressed = Clock::now();
        player.Toggle();
        bool finished = false;
        while (const auto message = queue.Take(10s)) {
            if (message->nMessage == QuillonMessage::kPlayFinished) {
                finished = true;
                break;
            }
        }
        if (!finished) {
            std::fprintf(stderr, "playback %d did not end\n", i + 1);
            return 1;
        }
        // The tone's way to the monitor, then a moment of quiet before the next press.
        std::optional<Clock::time_point> heard;
        for (const auto deadline = Clock::now() + 3s; !heard && Clock::now() < deadline;) {
            std::this_thread::sleep_for(20ms);
            heard = monitor.FirstLoud(pressed, 8000);
        }
        std::this_thread::sleep_for(100ms);
        if (!heard) {
            std::fprintf(stderr, "the tone of Listen %d never reached the monitor\n", i + 1);
            return 1;
        }
        delays.push_back(Milliseconds(*heard - pressed));
    }
    monitor.Stop();
    std::printf("Listen to first tone at the monitor, %d presses of \"E\" at 20 wpm:\n", presses);
    std::printf("  first Listen: %.1f ms\n", delays.front());
    std::vector<double> later(delays.begin() + 1, delays.end());
    std::sort(later.begin(), later.end());
    std::printf("  later ones:   min %.1f ms, median %.1f ms, max %.1f ms\n", later.front(),
                later[later.size() / 2], later.back());
    return 0;
}
