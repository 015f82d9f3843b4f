/*
 * Checks the wave container in memory and on disk. The byte rate and block alignment follow from
 * the channels, rate and bits; saving puts a 44-byte header before the samples, and loading gives
 * the same format and samples back. Damaged files are mostly built by Header with one field wrong,
 * and loading them must throw an error with the file's name and the reason while the wave stays
 * empty.
 */
#include "sound/wave/Wave.h"

#include "TestSupport.h"
#include "sound/wave/CodeWaveGen.h"
#include "sound/wave/WaveDevice.h"
#include "sound/wave/WaveFileError.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

CWave MonoWave(std::uint32_t samples) {
    CWave wave;
    wave.BuildFormat(1, 44100, 16);
    std::vector<std::uint8_t> data(samples * 2);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    // The length is passed in samples, not bytes: 1000 samples go with 2000 bytes of data.
    EXPECT_TRUE(wave.SetBuffer(data.data(), samples));
    return wave;
}

TEST(Wave, BuildFormatForRecordings) {
    CWave wave;
    EXPECT_EQ(wave.GetFormat(), (SWaveFormat{1, 0, 0, 0, 0, 0, 0}));
    wave.BuildFormat(1, 44100, 16);
    // One channel of 16 bits makes a block of 2 bytes, and 44100 * 2 = 88200 bytes a second. Two
    // channels of 8 bits below also make 2, so 96000 gives 192000.
    EXPECT_EQ(wave.GetFormat(), (SWaveFormat{1, 1, 44100, 88200, 2, 16, 0}));
    EXPECT_EQ(wave.GetNumSamples(), 0u);
    wave.BuildFormat(2, 96000, 8);
    EXPECT_EQ(wave.GetFormat(), (SWaveFormat{1, 2, 96000, 192000, 2, 8, 0}));
}

TEST(Wave, SavesTheFortyFourByteLayout) {
    QTemporaryDir dir;
    const CWave wave = MonoWave(1000);
    wave.Save(dir.filePath("take.wav"));
    const QByteArray file = ReadFileBytes(dir.filePath("take.wav"));
    ASSERT_EQ(file.size(), 2044);
    // Sizes are stored low byte first: F4 07 is 2036, the file's 2044 bytes less the first 8, and
    // D0 07 is 2000, the bytes of 1000 samples.
    EXPECT_EQ(file.left(44),
              QByteArray("RIFF") + Hex("F4 07 00 00") + "WAVEfmt " +
                  Hex("10 00 00 00 01 00 01 00 44 AC 00 00 88 58 01 00 02 00 10 00") + "data" +
                  Hex("D0 07 00 00"));
    EXPECT_EQ(file.mid(44), QByteArray(reinterpret_cast<const char*>(wave.GetBuffer()), 2000));

    CWave empty;
    empty.BuildFormat(1, 44100, 16);
    empty.Save(dir.filePath("empty.wav"));
    const QByteArray header = ReadFileBytes(dir.filePath("empty.wav"));
    EXPECT_EQ(header.size(), 44);
    EXPECT_EQ(header.mid(4, 4), Hex("24 00 00 00"));
    EXPECT_EQ(header.mid(40, 4), Hex("00 00 00 00"));
}

TEST(Wave, LoadsWhatItSaves) {
    QTemporaryDir dir;
    const CWave original = MonoWave(333);
    original.Save(dir.filePath("a.wav"));
    CWave loaded;
    loaded.Load(dir.filePath("a.wav"));
    EXPECT_EQ(loaded.GetFormat(), original.GetFormat());
    ASSERT_EQ(loaded.GetNumSamples(), 333u);
    EXPECT_EQ(std::memcmp(loaded.GetBuffer(), original.GetBuffer(), 666), 0);
}

