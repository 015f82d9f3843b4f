/*
 * Takes the recorder through open, record, feed and close on a fake input, then compares the
 * joined wave with the bytes that were fed. The fixture hands the input over to the recorder but
 * keeps a raw pointer to it, through which a test feeds sound and sets the results of opening,
 * starting and stopping. A recorder can be opened and recorded on again after a close, and several
 * tests rely on that.
 */
#include "sound/wave/WaveIn.h"
#include "TestSupport.h"
#include "fakes/FakeAudioInput.h"
#include "sound/wave/WaveDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// A recorder of 16-bit mono at 44100 Hz on a fake input it owns.
class WaveInTest : public testing::Test {
protected:
    WaveInTest() {
        auto pInput = std::make_unique<CFakeAudioInput>();
        // The pointer has to be taken before the move, which leaves pInput null.
        m_pInput = pInput.get();
        m_pRecorder = std::make_unique<CWaveIn>(std::move(pInput));
        CWave format;
        format.BuildFormat(1, 44100, 16);
        m_pRecorder->SetWaveFormat(format.GetFormat());
    }
    static std::vector<std::uint8_t> Pattern(std::size_t bytes, int seed = 0) {
        std::vector<std::uint8_t> data(bytes);
        // The bytes repeat every 251, which does not divide 4096, so a lost or swapped buffer
        // shows: byte 0 is 0 but byte 4096 is (80 * 7) % 251 = 58.
        for (std::size_t i = 0; i < bytes; ++i)
            data[i] = static_cast<std::uint8_t>((i * 7 + seed) % 251);
        return data;
    }
    static std::vector<std::uint8_t> Bytes(const CWave& wave) {
        const std::uint8_t* p = wave.GetBuffer();
        // A wave without a buffer compares as an empty vector instead of being read through null.
        return p ? std::vector<std::uint8_t>(p, p + wave.GetBufferLength())
                 : std::vector<std::uint8_t>();
    }

    CFakeAudioInput* m_pInput = nullptr; // owned by the recorder
    std::unique_ptr<CWaveIn> m_pRecorder;
};

TEST_F(WaveInTest, OpensTheChosenDeviceInTheRecordingFormat) {
    m_pRecorder->SetDevice(CWaveDevice(3));
    ASSERT_TRUE(m_pRecorder->Open());
    EXPECT_EQ(m_pInput->Device(), 3u);
    EXPECT_EQ(m_pInput->Format().nBlockAlign, 2);
    EXPECT_EQ(m_pInput->Format().nAvgBytesPerSec, 88200u);
    EXPECT_EQ(m_pInput->Format().nSamplesPerSec, 44100u);
    EXPECT_TRUE(m_pRecorder->GetError().empty());
}

// Sound arrives in pieces of any size; the recorder cuts it into 4096-byte buffers in
// arrival order, keeps the partly filled last one at the stop, and joins them unchanged.
TEST_F(WaveInTest, CutsTheArrivingSoundIntoBuffersAndJoinsThemInOrder) {
    // The pieces fall differently on the buffer edges: exactly on them, byte by byte through the
    // middle of samples, 2 bytes short of the first edge, longer than a whole buffer, and 20 ms at
    // a time over 22 buffers.
    const struct {
        std::size_t bytes, piece;
    } kCases[] = {{8192, 4096}, {10000, 1}, {10000, 4094}, {20000, 5000}, {4096 * 22, 1764}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes in pieces of " << c.piece);
        ASSERT_TRUE(m_pRecorder->Open());
        ASSERT_TRUE(m_pRecorder->Record(4096));
        const auto sound = Pattern(c.bytes, static_cast<int>(c.piece));
        ASSERT_TRUE(m_pInput->Feed(sound, c.piece));
        ASSERT_TRUE(m_pRecorder->Close());
        // Rounded up, so a partly filled buffer counts and an empty one does not: 10000 bytes give
        // 3 buffers, 8192 give 2.
        EXPECT_EQ(m_pRecorder->GetBufferCount(), (c.bytes + 4095) / 4096);
        const CWave& wave = m_pRecorder->GetWave();
        EXPECT_EQ(wave.GetNumSamples(), c.bytes / 2);
        EXPECT_EQ(Bytes(wave), sound);
    }
}

