#include "sound/band/BandChannel.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One hour of standard code (1200 words of PARIS at 20 words per minute, 48000 Hz), clean
// and with every band effect on: noise, a 500 Hz filter, slow fading, five other
// stations, static, drift and a loose hand. "x_real_time" is the seconds of sound made per
// second of work; its inverse is the share of one core live playback takes.
void BM_RenderOneHourOnTheBand(benchmark::State& state) {
    constexpr int kWords = 1200;
    constexpr double kSeconds = 3600;
    std::string text;
    for (int i = 0; i < kWords; ++i)
        text += "PARIS ";
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.dRiseMs = 5;
    options.nSampleRate = 48000;
    SBandConditions band;
    band.bEnabled = state.range(0) != 0;
    band.dSnrDb = 0;
    band.nFilterHz = 500;
    band.qsb = SBandConditions::EQsb::Slow;
    band.nQrmStations = 5;
    band.bQrn = true;
    band.dDriftHz = 5;
    band.dFistPercent = 10;
    band.dWeighting = 1.2;
    band.seed = 1;
    std::vector<std::int16_t> block(4096);
    for (auto _ : state) {
        CBandChannel channel(text, options, band);
        std::uint64_t frames = 0;
        while (const std::size_t count = channel.Render(block.data(), block.size()))
            frames += count;
        benchmark::DoNotOptimize(frames);
        if (frames != channel.TotalFrames() || frames < kSeconds * 0.9 * options.nSampleRate)
            state.SkipWithError("the hour did not render to its length");
    }
    state.counters["x_real_time"] = benchmark::Counter(
        kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneHourOnTheBand)
    ->ArgName("effects")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
