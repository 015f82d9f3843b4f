#include "MonitorCapture.h"
#include "PrivateServer.h"
#include "ServerPlayback.h"
#include "ToneRuns.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/ToneSynthesis.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The test command starts a private PulseAudio server with a null sink; without it these
// tests fail rather than skip, so a broken set-up cannot pass unnoticed.
class LivePlaybackTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CPulseAudioOutput::Probe(error))
            << "no sound server (" << error << "): run the tests with scripts/test.sh";
    }
};

TEST_F(LivePlaybackTest, TheSinkPlaysTheScheduleToTheSample) {
    const SServerPlayback playback = PlayThroughServer("PARIS", 20, 1000);
    ASSERT_TRUE(playback.strError.empty()) << playback.strError;
    std::vector<unsigned> messages;
    for (const auto& message : playback.messages)
        messages.push_back(message.nMessage);
    const auto heard = CToneRuns::Find(playback.samples, 96000, 1000);
    const auto expected = CToneRuns::Expected("PARIS", 20, 0, 1000);
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "run " << i << (expected[i].bTone ? " (tone)" : " (gap)"));
        EXPECT_EQ(heard[i].bTone, expected[i].bTone);
        // Tones are whole buffers and cannot stretch; a gap could only grow if the worker
        // fell more than the queue behind, which a loaded machine may rarely cause.
        const double tolerance = expected[i].bTone ? 2.0 : 96.0;
        EXPECT_NEAR(heard[i].dLength, expected[i].dLength, tolerance);
    }
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QuillonMessage::kToneOn), 14);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QuillonMessage::kToneOff), 14);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), QuillonMessage::kNextChar), 5);
}

// Stop pressed while the fourth dot of "SSSS" is heard, or in the gap after it with the
// next dot already queued: that dot sounds to its end at the sink and no tone follows.
TEST_F(LivePlaybackTest, AfterStopTheToneHeardEndsAndNoneStarts) {
    namespace M = QuillonMessage;
    const struct {
        const char* name;
        unsigned nStopOn;
        int wpm;
    } kCases[] = {
        {"during a tone", M::kToneOn, 10},
        {"during a gap", M::kToneOff, 10},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CMonitorCapture capture;
        QString captureError;
        ASSERT_TRUE(capture.Start(captureError)) << captureError.toStdString();
        CPulseAudioOutput output;
        CMessageQueue queue;
        CCodeSoundGen player(&output);
        player.SetNotifyWnd(&queue);
        player.SetText("SSSS");
        player.SetWPM(c.wpm);
        player.SetTone(1000);
        ASSERT_EQ(player.Toggle(), 1);
        std::vector<unsigned> messages;
        int seen = 0;
        while (const auto message = queue.Take(10s)) {
            messages.push_back(message->nMessage);
            if (message->nMessage == c.nStopOn && ++seen == 4)
                player.Toggle();
            if (message->nMessage == M::kPlayFinished)
                break;
        }
        ASSERT_FALSE(messages.empty());
        ASSERT_EQ(messages.back(), M::kPlayFinished) << "the playback did not end";
        // A dot that was queued and then dropped is still told, key down and key up at
        // once, so the form's key ends up.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), M::kToneOn),
                  std::count(messages.begin(), messages.end(), M::kToneOff));
        EXPECT_EQ(messages[messages.size() - 3], M::kToneOff);
        std::vector<SToneRun> tones;
        for (const SToneRun& run : CToneRuns::Find(capture.Stop(), 96000, 1000))
            if (run.bTone)
                tones.push_back(run);
        ASSERT_EQ(tones.size(), 4u);
        for (std::size_t i = 0; i < tones.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tone " << i);
            EXPECT_NEAR(tones[i].dLength,
                        CToneSynthesis::SampleCount(CCodeTiming::GetDotSeconds(c.wpm)), 2.0);
        }
    }
}

std::vector<unsigned> PlayOneLetter(CCodeSoundGen& player, CMessageQueue& queue) {
    player.SetText("E");
    player.SetWPM(40);
    std::vector<unsigned> messages;
    if (player.Toggle() != 1)
        return messages;
    while (const auto message = queue.Take(10s)) {
        messages.push_back(message->nMessage);
        if (message->nMessage == QuillonMessage::kPlayFinished)
            break;
    }
    return messages;
}

