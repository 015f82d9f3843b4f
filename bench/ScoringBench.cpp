#include "model/CopyScorer.h"
#include "model/FewestEditsPath.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

// Every allocation of the program is counted, so that a run can tell the most the scorer
// held at once beyond what was there before it.
namespace {

std::atomic<std::size_t> g_heldBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

void* Take(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const std::size_t held = g_heldBytes += malloc_usable_size(block);
    std::size_t peak = g_peakBytes.load();
    while (held > peak && !g_peakBytes.compare_exchange_weak(peak, held)) {
    }
    return block;
}

void Give(void* block) {
    if (!block)
        return;
    g_heldBytes -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}

namespace {

constexpr std::size_t kCharacters = 10000;
constexpr int kGroupSize = 5;

// A fixed linear congruential generator, so every run scores the same texts.
class CTextRandom {
public:
    explicit CTextRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t Next(std::uint32_t bound) {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_state >> 33) % bound;
    }

private:
    std::uint64_t m_state;
};

constexpr std::u32string_view kAlphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

char32_t RandomCharacter(CTextRandom& random) {
    return kAlphabet[random.Next(static_cast<std::uint32_t>(kAlphabet.size()))];
}

// Groups of five, characters characters in all (blanks not counted).
std::u32string MakeGroups(std::uint64_t seed, std::size_t characters = kCharacters) {
    CTextRandom random(seed);
    std::u32string text;
    for (std::size_t i = 0; i < characters; ++i) {
        if (i > 0 && i % kGroupSize == 0)
            text += ' ';
        text += RandomCharacter(random);
    }
    return text;
}

// The copy of a learner: about 3 % of the characters wrong, missed or doubled, and one group
// in the middle missed whole.
std::u32string MakeCopy(const std::u32string& sent) {
    CTextRandom random(7);
    std::u32string copy;
    const std::size_t missedFrom = sent.size() / 2 / (kGroupSize + 1) * (kGroupSize + 1);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (i >= missedFrom && i < missedFrom + kGroupSize + 1)
            continue;
        const std::uint32_t roll = sent[i] == ' ' ? 1000 : random.Next(100);
        if (roll == 0)
            copy += RandomCharacter(random);
        else if (roll == 1)
            continue;
        else if (roll == 2)
            copy += std::u32string(1, sent[i]) + RandomCharacter(random);
        else
            copy += sent[i];
    }
    return copy;
}

void RunScore(benchmark::State& state, const std::u32string& sent, const std::u32string& copied) {
    std::size_t peak = 0;
    SCopyScore score;
    for (auto _ : state) {
        const std::size_t before = g_heldBytes.load();
        g_peakBytes = before;
        score = CCopyScorer::Score(sent, copied).value();
        benchmark::DoNotOptimize(score);
        peak = g_peakBytes.load() - before;
    }
    state.counters["peak_KiB"] = static_cast<double>(peak) / 1024;
    state.counters["accuracy"] = score.dAccuracy;
    state.counters["errors"] = score.nSubstituted + score.nDropped + score.nInserted;
}

// A learner's copy of a text of the given length: a few errors and one missed group.
void BM_ScoreLearnerCopy(benchmark::State& state) {
    const std::u32string sent = MakeGroups(1, static_cast<std::size_t>(state.range(0)));
    const std::u32string copied = MakeCopy(sent);
    RunScore(state, sent, copied);
}
BENCHMARK(BM_ScoreLearnerCopy)
    ->Arg(2000)
    ->Arg(kCharacters)
    ->Arg(CCopyScorer::kMaxCharacters)
    ->Unit(benchmark::kMillisecond);

// The worst case: a copy that has nothing to do with the text, so every cell of the table
// is worked out, twice.
void BM_ScoreUnrelatedCopy(benchmark::State& state) {
    const std::u32string sent = MakeGroups(1, static_cast<std::size_t>(state.range(0)));
    const std::u32string copied = MakeGroups(2, static_cast<std::size_t>(state.range(0)));
    RunScore(state, sent, copied);
}
BENCHMARK(BM_ScoreUnrelatedCopy)
    ->Arg(kCharacters)
    ->Arg(CCopyScorer::kMaxCharacters)
    ->Unit(benchmark::kMillisecond);

// Beyond the scorer's limit: the path with the fewest edits alone, which takes all but a
// small part of the time, for 300,000 unrelated characters a side.
void BM_FewestEditsPathBeyondTheLimit(benchmark::State& state) {
    std::u32string sent = MakeGroups(1, static_cast<std::size_t>(state.range(0)));
    std::u32string copied = MakeGroups(2, static_cast<std::size_t>(state.range(0)));
    std::erase(sent, U' ');
    std::erase(copied, U' ');
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = g_heldBytes.load();
        g_peakBytes = before;
        benchmark::DoNotOptimize(CFewestEditsPath::Find(sent, copied));
        peak = g_peakBytes.load() - before;
    }
    state.counters["peak_KiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_FewestEditsPathBeyondTheLimit)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
