#include "sound/keying/KeyedToneRenderer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One hour of standard code: 1200 words of PARIS at 20 words per minute, 48000 Hz, rendered
// in blocks as a sound file is written. "x_real_time" is the seconds of sound made per
// second of work.
void BM_RenderOneHourOfStandardCode(benchmark::State& state) {
    constexpr int kWords = 1200;
    constexpr double kSeconds = 3600;
    std::string text;
    for (int i = 0; i < kWords; ++i)
        text += "PARIS ";
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.dRiseMs = static_cast<double>(state.range(0));
    options.nSampleRate = 48000;
    std::vector<std::int16_t> block(4096);
    for (auto _ : state) {
        CKeyedToneRenderer renderer(text, options);
        std::uint64_t frames = 0;
        while (const std::size_t count = renderer.Render(block.data(), block.size()))
            frames += count;
        benchmark::DoNotOptimize(frames);
        if (frames != renderer.TotalFrames())
            state.SkipWithError("the hour did not render to its length");
    }
    state.counters["x_real_time"] = benchmark::Counter(
        kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOneHourOfStandardCode)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
