// The key-timing decoder's character error rate on the hands of its tests, each keying
// every test text under many seeds, read live (seeded at the hand's starting speed, as the
// Send Practice window seeds it from the form) and from the whole log; then its speed in
// key events a second.
#include "KeyingHand.h"
#include "sending/FistAnalysis.h"
#include "sending/KeyTimingDecoder.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr unsigned kSeeds = 40;

std::string DecodeLive(const std::vector<SKeyEvent>& events, double seedWpm) {
    CKeyTimingDecoder decoder(seedWpm);
    std::string text;
    double nowMs = 0;
    for (const SKeyEvent& event : events) {
        // Advance every 5 ms as the window's timer does.
        for (; nowMs < event.dTimeMs; nowMs += 5)
            decoder.Advance(nowMs);
        decoder.OnKeyEvent(event);
        text += decoder.TakeNewText();
    }
    decoder.Flush();
    text += decoder.TakeNewText();
    return text;
}

std::string DecodeLog(const std::vector<SKeyEvent>& events) {
    CKeyTimingDecoder decoder(CKeyTimingDecoder::EstimateWpm(events));
    for (const SKeyEvent& event : events)
        decoder.OnKeyEvent(event);
    decoder.Flush();
    return decoder.Text();
}

} // namespace

int main() {
    std::printf("%-18s %10s %10s %8s\n", "hand", "live CER", "log CER", "chars");
    double allLive = 0, allLog = 0, allChars = 0;
    std::vector<std::vector<SKeyEvent>> logs;
    for (SKeyingHand hand : KeyingHands()) {
        double liveErrors = 0, logErrors = 0, chars = 0;
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            hand.nSeed = seed * 7919;
            for (const std::string& text : KeyingTexts()) {
                const std::vector<SKeyEvent> events = hand.Key(text);
                const auto size = static_cast<double>(text.size());
                liveErrors += CharacterErrorRate(text, DecodeLive(events, hand.nWpm)) * size;
                logErrors += CharacterErrorRate(text, DecodeLog(events)) * size;
                chars += size;
                if (seed == 1)
                    logs.push_back(events);
            }
        }
        std::printf("%-18s %9.2f%% %9.2f%% %8.0f\n", hand.pszName, 100 * liveErrors / chars,
                    100 * logErrors / chars, chars);
        allLive += liveErrors, allLog += logErrors, allChars += chars;
    }
    std::printf("%-18s %9.2f%% %9.2f%% %8.0f\n", "all", 100 * allLive / allChars,
                100 * allLog / allChars, allChars);

    // Speed: every log decoded again and again, and the fist report of each.
    using Clock = std::chrono::steady_clock;
    std::size_t events = 0;
    std::size_t characters = 0;
    const auto start = Clock::now();
    for (int round = 0; round < 200; ++round) {
        for (const std::vector<SKeyEvent>& log : logs) {
            characters += DecodeLog(log).size();
            events += log.size();
        }
    }
    const double decodeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto reportStart = Clock::now();
    std::size_t reports = 0;
    for (int round = 0; round < 50; ++round) {
        for (const std::vector<SKeyEvent>& log : logs)
            reports += CFistAnalysis::Analyse(log).nMarks > 0;
    }
    const double reportSeconds = std::chrono::duration<double>(Clock::now() - reportStart).count();
    std::printf("decoder: %.1f million key events a second (%.0f ns an event, %zu characters)\n",
                static_cast<double>(events) / decodeSeconds / 1e6,
                decodeSeconds / static_cast<double>(events) * 1e9, characters);
    std::printf("fist report: %.1f us a run of about %zu events\n",
                reportSeconds / static_cast<double>(reports) * 1e6, events / (200 * logs.size()));
    return 0;
}
