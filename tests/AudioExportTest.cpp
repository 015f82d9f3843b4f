/*
 * Checks the export by running sample sources through it and decoding the result with libsndfile,
 * so that rate, channels, length and sound are judged by another library's reading. The sources
 * stand in for real sound: one makes a tone, one ends early, one must not be rendered at all.
 * Output goes to files in a temporary folder, to a pipe, to a FIFO or to a device that is full,
 * and the tests look at the bytes, the message and what is left in the folder. The last part
 * drives the MP3 encoder directly and compares a sound encoded in pieces with the same sound from
 * one encoder.
 */
#include "export/AudioExport.h"

#include "TestSupport.h"
#include "ToneSource.h"
#include "export/AudioFileFormat.h"
#include "export/EncoderOutput.h"
#include "export/LameEncoder.h"
#include "export/Mp3Frames.h"
#include "export/SndFileEncoder.h"
#include "files/OutputFile.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The names go into test names as well as trace messages, and googletest takes just letters,
// digits and underscores there. A format without a case here would give "?", which cannot be part
// of a test name.
const char* NameOf(EAudioFormat format) {
    switch (format) {
    case EAudioFormat::Wav:
        return "Wav";
    case EAudioFormat::Flac:
        return "Flac";
    case EAudioFormat::Ogg:
        return "Ogg";
    case EAudioFormat::Mp3:
        return "Mp3";
    }
    return "?";
}

constexpr EAudioFormat kAll[] = {EAudioFormat::Wav, EAudioFormat::Flac, EAudioFormat::Ogg,
                                 EAudioFormat::Mp3};

// What libsndfile reads back from a file.
struct SReadBack {
    // While this is false, strError holds the reason and the other fields keep their zeros.
    bool bOpened = false;
    int nRate = 0;
    int nChannels = 0;
    // Counted from the samples that were decoded, not taken from the header, so a header that
    // promises too much does not pass.
    std::uint64_t nFrames = 0;
    std::vector<std::int16_t> samples;
    QString strError;
};

SReadBack ReadBack(const QString& path) {
    SReadBack back;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        // A failed open gives no handle to ask, so the library is asked with a null one, which
        // tells the error of the last open.
        back.strError = QString::fromLocal8Bit(sf_strerror(nullptr));
        return back;
    }
    back.bOpened = true;
    back.nRate = info.samplerate;
    back.nChannels = info.channels;
    // Room for 4096 frames, a frame being one sample for each channel; the lower bound of 1 also
    // keeps the division further down from being by zero.
    std::vector<std::int16_t> block(4096 * std::max(info.channels, 1));
    sf_count_t got = 0;
    // The call counts in frames, not samples, hence the multiplication by the channels when the
    // block is copied. The last block is usually short, and just the part that was filled is
    // taken.
    while ((got = sf_readf_short(file, block.data(), 4096)) > 0)
        back.samples.insert(back.samples.end(), block.begin(), block.begin() + got * info.channels);
    back.nFrames = back.samples.size() / std::max(info.channels, 1);
    sf_close(file);
    return back;
}

// Each sample is widened to int before its sign is dropped, because 32768, the size of the lowest
// 16-bit value, does not fit in 16 bits. No samples give 0, the same as silence.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

// MP3's frames hold 1152 samples; LAME's own delay is 1105 samples.
constexpr std::uint64_t kMp3Frame = 1152;
constexpr std::uint64_t kLameDelay = 1105;

// Each test gets a fresh folder that goes away with the fixture, so what Entries lists was put
// there by the test itself or by the export.
class AudioExportTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return m_dir.filePath(name); }
    // Hidden and system entries are listed too, so a temporary file left behind by an export shows
    // up even if its name starts with a dot.
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Sets the format and leaves the rest at the defaults; a test that needs a bitrate or a
    // callback adds it to the returned copy.
    static SExportOptions Options(EAudioFormat format) {
        SExportOptions options;
        options.eFormat = format;
        return options;
    }
    QTemporaryDir m_dir;
};

