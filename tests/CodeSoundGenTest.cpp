#include "sound/live/CodeSoundGen.h"
#include "sound/keying/CodeTiming.h"

#include "TestSupport.h"
#include "fakes/FakeAudioOutput.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/ToneSynthesis.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace M = QuillonMessage;

// Calls a function at each progress step, on the worker, which waits for it as it
// waits for the user-interface thread.
class CProgressHook : public IProgressStep {
public:
    void StepIt() override {
        ++m_nSteps;
        if (m_onStep)
            m_onStep(m_nSteps);
    }
    std::atomic<int> m_nSteps{0};
    std::function<void(int)> m_onStep;
};

// Every message until the end of one playback.
std::vector<unsigned> TakeUntilFinished(CMessageQueue& queue) {
    std::vector<unsigned> messages;
    while (const auto message = queue.Take(10s)) {
        messages.push_back(message->nMessage);
        if (message->nMessage == M::kPlayFinished)
            return messages;
    }
    ADD_FAILURE() << "the playback did not end";
    return messages;
}

struct SPlayer {
    explicit SPlayer(double speedup = 0) : output(speedup), player(&output) {
        player.SetNotifyWnd(&queue);
        player.SetProgress(&progress);
        player.SetTone(750);
        player.SetWPM(12);
    }
    CFakeAudioOutput output;
    CMessageQueue queue;
    CProgressHook progress;
    CCodeSoundGen player;
};

const unsigned kWork = CCodeSoundGen::WorkFinishedMessage();

// The worker closes the player right after posting its end messages.
bool EventuallyClosed(const CFakeAudioOutput& output) {
    for (int i = 0; i < 1000 && output.CloseCount() != output.OpenCount(); ++i)
        std::this_thread::sleep_for(5ms);
    return output.CloseCount() == output.OpenCount();
}

std::vector<std::uint8_t> Silence(int ms) {
    return std::vector<std::uint8_t>(std::size_t(ms) * 96, CToneSynthesis::kSilence);
}

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(CodeSoundGen, OneCharacterFromAnnouncementToTheEnd) {
    SPlayer p;
    p.player.SetText("e");
    ASSERT_EQ(p.player.Toggle(), 1);
    EXPECT_EQ(
        TakeUntilFinished(p.queue),
        (std::vector<unsigned>{M::kNextChar, M::kToneOn, M::kToneOff, kWork, M::kPlayFinished}));
    EXPECT_EQ(p.progress.m_nSteps, 1);
    const auto tone = CToneSynthesis::SynthesizeTone(750, 0.100000001f);
    ASSERT_EQ(tone.size(), 9600u);
    EXPECT_EQ(p.output.Samples(), Concat({tone, Silence(100), Silence(100)}));
    const auto marks = p.output.Marks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].nSample, 0u);    // next character
    EXPECT_EQ(marks[1].nSample, 0u);    // key down with the first sample
    EXPECT_EQ(marks[2].nSample, 9600u); // key up after the last
}

