// How exactly the live player keeps the schedule where the learner hears it: plays a
// text through the default sink, captures its monitor, and prints every tone and gap
// measured against the schedule, the worst deviation, the delay from the call to the
// first tone, and how close the key-down messages come to the tones. With "--standard
// RISE_MS" before the text it plays the standard timing with shaped edges of that rise and
// measures every element at half amplitude against the standard schedule.
#include "ServerPlayback.h"
#include "ToneRuns.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyingSchedule.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The runs of the standard schedule from its nominal edges, from the first tone to the last.
std::vector<SToneRun> StandardRuns(const std::string& upperText, const SKeyingOptions& keying) {
    std::vector<SToneRun> runs;
    CKeyingSchedule schedule(upperText, keying);
    double lastUp = -1;
    while (const auto event = schedule.Next()) {
        if (event->kind != SKeyingEvent::EKind::KeyDown)
            continue;
        const double down = static_cast<double>(event->nPosition);
        if (lastUp >= 0)
            runs.push_back({false, lastUp, down - lastUp});
        runs.push_back({true, down, static_cast<double>(event->nUpPosition) - down});
        lastUp = static_cast<double>(event->nUpPosition);
    }
    return runs;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::optional<SKeyingOptions> keying;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--standard") {
        keying.emplace();
        keying->timing = ETiming::Standard;
        keying->dRiseMs = std::atof(argv[2]);
        keying->nSampleRate = 96000;
        first = 3;
    }
    const std::string text = argc > first ? argv[first] : "PARIS PARIS";
    const int wpm = argc > first + 1 ? std::atoi(argv[first + 1]) : 20;
    const int tone = 1000;

    std::string error;
    if (!CPulseAudioOutput::Probe(error)) {
        std::fprintf(stderr, "no sound server: %s\n", error.c_str());
        return 1;
    }
    if (keying) {
        keying->nWpm = wpm;
        keying->nToneHz = tone;
    }
    const SServerPlayback playback =
        PlayThroughServer(text, wpm, tone, keying ? &*keying : nullptr);
    if (!playback.strError.empty()) {
        std::fprintf(stderr, "%s\n", playback.strError.c_str());
        return 1;
    }
    std::vector<double> toneOnMs;
    for (const auto& message : playback.messages) {
        if (message.nMessage == QuillonMessage::kToneOn)
            toneOnMs.push_back(
                std::chrono::duration<double, std::milli>(message.posted - playback.started)
                    .count());
    }
    const auto& samples = playback.samples;
    const auto heard = CToneRuns::Find(samples, 96000, tone);
    const auto expected = keying ? StandardRuns(CCodeTiming::UpperCase(text), *keying)
                                 : CToneRuns::Expected(CCodeTiming::UpperCase(text), wpm, 0, tone);

    std::printf("\"%s\" at %d wpm, %d Hz, captured at 96000 Hz: %zu runs expected, %zu heard\n",
                text.c_str(), wpm, tone, expected.size(), heard.size());
    if (heard.size() != expected.size()) {
        std::printf("run counts differ: the capture does not hold the schedule\n");
        return 1;
    }
    std::printf("%4s %-4s %12s %12s %10s\n", "run", "kind", "schedule ms", "heard ms", "diff ms");
    double worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double want = expected[i].dLength / 96.0, got = heard[i].dLength / 96.0;
        worst = std::max(worst, std::fabs(got - want));
        std::printf("%4zu %-4s %12.3f %12.3f %+10.3f\n", i, expected[i].bTone ? "tone" : "gap",
                    want, got, got - want);
    }
    std::printf("worst deviation: %.3f ms\n", worst);
    if (!toneOnMs.empty())
        std::printf("call to first tone heard (key-down message, on the server's clock): %.1f ms\n",
                    toneOnMs.front());
    double worstMessage = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < heard.size() && k < toneOnMs.size(); ++i) {
        if (!heard[i].bTone)
            continue;
        const double captured = (heard[i].dStart - heard[0].dStart) / 96.0;
        worstMessage = std::max(worstMessage, std::fabs((toneOnMs[k] - toneOnMs[0]) - captured));
        ++k;
    }
    std::printf("key-down messages against the captured tone starts: worst %.2f ms\n",
                worstMessage);
    return 0;
}