// The last extension of the file's own name decides, in upper or lower case: "a.b.Ogg" is Ogg,
// "lesson.wav.txt" is refused, and the ".wav" of a folder does not count for the file inside it.
TEST(AudioFileFormatTest, TheExtensionNamesTheContainerAndAnyOtherIsRefusedByName) {
    const struct {
        const char* pszPath;
        bool bKnown;
        EAudioFormat eFormat;
    } cases[] = {
        {"lesson.wav", true, EAudioFormat::Wav}, {"/music/Lesson.FLAC", true, EAudioFormat::Flac},
        {"a.b.Ogg", true, EAudioFormat::Ogg},    {"call signs.mP3", true, EAudioFormat::Mp3},
        {"lesson.wav.txt", false, {}},           {"lesson", false, {}},
        {"folder.wav/lesson", false, {}},        {"lesson.opus", false, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pszPath);
        EAudioFormat format = EAudioFormat::Wav;
        QString error;
        ASSERT_EQ(CAudioFileFormat::FromPath(QString::fromUtf8(test.pszPath), format, error),
                  test.bKnown);
        if (test.bKnown) {
            EXPECT_EQ(format, test.eFormat);
            EXPECT_TRUE(error.isEmpty());
        } else {
            // A refusal has to list the four extensions that would have been taken, so that the
            // user can correct the name from the message alone.
            for (const char* extension : {".wav", ".flac", ".ogg", ".mp3"})
                EXPECT_TRUE(error.contains(QLatin1String(extension))) << error.toStdString();
        }
    }
    EAudioFormat format = EAudioFormat::Wav;
    QString error;
    // FromName takes the bare name without a dot, again in either case.
    EXPECT_TRUE(CAudioFileFormat::FromName("MP3", format, error));
    EXPECT_EQ(format, EAudioFormat::Mp3);
    EXPECT_FALSE(CAudioFileFormat::FromName("aiff", format, error));
}

// Each container read back with rate, channels, length and sound as they were written.
class ContainerTest : public AudioExportTest,
                      public testing::WithParamInterface<std::tuple<EAudioFormat, int>> {};

TEST_P(ContainerTest, ReadsBackWithItsRateOneChannelAndItsLength) {
    const auto [format, rate] = GetParam();
    // At 8000 Hz this is 12017 frames and at 11025 Hz 16554, as the halving drops the remainder.
    CToneSource source(rate, std::uint64_t(rate) * 3 / 2 + 17); // not a whole number of blocks
    const QString path = PathOf("tone") + CAudioFileFormat::Extension(format);
    const SExportResult result = CAudioExport::Export(source, path, Options(format));
    // Of the rates in this suite, 96000 Hz is the one MP3 lacks; that case ends inside this
    // branch, with a refusal and an empty folder.
    if (format == EAudioFormat::Mp3 && !CMp3Frames::TakesRate(rate)) {
        // Not resampled without a word: the rates MP3 has are named.
        EXPECT_FALSE(result.Ok());
        EXPECT_TRUE(result.strMessage.contains(QStringLiteral("11025, 12000")))
            << result.strMessage.toStdString();
        EXPECT_TRUE(Entries().isEmpty());
        return;
    }
    ASSERT_TRUE(result.Ok()) << result.strMessage.toStdString();
    // One entry means that the finished file is there and no temporary one beside it.
    EXPECT_EQ(Entries().size(), 1);

    const SReadBack back = ReadBack(path);
    ASSERT_TRUE(back.bOpened) << back.strError.toStdString();
    EXPECT_EQ(back.nChannels, 1);
    EXPECT_EQ(back.nRate, rate);
    // In an MP3 file the Info frame tells the decoder the delay and padding to drop.
    EXPECT_EQ(back.nFrames, source.TotalFrames());
    // WAV and FLAC lose nothing, so each sample must come back exactly. Ogg and MP3 change the
    // waveform, so there just the loudest sample is checked, which may lie between 10500 and
    // 13500.
    if (format == EAudioFormat::Wav || format == EAudioFormat::Flac) {
        std::vector<std::int16_t> expected(source.TotalFrames());
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = source.Sample(i);
        EXPECT_EQ(back.samples, expected);
    } else {
        EXPECT_NEAR(Peak(back.samples), 12000, 1500);
    }
}