TEST(CodeSoundGen, MessagesAndSoundOfSpecialTexts) {
    const struct {
        const char* name;
        const char* text;
        int tone;
        std::vector<unsigned> messages;
        std::size_t samples;
        int steps;
    } kCases[] = {
        {"spaces only", "  ", 750, {kWork, M::kPlayFinished}, 2 * 500 * 96, 2},
        {"tone 0", "ET", 0, {M::kNextChar, M::kNextChar, kWork, M::kPlayFinished}, 4 * 100 * 96, 2},
        {"line feed", "\n", 750, {M::kNextChar, kWork, M::kPlayFinished}, 100 * 96, 1},
        {"two letters",
         "IT",
         750,
         {M::kNextChar, M::kToneOn, M::kToneOff, M::kToneOn, M::kToneOff, M::kNextChar, M::kToneOn,
          M::kToneOff, kWork, M::kPlayFinished},
         2 * 9600 + 28800 + 5 * 9600,
         2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SPlayer p;
        p.player.SetText(c.text);
        p.player.SetTone(c.tone);
        ASSERT_EQ(p.player.Toggle(), 1);
        EXPECT_EQ(TakeUntilFinished(p.queue), c.messages);
        EXPECT_EQ(p.output.Samples().size(), c.samples);
        EXPECT_EQ(p.progress.m_nSteps, c.steps);
    }
}

TEST(CodeSoundGen, AnEmptyTextStartsNothing) {
    SPlayer p;
    EXPECT_EQ(p.player.Toggle(), 1);
    EXPECT_FALSE(p.player.IsRunning());
    EXPECT_FALSE(p.queue.Take(50ms));
    EXPECT_EQ(p.output.OpenCount(), 0);
}

TEST(CodeSoundGen, ChangesDuringPlaybackApplyFromTheNextElement) {
    SPlayer p;
    p.player.SetText("EE");
    p.progress.m_onStep = [&](int step) {
        if (step != 1)
            return;
        // What the speed slider does while the code plays: the estimate sets everything.
        p.player.SetWPM(24);
        p.player.SetTone(500);
        p.player.SetText("TTTTTT");
        p.player.GetPlayTime();
    };
    ASSERT_EQ(p.player.Toggle(), 1);
    TakeUntilFinished(p.queue);
    const auto first = CToneSynthesis::SynthesizeTone(750, 0.100000001f);
    const auto second = CToneSynthesis::SynthesizeTone(500, CCodeTiming::GetDotSeconds(24));
    EXPECT_EQ(p.output.Samples(),
              Concat({first, Silence(100), Silence(100), second, Silence(50), Silence(50)}));
    EXPECT_EQ(p.progress.m_nSteps, 2); // the text copied at the start plays, not the new one
}

TEST(CodeSoundGen, StopLetsTheToneBeingHeardEndAndStartsNothingMore) {
    SPlayer p(4.0); // paced at four times real speed
    p.player.SetText(std::string(200, 'S'));
    ASSERT_EQ(p.player.Toggle(), 1);
    ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kNextChar);
    ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kToneOn);
    ASSERT_TRUE(p.output.WaitForSamples(1, 10s)) << "the first dot was never written";
    EXPECT_TRUE(p.player.IsRunning());
    EXPECT_EQ(p.player.Toggle(), 0);
    EXPECT_FALSE(p.player.IsRunning()); // at once, while the worker ends its element
    const auto messages = TakeUntilFinished(p.queue);
    EXPECT_EQ(messages, (std::vector<unsigned>{M::kToneOff, kWork, M::kPlayFinished}));
    EXPECT_EQ(p.progress.m_nSteps, 1);
    // The dot in progress sounds to its end; the rest of the character is not waited.
    EXPECT_EQ(p.output.Samples(), CToneSynthesis::SynthesizeTone(750, 0.100000001f));
    EXPECT_EQ(p.output.DiscardCount(), 1);
    EXPECT_TRUE(EventuallyClosed(p.output));
    EXPECT_EQ(p.output.CloseCount(), 1);
}

// A Farnsworth factor far beyond the form's range makes a pause of weeks after "E": it
// is rendered in short pieces, a Stop ends it at once, and the next Listen plays.
TEST(CodeSoundGen, StopEndsAHugePauseAndTheNextListenPlays) {
    const struct {
        const char* name;
        int wpm;
        int openResult;
    } kCases[] = {
        {"on a device", 12, 0},
        {"on a device, beyond an int of milliseconds", 5, 0},
        {"without a device, where the pause is a real wait", 12, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        SPlayer p(20.0);
        p.output.SetOpenResult(c.openResult);
        p.player.SetWPM(c.wpm);
        p.player.SetFarnsworth(20000000);
        p.player.SetText("EE");
        ASSERT_EQ(p.player.Toggle(), 1);
        ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kNextChar);
        if (c.openResult == 0) {
            // Two seconds into the pause.
            const std::size_t tone = CToneSynthesis::SynthesizeTone(750, 0.1).size();
            ASSERT_TRUE(p.output.WaitForSamples(tone * 3 + 2 * 96000, 20s))
                << "the pause after the first character did not begin";
        }
        EXPECT_EQ(p.player.Toggle(), 0);
        const auto stopped = TakeUntilFinished(p.queue);
        EXPECT_EQ(std::count(stopped.begin(), stopped.end(), M::kNextChar), 0);
        EXPECT_LE(p.output.LargestWrite(), 96000u);
        EXPECT_EQ(p.progress.m_nSteps, 1);

        const std::size_t before = p.output.Samples().size();
        p.player.SetFarnsworth(0);
        p.player.SetText("E");
        ASSERT_EQ(p.player.Toggle(), 1);
        EXPECT_EQ(TakeUntilFinished(p.queue).front(), M::kNextChar);
        if (c.openResult == 0) {
            const float dot = CCodeTiming::GetDotSeconds(c.wpm);
            const int gap = CCodeTiming::ToMilliseconds(double(dot) * 1000.0);
            EXPECT_EQ(p.output.Samples().size(),
                      before + CToneSynthesis::SynthesizeTone(750, dot).size() + 2 * gap * 96);
        }
    }
}

// Closing the program in the middle of a long pause: the player's end does not wait it.
TEST(CodeSoundGen, DestroyingThePlayerEndsAPauseAtOnce) {
    for (const int openResult : {0, 2}) {
        SCOPED_TRACE(openResult ? "without a device" : "on a device");
        auto p = std::make_unique<SPlayer>(1.0);
        p->output.SetOpenResult(openResult);
        p->player.SetFarnsworth(99);
        p->player.SetWPM(5);
        p->player.SetText("EE");
        ASSERT_EQ(p->player.Toggle(), 1);
        ASSERT_EQ(p->queue.Take(10s)->nMessage, M::kNextChar);
        auto destroyed = std::make_shared<std::promise<void>>();
        auto done = destroyed->get_future();
        std::thread([p = p.release(), destroyed] {
            delete p;
            destroyed->set_value();
        }).detach();
        // The pause alone lasts 24 s; a player that waits it fails here (and is left).
        ASSERT_EQ(done.wait_for(10s), std::future_status::ready)
            << "the player's end waited for the pause";
    }
}

