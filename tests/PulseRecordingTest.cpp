#include "MuteServer.h"
#include "TestSupport.h"
#include "ToneRuns.h"
#include "sound/pulse/PulseAudioInput.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseVolumeControl.h"
#include "sound/pulse/PulseWaveFormatQuery.h"
#include "sound/wave/WaveIn.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kApplication = "Quillon recording test";

SWaveFormat Format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    CWave wave;
    wave.BuildFormat(channels, rate, bits);
    return wave.GetFormat();
}

std::vector<std::int16_t> Samples(const CWave& wave) {
    std::vector<std::int16_t> samples(wave.GetNumSamples());
    if (!samples.empty())
        std::memcpy(samples.data(), wave.GetBuffer(), samples.size() * 2);
    return samples;
}

// PULSE_SERVER points elsewhere for the life of the object.
class CServerElsewhere {
public:
    explicit CServerElsewhere(const QByteArray& server) : m_saved(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", server);
    }
    ~CServerElsewhere() { qputenv("PULSE_SERVER", m_saved); }

private:
    QByteArray m_saved;
};

class PulseRecordingTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CPulseAudioOutput::Probe(error)) << "no sound server (" << error << ")";
    }
};

// Plays 16-bit mono samples through the default sink with pacat, which holds them all in
// the server before the sink starts them: a machine too busy to feed a low-latency
// stream in time cannot then put gaps into what is played.
bool PlayWhole(const std::vector<std::int16_t>& samples, int rate, std::string& error) {
    const int milliseconds = int(samples.size() * 1000 / std::size_t(rate)) + 100;
    QProcess pacat;
    pacat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pacat.start("pacat", {"--playback", "--raw", "--format=s16le", QString("--rate=%1").arg(rate),
                          "--channels=1", QString("--latency-msec=%1").arg(milliseconds)});
    if (!pacat.waitForStarted(5000)) {
        error = "pacat did not start: " + pacat.errorString().toStdString();
        return false;
    }
    pacat.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
    pacat.closeWriteChannel();
    if (!pacat.waitForFinished(10000)) {
        pacat.kill();
        pacat.waitForFinished(1000);
        error = "pacat did not finish playing within 10 s";
        return false;
    }
    if (pacat.exitStatus() != QProcess::NormalExit || pacat.exitCode() != 0) {
        error = "pacat failed with exit code " + std::to_string(pacat.exitCode());
        return false;
    }
    return true;
}

// A tone played through the test sink is recorded from its monitor (the default source)
// whole: the capture holds as many samples as time went by until it was stopped, in
// 4096-byte buffers, and the tone in it has its full length with no gap.
TEST_F(PulseRecordingTest, RecordsTheMonitorWithoutGaps) {
    CWaveIn recorder(std::make_unique<CPulseAudioInput>(kApplication));
    recorder.SetWaveFormat(Format(1, 44100, 16));
    ASSERT_TRUE(recorder.Open()) << recorder.GetError();
    QElapsedTimer timer;
    ASSERT_TRUE(recorder.Record(4096)) << recorder.GetError();
    timer.start();
    QThread::msleep(200);
    // Half a second at 1000 Hz, at the test sink's own rate, after a tenth of silence: a
    // sink that has mixed ahead takes a new stream in by mixing that part again.
    constexpr std::size_t kLead = 96000 / 10;
    std::vector<std::int16_t> tone(kLead + 96000 / 2);
    for (std::size_t i = kLead; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(
            std::lround(12000 * std::sin(2 * std::numbers::pi * 1000 * double(i - kLead) / 96000)));
    std::string error;
    ASSERT_TRUE(PlayWhole(tone, 96000, error)) << error;
    QThread::msleep(200);
    // The recording holds the sound up to the moment Close is called, however long Close
    // then takes on a busy machine.
    const double seconds = timer.elapsed() / 1000.0;
    ASSERT_TRUE(recorder.Close()) << recorder.GetError();

    const CWave& wave = recorder.GetWave();
    EXPECT_NEAR(wave.GetNumSamples(), seconds * 44100, 0.05 * 44100);
    EXPECT_EQ(recorder.GetBufferCount(), (wave.GetBufferLength() + 4095) / 4096);
    const auto runs = CToneRuns::Find(Samples(wave), 44100, 1000);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bTone);
    EXPECT_NEAR(runs[0].dLength, 22050, 44);
}