// Four formats at four rates make 16 tests, named for instance "Mp3_44100", so a failure tells its
// format and rate without the trace.
INSTANTIATE_TEST_SUITE_P(FourContainers, ContainerTest,
                         testing::Combine(testing::ValuesIn(kAll),
                                          testing::Values(8000, 11025, 44100, 96000)),
                         [](const testing::TestParamInfo<std::tuple<EAudioFormat, int>>& info) {
                             return std::string(NameOf(std::get<0>(info.param))) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The bitrate is worked out from the file's size: 64 kbps over 20 seconds is 160000 bytes. The 3 %
// allowed, 4800 bytes here, leaves room for the Info frame and the padding of the last frames; a
// much shorter sound would make these weigh too much.
TEST_F(AudioExportTest, AnMp3HasTheConstantBitrateAskedFor) {
    const struct {
        int nRate;
        int nKbps;
    } cases[] = {{8000, 64}, {44100, 64}, {48000, 128}, {22050, 32}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.nRate << " Hz, " << test.nKbps << " kbps");
        const int seconds = 20;
        CToneSource source(test.nRate, std::uint64_t(test.nRate) * seconds);
        SExportOptions options = Options(EAudioFormat::Mp3);
        options.nBitrateKbps = test.nKbps;
        const QString path = PathOf("rate.mp3");
        ASSERT_TRUE(CAudioExport::Export(source, path, options).Ok());
        const double bitsPerSecond = double(QFileInfo(path).size()) * 8 / seconds;
        EXPECT_NEAR(bitsPerSecond, test.nKbps * 1000.0, test.nKbps * 1000.0 * 0.03);
    }
}

TEST(VorbisBitrateTest, TheNominalBitrateIsTheNearestThatTheRateAllows) {
    const struct {
        int nRate;
        int nKbps;
        int nNominal; // what the chosen quality states, to within 5 %
    } cases[] = {{44100, 64, 64000},
                 {48000, 96, 96000},
                 {22050, 64, 64000},
                 {8000, 64, 42000},  // the richest quality at 8000 Hz
                 {48000, 8, 48000}}; // the leanest at 48000 Hz
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.nRate << " Hz, " << test.nKbps << " kbps");
        // The bitrate is turned into a compression level and the level back into the bitrate it
        // stands for, so the test does not depend on the level's own scale. For 8000 Hz the answer
        // may be 2100 away from 42000.
        const double level = CSndFileEncoder::VorbisCompressionLevel(test.nRate, test.nKbps);
        EXPECT_NEAR(CSndFileEncoder::VorbisNominalBitrate(test.nRate, level), test.nNominal,
                    test.nNominal * 0.05);
    }
}

// Raises the cancel flag once half the sound is written.
struct SHalfwayCancel {
    // The options point at this flag and the callback holds this object's address, so the object
    // must stay where it is until the export has returned. Nothing lowers the flag again: each
    // export needs a new object.
    std::atomic<bool> bCancel{false};
    SExportOptions Options(EAudioFormat format) {
        SExportOptions options;
        options.eFormat = format;
        options.pCancel = &bCancel;
        options.progress = [this](std::uint64_t done, std::uint64_t total) {
            // Of the 32000 frames in the test below, the flag goes up at the first report of 16000
            // or more.
            if (done >= total / 2)
                bCancel = true;
        };
        return options;
    }
};

TEST_F(AudioExportTest, ACancelHalfwayLeavesNoFileAndKeepsTheOldOne) {
    for (const EAudioFormat format : kAll) {
        SCOPED_TRACE(NameOf(format));
        const QString kept = PathOf("kept") + CAudioFileFormat::Extension(format);
        const QString fresh = PathOf("fresh") + CAudioFileFormat::Extension(format);
        WriteFileBytes(kept, "an older take");
        // The same cancel is tried on a path that holds a file and on one that does not: the first
        // must keep its old bytes, the second must not come into being.
        for (const QString& path : {kept, fresh}) {
            SHalfwayCancel cancel;
            CToneSource source(8000, 8000 * 4);
            const SExportResult result = CAudioExport::Export(source, path, cancel.Options(format));
            EXPECT_EQ(result.eStatus, SExportResult::EStatus::Cancelled);
            // Shows that the export stopped on the way, and did not render the whole sound before
            // it noticed the flag.
            EXPECT_LT(source.Rendered(), source.TotalFrames());
        }
        EXPECT_EQ(ReadFileBytes(kept), "an older take");
        EXPECT_EQ(Entries(), QStringList{QFileInfo(kept).fileName()});
        // Clears the folder for the next format, whose check expects its own old file and nothing
        // else.
        QFile::remove(kept);
    }
}

