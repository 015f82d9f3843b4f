// Decodes the sound server's own output live for about 30 s, as the Receive window does:
// a keyed text is played into the default sink by paplay (a process of its own, so that
// only the capture and the decoding count here), its monitor is captured at 8000 Hz into a
// ring and decoded every 20 ms. Prints the share of one core the capture and decoding took
// (getrusage), what was copied, and the delay from each character's end in the sound to
// the moment the decoder gave it out, on the sound's own clock (the capture's 10 ms
// pieces and the window's 20 ms timer come on top).
#include "receive/MorseReceiver.h"
#include "sound/SampleRing.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingSchedule.h"
#include "sound/pulse/PulseLiveInput.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kPlayRate = 48000;
constexpr int kRate = 8000;
constexpr double kSeconds = 30;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

SKeyingOptions Options() {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.nToneHz = 700;
    options.dRiseMs = 5;
    options.nLeadInMs = 500;
    options.nSampleRate = kPlayRate;
    return options;
}

// Where each character other than a blank ends, in frames at kPlayRate.
std::vector<std::uint64_t> CharacterEnds(const std::string& text) {
    CKeyingSchedule schedule(text, Options());
    std::vector<std::uint64_t> ends;
    std::uint64_t lastUp = 0;
    bool open = false;
    while (const auto event = schedule.Next()) {
        if (event->kind == SKeyingEvent::EKind::KeyUp)
            lastUp = event->nPosition;
        if (event->kind == SKeyingEvent::EKind::NextChar ||
            event->kind == SKeyingEvent::EKind::End) {
            if (open)
                ends.push_back(lastUp);
            open = event->kind == SKeyingEvent::EKind::NextChar;
        }
    }
    return ends;
}

std::string TextOfSeconds(double seconds) {
    const char* const words[] = {"CQ", "DE", "QUILLON", "TEST", "RST", "599", "NAME", "BOB"};
    std::string text;
    // About 2.5 s a word at 20 wpm.
    for (int i = 0; double(i) * 2.4 < seconds; ++i)
        text += std::string(words[i % 8]) + " ";
    text.pop_back();
    return text;
}

} // namespace

int main() {
    const std::string text = TextOfSeconds(kSeconds);
    const std::vector<std::uint64_t> ends = CharacterEnds(text);
    char path[] = "/tmp/quillon-live-receive-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        return 1;
    }
    close(fd);
    {
        CKeyedToneRenderer renderer(text, Options());
        std::ofstream out(path, std::ios::binary);
        std::vector<std::int16_t> block(4800);
        while (const std::size_t got = renderer.Render(block.data(), block.size()))
            out.write(reinterpret_cast<const char*>(block.data()), std::streamsize(got * 2));
    }

    CSampleRing ring(2 * kRate);
    CPulseLiveInput input;
    if (!input.Start(ELiveSource::OwnOutput, {}, kRate, &ring)) {
        std::fprintf(stderr, "quillon_live_receive: %s\n", input.ErrorText().c_str());
        unlink(path);
        return 1;
    }
    const pid_t player = fork();
    if (player == 0) {
        execlp("paplay", "paplay", "--raw", "--format=s16le", "--rate=48000", "--channels=1", path,
               static_cast<char*>(nullptr));
        _exit(127);
    }
    CMorseReceiver receiver(kRate);
    std::vector<float> block(4096);
    std::string copied;
    std::vector<std::uint64_t> shownAt; // the sample clock when each character came out
    std::uint64_t fed = 0;
    std::int64_t firstTone = -1;
    const double cpuStart = CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    auto quietSince = std::chrono::steady_clock::time_point::max();
    bool playing = true;
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (const std::size_t n = ring.Pop(block.data(), block.size())) {
            for (std::size_t i = 0; i < n && firstTone < 0; ++i) {
                if (std::abs(block[i]) > 0.05f)
                    firstTone = std::int64_t(fed + i);
            }
            receiver.Feed(block.data(), n);
            fed += n;
        }
        for (const char ch : receiver.TakeText()) {
            copied += ch;
            if (ch != ' ')
                shownAt.push_back(fed);
        }
        int status = 0;
        if (playing && waitpid(player, &status, WNOHANG) == player) {
            playing = false;
            quietSince = std::chrono::steady_clock::now();
        }
        if (!playing && std::chrono::steady_clock::now() - quietSince > std::chrono::seconds(2))
            break;
        if (std::chrono::steady_clock::now() - wallStart > std::chrono::seconds(int(kSeconds) + 30))
            break;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CpuSeconds() - cpuStart;
    input.Stop();
    unlink(path);
    if (playing) {
        kill(player, SIGTERM);
        waitpid(player, nullptr, 0);
    }

    std::printf("decoded live for %.1f s of sound (%.1f s of wall time)\n", double(fed) / kRate,
                wall);
    std::printf("cpu: %.3f s, %.2f %% of one core\n", cpu, 100 * cpu / wall);
    std::printf("sent:   %s\ncopied: %s\n", text.c_str(), copied.c_str());
    std::string sentLetters, copiedLetters;
    for (char ch : text)
        if (ch != ' ')
            sentLetters += ch;
    for (char ch : copied)
        if (ch != ' ')
            copiedLetters += ch;
    if (firstTone < 0 || sentLetters != copiedLetters) {
        std::printf("delay: not measured (the copy differs from the text)\n");
        return 0;
    }
    // The capture's clock is the schedule's, shifted to where the first tone was heard.
    const double firstDown = double(Options().nLeadInMs) / 1000.0 * kRate;
    std::vector<double> delays;
    for (std::size_t i = 0; i < ends.size() && i < shownAt.size(); ++i) {
        const double end = double(ends[i]) * kRate / kPlayRate - firstDown + double(firstTone);
        delays.push_back((double(shownAt[i]) - end) / kRate * 1000.0);
    }
    // The first characters wait until the receiver has measured the speed; after that
    // each comes on its own.
    std::printf("delay from a character's end to its output:");
    for (const double delay : delays)
        std::printf(" %.0f", delay);
    std::printf(" ms\n");
    const std::size_t settled = std::min<std::size_t>(delays.size(), 10);
    std::vector<double> later(delays.begin() + std::ptrdiff_t(settled), delays.end());
    std::sort(later.begin(), later.end());
    if (later.empty())
        return 0;
    std::printf("after the first %zu characters: median %.0f ms, most %.0f ms (a letter gap is "
                "%.0f ms); the first character %.0f ms\n",
                settled, later[later.size() / 2], later.back(), 3 * 1200.0 / Options().nWpm,
                delays.front());
    return 0;
}
