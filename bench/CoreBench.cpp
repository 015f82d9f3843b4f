#include "exercise/ExerciseDocument.h"
#include "model/CodeNotation.h"
#include "model/PracticeTextGenerator.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QSettingsStore.h"
#include "settings/QuillonSettings.h"
#include "sound/wave/CodeWaveGen.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kTranslateBytes = 1 << 20;
constexpr std::size_t kWaveCharacters = 10000;
constexpr int kWaveWpm = 15;

// A fixed linear congruential generator, so every run works on the same text.
class CTextRandom {
public:
    std::uint32_t Next(std::uint32_t bound) {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_state >> 33) % bound;
    }

private:
    std::uint64_t m_state = 0x5175696C6C6F6Eull;
};

// Practice text as a user pastes it: words of mixed case, now and then a number group,
// punctuation after words, single and double blanks, and "\n" or "\r\n" line breaks.
std::string MakePracticeText(std::size_t size) {
    static constexpr std::string_view kLetters = "etaoinshrdlcumwfgypbvkjxqz";
    static constexpr std::string_view kPunctuation = ".,?'!/()&:;=+-_\"$@";
    CTextRandom random;
    std::string text;
    text.reserve(size + 16);
    std::size_t lineLength = 0;
    while (text.size() < size) {
        if (random.Next(10) == 0) {
            const std::uint32_t digits = 1 + random.Next(5);
            for (std::uint32_t i = 0; i < digits; ++i)
                text += static_cast<char>('0' + random.Next(10));
        } else {
            const std::uint32_t length = 1 + random.Next(9);
            const bool capital = random.Next(6) == 0;
            for (std::uint32_t i = 0; i < length; ++i) {
                // Frequent letters come up more often, as in running text.
                const std::uint32_t index = random.Next(random.Next(2) ? 9 : 26);
                char ch = kLetters[index];
                if (i == 0 && capital)
                    ch = static_cast<char>(ch - 'a' + 'A');
                text += ch;
            }
        }
        if (random.Next(5) == 0)
            text += kPunctuation[random.Next(static_cast<std::uint32_t>(kPunctuation.size()))];
        lineLength = text.size() - text.rfind('\n') - 1;
        if (lineLength > 60 + random.Next(15))
            text += random.Next(2) ? "\r\n" : "\n";
        else
            text += random.Next(12) == 0 ? "  " : " ";
    }
    text.resize(size);
    return text;
}

const std::string& TranslateText() {
    static const std::string text = MakePracticeText(kTranslateBytes);
    return text;
}

const std::string& TranslateNotation() {
    static const std::string notation = CCodeNotation::TextToCode(TranslateText(), false);
    return notation;
}

void BM_NotationTextToCode(benchmark::State& state) {
    const std::string& text = TranslateText();
    for (auto _ : state) {
        std::string notation = CCodeNotation::TextToCode(text, false);
        benchmark::DoNotOptimize(notation);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NotationTextToCode)->Unit(benchmark::kMillisecond);

// The translate command over a document on the given store. The stored "DblSpace" is 0,
// so the result must equal the notation of the whole text: a mismatch stops the run.
void RunTranslate(benchmark::State& state, ISettingsStore& store) {
    CExerciseDocument doc(store);
    doc.Settings().SetDblSpace(0);
    const std::string& text = TranslateText();
    if (doc.TranslateText(text) != TranslateNotation()) {
        state.SkipWithError("the translate command disagrees with the notation");
        return;
    }
    for (auto _ : state) {
        std::string notation = doc.TranslateText(text);
        benchmark::DoNotOptimize(notation);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DocTranslateMemoryStore(benchmark::State& state) {
    CMemorySettingsStore store;
    RunTranslate(state, store);
}
BENCHMARK(BM_DocTranslateMemoryStore)->Unit(benchmark::kMillisecond);

void BM_DocTranslateQSettingsStore(benchmark::State& state) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    CQSettingsStore store(folder.filePath(QStringLiteral("Quillon.ini")));
    RunTranslate(state, store);
}
BENCHMARK(BM_DocTranslateQSettingsStore)->Unit(benchmark::kMillisecond);

// The 58 character buttons written as the Random commands store them, on disk, one
// sync per value (argument 0) or one for the lot (argument 1).
void BM_StoreCharacterSelection(benchmark::State& state) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    CQSettingsStore store(folder.filePath(QStringLiteral("Quillon.ini")));
    CQuillonSettings settings(store);
    const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"#+&=/-@_^%();*!$:'?,.";
    int on = 0;
    for (auto _ : state) {
        on ^= 1;
        if (state.range(0) != 0)
            store.BeginBatch();
        for (const char ch : characters)
            settings.SetLetter(ch, on);
        if (state.range(0) != 0)
            store.EndBatch();
    }
}
BENCHMARK(BM_StoreCharacterSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NotationCodeToText(benchmark::State& state) {
    const std::string& notation = TranslateNotation();
    for (auto _ : state) {
        std::string text = CCodeNotation::CodeToText(notation);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * notation.size()));
}
BENCHMARK(BM_NotationCodeToText)->Unit(benchmark::kMillisecond);

void SetUpWaveGen(CCodeWaveGen& gen) {
    static const std::string text = MakePracticeText(kWaveCharacters);
    gen.SetText(text);
    gen.SetWPM(kWaveWpm);
}

void ReportWave(benchmark::State& state, std::int64_t fileBytes) {
    state.SetBytesProcessed(state.iterations() * fileBytes);
    state.counters["chars"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kWaveCharacters), benchmark::Counter::kIsRate);
    state.counters["wav_MB"] = static_cast<double>(fileBytes) / (1 << 20);
}

void BM_WaveBuildFile(benchmark::State& state) {
    CCodeWaveGen gen;
    SetUpWaveGen(gen);
    std::int64_t fileBytes = 0;
    for (auto _ : state) {
        QByteArray file = gen.BuildFile();
        fileBytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    ReportWave(state, fileBytes);
}
BENCHMARK(BM_WaveBuildFile)->Unit(benchmark::kMillisecond);

void BM_WaveGenerate(benchmark::State& state) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    CCodeWaveGen gen;
    SetUpWaveGen(gen);
    gen.SetFolder(folder.path() + u'/');
    gen.SetFileName(QStringLiteral("Bench.wav"));
    for (auto _ : state) {
        if (gen.Generate() != CCodeWaveGen::EResult::Written) {
            state.SkipWithError(gen.GetLastError().toStdString().c_str());
            return;
        }
    }
    ReportWave(state, QFile(gen.GetPath()).size());
}
// Wall-clock time: the write waits on the file system, which CPU time would hide.
BENCHMARK(BM_WaveGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest texts of the Random commands: 10000 groups of five letters, and 10000 call
// signs, each checked against the pieces of all earlier ones.
void BM_PracticeGroups(benchmark::State& state) {
    CPracticeTextGenerator generator;
    generator.Seed(1700000000u);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.MakeGroups(CPracticeTextGenerator::kMaxWordCount, 5,
                                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}
BENCHMARK(BM_PracticeGroups)->Unit(benchmark::kMillisecond);

void BM_PracticeCallSigns(benchmark::State& state) {
    CPracticeTextGenerator generator;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            generator.MakeCallSigns(CPracticeTextGenerator::kMaxWordCount, 1700000000u));
}
BENCHMARK(BM_PracticeCallSigns)->Unit(benchmark::kMillisecond);

} // namespace

// The settings store on QSettings needs an application object for the whole run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