TEST_F(AudioExportTest, AFolderThatCannotBeWrittenGivesTheSystemsReasonAndNoFile) {
    WriteFileBytes(PathOf("plain"), "not a folder");
    // A folder that is missing and a plain file used as a folder fail with different error codes.
    // The format comes from the options here, so each path is tried with all four, whatever its
    // extension says.
    const struct {
        QString strPath;
        int nErrno;
    } cases[] = {{PathOf("missing/tone.wav"), ENOENT}, {PathOf("plain/tone.flac"), ENOTDIR}};
    for (const auto& test : cases) {
        for (const EAudioFormat format : kAll) {
            SCOPED_TRACE(testing::Message() << test.strPath.toStdString() << " " << NameOf(format));
            CToneSource source(8000, 800);
            const SExportResult result =
                CAudioExport::Export(source, test.strPath, Options(format));
            EXPECT_EQ(result.eStatus, SExportResult::EStatus::Failed);
            // The expected words come from strerror at run time, so the test does not hang on how
            // the system phrases them.
            EXPECT_TRUE(
                result.strMessage.contains(QString::fromLocal8Bit(std::strerror(test.nErrno))))
                << result.strMessage.toStdString();
            EXPECT_TRUE(result.strMessage.contains(QFileInfo(test.strPath).fileName()));
            // The target is opened before any sound is made: a path that cannot work costs no
            // rendering.
            EXPECT_EQ(source.Rendered(), 0u);
        }
    }
    EXPECT_EQ(Entries(), QStringList{"plain"});
}

TEST_F(AudioExportTest, AFolderWithoutWritePermissionGivesTheSystemsReason) {
    // Permission bits do not stop the superuser, so the export would succeed and the test would
    // fail for no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes in any folder";
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("locked"));
    // Mode 0500 lets the owner list and enter the folder but create nothing in it. The mode is put
    // back straight after the export, ahead of the checks, so that the temporary folder can be
    // cleared whatever they find.
    ASSERT_EQ(::chmod(QFile::encodeName(PathOf("locked")).constData(), 0500), 0);
    CToneSource source(8000, 800);
    const SExportResult result =
        CAudioExport::Export(source, PathOf("locked/tone.ogg"), Options(EAudioFormat::Ogg));
    ::chmod(QFile::encodeName(PathOf("locked")).constData(), 0700);
    EXPECT_TRUE(result.strMessage.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
        << result.strMessage.toStdString();
    EXPECT_TRUE(QDir(PathOf("locked")).isEmpty());
}

TEST_F(AudioExportTest, AFullDiskGivesTheSystemsReason) {
    // This Linux device opens like any file but answers each write with "no space left". The error
    // therefore comes up while writing or finishing, not at the opening as in the tests above.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (const EAudioFormat format : kAll) {
        SCOPED_TRACE(NameOf(format));
        CToneSource source(8000, 8000 * 2);
        const SExportResult result = CAudioExport::Export(source, "/dev/full", Options(format));
        EXPECT_EQ(result.eStatus, SExportResult::EStatus::Failed);
        EXPECT_TRUE(result.strMessage.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
            << result.strMessage.toStdString();
    }
}

// A source whose length is told but which must never be asked for a sample.
class CUntouchableSource : public ISampleSource {
public:
    CUntouchableSource(int rate, std::uint64_t frames) : m_nRate(rate), m_nFrames(frames) {}
    int SampleRate() const override { return m_nRate; }
    std::uint64_t TotalFrames() const override { return m_nFrames; }
    // Being called is itself the failure. The 0 returned says that the sound is over, so a caller
    // that loops until the end still comes to a stop.
    std::size_t Render(std::int16_t*, std::size_t) override {
        ADD_FAILURE() << "rendered a source that was to be refused";
        return 0;
    }

private:
    int m_nRate;
    std::uint64_t m_nFrames;
};