TEST_F(WaveInTest, WhatTheInputHandsOverAtTheStopIsKept) {
    ASSERT_TRUE(m_pRecorder->Open());
    ASSERT_TRUE(m_pRecorder->Record(4096));
    m_pInput->Feed(Pattern(6000), 1000);
    m_pInput->SetTail(Pattern(301, 9)); // an odd byte: half a sample frame is dropped
    ASSERT_TRUE(m_pRecorder->Close());
    auto expected = Pattern(6000);
    // A pattern byte depends on its index and the seed alone, so these are the first 300 of the
    // 301 bytes in the tail.
    const auto tail = Pattern(300, 9);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Bytes(m_pRecorder->GetWave()), expected);
    // Nothing is taken once the capture has stopped.
    EXPECT_FALSE(m_pInput->Feed(Pattern(100), 100));
    // 6000 bytes fed and 300 kept of the tail make 6300, or 3150 samples of 2 bytes.
    EXPECT_EQ(m_pRecorder->GetWave().GetNumSamples(), 3150u);
}

TEST_F(WaveInTest, AStopBeforeTheFirstBufferGivesAnEmptyWaveThatSavesAsA44ByteFile) {
    ASSERT_TRUE(m_pRecorder->Open());
    ASSERT_TRUE(m_pRecorder->Record(4096));
    ASSERT_TRUE(m_pRecorder->Close());
    const CWave& wave = m_pRecorder->GetWave();
    EXPECT_EQ(wave.GetNumSamples(), 0u);
    QTemporaryDir dir;
    wave.Save(dir.filePath("empty.wav"));
    const QByteArray file = ReadFileBytes(dir.filePath("empty.wav"));
    // The first size is 0x24 = 36, the 44 bytes of the file less the 8 up to and including that
    // size; the data size is 0.
    EXPECT_EQ(file, QByteArray("RIFF") + Hex("24 00 00 00") + "WAVEfmt " +
                        Hex("10 00 00 00 01 00 01 00 44 AC 00 00 88 58 01 00 02 00 10 00") +
                        "data" + Hex("00 00 00 00"));
}

TEST_F(WaveInTest, RecordingAgainStartsAfresh) {
    ASSERT_TRUE(m_pRecorder->Open());
    ASSERT_TRUE(m_pRecorder->Record(4096));
    m_pInput->Feed(Pattern(5000), 5000);
    // Recording again without a close starts the input a second time and drops the 5000 bytes
    // already taken.
    ASSERT_TRUE(m_pRecorder->Record(4096));
    EXPECT_EQ(m_pInput->StartCount(), 2);
    m_pInput->Feed(Pattern(800, 3), 800);
    ASSERT_TRUE(m_pRecorder->Close());
    EXPECT_EQ(Bytes(m_pRecorder->GetWave()), Pattern(800, 3));
}

TEST_F(WaveInTest, FailuresAreReportedWithTheDevicesText) {
    // Capture on a device that was never opened, or into buffers too small for a sample.
    EXPECT_FALSE(m_pRecorder->Record(4096));
    EXPECT_FALSE(m_pRecorder->GetError().empty());
    ASSERT_TRUE(m_pRecorder->Open());
    // One byte cannot hold a 2-byte sample, so the recorder refuses, and the input is left not
    // capturing.
    EXPECT_FALSE(m_pRecorder->Record(1));
    EXPECT_FALSE(m_pInput->IsCapturing());

    m_pInput->SetStartResult(5);
    // The recorder is still open here, so this failure comes from the start result and not from a
    // missing Open.
    EXPECT_FALSE(m_pRecorder->Record(4096));
    EXPECT_EQ(m_pRecorder->GetError(), "the device would not start");
    EXPECT_TRUE(m_pRecorder->Close()) << "nothing was capturing";

    m_pInput->SetStartResult(0);
    m_pInput->SetStopResult(7);
    ASSERT_TRUE(m_pRecorder->Open());
    ASSERT_TRUE(m_pRecorder->Record(4096));
    m_pInput->Feed(Pattern(100), 100);
    // A stop that fails still ends the recording: the 100 bytes stay as 50 samples, and the next
    // Close has nothing left to stop.
    EXPECT_FALSE(m_pRecorder->Close());
    EXPECT_EQ(m_pRecorder->GetError(), "the device would not stop");
    EXPECT_EQ(m_pRecorder->GetWave().GetNumSamples(), 50u) << "the sound is kept";
    EXPECT_TRUE(m_pRecorder->Close()) << "closed already";

    m_pInput->SetOpenResult(2);
    EXPECT_FALSE(m_pRecorder->Open());
    EXPECT_EQ(m_pRecorder->GetError(), "no such device");
}

} // namespace
