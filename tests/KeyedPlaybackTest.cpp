/*
 * Plays short texts through the live player into a fake audio output, and compares what was
 * written and announced with what the schedule, the tone renderer and the band channel work out on
 * their own for the same options. Each test sets the text, starts playback with Toggle and drains
 * the message queue until the finish message; only then does it read the progress count and the
 * samples, which are complete by that time. The fake output also keeps a mark for each message
 * tied to a place in the stream, so timing is checked in samples and not by the clock.
 */
#include "sound/live/CodeSoundGen.h"

#include "fakes/FakeAudioOutput.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/ProgressStep.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingSchedule.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;
namespace M = QuillonMessage;
using EKind = SKeyingEvent::EKind;

// Counts the player's progress steps. The counter is atomic, so it may be raised on another thread
// than the test's.
class CProgressCount : public IProgressStep {
public:
    void StepIt() override { ++m_nSteps; }
    std::atomic<int> m_nSteps{0};
};

// A player wired to a fake output, a message queue and a step counter, ready for SetText and
// Toggle.
struct SPlayer {
    explicit SPlayer(const SKeyingOptions& keying, double speedup = 0)
        : output(speedup), player(&output) {
        player.SetNotifyWnd(&queue);
        player.SetProgress(&progress);
        player.SetTone(keying.nToneHz);
        player.SetWPM(keying.nWpm);
        player.SetKeying(keying);
    }
    // These three stand before the player, which is given their addresses: members are destroyed
    // in reverse order, so the player goes while they still exist.
    CFakeAudioOutput output;
    CMessageQueue queue;
    CProgressCount progress;
    CCodeSoundGen player;
};

const unsigned kWork = CCodeSoundGen::WorkFinishedMessage();

// Gives the messages up to and including the finish message. The 10 s run anew for each message;
// when they pass with none, the test fails and the messages so far are returned.
std::vector<unsigned> TakeUntilFinished(CMessageQueue& queue) {
    std::vector<unsigned> messages;
    while (const auto message = queue.Take(10s)) {
        messages.push_back(message->nMessage);
        if (message->nMessage == M::kPlayFinished)
            return messages;
    }
    ADD_FAILURE() << "the playback did not end within 10 s";
    return messages;
}

// The sample rate is the output's own, so that positions worked out from these options can be
// compared directly with the marks and sample counts of the stream.
SKeyingOptions StandardKeying(int wpm, double riseMs, int leadInMs) {
    SKeyingOptions keying;
    keying.timing = ETiming::Standard;
    keying.nWpm = wpm;
    keying.dRiseMs = riseMs;
    keying.nLeadInMs = leadInMs;
    keying.nSampleRate = IAudioOutput::kSampleRate;
    return keying;
}

// The key-downs of a schedule made afresh from the text, one for each element: EN gives three, one
// for E and two for N.
std::vector<SKeyingEvent> KeyDowns(const std::string& text, const SKeyingOptions& keying) {
    CKeyingSchedule schedule(text, keying);
    std::vector<SKeyingEvent> downs;
    while (const auto event = schedule.Next()) {
        if (event->kind == EKind::KeyDown)
            downs.push_back(*event);
    }
    return downs;
}

// The messages arrive in order, each marked where its place in the stream is heard: a
// character where its first element may begin to rise, a tone from the first to the last
// frame it sounds.
TEST(KeyedPlayback, StandardTimingMarksEveryMessageWhereItIsHeard) {
    const struct {
        const char* name;
        SKeyingOptions keying;
    } cases[] = {{"hard edges", StandardKeying(20, 0, 0)},
                 {"shaped edges and a lead-in", StandardKeying(20, 5, 100)},
                 {"the tutor's timing shaped", [] {
                      SKeyingOptions keying = StandardKeying(15, 3, 0);
                      keying.timing = ETiming::Tutor;
                      return keying;
                  }()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SPlayer p(c.keying);
        p.player.SetText("en");
        ASSERT_EQ(p.player.Toggle(), 1);
        // The tones pair up by element, one for E and two for N. The last two messages belong to
        // no place in the stream, so ten messages leave eight marks.
        EXPECT_EQ(
            TakeUntilFinished(p.queue),
            (std::vector<unsigned>{M::kNextChar, M::kToneOn, M::kToneOff, M::kNextChar, M::kToneOn,
                                   M::kToneOff, M::kToneOn, M::kToneOff, kWork, M::kPlayFinished}));
        EXPECT_EQ(p.progress.m_nSteps, 2);

        const auto samples = p.output.Samples();
        EXPECT_EQ(samples.size(), CKeyedToneRenderer::CountFrames("EN", c.keying));
        const auto downs = KeyDowns("EN", c.keying);
        ASSERT_EQ(downs.size(), 3u);
        const auto marks = p.output.Marks();
        ASSERT_EQ(marks.size(), 8u);
        // Half the rise, rounded up to whole samples: 5 ms gives 240, 3 ms gives 144 and hard
        // edges give 0. The character's mark lies that far ahead of its first element's position.
        const std::uint64_t rise = std::uint64_t(std::ceil(c.keying.dRiseMs * 96 / 2));
        EXPECT_EQ(marks[0].nSample, downs[0].nPosition - rise);
        EXPECT_EQ(marks[3].nSample, downs[1].nPosition - rise);
        for (std::size_t i : {0u, 1u, 2u}) {
            const auto span = CKeyedToneRenderer::SpanOf(downs[i]);
            // The marks run E, on, off, N, on, off, on, off, so the key-downs of the three
            // elements are at 1, 4 and 6, each with its key-up next.
            const std::size_t on = i == 0 ? 1 : i == 1 ? 4 : 6;
            EXPECT_EQ(marks[on].nSample, span.nFirst) << "element " << i;
            EXPECT_EQ(marks[on + 1].nSample, span.nEnd) << "element " << i;
        }
        // Silence is the 8-bit midpoint, the tone stays within the tutor's own range.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + std::ptrdiff_t(marks[1].nSample),
                                [](std::uint8_t s) { return s == 127; }));
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GE(*low, 2);
        EXPECT_LE(*high, 252);
        EXPECT_GE(*high, 250);
    }
}

