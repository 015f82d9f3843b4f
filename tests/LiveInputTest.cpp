/*
 * Checks the way of live sound from the sample ring to decoded text. The ring is tried alone
 * first, on one thread and then on two; after that a PulseAudio input fills a ring, and the test
 * empties it into a Morse receiver while a player sends code through the same server. The ring is
 * the meeting point of capture and decoding, so a drop there would spoil the text. The input has
 * to be running before the player starts, or the first letter is lost. The other tests start the
 * input where the source or the server is absent and expect a message and no running input.
 */
#include "receive/MorseReceiver.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/SampleRing.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseLiveInput.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(SampleRingTest, HandsOverInOrderAcrossTheEndAndDropsWhatDoesNotFit) {
    CSampleRing ring(6); // rounded up to 8
    ASSERT_EQ(ring.Capacity(), 8u);
    std::vector<float> in(20);
    // Each sample's value is its own index, so a lost, repeated or swapped sample shows as a wrong
    // number.
    std::iota(in.begin(), in.end(), 0.0f);
    std::vector<float> out(20, -1.0f);
    // Several rounds, so the indices pass the end of the storage.
    std::size_t next = 0;
    for (int round = 0; round < 4; ++round) {
        // Each round pushes five and pops five, so the ring is empty when a round begins. With 8
        // places, the second round's samples are the sixth to the tenth and run across the end.
        ring.Push(in.data() + next, 5);
        ASSERT_EQ(ring.Pop(out.data(), 3), 3u);
        // Asks for 10 where 2 are left: Pop hands over what there is and returns that count.
        ASSERT_EQ(ring.Pop(out.data() + 3, 10), 2u);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(out[i], in[next + i]) << "round " << round;
        // Goes 0, 5, 10 and back to 0, so that next + 5 stays inside the 20 input values.
        next = (next + 5) % 15;
    }
    // The ring is empty here, so of 12 samples 0 to 7 find room and the last 4 are counted as
    // dropped.
    ring.Push(in.data(), 12);
    EXPECT_EQ(ring.Dropped(), 4u);
    ASSERT_EQ(ring.Pop(out.data(), 20), 8u);
    EXPECT_EQ(out[7], 7.0f); // the oldest kept, the newest dropped
    ring.Clear();
    EXPECT_EQ(ring.Pop(out.data(), 20), 0u);
}

TEST(SampleRingTest, AWriterAndAReaderOnTwoThreadsLoseNothingThatFits) {
    CSampleRing ring(1024);
    // Below 2^24, where a float still holds each whole number exactly, so the samples can be
    // compared for equality.
    constexpr std::size_t kCount = 200000;
    std::thread writer([&] {
        // 97 divides neither the ring's size nor the reader's block of 256, so the blocks meet the
        // end of the storage at changing offsets.
        std::vector<float> block(97);
        std::size_t sent = 0;
        while (sent < kCount) {
            const std::size_t n = std::min(block.size(), kCount - sent);
            for (std::size_t i = 0; i < n; ++i)
                block[i] = float(sent + i);
            // Pushes only what fits, so that nothing is dropped.
            while (ring.Size() + n > ring.Capacity())
                std::this_thread::yield();
            // This thread is the sole writer: the reader can only make more room between the check
            // above and this call.
            ring.Push(block.data(), n);
            sent += n;
        }
    });
    std::vector<float> got;
    got.reserve(kCount);
    std::vector<float> block(256);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (got.size() < kCount && std::chrono::steady_clock::now() < deadline) {
        // Returns 0 when the writer is behind; the insert then adds nothing and the loop asks
        // again.
        const std::size_t n = ring.Pop(block.data(), block.size());
        got.insert(got.end(), block.begin(), block.begin() + std::ptrdiff_t(n));
    }
    // Joined before the first assertion that can leave the test, because destroying a std::thread
    // that is still joinable ends the program.
    writer.join();
    ASSERT_EQ(got.size(), kCount) << "waited 30 s for every sample";
    EXPECT_EQ(ring.Dropped(), 0u);
    // A look at each 997th sample is enough, since one lost sample would shift those that come
    // after it.
    for (std::size_t i = 0; i < kCount; i += 997)
        ASSERT_EQ(got[i], float(i));
}

// The test command's private server with its null sink; without it these tests fail
// rather than skip, so a broken set-up cannot pass unnoticed.
class PulseLiveInputTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's own body from running, so it never waits on a
        // server that is absent.
        std::string error;
        ASSERT_TRUE(CPulseAudioOutput::Probe(error))
            << "no sound server (" << error << "): run the tests with scripts/test.sh";
    }
};

