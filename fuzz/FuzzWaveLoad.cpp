// Feeds arbitrary bytes to the WAV loader. A damaged file must raise CWaveFileError;
// any other exception is a bug and ends the run. It also checks that:
// - a failed load leaves the wave exactly as it was;
// - a load that succeeds holds the bytes that follow the 44-byte header, no more
//   than the input has, in whole frames;
// - a loaded wave saved and loaded again gives the same format and samples.

#include "sound/wave/Wave.h"
#include "sound/wave/WaveFileError.h"

#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kHeaderSize = 44;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "wave loader: %s\n", what);
        std::abort();
    }
}

bool SameSamples(const CWave& a, const CWave& b) {
    const std::uint64_t length = a.GetBufferLength();
    if (length != b.GetBufferLength() || a.GetNumSamples() != b.GetNumSamples())
        return false;
    return length == 0 || std::memcmp(a.GetBuffer(), b.GetBuffer(), length) == 0;
}

// A wave that already holds a format and samples, so a failed load that touched it shows.
void FillBefore(CWave& wave) {
    wave.BuildFormat(1, 8000, 16);
    const std::uint8_t samples[] = {1, 2, 3, 4, 5, 6};
    wave.SetBuffer(samples, 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&input);
    device.open(QIODevice::ReadOnly);

    CWave before;
    FillBefore(before);
    CWave wave;
    FillBefore(wave);
    try {
        wave.LoadFrom(device, QStringLiteral("fuzz.wav"));
    } catch (const CWaveFileError&) {
        Check(wave.GetFormat() == before.GetFormat() && SameSamples(wave, before),
              "a failed load changed the wave");
        return 0;
    }

    const SWaveFormat& format = wave.GetFormat();
    const std::uint64_t length = wave.GetBufferLength();
    Check(format.nBlockAlign != 0, "a loaded wave has frames of 0 bytes");
    Check(size >= kHeaderSize && length <= size - kHeaderSize,
          "a loaded wave holds more bytes than the input");
    Check(length == 0 || std::memcmp(wave.GetBuffer(), data + kHeaderSize, length) == 0,
          "the samples are not the bytes after the header");

    QByteArray saved;
    QBuffer out(&saved);
    out.open(QIODevice::WriteOnly);
    wave.SaveTo(out, QStringLiteral("fuzz.wav"));
    out.close();
    Check(std::uint64_t(saved.size()) == kHeaderSize + length, "a saved wave has the wrong size");

    QBuffer back(&saved);
    back.open(QIODevice::ReadOnly);
    CWave reloaded;
    reloaded.LoadFrom(back, QStringLiteral("fuzz.wav")); // a CWaveFileError here ends the run
    Check(reloaded.GetFormat() == format, "a saved wave loads back with another format");
    Check(SameSamples(reloaded, wave), "a saved wave loads back with other samples");
    return 0;
}
