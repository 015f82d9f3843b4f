// The decoder's character error rate against the signal-to-noise ratio in 3000 Hz, at
// several speeds, with and without fading, on code rendered by ebook2cw (a generator this
// project did not write) with white noise added here; and its decoding speed in times
// real time. Given --peer PATH, a peer decoder that reads a WAV file and prints its text
// is run on the same files for comparison.
//
//   quillon_receive_bench [--peer PATH] [--keep DIR]

#include "export/SoundFileReader.h"
#include "model/CopyScorer.h"
#include "receive/MorseReceiver.h"
#include "sound/band/FadingGain.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sndfile.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kText =
    "CQ CQ CQ DE W1AW W1AW K  W1AW DE K7ABC GM OM TNX FER CALL UR RST 579 579 NAME IS "
    "JOHN QTH PORTLAND OR HW CPY  THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789 "
    "RIG HR IS 100 WATTS ANT DIPOLE WX CLOUDY 12C 73 ES GL";
constexpr int kRate = 8000;
constexpr int kToneHz = 600;
const double kSnrs[] = {6, 0, -6, -10, -13};
const int kSpeeds[] = {15, 20, 25, 30};
// The ratio the fading table measures against: about where steady code is lost.
constexpr double kCopyFloorDb = -10;

std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, got);
        ::pclose(pipe);
    }
    return output;
}

bool HaveProgram(const std::string& name) {
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

std::vector<float> ReadSound(const std::string& path, int& rate) {
    CSoundFileReader reader;
    std::vector<float> samples;
    if (!reader.Open(path))
        return samples;
    rate = reader.SampleRate();
    std::vector<float> block(8192);
    while (std::size_t got = reader.Read(block.data(), block.size()))
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(got));
    return samples;
}

// ebook2cw's rendering of the text at a speed, as samples.
std::vector<float> Render(const fs::path& folder, int wpm) {
    const fs::path base = folder / ("clean" + std::to_string(wpm));
    const std::string command = "echo '" + std::string(kText) + "' | ebook2cw -w " +
                                std::to_string(wpm) + " -f " + std::to_string(kToneHz) + " -s " +
                                std::to_string(kRate) + " -O -o '" + base.string() +
                                "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    int rate = 0;
    std::vector<float> samples = ReadSound(base.string() + "0000.ogg", rate);
    return rate == kRate ? samples : std::vector<float>{};
}

// White noise at a ratio in 3000 Hz to the tone's power while keyed, its peak read off the
// clean sound; faded with Rayleigh fading of about one fade in ten seconds when asked.
std::vector<float> Noisy(const std::vector<float>& clean, double snrDb, bool fading,
                         std::uint64_t seed) {
    float peak = 0;
    for (float sample : clean)
        peak = std::max(peak, std::abs(sample));
    const double tonePower = peak * peak / 2.0;
    const double sigma = std::sqrt(tonePower / std::pow(10, snrDb / 10) * (kRate / 2.0) / 3000.0);
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal(0, sigma);
    std::vector<double> gains(clean.size(), 1.0);
    if (fading) {
        CFadingGain fade(0.1, 0.0, kRate, seed);
        fade.Fill(gains.data(), gains.size());
    }
    std::vector<float> noisy(clean.size());
    // Headroom for the noise's peaks, so that nothing clips.
    const double scale = 0.9 / (peak * 2 + 5 * sigma);
    for (std::size_t i = 0; i < clean.size(); ++i)
        noisy[i] = float((clean[i] * gains[i] + normal(random)) * scale);
    return noisy;
}

// The share of the keyed time a fade takes the tone below a ratio in 3000 Hz: what is sent
// then is lost to a decoder that copies down to that ratio and no further.
double ShareFadedBelow(const std::vector<float>& clean, double snrDb, std::uint64_t seed,
                       double floorDb) {
    float peak = 0;
    for (float sample : clean)
        peak = std::max(peak, std::abs(sample));
    std::vector<double> gains(clean.size(), 1.0);
    CFadingGain fade(0.1, 0.0, kRate, seed);
    fade.Fill(gains.data(), gains.size());
    const double least = std::pow(10, (floorDb - snrDb) / 10);
    // Keyed where the tone reached half its peak within the last period of 600 Hz.
    constexpr std::size_t kPeriod = kRate / kToneHz + 1;
    std::size_t keyed = 0;
    std::size_t below = 0;
    std::size_t lastLoud = clean.size();
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (std::abs(clean[i]) >= 0.5f * peak)
            lastLoud = i;
        if (lastLoud == clean.size() || i - lastLoud > kPeriod)
            continue;
        ++keyed;
        if (gains[i] * gains[i] < least)
            ++below;
    }
    return keyed > 0 ? double(below) / double(keyed) : 0.0;
}

bool WriteWav(const fs::path& path, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* pFile = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!pFile)
        return false;
    const bool written = sf_writef_float(pFile, samples.data(), sf_count_t(samples.size())) ==
                         sf_count_t(samples.size());
    return sf_close(pFile) == 0 && written;
}

std::string ReadOnce(const std::vector<float>& samples, const SReceiveHints& hints,
                     SReceiveHints* pNext) {
    CMorseReceiver receiver(kRate, hints);
    std::string text;
    for (std::size_t i = 0; i < samples.size(); i += 4096) {
        receiver.Feed(samples.data() + i, std::min<std::size_t>(4096, samples.size() - i));
        text += receiver.TakeText();
    }
    receiver.Finish();
    text += receiver.TakeText();
    if (pNext)
        *pNext = receiver.HintsForSecondReading();
    return text;
}