TEST_F(PulseRecordingTest, TheServerSaysWhichFormatsItsInputsDeliver) {
    const struct {
        std::uint32_t device;
        SWaveFormat format;
        bool accepted;
    } kCases[] = {
        {IWaveFormatQuery::kWaveMapper, Format(1, 44100, 16), true},
        {IWaveFormatQuery::kWaveMapper, Format(2, 8000, 8), true},
        {IWaveFormatQuery::kWaveMapper, Format(1, 44100, 12), false},
        {IWaveFormatQuery::kWaveMapper, Format(0, 44100, 16), false},
        {IWaveFormatQuery::kWaveMapper, Format(1, 0, 16), false},
        // What the default output plays, which Record Session can record instead.
        {IWaveFormatQuery::kOutputMonitor, Format(1, 44100, 16), true},
        {9999, Format(1, 44100, 16), false}, // no such source
    };
    CPulseWaveFormatQuery query(kApplication);
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.device << " " << c.format.nChannels << " ch " << c.format.nSamplesPerSec
                     << " Hz " << c.format.wBitsPerSample << " bits");
        EXPECT_EQ(query.IsInputFormat(c.device, c.format), c.accepted);
        EXPECT_EQ(query.ErrorText().empty(), c.accepted);
    }
}

// The volume of the test sink is read, moved and put back (other suites share it).
TEST_F(PulseRecordingTest, TheMasterVolumeIsTheDefaultSinksVolume) {
    const long before = SinkVolume();
    ASSERT_GE(before, 0);
    CPulseVolumeControl control(kApplication);
    std::uint32_t minimum = 1, maximum = 0, value = 0;
    ASSERT_TRUE(control.Open(minimum, maximum)) << control.ErrorText();
    EXPECT_EQ(minimum, 0u);
    EXPECT_EQ(maximum, 65536u);
    ASSERT_TRUE(control.GetVolume(value));
    EXPECT_EQ(long(value), before);
    for (std::uint32_t volume : {32768u, 0u, 65536u}) {
        EXPECT_TRUE(control.SetVolume(volume));
        EXPECT_EQ(SinkVolume(), long(volume));
    }
    SetSinkVolume(before);
}

// No server, or one that never answers: every part reports it, the first at once and
// the second after a few seconds, and nothing waits longer.
TEST_F(PulseRecordingTest, WithoutAnAnsweringServerEveryPartGivesUp) {
    CMuteServer mute;
    ASSERT_FALSE(mute.Server().isEmpty());
    const struct {
        QByteArray server;
        qint64 limitMs;
    } kCases[] = {{"unix:/nonexistent/quillon/native", 500},
                  {mute.Server(), CPulseConnection::kTimeoutMs + 1500}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.server.toStdString());
        const CServerElsewhere elsewhere(c.server);
        QElapsedTimer timer;
        timer.start();
        CPulseWaveFormatQuery query(kApplication);
        EXPECT_FALSE(query.IsInputFormat(IWaveFormatQuery::kWaveMapper, Format(1, 44100, 16)));
        EXPECT_FALSE(query.ErrorText().empty());
        EXPECT_LT(timer.restart(), c.limitMs);

        CWaveIn recorder(std::make_unique<CPulseAudioInput>(kApplication));
        recorder.SetWaveFormat(Format(1, 44100, 16));
        EXPECT_FALSE(recorder.Open());
        EXPECT_NE(recorder.GetError().find("sound server"), std::string::npos)
            << recorder.GetError();
        EXPECT_FALSE(recorder.Record(4096));
        EXPECT_TRUE(recorder.Close());
        EXPECT_EQ(recorder.GetWave().GetNumSamples(), 0u);
        EXPECT_LT(timer.restart(), c.limitMs);

        CPulseVolumeControl control(kApplication);
        std::uint32_t minimum = 0, maximum = 0;
        EXPECT_FALSE(control.Open(minimum, maximum));
        EXPECT_FALSE(control.SetVolume(100));
        EXPECT_LT(timer.restart(), c.limitMs);
    }
}

} // namespace