TEST_F(AudioExportTest, WhatCannotBeWrittenIsRefusedBeforeAnythingIsOpened) {
    const QString path = PathOf("take.wav");
    WriteFileBytes(path, "kept");
    const std::uint64_t wavLimit = CSndFileEncoder::kMaxWavFrames;
    // Each case breaks one rule and names words the message must contain. A day at 96000 Hz is
    // 8294400000 frames, about 16.6 GB of samples, which is why the product is worked out in 64
    // bits. Some bitrates lie within the general 8 to 320 kbps and are still refused, because MP3
    // allows fewer at the given rate: 8 kbps at 48000 Hz, for one.
    const struct {
        const char* pszWhat;
        int nRate;
        std::uint64_t nFrames;
        EAudioFormat eFormat;
        int nKbps;
        const char* pszSaid;
    } cases[] = {
        {"a WAV beyond 4 GB", 48000, wavLimit + 1, EAudioFormat::Wav, 64, "4 GB"},
        {"a day at 96000 Hz", 96000, 96000ull * 86400, EAudioFormat::Wav, 64, "FLAC"},
        {"a rate below", 4000, 4000, EAudioFormat::Flac, 64, "8000 to 96000 Hz"},
        {"a rate above", 192000, 192000, EAudioFormat::Ogg, 64, "8000 to 96000 Hz"},
        {"a bitrate below", 8000, 8000, EAudioFormat::Ogg, 4, "8 to 320 kbps"},
        {"an MP3 rate", 96000, 96000, EAudioFormat::Mp3, 64, "32000, 44100 or 48000 Hz"},
        {"an MP3 bitrate below its rate's", 48000, 48000, EAudioFormat::Mp3, 8, "choose 32, 40"},
        {"an MP3 bitrate above its rate's", 8000, 8000, EAudioFormat::Mp3, 80, "56 or 64 kbps"},
        {"an MP3 bitrate between", 22050, 22050, EAudioFormat::Mp3, 150, "128, 144 or 160 kbps"},
        {"a bitrate above", 8000, 8000, EAudioFormat::Ogg, 500, "8 to 320 kbps"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.pszWhat);
        CUntouchableSource source(test.nRate, test.nFrames);
        SExportOptions options = Options(test.eFormat);
        options.nBitrateKbps = test.nKbps;
        const SExportResult result = CAudioExport::Export(source, path, options);
        EXPECT_EQ(result.eStatus, SExportResult::EStatus::Failed);
        EXPECT_TRUE(result.strMessage.contains(QLatin1String(test.pszSaid)))
            << result.strMessage.toStdString();
    }
    // The path held a file before the first case; after all of them it has its old bytes, so no
    // refusal came after the file had been emptied or replaced.
    EXPECT_EQ(ReadFileBytes(path), "kept");
    EXPECT_EQ(Entries(), QStringList{"take.wav"});
    // Just within the limit is not refused: only the length decides.
    CToneSource longest(48000, wavLimit);
    // One frame fewer than the first case above. The check alone is asked, without an export, so
    // no 4 GB file is written.
    EXPECT_TRUE(CAudioExport::Refusal(longest, Options(EAudioFormat::Wav)).isEmpty());
}

// The heap in use, as the C library counts it over all its arenas.
std::size_t HeapInUse() {
    // Large blocks are mapped from the system outside the arenas and counted in a field of their
    // own; without adding it, a buffer of the whole sound would go unseen.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(AudioExportTest, AnHourIsWrittenInBlocksOfAFixedSizeWithMemoryThatDoesNotGrow) {
    CToneSource source(8000, 8000ull * 3600);
    const std::size_t before = HeapInUse();
    // Starting from the value before the export keeps the peak from ever being below it, so the
    // unsigned difference taken at the end cannot wrap.
    std::size_t peak = before;
    SExportOptions options = Options(EAudioFormat::Wav);
    // The heap is measured at each progress report, while the export still holds its buffers; a
    // measurement after it returned would miss them.
    options.progress = [&peak](std::uint64_t, std::uint64_t) {
        peak = std::max(peak, HeapInUse());
    };
    const QString path = PathOf("hour.wav");
    ASSERT_TRUE(CAudioExport::Export(source, path, options).Ok());
    EXPECT_LE(source.LargestAsk(), CAudioExport::kBlockFrames);
    EXPECT_EQ(source.Rendered(), source.TotalFrames());
    // The hour's samples take 57.6 MB; what the export holds stays below 1 MB of them.
    EXPECT_LT(peak - before, std::size_t(1) << 20);
    // A header of 44 bytes and two bytes a sample: 57600044 bytes for the 28800000 samples.
    EXPECT_EQ(QFileInfo(path).size(), 44 + 2 * qint64(source.TotalFrames()));
}

