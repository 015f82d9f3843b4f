// Exports one hour of a keyed tone at 48000 Hz to WAV, FLAC and MP3 at 64 kbps (MP3 on
// all the cores the process may use, then on one) and says, for each, how long it took, how many
// times faster than real time that is, and the process's peak resident memory. Each container is
// written by a process of its own, so that one's peak does not hide another's:
//   quillon_export_bench [FOLDER] [SECONDS]   (the system's temporary folder, 3600 s)
#include "export/AudioExport.h"
#include "sound/SampleSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "PARIS " at 20 words a minute, over and over: a 600 Hz tone keyed in dot lengths of
// 60 ms, with 5 ms edges so that the keying does not click.
class CKeyedTone : public ISampleSource {
public:
    CKeyedTone(int rate, std::uint64_t frames) : m_nRate(rate), m_nFrames(frames) {}
    int SampleRate() const override { return m_nRate; }
    std::uint64_t TotalFrames() const override { return m_nFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override {
        const auto frames = std::size_t(std::min<std::uint64_t>(maxFrames, m_nFrames - m_nDone));
        for (std::size_t i = 0; i < frames; ++i)
            pSamples[i] = Sample(m_nDone + i);
        m_nDone += frames;
        return frames;
    }

private:
    // One "PARIS " in dot units: 1 keyed, 0 not (50 units).
    static constexpr std::array<char, 50> kParis{
        1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, // P
        1, 0, 1, 1, 1, 0, 0, 0,                   // A
        1, 0, 1, 1, 1, 0, 1, 0, 0, 0,             // R
        1, 0, 1, 0, 0, 0,                         // I
        1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};      // S and the word's gap

    std::int16_t Sample(std::uint64_t index) const {
        const std::uint64_t unit = std::uint64_t(m_nRate) * 60 / 1000;
        const std::uint64_t edge = std::uint64_t(m_nRate) * 5 / 1000;
        const std::uint64_t place = index / unit;
        if (!kParis[place % kParis.size()])
            return 0;
        // The edges rise where the key goes down and fall where it comes up.
        const bool before = kParis[(place + kParis.size() - 1) % kParis.size()];
        const bool after = kParis[(place + 1) % kParis.size()];
        const std::uint64_t into = index % unit;
        double gain = 1.0;
        if (!before && into < edge)
            gain = 0.5 - 0.5 * std::cos(std::numbers::pi * double(into) / double(edge));
        else if (!after && unit - into <= edge)
            gain = 0.5 - 0.5 * std::cos(std::numbers::pi * double(unit - into) / double(edge));
        const double phase = 2 * std::numbers::pi * 600.0 * double(index) / m_nRate;
        return std::int16_t(std::lround(gain * 16000.0 * std::sin(phase)));
    }

    int m_nRate;
    std::uint64_t m_nFrames;
    std::uint64_t m_nDone = 0;
};

constexpr int kRate = 48000;

int ExportOne(EAudioFormat format, const char* name, const QString& folder, int seconds) {
    CKeyedTone source(kRate, std::uint64_t(kRate) * seconds);
    SExportOptions options;
    options.eFormat = format;
    options.nBitrateKbps = 64;
    const QString path =
        QDir(folder).filePath(QStringLiteral("hour") + CAudioFileFormat::Extension(format));
    QElapsedTimer timer;
    timer.start();
    const SExportResult result = CAudioExport::Export(source, path, options);
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    if (!result.Ok()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(result.strMessage));
        return 1;
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%-12s %8.2f s %8.1f x real time %8.1f MB file %8.1f MB peak resident\n", name,
                elapsed, seconds / elapsed, double(QFileInfo(path).size()) / 1e6,
                double(usage.ru_maxrss) / 1024.0);
    QFile::remove(path);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 3600;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: quillon_export_bench [FOLDER] [SECONDS]\n");
        return 2;
    }
    std::printf("%d s of keyed tone at %d Hz, one channel, in blocks of %zu frames\n", seconds,
                kRate, CAudioExport::kBlockFrames);
    std::fflush(stdout);
    const struct {
        EAudioFormat eFormat;
        const char* pszName;
        bool bOneCore;
    } formats[] = {{EAudioFormat::Wav, "WAV", false},
                   {EAudioFormat::Flac, "FLAC", false},
                   {EAudioFormat::Mp3, "MP3 64 kbps", false},
                   {EAudioFormat::Mp3, "MP3, 1 core", true}};
    int failures = 0;
    for (const auto& format : formats) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (format.bOneCore) {
                // The encoder takes as many threads as the cores it may run on.
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(::sched_getcpu(), &one);
                ::sched_setaffinity(0, sizeof one, &one);
            }
            const int status = ExportOne(format.eFormat, format.pszName, folder, seconds);
            std::fflush(stdout);
            ::_exit(status);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
