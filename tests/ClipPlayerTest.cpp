#include "MonitorCapture.h"
#include "MuteServer.h"
#include "TestSupport.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseClipPlayer.h"
#include "sound/wave/Wave.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <set>

namespace {

constexpr int kVoices = 9;
constexpr int kLetters = 26;
constexpr std::uint32_t kClipRate = 22050;
constexpr int kCaptureRate = 96000; // the monitor capture's rate, the test sink's own
constexpr const char* kApplication = "Quillon clip test";

int ClipId(int voice, int letter) {
    return 134 + (voice == 0 ? 0 : 36 + 26 * (voice - 1)) + letter;
}

QString VoicePath(const QString& name) {
    return QStringLiteral(QUILLON_VOICES_DIR "/") + name;
}

QByteArray WaveBytes(const CWave& wave) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    wave.SaveTo(buffer, QStringLiteral("tone"));
    return buffer.data();
}

// A sine tone at half of full scale as a WAV file, 16-bit mono at 22050 Hz unless told.
QByteArray ToneWav(double seconds, double hz = 440, std::uint16_t bits = 16,
                   std::uint16_t channels = 1) {
    CWave wave;
    wave.BuildFormat(channels, kClipRate, bits);
    const auto frames = static_cast<std::uint32_t>(seconds * kClipRate);
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double value = 0.5 * std::sin(2 * std::numbers::pi * hz * i / kClipRate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                bytes.push_back(static_cast<std::uint8_t>(128 + std::lround(value * 127)));
            } else {
                const auto sample = static_cast<std::uint16_t>(std::lround(value * 32767));
                bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
                bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
            }
        }
    }
    wave.SetBuffer(bytes.data(), frames);
    return WaveBytes(wave);
}

struct SSound {
    double dFirst = -1;   // seconds from the capture's start to the first sound
    double dLast = -1;    // ... to the end of the last
    double dSounding = 0; // time with sound in it
    int nPeak = 0;
    double Span() const { return dLast - dFirst; }
};

// Sound is any 1 ms with a sample above about -40 dBFS; the test sink is exactly silent
// otherwise, so this finds the quiet ends of speech as well as tones.
SSound Measure(const std::vector<std::int16_t>& samples, int rate) {
    SSound sound;
    const std::size_t block = std::size_t(rate) / 1000;
    for (std::size_t start = 0; start + block <= samples.size(); start += block) {
        int peak = 0;
        for (std::size_t i = start; i < start + block; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        sound.nPeak = std::max(sound.nPeak, peak);
        if (peak < 330)
            continue;
        const double at = double(start) / rate;
        if (sound.dFirst < 0)
            sound.dFirst = at;
        sound.dLast = at + double(block) / rate;
        sound.dSounding += double(block) / rate;
    }
    return sound;
}

std::vector<std::int16_t> Samples(const CWave& wave) {
    const auto* p = reinterpret_cast<const std::int16_t*>(wave.GetBuffer());
    return std::vector<std::int16_t>(p, p + wave.GetNumSamples());
}

// The clips kept in the repository: what the tutor says after each letter's code.
TEST(VoiceClips, EveryVoiceHasAShortCanonicalClipOfEachLetter) {
    std::set<QByteArray> distinct;
    for (int voice = 0; voice < kVoices; ++voice) {
        for (int letter = 0; letter < kLetters; ++letter) {
            const QString name = QString::number(ClipId(voice, letter)) + ".wav";
            SCOPED_TRACE(testing::Message() << "voice " << voice << ", letter "
                                            << char('A' + letter) << ", " << name.toStdString());
            QByteArray bytes;
            ASSERT_NO_THROW(bytes = ReadFileBytes(VoicePath(name)));
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            CWave wave;
            ASSERT_NO_THROW(wave.LoadFrom(buffer, name));
            const SWaveFormat& format = wave.GetFormat();
            EXPECT_EQ(format.wFormatTag, 1);
            EXPECT_EQ(format.nChannels, 1);
            EXPECT_EQ(format.nSamplesPerSec, kClipRate);
            EXPECT_EQ(format.wBitsPerSample, 16);
            EXPECT_EQ(format.nBlockAlign, 2);
            EXPECT_EQ(format.nAvgBytesPerSec, kClipRate * 2);
            // Canonical: the 44-byte header, the samples, and nothing else.
            EXPECT_EQ(qint64(bytes.size()), 44 + qint64(wave.GetBufferLength()));
            const double seconds = double(wave.GetNumSamples()) / kClipRate;
            ASSERT_GE(seconds, 0.15);
            EXPECT_LE(seconds, 0.9);
            // Normalised to a -3 dBFS peak, and trimmed: sound above -50 dBFS within
            // 5 ms of either end.
            const std::vector<std::int16_t> samples = Samples(wave);
            const auto loud = [](std::int16_t x) { return std::abs(int(x)) > 100; };
            const auto first = std::find_if(samples.begin(), samples.end(), loud);
            const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
            const int peak =
                std::abs(int(*std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
                    return std::abs(int(a)) < std::abs(int(b));
                })));
            EXPECT_NEAR(20 * std::log10(peak / 32768.0), -3.0, 0.5);
            EXPECT_LE(first - samples.begin(), kClipRate / 200);
            EXPECT_LE(last - samples.rbegin(), kClipRate / 200);
            distinct.insert(bytes.mid(44));
        }
    }
    // A voice whose variant espeak-ng ignored would repeat another voice's clips.
    EXPECT_EQ(distinct.size(), std::size_t(kVoices * kLetters));
}