// Everything that comes out of a pipe's read end until the writer closes it.
class CPipeReader {
public:
    CPipeReader() {
        // If no pipe can be made, both ends stay -1 and no thread starts; the tests notice by
        // asking for Writer. Close-on-exec keeps the ends out of child processes, where an open
        // copy of the write end would hold back the end of the data.
        if (::pipe2(m_ends, O_CLOEXEC) != 0)
            return;
        // The reading must go on beside the export: a pipe holds a limited amount, and a writer
        // with nobody reading would block for good once it is full.
        m_reading = std::async(std::launch::async, [this] {
            QByteArray bytes;
            char piece[65536];
            ssize_t got = 0;
            // A read of 0 means that the write end is closed and the data is complete. A read
            // broken off by a signal is tried again and adds nothing.
            while ((got = ::read(m_ends[0], piece, sizeof piece)) > 0 ||
                   (got < 0 && errno == EINTR))
                bytes.append(piece, got > 0 ? got : 0);
            return bytes;
        });
    }
    ~CPipeReader() {
        // The order matters when a test leaves early: closing the write end lets the thread
        // finish, the wait makes sure it has, and only then is the end it reads from closed.
        CloseWriter();
        if (m_reading.valid())
            m_reading.wait();
        if (m_ends[0] >= 0)
            ::close(m_ends[0]);
    }
    int Writer() const { return m_ends[1]; }
    // Closes the write end and gives what was read, waiting at most ten seconds.
    QByteArray Bytes() {
        // Without this the thread would go on waiting for more data, since the reader sees the end
        // only when the last write end is closed.
        CloseWriter();
        if (!m_reading.valid() ||
            m_reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the pipe's reader did not see the end within ten seconds";
            return {};
        }
        // Taking the result empties the future, so Bytes works once for each pipe; a second call
        // reports a failure.
        return m_reading.get();
    }

private:
    void CloseWriter() {
        if (m_ends[1] >= 0)
            ::close(m_ends[1]);
        // Marks the end as closed. The destructor comes here again after Bytes, and by then the
        // same number may belong to another open file.
        m_ends[1] = -1;
    }
    // The thread reads element 0 while the owner changes element 1, so the two do not touch the
    // same data.
    int m_ends[2] = {-1, -1};
    std::future<QByteArray> m_reading;
};

TEST_F(AudioExportTest, EachContainerStreamsToADescriptorThatCannotSeek) {
    // MP3 comes twice because its frames differ in length: 576 samples at 11025 Hz and 1152 at
    // 44100 Hz.
    for (const auto& [format, rate] : {std::pair{EAudioFormat::Wav, 11025},
                                       {EAudioFormat::Flac, 11025},
                                       {EAudioFormat::Ogg, 11025},
                                       {EAudioFormat::Mp3, 11025},
                                       {EAudioFormat::Mp3, 44100}}) {
        SCOPED_TRACE(testing::Message() << NameOf(format) << " " << rate);
        CToneSource source(rate, std::uint64_t(rate) * 2 + 5);
        CPipeReader pipe;
        ASSERT_GE(pipe.Writer(), 0);
        // There is no path and so no extension to go by; the options alone give the format.
        const SExportResult result = CAudioExport::Export(source, pipe.Writer(), Options(format));
        ASSERT_TRUE(result.Ok()) << result.strMessage.toStdString();
        const QByteArray bytes = pipe.Bytes();
        // The bytes are stored in a file first because ReadBack opens by path.
        const QString copy = PathOf("streamed") + CAudioFileFormat::Extension(format);
        WriteFileBytes(copy, bytes);
        const SReadBack back = ReadBack(copy);
        ASSERT_TRUE(back.bOpened) << back.strError.toStdString();
        EXPECT_EQ(back.nChannels, 1);
        EXPECT_EQ(back.nRate, rate);
        if (format == EAudioFormat::Mp3) {
            // No Info frame in a stream: LAME's delay before and the rest of the last frame
            // (of 576 samples at 24000 Hz and below, 1152 above) after.
            EXPECT_GE(back.nFrames, source.TotalFrames());
            // At 11025 Hz the source has 22055 frames, so up to 22055 + 1105 + 1152 = 24312 may
            // come back.
            EXPECT_LE(back.nFrames, source.TotalFrames() + kLameDelay + kMp3Frame);
        } else {
            EXPECT_EQ(back.nFrames, source.TotalFrames());
        }
        if (format == EAudioFormat::Wav) {
            // The header's sizes, known from the length before the first sample.
            ASSERT_EQ(bytes.size(), 44 + 2 * qint64(source.TotalFrames()));
            // A pipe cannot go back to fill in the sizes, so they must be right when first
            // written. The one at byte 4 counts what follows the first 8 bytes, the one at byte 40
            // the samples alone: for 22055 frames, 44154 bytes in all, they are 44146 and 44110.
            // The length check above makes sure both fields are there to copy.
            std::uint32_t riff = 0;
            std::uint32_t data = 0;
            std::memcpy(&riff, bytes.constData() + 4, 4);
            std::memcpy(&data, bytes.constData() + 40, 4);
            EXPECT_EQ(riff, bytes.size() - 8);
            EXPECT_EQ(data, bytes.size() - 44);
        }
        QFile::remove(copy);
    }
}