// Listen and Stop pressed quickly on a slow sound server: the stopped playbacks open no
// stream, so the next Listen does not wait behind them.
TEST(CodeSoundGen, QuickTogglesOpenNoStreamForStoppedPlaybacks) {
    SPlayer p;
    p.output.SetOpenDelay(50ms);
    p.player.SetText("PARIS");
    for (int i = 0; i < 40; ++i)
        p.player.Toggle();
    ASSERT_FALSE(p.player.IsRunning());
    p.player.SetText("E");
    ASSERT_EQ(p.player.Toggle(), 1);
    for (int finished = 0; finished < 21;) {
        const auto message = p.queue.Take(20s);
        ASSERT_TRUE(message) << finished << " of 21 playbacks ended";
        finished += message->nMessage == M::kPlayFinished;
    }
    // The first playback may have opened before its Stop came; no other stopped one does.
    EXPECT_LE(p.output.OpenCount(), 2);
    EXPECT_EQ(p.output.Samples(), Concat({CToneSynthesis::SynthesizeTone(750, 0.100000001f),
                                          Silence(100), Silence(100)}));
    EXPECT_FALSE(p.output.Overlapped());
}

TEST(CodeSoundGen, WithoutADeviceOnlyTheSilencesRemainAsRealWaits) {
    SPlayer p;
    p.output.SetOpenResult(2);
    p.player.SetText("E ");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(p.player.Toggle(), 1);
    EXPECT_EQ(TakeUntilFinished(p.queue),
              (std::vector<unsigned>{M::kNextChar, kWork, M::kPlayFinished}));
    // 100 + 100 for "E", 300 + 100 + 100 for the space.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 690ms);
    EXPECT_EQ(p.progress.m_nSteps, 2);
    EXPECT_TRUE(p.output.Samples().empty());
    EXPECT_NE(p.player.GetPlayer().GetLastResult(), 0);
}

TEST(CodeSoundGen, ARestartWaitsForTheStoppingWorker) {
    SPlayer p(4.0);
    p.player.SetText("SOS SOS");
    ASSERT_EQ(p.player.Toggle(), 1);
    ASSERT_EQ(p.queue.Take(10s)->nMessage, M::kNextChar);
    EXPECT_EQ(p.player.Toggle(), 0);
    p.player.SetText("E");
    EXPECT_EQ(p.player.Toggle(), 1);
    EXPECT_TRUE(p.player.IsRunning());
    // The start cleared the stop flag again; the stopped playback must end all the same,
    // after the character it was playing, not play its whole text.
    const auto stopped = TakeUntilFinished(p.queue);
    EXPECT_LE(
        std::count_if(stopped.begin(), stopped.end(), [](unsigned m) { return m == M::kNextChar; }),
        1);
    TakeUntilFinished(p.queue); // the new one
    EXPECT_FALSE(p.output.Overlapped());
    EXPECT_EQ(p.output.OpenCount(), 2);
    // The stopped worker's end does not make the new playback read as idle.
    EXPECT_FALSE(p.player.IsRunning());
}

TEST(CodeSoundGen, AStormOfTogglesLeavesNoWorkerBehind) {
    SPlayer p(50.0);
    p.player.SetText("PARIS PARIS");
    int starts = 0;
    for (int i = 0; i < 1000; ++i) {
        if (p.player.Toggle() == 1)
            ++starts;
    }
    if (p.player.IsRunning())
        p.player.Toggle();
    int finished = 0;
    while (finished < starts) {
        const auto message = p.queue.Take(20s);
        ASSERT_TRUE(message) << finished << " of " << starts << " playbacks ended";
        finished += message->nMessage == M::kPlayFinished;
    }
    EXPECT_EQ(starts, 500);
    EXPECT_FALSE(p.output.Overlapped());
    EXPECT_FALSE(p.player.IsRunning());
    EXPECT_TRUE(EventuallyClosed(p.output));
}

TEST(CodeSoundGen, EstimateUsesTheCurrentSpeedAndSpacing) {
    CCodeSoundGen player(nullptr);
    player.SetText("a b");
    player.SetWPM(12);
    EXPECT_EQ(player.CountUnits(), 26u);
    EXPECT_NEAR(player.GetPlayTime(), 2.6, 1e-6);
    player.SetFarnsworth(2);
    EXPECT_EQ(player.CountUnits(), 26u + 3 * 2 + 1); // F after each character; the space 7, not 6
}

} // namespace