TEST(VoiceClips, TheResourceFileNamesEachClipByItsId) {
    const QString text = QString::fromUtf8(ReadFileBytes(VoicePath("voices.qrc")));
    EXPECT_TRUE(text.contains(QStringLiteral("<qresource prefix=\"/voices\">")));
    std::set<int> listed;
    const QRegularExpression entry(
        QStringLiteral("<file alias=\"(\\d+)\\.wav\">(\\d+)\\.wav</file>"));
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        EXPECT_EQ(match.captured(1), match.captured(2));
        listed.insert(match.captured(1).toInt());
    }
    std::set<int> expected;
    for (int voice = 0; voice < kVoices; ++voice)
        for (int letter = 0; letter < kLetters; ++letter)
            expected.insert(ClipId(voice, letter));
    EXPECT_EQ(listed, expected);
}

// Through the test command's private PulseAudio server; without one these fail rather
// than skip, so that a broken set-up cannot pass unnoticed.
class ClipPlayerLive : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CPulseAudioOutput::Probe(error))
            << "no sound server (" << error << "): run the tests with scripts/test.sh";
        QString why;
        ASSERT_TRUE(m_capture.Start(why)) << why.toStdString();
    }

    SSound Heard() { return Measure(m_capture.Stop(), kCaptureRate); }

    // The streams of this test's players that the server still has.
    static int ServerStreams() {
        QProcess pactl;
        pactl.start("pactl", {"list", "sink-inputs"});
        pactl.waitForFinished(5000);
        return int(QString::fromUtf8(pactl.readAllStandardOutput())
                       .count(QStringLiteral("application.name = \"%1\"").arg(kApplication)));
    }

    static void Wait(int ms) { QThread::msleep(ms); }

    // True once the server has none of this test's streams, within the player's wait for
    // a next clip and a margin.
    static bool StreamsGone() {
        for (int waited = 0; waited < CPulseClipPlayer::kLingerMs + 3000; waited += 100) {
            if (ServerStreams() == 0)
                return true;
            Wait(100);
        }
        return ServerStreams() == 0;
    }

    CMonitorCapture m_capture;
};

