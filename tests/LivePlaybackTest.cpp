#include "ServerPlayback.h"
#include "ToneRuns.h"
#include "sound/CodeSoundGen.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <QByteArray>
#include <gtest/gtest.h>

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
