#include "contest/ContestAudio.h"
#include "contest/ContestEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr double kSeconds = 600;

// Ten minutes of WPX at activity 9, an operator who copies perfectly working the pile: the
// first caller heard gets his call and the exchange, and the TU once he has answered.
CContestEngine Simulate() {
    SContestSettings settings;
    settings.nActivity = 9;
    settings.dSeconds = kSeconds;
    settings.nSeed = 1;
    CContestEngine engine(settings);
    engine.Cq();
    std::size_t seen = 0;
    int working = -1;
    for (double t = 0; t < kSeconds; t += 0.5) {
        engine.AdvanceTo(t);
        const auto& sent = engine.Transmissions();
        for (; seen < sent.size(); ++seen) {
            const SContestTransmission& message = sent[seen];
            if (message.End() > t)
                break; // heard once it has ended
            if (message.nStation == SContestTransmission::kOperator)
                continue;
            const SContestCaller& caller = engine.Callers()[message.nStation];
            if (working < 0 && caller.state == SContestCaller::EState::Calling) {
                working = message.nStation;
                engine.SetCallField(caller.strCall);
                engine.SendExchange();
            } else if (message.nStation == working &&
                       caller.state == SContestCaller::EState::Answered) {
                engine.SetExchangeField(caller.strExchange);
                engine.Tu();
                working = -1;
            }
        }
        if (working >= 0 && engine.Callers()[working].state == SContestCaller::EState::Gone)
            working = -1;
        // Three seconds of silence with no one to work: CQ again.
        double heard = 0;
        for (const SContestTransmission& message : sent)
            heard = std::max(heard, message.End());
        if (working < 0 && t - heard > 3)
            engine.Cq();
    }
    engine.AdvanceTo(kSeconds);
    return engine;
}

// The decisions alone.
void BM_SimulateTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        const CContestEngine engine = Simulate();
        benchmark::DoNotOptimize(engine.Transmissions().size());
        state.counters["contacts"] = static_cast<double>(engine.Log().Contacts().size());
        state.counters["messages"] = static_cast<double>(engine.Transmissions().size());
    }
}
BENCHMARK(BM_SimulateTenMinutes)->Unit(benchmark::kMillisecond);

// The decisions and the sound at 48000 Hz, clean (0) and with every band effect on (1):
// noise, a 500 Hz filter, fading, five other stations, static and drift.
void BM_SimulateAndRenderTenMinutes(benchmark::State& state) {
    SKeyingOptions options;
    options.nToneHz = 600;
    options.nSampleRate = 48000;
    SBandConditions band;
    band.bEnabled = state.range(0) != 0;
    band.dSnrDb = 3;
    band.nFilterHz = 500;
    band.qsb = SBandConditions::EQsb::Slow;
    band.nQrmStations = 5;
    band.bQrn = true;
    band.dDriftHz = 5;
    std::vector<std::int16_t> block(4096);
    for (auto _ : state) {
        const CContestEngine engine = Simulate();
        CContestAudio audio(engine, options, band);
        std::uint64_t frames = 0;
        while (const std::size_t count = audio.Render(block.data(), block.size()))
            frames += count;
        benchmark::DoNotOptimize(frames);
        if (frames != audio.TotalFrames() || frames < kSeconds * options.nSampleRate)
            state.SkipWithError("the run did not render to its length");
    }
    state.counters["x_real_time"] = benchmark::Counter(
        kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateAndRenderTenMinutes)
    ->ArgName("effects")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