// A source that gives out before the length it told.
class CShortSource : public CToneSource {
public:
    // The base class gets the number of frames really given, and just the answer to TotalFrames is
    // changed to the number told.
    CShortSource(int rate, std::uint64_t told, std::uint64_t given)
        : CToneSource(rate, given), m_nTold(told) {}
    std::uint64_t TotalFrames() const override { return m_nTold; }

private:
    std::uint64_t m_nTold;
};

TEST_F(AudioExportTest, AStreamedWavKeepsItsHeaderTrueWhenTheSourceEndsEarly) {
    // Tells 8000 frames and gives 5000. The header has gone out with 8000 by the time the sound
    // ends, so the export has to make up the other 3000 for the file to stay readable.
    CShortSource source(8000, 8000, 5000);
    CPipeReader pipe;
    ASSERT_GE(pipe.Writer(), 0);
    ASSERT_TRUE(CAudioExport::Export(source, pipe.Writer(), Options(EAudioFormat::Wav)).Ok());
    const QByteArray bytes = pipe.Bytes();
    WriteFileBytes(PathOf("short.wav"), bytes);
    const SReadBack back = ReadBack(PathOf("short.wav"));
    // Stops the test if the length is wrong, as the lines below index into the samples. Sample
    // 4999 is the last one given, and must not be touched by the filling.
    ASSERT_EQ(back.nFrames, 8000u);
    EXPECT_EQ(back.samples[4999], source.Sample(4999));
    EXPECT_EQ(Peak({back.samples.begin() + 5000, back.samples.end()}), 0); // silence after
}

TEST_F(AudioExportTest, AFifoTakesEveryContainerAndStaysAFifo) {
    for (const EAudioFormat format : kAll) {
        SCOPED_TRACE(NameOf(format));
        CTestFifo fifo(PathOf("player"));
        ASSERT_TRUE(fifo.Created());
        // The reader starts before the export because opening a FIFO normally waits until the
        // other side is opened too.
        auto reading =
            std::async(std::launch::async, [&fifo] { return ReadFileBytes(fifo.Path()); });
        CToneSource source(8000, 8000);
        const SExportResult result = CAudioExport::Export(source, fifo.Path(), Options(format));
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "the FIFO's reader did not see the end within ten seconds";
        const QByteArray bytes = reading.get();
        ASSERT_TRUE(result.Ok()) << result.strMessage.toStdString();
        EXPECT_FALSE(fifo.Released());
        // An export that wrote a temporary file and renamed it over the path would leave a plain
        // file here, and the program reading the FIFO would get nothing.
        EXPECT_TRUE(fifo.IsFifo());
        WriteFileBytes(PathOf("copy"), bytes);
        const SReadBack back = ReadBack(PathOf("copy"));
        ASSERT_TRUE(back.bOpened) << back.strError.toStdString();
        // A lower bound serves all four formats, since a streamed MP3 keeps its delay and padding
        // and comes back longer.
        EXPECT_GE(back.nFrames, 8000u);
        QFile::remove(PathOf("copy"));
    }
}

} // namespace