// When a playback ends, the stream's silence (the 8-bit midpoint, a little below the
// server's) moves to the server's own over a few milliseconds, as a growing share of its
// samples, rather than stepping there when the stream goes: the step is a click.
TEST_F(LivePlaybackTest, TheStreamFadesToTheServersSilenceWhenItEnds) {
    CMonitorCapture capture;
    QString captureError;
    ASSERT_TRUE(capture.Start(captureError)) << captureError.toStdString();
    {
        CPulseAudioOutput output;
        CMessageQueue queue;
        CCodeSoundGen player(&output);
        player.SetNotifyWnd(&queue);
        player.SetTone(1000);
        const std::vector<unsigned> messages = PlayOneLetter(player, queue);
        ASSERT_FALSE(messages.empty());
        ASSERT_EQ(messages.back(), QuillonMessage::kPlayFinished) << "the playback did not end";
    } // the player waits for its worker, which closes the stream
    const std::vector<std::int16_t> samples = capture.Stop();
    // The stream's silence is -256 at the monitor, the server's 0.
    const auto isStream = [](std::int16_t v) { return v <= -128; };
    const auto isServer = [](std::int16_t v) { return v > -128 && v < 128; };
    std::size_t last = samples.size();
    while (last > 0 && !isStream(samples[last - 1]))
        --last;
    ASSERT_GT(last, 0u) << "the stream's silence is not in the capture";
    for (std::size_t i = last; i < samples.size(); ++i)
        ASSERT_TRUE(isServer(samples[i])) << "after the stream, at " << i << ": " << samples[i];
    // Back from there to where the stream's silence was whole for 5 ms.
    constexpr std::size_t kWhole = 480;
    std::size_t solid = 0;
    std::size_t fadeStart = 0;
    for (std::size_t i = last; i-- > 0;) {
        if (!isStream(samples[i])) {
            ASSERT_TRUE(isServer(samples[i])) << "in the fade, at " << i << ": " << samples[i];
            solid = 0;
            continue;
        }
        if (++solid == kWhole) {
            fadeStart = i + kWhole;
            break;
        }
    }
    ASSERT_GT(fadeStart, 0u) << "no whole stretch of the stream's silence before its end";
    const double fadeMs = (last - fadeStart) / 96.0;
    ASSERT_GE(fadeMs, 2.0) << "the silence steps to the server's";
    EXPECT_LE(fadeMs, 10.0);
    // The server's share grows along the fade.
    const std::size_t middle = fadeStart + (last - fadeStart) / 2;
    const auto serverShare = [&](std::size_t from, std::size_t to) {
        return std::count_if(samples.begin() + from, samples.begin() + to, isServer) /
               static_cast<double>(to - from);
    };
    EXPECT_LT(serverShare(fadeStart, middle), serverShare(middle, last));
}

// The output keeps its connection to the server between playbacks: a server that has
// gone in between makes the next playback fail quietly, and one that is back is used.
TEST_F(LivePlaybackTest, OutputOutlivesItsServer) {
    namespace M = QuillonMessage;
    const unsigned kWork = CCodeSoundGen::WorkFinishedMessage();
    const std::vector<unsigned> kHeard{M::kNextChar, M::kToneOn, M::kToneOff, kWork,
                                       M::kPlayFinished};
    const std::vector<unsigned> kSilent{M::kNextChar, kWork, M::kPlayFinished};
    CPrivateServer server;
    const struct SAddress {
        explicit SAddress(const QByteArray& address) { qputenv("PULSE_SERVER", address); }
        ~SAddress() { qputenv("PULSE_SERVER", previous); }
        QByteArray previous = qgetenv("PULSE_SERVER");
    } address(server.Address());
    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    ASSERT_TRUE(server.Start()) << "a private sound server did not start";
    EXPECT_EQ(PlayOneLetter(player, queue), kHeard);
    EXPECT_EQ(player.GetPlayer().GetLastResult(), 0);

    server.End();
    EXPECT_EQ(PlayOneLetter(player, queue), kSilent);
    EXPECT_NE(player.GetPlayer().GetLastResult(), 0);
    EXPECT_FALSE(player.GetPlayer().GetLastErrorText().empty());

    ASSERT_TRUE(server.Start()) << "the private sound server did not start again";
    EXPECT_EQ(PlayOneLetter(player, queue), kHeard);
    EXPECT_EQ(player.GetPlayer().GetLastResult(), 0);
}

TEST_F(LivePlaybackTest, OutputReportsAServerThatIsNotThere) {
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/quillon/native");
    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    player.SetText("E");
    player.SetWPM(40);
    ASSERT_EQ(player.Toggle(), 1);
    std::vector<unsigned> messages;
    while (const auto message = queue.Take(10s)) {
        messages.push_back(message->nMessage);
        if (message->nMessage == QuillonMessage::kPlayFinished)
            break;
    }
    EXPECT_EQ(messages, (std::vector<unsigned>{QuillonMessage::kNextChar,
                                               CCodeSoundGen::WorkFinishedMessage(),
                                               QuillonMessage::kPlayFinished}));
    EXPECT_NE(player.GetPlayer().GetLastResult(), 0);
    EXPECT_FALSE(player.GetPlayer().GetLastErrorText().empty());
    qputenv("PULSE_SERVER", server);
}

} // namespace