TEST_F(ClipPlayerLive, TheSinkHearsASpokenLetterAtItsOwnRate) {
    const QByteArray clip = ReadFileBytes(VoicePath("134.wav"));
    QBuffer buffer;
    buffer.setData(clip);
    buffer.open(QIODevice::ReadOnly);
    CWave wave;
    wave.LoadFrom(buffer, QStringLiteral("134.wav"));
    const SSound own = Measure(Samples(wave), kClipRate);
    {
        CPulseClipPlayer player(kApplication);
        player.Play(clip);
        Wait(int(own.dLast * 1000) + 500);
        EXPECT_FALSE(player.IsPlaying()) << "the clip still plays after its end";
        EXPECT_TRUE(StreamsGone()) << "the stream outlives its clip and the wait for a next";
    }
    const SSound heard = Heard();
    ASSERT_GT(heard.dFirst, 0) << "nothing was heard";
    // Played at any other rate or sample format, the letter would be longer or shorter.
    EXPECT_NEAR(heard.Span(), own.Span(), 0.005);
    EXPECT_GT(heard.nPeak, 32768 / 4);
}

// A two-second tone, cut 0.4 s after it was played.
struct SCut {
    const char* name;
    std::function<void(std::unique_ptr<CPulseClipPlayer>&)> cut;
    double dMinSounding, dMaxSounding;
};

class ClipPlayerCut : public ClipPlayerLive, public testing::WithParamInterface<SCut> {};

TEST_P(ClipPlayerCut, EndsTheClipPlaying) {
    auto player = std::make_unique<CPulseClipPlayer>(kApplication);
    player->Play(ToneWav(2.0));
    Wait(400);
    GetParam().cut(player);
    Wait(2000);
    const bool gone = StreamsGone();
    player.reset();
    const SSound heard = Heard();
    EXPECT_GE(heard.dSounding, GetParam().dMinSounding);
    EXPECT_LE(heard.dSounding, GetParam().dMaxSounding);
    EXPECT_TRUE(gone) << "a stream outlives its clip and the wait for a next";
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ClipPlayerCut,
    testing::Values(SCut{"ANewClip", [](auto& player) { player->Play(ToneWav(0.3, 880)); }, 0.55,
                         0.85},
                    SCut{"Stop", [](auto& player) { player->Stop(); }, 0.2, 0.5},
                    SCut{"UnplayableBytes", [](auto& player) { player->Play("RIFF"); }, 0.2, 0.5},
                    SCut{"ThePlayersEnd", [](auto& player) { player.reset(); }, 0.2, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Letters typed faster than the server makes their streams: each replaces the last,
// some before the server has made their stream, and only the last is heard to its end.
TEST_F(ClipPlayerLive, RapidReplacementsLeaveOnlyTheLastClip) {
    {
        CPulseClipPlayer player(kApplication);
        const QByteArray longTone = ToneWav(2.0);
        player.Play(longTone);
        Wait(300); // connected, and the first clip playing
        for (int i = 0; i < 12; ++i) {
            player.Play(longTone);
            QThread::usleep(std::uint64_t(i) * 250);
        }
        player.Play(ToneWav(0.3, 880));
        Wait(800);
        EXPECT_TRUE(StreamsGone()) << "a replaced stream is left on the server";
    }
    const SSound heard = Heard();
    EXPECT_GE(heard.dSounding, 0.45);
    EXPECT_LE(heard.dSounding, 0.75);
}

// A read-back: each letter waited for until it has been heard, then a pause shorter than
// the letters. Every letter is heard whole, in order, and none overlaps the next.
TEST_F(ClipPlayerLive, LettersWaitedForAreEachHeardWhole) {
    const int kLetters[] = {0, 1, 2, 3, 4, 5}; // A to F of voice 0
    std::vector<double> lengths;
    {
        CPulseClipPlayer player(kApplication);
        for (int letter : kLetters) {
            const QByteArray clip =
                ReadFileBytes(VoicePath(QString::number(ClipId(0, letter)) + ".wav"));
            QBuffer buffer;
            buffer.setData(clip);
            buffer.open(QIODevice::ReadOnly);
            CWave wave;
            wave.LoadFrom(buffer, QStringLiteral("clip"));
            lengths.push_back(double(wave.GetNumSamples()) / kClipRate);
            player.Play(clip);
            int waited = 0;
            for (; player.IsPlaying() && waited < 5000; waited += 5)
                Wait(5);
            ASSERT_LT(waited, 5000) << "letter " << char('A' + letter) << " never ended";
            Wait(475);
        }
    }
    // Sound separated by the pauses: one run for each letter, as long as its clip.
    const std::vector<std::int16_t> samples = m_capture.Stop();
    std::vector<SSound> runs;
    const std::size_t gap = kCaptureRate / 5; // quieter stretches inside a spoken letter
    std::size_t start = 0, quiet = 0;
    bool inRun = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool loud = std::abs(int(samples[i])) >= 330;
        if (loud && !inRun) {
            inRun = true;
            start = i;
        }
        quiet = loud ? 0 : quiet + 1;
        if (inRun && (quiet > gap || i + 1 == samples.size())) {
            inRun = false;
            SSound run;
            run.dFirst = double(start) / kCaptureRate;
            run.dLast = double(i - quiet + 1) / kCaptureRate;
            runs.push_back(run);
        }
    }
    ASSERT_EQ(runs.size(), lengths.size()) << "letters were lost or broken up";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "letter " << char('A' + kLetters[i]));
        EXPECT_LE(runs[i].Span(), lengths[i] + 0.005);
        EXPECT_GE(runs[i].Span(), lengths[i] - 0.05) << "the letter was cut short";
    }
}