namespace {

// Encodes the source straight through an MP3 encoder cut as asked, into a file.
QByteArray EncodeMp3(ISampleSource& source, unsigned threads, SMp3Pieces pieces,
                     const QString& path) {
    // The steps follow each other as the data does: open the file, open the encoder on it, write
    // blocks, finish so that the encoder hands over what it still holds, and commit last, before
    // the file is read back. The checks are EXPECT and not ASSERT because ASSERT cannot be used in
    // a function that returns a value.
    COutputFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    CEncoderOutput output(file);
    CLameEncoder encoder(threads, pieces);
    SEncoderSettings settings;
    settings.nSampleRate = source.SampleRate();
    settings.nBitrateKbps = 64;
    settings.nTotalFrames = source.TotalFrames();
    EXPECT_TRUE(encoder.Open(output, settings)) << encoder.ErrorString().toStdString();
    std::vector<std::int16_t> block(4096);
    std::size_t got = 0;
    while ((got = source.Render(block.data(), block.size())) > 0)
        EXPECT_TRUE(encoder.Write(block.data(), got)) << encoder.ErrorString().toStdString();
    EXPECT_TRUE(encoder.Finish()) << encoder.ErrorString().toStdString();
    EXPECT_TRUE(file.Commit()) << file.errorString().toStdString();
    return ReadFileBytes(path);
}

// Asks for the whole sound in one call; whatever a source did not fill would stay 0. The rvalue
// reference tells the caller that the source is used up afterwards.
std::vector<std::int16_t> Rendered(ISampleSource&& source) {
    std::vector<std::int16_t> samples(source.TotalFrames());
    source.Render(samples.data(), samples.size());
    return samples;
}

// Compares as far as the shorter of the two goes, so a missing end goes unnoticed: callers check
// the lengths first. The difference is taken in int, as it can reach 65535.
int LargestDifference(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

} // namespace

// An MP3 encoded in pieces decodes to the samples of one encoder's MP3: the same length,
// nothing shifted, no click where two pieces meet, on keyed code and in band noise alike;
// the pieces, and so the bytes, are the same however many cores encode them.
TEST_F(AudioExportTest, AnMp3InPiecesDecodesAsOneEncodersMp3) {
    SKeyingOptions keying;
    keying.timing = ETiming::Standard;
    keying.nWpm = 20;
    keying.dRiseMs = 5;
    keying.nToneHz = 700;
    SBandConditions band;
    band.bEnabled = true;
    band.dSnrDb = 10;
    band.nFilterHz = 500; // as a receiver has: noise that MP3 keeps near its waveform
    band.seed = 3;
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "PARIS CQ TEST ";
    // This setting gives the reference, in which a single encoder takes the entire sound.
    const SMp3Pieces whole{1u << 30, 1};
    const SMp3Pieces short_{12, 12}; // pieces of a second or two
    for (const int rate : {8000, 44100, 48000}) {
        for (const bool noisy : {false, true}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz" << (noisy ? ", in noise" : ""));
            keying.nSampleRate = rate;
            // Rendering uses a source up, so each encoding gets a new one. Text, keying and the
            // noise's seed are the same each time, so the sources of one round give equal samples.
            const auto source = [&]() -> std::unique_ptr<ISampleSource> {
                if (noisy)
                    return std::make_unique<CBandChannel>(text, keying, band);
                return std::make_unique<CKeyedToneRenderer>(text, keying);
            };
            // The temporary pointer lives until the end of the statement, so the source outlasts
            // the call that reads it.
            const std::vector<std::int16_t> original = Rendered(std::move(*source()));
            const QByteArray one = EncodeMp3(*source(), 1, whole, PathOf("one.mp3"));
            const QByteArray pieces = EncodeMp3(*source(), 4, short_, PathOf("pieces.mp3"));
            // One thread against four with the same cutting: the bytes must not depend on which
            // piece is done first.
            EXPECT_EQ(EncodeMp3(*source(), 1, short_, PathOf("again.mp3")), pieces);
            const SReadBack fromOne = ReadBack(PathOf("one.mp3"));
            const SReadBack fromPieces = ReadBack(PathOf("pieces.mp3"));
            ASSERT_EQ(fromOne.nFrames, original.size());
            ASSERT_EQ(fromPieces.nFrames, original.size());
            // At 64 kbps a frame of 1152 samples takes 192 bytes at 48000 Hz, and one of 576
            // samples takes 576 bytes at 8000 Hz, both whole numbers. At 44100 Hz it comes to
            // about 208.98 bytes, so frames of 208 and 209 bytes have to be mixed.
            if (rate != 44100) {
                // Each piece's encoder has come to the state of one encoder by the end of
                // its lead: the frames are those of one encoder, byte for byte.
                EXPECT_TRUE(pieces == one);
                continue;
            }
            // At 44100 Hz a frame's length is a byte longer now and then, counted from the
            // start of each piece: the bytes differ, the sound does not. A gap, a shift or a
            // click at a join would be as large as the tone (up to 23000).
            EXPECT_FALSE(pieces == one);
            // What one encoder loses against the original is the measure for the pieces. A loss of
            // 2000 would allow them 2000 * 3 / 2 + 200 = 3200; even the largest loss accepted,
            // 3999, allows 6198, well below the size of a click.
            const int coded = LargestDifference(fromOne.samples, original);
            EXPECT_LT(coded, 4000);
            EXPECT_LT(LargestDifference(fromPieces.samples, original), coded * 3 / 2 + 200);
            EXPECT_LT(LargestDifference(fromPieces.samples, fromOne.samples), coded * 3 / 2 + 200);
        }
    }
}