// Builds the 44-byte header of a mono 16-bit file. The wave argument must have eight characters,
// the form type and the format chunk's tag together. The RIFF size stays 0, which the loader
// accepts, as the odd-size test shows.
QByteArray Header(const char* riff, const char* wave, std::uint16_t align, std::uint32_t dataSize,
                  const char* data = "data") {
    QByteArray bytes = QByteArray(riff, 4) + Hex("00 00 00 00") + QByteArray(wave, 8) +
                       Hex("10 00 00 00 01 00 01 00 44 AC 00 00 88 58 01 00");
    bytes.append(static_cast<char>(align & 0xFF)).append(static_cast<char>(align >> 8));
    bytes += Hex("10 00") + QByteArray(data, 4);
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((dataSize >> (8 * i)) & 0xFF));
    return bytes;
}

TEST(Wave, RefusesDamagedFilesNamingThem) {
    CCodeWaveGen generator;
    generator.SetText("E");
    // Each case is meant to fail for its own reason: the zero alignment comes with all 4 bytes it
    // declares, so its size is not at fault. The last size would wrap in 32 bits, 44 + 0xFFFFFFFF
    // giving 43, and pass for a small file.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } kCases[] = {
        {"too short", QByteArray("RIFF"), "too short"},
        {"not RIFF", Header("RIFX", "WAVEfmt ", 2, 0), "not a RIFF"},
        {"not WAVE", Header("RIFF", "AVI fmt ", 2, 0), "not a RIFF"},
        {"no data tag", Header("RIFF", "WAVEfmt ", 2, 0, "LIST"), "data chunk"},
        {"18-byte format chunk", generator.BuildFile(), "data chunk"},
        {"zero block alignment", Header("RIFF", "WAVEfmt ", 0, 4) + "abcd", "alignment"},
        {"data larger than the file", Header("RIFF", "WAVEfmt ", 2, 0x7FFFFFF0) + "ab", "larger"},
        {"data size 4 GiB", Header("RIFF", "WAVEfmt ", 2, 0xFFFFFFFF), "larger"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        CWave wave;
        try {
            wave.LoadFrom(buffer, "lesson.wav");
            // Without this a load that throws nothing would go on to the sample count and could
            // pass.
            ADD_FAILURE() << "loaded";
        } catch (const CWaveFileError& error) {
            EXPECT_TRUE(error.Message().contains("lesson.wav"));
            EXPECT_TRUE(error.Message().contains(c.reason)) << error.what();
        }
        EXPECT_EQ(wave.GetNumSamples(), 0u);
    }
}

TEST(Wave, AnOddDataSizeKeepsWholeFrames) {
    QBuffer buffer;
    // Five bytes hold two whole 2-byte frames, so the wave keeps 4 bytes and leaves out the last
    // one.
    buffer.setData(Header("RIFF", "WAVEfmt ", 2, 5) + "abcde");
    buffer.open(QIODevice::ReadOnly);
    CWave wave;
    wave.LoadFrom(buffer, "odd.wav");
    EXPECT_EQ(wave.GetNumSamples(), 2u);
    EXPECT_EQ(wave.GetBufferLength(), 4u);
}

TEST(Wave, FileErrorsNameTheFile) {
    QTemporaryDir dir;
    CWave wave;
    EXPECT_THROW(wave.Load(dir.filePath("missing.wav")), CWaveFileError);
    // A plain file where the path needs a directory makes the save fail whatever rights the user
    // running the test has.
    WriteFileBytes(dir.filePath("plain"), "x");
    try {
        MonoWave(10).Save(dir.filePath("plain/inside.wav"));
        ADD_FAILURE() << "saved";
    } catch (const CWaveFileError& error) {
        EXPECT_TRUE(error.Message().contains("inside.wav")) << error.what();
    }
}

TEST(Wave, BufferOwnershipAndTheDefaultFormatQuery) {
    CWave wave;
    wave.BuildFormat(1, 8000, 8);
    auto data = std::make_unique<std::uint8_t[]>(3);
    // Noted before the move, so that the same address afterwards shows the wave took over the
    // array itself and made no copy.
    std::uint8_t* raw = data.get();
    wave.SetBuffer(std::move(data), 3);
    EXPECT_EQ(wave.GetBuffer(), raw);
    EXPECT_EQ(wave.GetBufferLength(), 3u);
    EXPECT_TRUE(CWaveDevice().IsInputFormat(wave));
    EXPECT_EQ(CWaveDevice().GetDevice(), 0xFFFFFFFFu);
}

} // namespace