TEST_F(ClipPlayerLive, WhatIsNotAPlayableWaveIsSilent) {
    const QByteArray tone = ToneWav(0.5);
    const QByteArray oversized = tone.left(100); // its data chunk claims more than the file has
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a wave", QByteArray("not a wave file at all, only text. ").repeated(40)},
        {"no samples", ToneWav(0)},
        {"truncated", oversized},
        {"8-bit", ToneWav(0.5, 440, 8)},
        {"stereo", ToneWav(0.5, 440, 16, 2)},
    };
    CPulseClipPlayer player(kApplication);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.Play(c.bytes);
        Wait(400);
    }
    EXPECT_EQ(Heard().dFirst, -1) << "something was heard";
    // None of them left the player unable to play the next clip.
    CMonitorCapture next;
    QString why;
    ASSERT_TRUE(next.Start(why)) << why.toStdString();
    player.Play(ToneWav(0.3));
    Wait(600);
    EXPECT_NEAR(Measure(next.Stop(), kCaptureRate).dSounding, 0.3, 0.05);
}

TEST_F(ClipPlayerLive, WithoutAnAnsweringServerPlayReturnsAtOnceAndIsSilent) {
    CMuteServer mute;
    ASSERT_FALSE(mute.Server().isEmpty());
    const QByteArray server = qgetenv("PULSE_SERVER");
    for (const QByteArray& elsewhere :
         {QByteArray("unix:/nonexistent/quillon/native"), mute.Server()}) {
        SCOPED_TRACE(elsewhere.toStdString());
        qputenv("PULSE_SERVER", elsewhere);
        QElapsedTimer timer;
        {
            CPulseClipPlayer player(kApplication);
            for (int i = 0; i < 2; ++i) {
                timer.start();
                player.Play(ToneWav(0.3));
                EXPECT_LT(timer.elapsed(), 100) << "Play waited for the server";
                Wait(300);
            }
            timer.start();
        }
        EXPECT_LT(timer.elapsed(), 500) << "the player's end waited for the server";
    }
    // The players are gone, so none can still reach the test server.
    qputenv("PULSE_SERVER", server);
    EXPECT_EQ(Heard().dFirst, -1) << "something was heard";
}

} // namespace