std::string Decode(const std::vector<float>& samples) {
    SReceiveHints next;
    ReadOnce(samples, {}, &next);
    return ReadOnce(samples, next, nullptr);
}

double ErrorRate(const std::string& copied) {
    const auto score = CCopyScorer::Score(CCopyScorer::Characters(QString(kText)),
                                          CCopyScorer::Characters(QString::fromStdString(copied)));
    return score ? double(score->nSubstituted + score->nDropped + score->nInserted) /
                       std::max(1, score->nSent)
                 : 1.0;
}

// The peer prints lines of its own around what it decodes: the text is what lies between
// its "Decoding:" and "Done" lines.
std::string PeerText(const std::string& peer, const fs::path& wav) {
    std::string output = Shell("timeout 300 '" + peer + "' '" + wav.string() + "' 2>/dev/null");
    const std::size_t start = output.find("Decoding:");
    if (start != std::string::npos)
        output.erase(0, start + 9);
    const std::size_t end = output.find("[+] Done");
    if (end != std::string::npos)
        output.erase(end);
    return output;
}

} // namespace

int main(int argc, char** argv) {
    std::string peer;
    std::string keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--peer")
            peer = argv[i + 1];
        else if (std::string(argv[i]) == "--keep")
            keep = argv[i + 1];
    }
    if (!HaveProgram("ebook2cw")) {
        std::printf("skipped: ebook2cw is not installed (sudo apt-get install ebook2cw)\n");
        return 0;
    }
    const fs::path folder =
        keep.empty()
            ? fs::temp_directory_path() / ("quillon-receive-bench-" + std::to_string(::getpid()))
            : fs::path(keep);
    fs::create_directories(folder);
    std::printf("Character errors (substituted, dropped, inserted over sent, blanks not "
                "counted)\nSNR in 3000 Hz, ebook2cw at %d Hz, %d samples a second\n\n",
                kToneHz, kRate);
    std::printf("%-8s %-6s %7s %7s %7s %7s %7s\n", "fading", "wpm", "+6 dB", "0 dB", "-6 dB",
                "-10 dB", "-13 dB");
    double seconds = 0;
    double decodeSeconds = 0;
    std::string peerTable;
    std::string fadeTable;
    for (bool fading : {false, true}) {
        for (int wpm : kSpeeds) {
            const std::vector<float> clean = Render(folder, wpm);
            if (clean.empty()) {
                std::printf("ebook2cw failed at %d wpm\n", wpm);
                return 1;
            }
            std::string line = std::string(fading ? "slow" : "none");
            line.resize(9, ' ');
            line += std::to_string(wpm);
            line.resize(15, ' ');
            std::string peerLine = line;
            std::string fadeLine = line;
            for (double snr : kSnrs) {
                const auto seed = std::uint64_t(wpm * 1000 + (snr + 20) * 10 + fading);
                const std::vector<float> noisy = Noisy(clean, snr, fading, seed);
                if (fading) {
                    char share[32];
                    std::snprintf(share, sizeof share, " %6.1f%%",
                                  100 * ShareFadedBelow(clean, snr, seed, kCopyFloorDb));
                    fadeLine += share;
                }
                const auto start = std::chrono::steady_clock::now();
                const std::string text = Decode(noisy);
                decodeSeconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                seconds += double(noisy.size()) / kRate;
                char cell[32];
                std::snprintf(cell, sizeof cell, " %6.1f%%", 100 * ErrorRate(text));
                line += cell;
                if (std::getenv("QUILLON_BENCH_SHOW"))
                    std::fprintf(stderr, "%d %g %d: %s\n", wpm, snr, int(fading), text.c_str());
                if (!peer.empty()) {
                    const fs::path wav =
                        folder / ("noisy" + std::to_string(wpm) + "_" + std::to_string(int(snr)) +
                                  (fading ? "f" : "") + ".wav");
                    WriteWav(wav, noisy);
                    const std::string peerText = PeerText(peer, wav);
                    if (std::getenv("QUILLON_BENCH_SHOW"))
                        std::fprintf(stderr, "peer: %s\n", peerText.c_str());
                    std::snprintf(cell, sizeof cell, " %6.1f%%", 100 * ErrorRate(peerText));
                    peerLine += cell;
                }
            }
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            peerTable += peerLine + "\n";
            if (fading)
                fadeTable += fadeLine + "\n";
        }
    }
    std::printf("\nDecoding (two readings of each file): %.0f times real time\n",
                seconds / std::max(decodeSeconds, 1e-9));
    std::printf("\nThe share of the keyed time the fade takes below %g dB in 3000 Hz:\n"
                "%-8s %-6s %7s %7s %7s %7s %7s\n%s",
                kCopyFloorDb, "fading", "wpm", "+6 dB", "0 dB", "-6 dB", "-10 dB", "-13 dB",
                fadeTable.c_str());
    if (!peer.empty())
        std::printf("\nThe peer on the same files:\n%-8s %-6s %7s %7s %7s %7s %7s\n%s", "fading",
                    "wpm", "+6 dB", "0 dB", "-6 dB", "-10 dB", "-13 dB", peerTable.c_str());
    if (keep.empty())
        fs::remove_all(folder);
    return 0;
}