// What the tutor plays goes out through the null sink and comes back from its monitor,
// decoded as it comes.
TEST_F(PulseLiveInputTest, TheTutorsOwnOutputIsDecodedLive) {
    constexpr int kRate = 8000;
    // Room for two seconds of sound, which covers the pauses between two drains.
    CSampleRing ring(2 * kRate);
    CPulseLiveInput input;
    ASSERT_TRUE(input.Start(ELiveSource::OwnOutput, {}, kRate, &ring)) << input.ErrorText();
    CMorseReceiver receiver(kRate);
    std::vector<float> block(1024);
    std::string text;
    // Empties the ring into the receiver until Pop gives 0, then appends the new text. TakeText
    // has to give just what was decoded since the last call, or letters would repeat in the final
    // comparison.
    const auto take = [&] {
        while (const std::size_t n = ring.Pop(block.data(), block.size()))
            receiver.Feed(block.data(), n);
        text += receiver.TakeText();
    };

    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    player.SetText("CQ CQ DE");
    player.SetWPM(20);
    player.SetTone(700);
    player.Toggle();
    bool finished = false;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        // Takes messages until none comes within 10 ms, which also paces the outer loop. Once set,
        // finished is not cleared by a later message.
        while (const auto message = queue.Take(10ms))
            finished = finished || message->nMessage == QuillonMessage::kPlayFinished;
        take();
    }
    ASSERT_TRUE(finished) << "waited 30 s for the player to finish";
    ASSERT_EQ(player.GetPlayer().GetLastResult(), 0) << player.GetPlayer().GetLastErrorText();
    // The last letter's gap, heard through the server's latency.
    const auto tail = std::chrono::steady_clock::now() + 1500ms;
    // A dot at 20 wpm lasts 60 ms and a letter gap 180 ms, so 1500 ms leaves more than a second
    // for the latency.
    while (std::chrono::steady_clock::now() < tail) {
        std::this_thread::sleep_for(10ms);
        take();
    }
    EXPECT_TRUE(input.IsRunning());
    // The text is 79 dots long, about 4.7 s at 60 ms each, so more than three seconds of samples
    // must have come through.
    EXPECT_GT(input.SamplesDelivered(), std::uint64_t(3 * kRate));
    // The order counts: after Stop the ring is drained once more, and then Finish lets the
    // receiver settle its last letter before the text is taken.
    input.Stop();
    take();
    receiver.Finish();
    text += receiver.TakeText();
    // The long silence at the end may be read as a word space, so spaces there are not compared.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    EXPECT_EQ(text, "CQ CQ DE");
    EXPECT_NEAR(receiver.PitchHeardHz(), 700, 10);
    EXPECT_NEAR(receiver.WpmHeard(), 20, 3);
    EXPECT_EQ(ring.Dropped(), 0u);
}

TEST_F(PulseLiveInputTest, ASourceTheServerDoesNotHaveIsToldAndNothingRuns) {
    CSampleRing ring(1024);
    CPulseLiveInput input;
    EXPECT_FALSE(input.Start(ELiveSource::Named, "no-such-source-here", 8000, &ring));
    EXPECT_FALSE(input.IsRunning());
    // Looks for one word, so the message may be reworded around it.
    EXPECT_NE(input.ErrorText().find("source"), std::string::npos) << input.ErrorText();
    // And the input can still be used for a source that is there.
    EXPECT_TRUE(input.Start(ELiveSource::OwnOutput, {}, 8000, &ring)) << input.ErrorText();
    input.Stop();
}

// A server address where none listens, as on a machine without sound.
TEST(PulseLiveInputMissingServerTest, NoServerGivesAMessageAtOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray saved = qgetenv("PULSE_SERVER");
    // The folder is new and empty, so nothing can listen at this path. It is set before Start
    // because PulseAudio's client side takes the server's address from this variable.
    qputenv("PULSE_SERVER", "unix:" + folder.filePath("none").toUtf8());
    CSampleRing ring(1024);
    CPulseLiveInput input;
    const bool ok = input.Start(ELiveSource::DefaultInput, {}, 8000, &ring);
    // The variable is put back ahead of the checks, for the tests that follow in this process. A
    // null value means it was not set at all, which differs from being set to nothing.
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(input.IsRunning());
    EXPECT_NE(input.ErrorText().find("sound server"), std::string::npos) << input.ErrorText();
}

} // namespace