// A stop during a long dash lets it end with its fall; nothing queued after it is heard,
// and the key-up is told before the end.
TEST(KeyedPlayback, StopLetsTheElementBeingHeardEndWithItsFall) {
    // At 5 wpm a dash lasts 720 ms, long enough for the stop to arrive while the first one is
    // still sounding.
    const SKeyingOptions keying = StandardKeying(5, 5, 0);
    SPlayer p(keying, 2.0); // paced at twice real speed: the first dash lasts 360 ms
    p.player.SetText(std::string(50, 'T'));
    ASSERT_EQ(p.player.Toggle(), 1);
    ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kNextChar);
    ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kToneOn);
    // With the key-down announced and a sample written, the stop is sure to find the first dash
    // begun; an earlier one could end the playback before any tone.
    ASSERT_TRUE(p.output.WaitForSamples(1, 10s)) << "the first dash was never written";
    EXPECT_EQ(p.player.Toggle(), 0);
    EXPECT_FALSE(p.player.IsRunning());
    EXPECT_EQ(TakeUntilFinished(p.queue),
              (std::vector<unsigned>{M::kToneOff, kWork, M::kPlayFinished}));
    EXPECT_EQ(p.progress.m_nSteps, 1);
    const auto samples = p.output.Samples();
    const auto span = CKeyedToneRenderer::SpanOf(KeyDowns("T", keying).front());
    // The stream ends exactly where the first dash has finished its fall, with none of the other
    // 49 in it.
    ASSERT_EQ(samples.size(), span.nEnd);
    EXPECT_NEAR(samples.back(), 127, 1); // faded out, not cut
    EXPECT_EQ(p.output.DiscardCount(), 1);
}

TEST(KeyedPlayback, WithoutADeviceOnlyTheAnnouncementsAndTheEndAreTold) {
    SPlayer p(StandardKeying(20, 2, 0));
    p.output.SetOpenResult(2);
    p.player.SetText("e t");
    ASSERT_EQ(p.player.Toggle(), 1);
    // Toggle still reports a start when the output fails to open. The blank in "e t" has no
    // character message but does count as a progress step, hence two messages and three steps.
    EXPECT_EQ(TakeUntilFinished(p.queue),
              (std::vector<unsigned>{M::kNextChar, M::kNextChar, kWork, M::kPlayFinished}));
    EXPECT_EQ(p.progress.m_nSteps, 3);
    EXPECT_TRUE(p.output.Samples().empty());
}

// On the air, the live stream is the band's own samples of the same seed, at the stream's
// rate; every element's key messages come in order, where the hand sent it.
TEST(KeyedPlayback, OnTheAirTheStreamIsTheRenderedBandOfTheSameSeed) {
    SKeyingOptions keying = StandardKeying(30, 4, 0);
    keying.nToneHz = 700;
    std::optional<SBandConditions> band = SBandConditions::Preset("Noisy band");
    ASSERT_TRUE(band);
    band->dFistPercent = 15;
    band->seed = 1234;
    SPlayer live(keying);
    live.player.SetBand(*band);
    live.player.SetText("CQ K1ABC");
    ASSERT_EQ(live.player.Toggle(), 1);
    const std::vector<unsigned> messages = TakeUntilFinished(live.queue);
    EXPECT_EQ(live.player.LastBandSeed(), 1234u);

    // The same text, options, conditions and seed must give the same noise and the same uneven
    // hand, so the samples can be compared exactly.
    CBandChannel rendered("CQ K1ABC", keying, *band);
    std::vector<std::uint8_t> expected;
    std::vector<std::int16_t> block(4096);
    // Render gives 0 at the end of the band. Each 16-bit sample is scaled to 8 bits around 127: 0
    // becomes 127, 32767 becomes 252 and -32767 becomes 2.
    while (const std::size_t count = rendered.Render(block.data(), block.size())) {
        for (std::size_t i = 0; i < count; ++i)
            expected.push_back(
                static_cast<std::uint8_t>(127 + std::lround(block[i] * (125.0 / 32767.0))));
    }
    EXPECT_EQ(live.output.Samples(), expected);

    // Counted from the schedule without the band, since the hand shifts elements in time but
    // neither adds nor drops one: 26 for this text.
    const std::size_t elements = KeyDowns("CQ K1ABC", keying).size();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), M::kToneOn),
              static_cast<long>(elements));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), M::kToneOff),
              static_cast<long>(elements));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), M::kNextChar), 7);
    // The exchange stores the new key state and returns the old one, so two key-downs or two
    // key-ups in a row fail even when the totals agree.
    bool down = false;
    for (unsigned message : messages) {
        if (message == M::kToneOn) {
            EXPECT_FALSE(std::exchange(down, true)) << "a key-down while the key was down";
        }
        if (message == M::kToneOff) {
            EXPECT_TRUE(std::exchange(down, false)) << "a key-up while the key was up";
        }
    }
    // Eight steps against seven character messages: the blank between the words is the difference.
    EXPECT_EQ(live.progress.m_nSteps.load(), 8);
}

} // namespace
