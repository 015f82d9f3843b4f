/*
 * Tests the paddle keyer in two settings: on its own, where the test hands it every time, and
 * behind a clock that runs it in real time. The table cases write paddles and expected key changes
 * as small text logs, so CKeyEventLog parses the input and formats the result around the keyer. On
 * its own the keyer is driven in two steps: OnPaddle gives it presses with their times, then
 * Advance moves time on and appends the key changes that fall due. The clock tests push events in
 * and collect what comes out through CCollector, which has to lock because the events arrive from
 * another thread.
 */
#include "sending/Keyer.h"

#include "sending/KeyEventLog.h"
#include "sending/KeyerClock.h"
#include "sending/SteadyMs.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// The key log a keyer makes of a paddle log, all of it.
std::string Keyed(const SKeyerOptions& options, const std::string& paddles) {
    const CKeyEventLog::SResult log = CKeyEventLog::ParsePaddles(paddles);
    EXPECT_EQ(log.error, "");
    CKeyer keyer(options);
    std::vector<SKeyEvent> made;
    // The whole log goes in before time moves at all, so the keyer has to act on the time in each
    // event and not on when it was told.
    for (const SKeyEvent& event : log.events)
        keyer.OnPaddle(event);
    // back() needs at least one event, so a paddle log here may not be empty. Ten seconds is far
    // longer than an element at these speeds, so everything still due comes out.
    keyer.Advance(log.events.back().dTimeMs + 10'000, made);
    // An infinite next change means that the keyer has come to rest. A log that left a paddle held
    // in a repeating mode would fail here.
    EXPECT_TRUE(std::isinf(keyer.NextChangeMs()));
    return CKeyEventLog::Format(made);
}

SKeyerOptions Mode(EKeyerMode mode) {
    SKeyerOptions options;
    options.mode = mode;
    return options; // 20 wpm: a dit of 60 ms, its gap 60, a dah 180
}

TEST(Keyer, ModesOnSqueezesAndHolds) {
    using M = EKeyerMode;
    // In the first case dits start at 0, 120 and 240. The paddle rises at 250, inside the third,
    // which still runs its full 60 ms to 300: an element once begun is not cut short. The bug's
    // dah lever is the exception, ending a dit that would have begun at 120.
    const struct {
        const char* pszWhat;
        SKeyerOptions options;
        const char* pszPaddles;
        const char* pszKeyed;
    } kCases[] = {
        {"a held dit repeats while held", Mode(M::IambicB), "0 dit down\n250 dit up\n",
         "0 down\n60 up\n120 down\n180 up\n240 down\n300 up\n"},
        {"a held dah repeats while held", Mode(M::IambicA), "0 dah down\n300 dah up\n",
         "0 down\n180 up\n240 down\n420 up\n"},
        {"a squeeze alternates, A stops when let go", Mode(M::IambicA),
         "0 dit down\n0 dah down\n150 dit up\n150 dah up\n", "0 down\n60 up\n120 down\n300 up\n"},
        {"B adds the other element after a squeeze let go", Mode(M::IambicB),
         "0 dit down\n0 dah down\n150 dit up\n150 dah up\n",
         "0 down\n60 up\n120 down\n300 up\n360 down\n420 up\n"},
        {"B: a squeeze started with the dah", Mode(M::IambicB),
         "0 dah down\n10 dit down\n250 dit up\n250 dah up\n",
         "0 down\n180 up\n240 down\n300 up\n360 down\n540 up\n"},
        {"a dah tapped during a dit is remembered", Mode(M::IambicA),
         "0 dit down\n30 dit up\n40 dah down\n50 dah up\n", "0 down\n60 up\n120 down\n300 up\n"},
        {"without memory the tap is lost",
         [] {
             SKeyerOptions o = Mode(M::IambicA);
             // The dah is tapped from 40 to 50, inside the dit that lasts until 60. No paddle is
             // down when the dit ends, so only the memory could bring the dah.
             o.bMemory = false;
             return o;
         }(),
         "0 dit down\n30 dit up\n40 dah down\n50 dah up\n", "0 down\n60 up\n"},
        {"the same paddle pressed again in its gap", Mode(M::IambicB),
         "0 dit down\n30 dit up\n90 dit down\n100 dit up\n", "0 down\n60 up\n120 down\n180 up\n"},
        {"Ultimatic: the last pressed wins while both are held", Mode(M::Ultimatic),
         "0 dit down\n130 dah down\n500 dah up\n700 dit up\n",
         "0 down\n60 up\n120 down\n180 up\n240 down\n420 up\n480 down\n660 up\n"},
        {"iambic B on the same hands alternates instead", Mode(M::IambicB),
         "0 dit down\n130 dah down\n500 dah up\n700 dit up\n",
         "0 down\n60 up\n120 down\n180 up\n240 down\n420 up\n480 down\n540 up\n600 down\n780 up\n"},
        {"Ultimatic back to dits when the dah is let go", Mode(M::Ultimatic),
         "0 dah down\n10 dit down\n200 dah up\n400 dit up\n",
         "0 down\n180 up\n240 down\n300 up\n360 down\n420 up\n"},
        {"bug: automatic dits, a manual dah", Mode(M::Bug),
         "0 dit down\n250 dit up\n400 dah down\n700.5 dah up\n",
         "0 down\n60 up\n120 down\n180 up\n240 down\n300 up\n400 down\n700.5 up\n"},
        {"bug: the dah lever stops the dits", Mode(M::Bug),
         "0 dit down\n100 dah down\n300 dah up\n", "0 down\n60 up\n100 down\n300 up\n"},
        {"straight: either paddle keys as it is held", Mode(M::Straight),
         "10 dit down\n95.25 dit up\n200 dah down\n230 dit down\n260 dah up\n300 dit up\n",
         "10 down\n95.25 up\n200 down\n300 up\n"},
        {"a straight key passes through in any mode", Mode(M::IambicB), "5 down\n77.5 up\n",
         "5 down\n77.5 up\n"},
        {"weight and ratio",
         [] {
             SKeyerOptions o = Mode(M::IambicB);
             // With a 60 ms unit, a weight of 60 keeps the key down for 60% of 120 ms, so a dit is
             // 72 and its gap 48. The same 12 ms lengthen the dah: 3.5 x 60 + 12 = 222.
             o.dWeight = 60, o.dRatio = 3.5;
             return o;
         }(),
         "0 dah down\n100 dah up\n300 dit down\n310 dit up\n",
         "0 down\n222 up\n300 down\n372 up\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(Keyed(c.options, c.pszPaddles), c.pszKeyed);
    }
}

// Time moves only as far as it is told: nothing past nowMs comes out, and the next change
// is known beforehand.
TEST(Keyer, AdvancesOnlyAsFarAsAsked) {
    CKeyer keyer(Mode(EKeyerMode::IambicB));
    EXPECT_TRUE(std::isinf(keyer.NextChangeMs()));
    keyer.OnPaddle({1000, EKeyLine::Dit, true});
    std::vector<SKeyEvent> made;
    // One millisecond short of the end of the dit, so only its start may come out.
    keyer.Advance(1059, made);
    // What comes out is on the straight line, whichever paddle made it.
    EXPECT_EQ(made, (std::vector<SKeyEvent>{{1000, EKeyLine::Straight, true}}));
    EXPECT_EQ(keyer.NextChangeMs(), 1060);
    keyer.Advance(1060, made);
    // Advance appends to the vector, so two counts the changes of both calls.
    EXPECT_EQ(made.size(), 2u);
    // The paddle is still down, so the next dit is due after a gap of 60.
    EXPECT_EQ(keyer.NextChangeMs(), 1120);
    // Let go inside the gap, before 1120: the dit that was foretold must no longer come, though
    // Advance then passes its time.
    keyer.OnPaddle({1100, EKeyLine::Dit, false});
    keyer.Advance(1200, made);
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(std::isinf(keyer.NextChangeMs()));
}

TEST(KeyerOptions, NamesAndRanges) {
    for (EKeyerMode mode : {EKeyerMode::Straight, EKeyerMode::IambicA, EKeyerMode::IambicB,
                            EKeyerMode::Ultimatic, EKeyerMode::Bug})
        EXPECT_EQ(ParseKeyerMode(KeyerModeName(mode)), mode);
    // Neither the common part of two names nor a capital letter is accepted.
    EXPECT_FALSE(ParseKeyerMode("iambic"));
    EXPECT_FALSE(ParseKeyerMode("Bug"));

    // Changes the defaults in one way and returns the message of Validate, which is empty when the
    // options are accepted.
    const auto with = [](auto&& set) {
        SKeyerOptions options;
        set(options);
        return SKeyerOptions::Validate(options);
    };
    EXPECT_EQ(with([](SKeyerOptions&) {}), "");
    EXPECT_EQ(with([](SKeyerOptions& o) { o.nWpm = 60, o.dWeight = 25, o.dRatio = 4.5; }), "");
    EXPECT_NE(with([](SKeyerOptions& o) { o.nWpm = 4; }), "");
    EXPECT_NE(with([](SKeyerOptions& o) { o.nWpm = 61; }), "");
    // NaN compares false with both ends of a range, so a check that only asks for too small or too
    // large would let it through.
    EXPECT_NE(with([](SKeyerOptions& o) { o.dWeight = NAN; }), "");
    EXPECT_NE(with([](SKeyerOptions& o) { o.dRatio = 1.5; }), "");
    EXPECT_NE(with([](SKeyerOptions& o) { o.mode = static_cast<EKeyerMode>(9); }), "");
}

// Collects what the clock hands out, from the clock's thread.
class CCollector : public IKeyEventSink {
public:
    // Runs on the clock's thread. The lock is released before the notify, so the woken test does
    // not run straight into a mutex that is still held.
    void OnKeyEvent(const SKeyEvent& event) override {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(event);
        }
        m_changed.notify_all();
    }
    // The events once there are count of them; fails after two seconds.
    std::vector<SKeyEvent> WaitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        // The condition is tested under the lock before the first wait, so events that came before
        // the call count too, and a spurious wake-up does no harm.
        const bool got = m_changed.wait_for(lock, std::chrono::seconds(2),
                                            [&] { return m_events.size() >= count; });
        // The function goes on after a timeout and returns what there is, so a caller that indexes
        // the result has to check its size first.
        EXPECT_TRUE(got) << "waited for " << count << " key events, got " << m_events.size();
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SKeyEvent> m_events;
};

TEST(KeyerClock, KeysInRealTimeOnItsOwnThread) {
    // Declared before the clock and so destroyed after it, since the clock hands events to it by
    // reference.
    CCollector output;
    SKeyerOptions options = Mode(EKeyerMode::IambicB);
    options.nWpm = 60; // a dit of 20 ms
    CKeyerClock clock(options, output);
    const double pressMs = SteadyMs();
    clock.OnKeyEvent({pressMs, EKeyLine::Dit, true});
    // Five changes take 80 ms: down at 0, up at 20, down at 40, up at 60, down at 80. The paddle
    // stays held meanwhile, or the dits would stop early.
    const std::vector<SKeyEvent> first = output.WaitFor(5);
    clock.OnKeyEvent({SteadyMs(), EKeyLine::Dit, false});
    // Each event is stamped with the time the keyer gave it, whenever it was handed out.
    ASSERT_GE(first.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(first[i].bDown, i % 2 == 0);
        EXPECT_DOUBLE_EQ(first[i].dTimeMs, pressMs + 20.0 * static_cast<double>(i));
        EXPECT_GE(SteadyMs(), first[i].dTimeMs);
    }
}

TEST(KeyerClock, AStraightKeyPassesAtOnceAndStopLiftsIt) {
    CCollector output;
    // Held by pointer so that the test can destroy the clock before its last check.
    auto clock = std::make_unique<CKeyerClock>(Mode(EKeyerMode::IambicA), output);
    const double downMs = SteadyMs();
    clock->OnKeyEvent({downMs, EKeyLine::Straight, true});
    EXPECT_EQ(output.WaitFor(1).front(), (SKeyEvent{downMs, EKeyLine::Straight, true}));
    // Changing the mode with the key down must add no event: the count of two further down would
    // show it.
    clock->SetOptions(Mode(EKeyerMode::Bug));
    // The key is still down here, so the second event has to be the stop lifting it.
    clock->Stop();
    const std::vector<SKeyEvent> events = output.WaitFor(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].bDown);
    clock->OnKeyEvent({SteadyMs(), EKeyLine::Straight, true}); // dropped after the stop
    clock.reset();
    // With the clock destroyed, a count still at two shows that the press after the stop was not
    // passed on.
    EXPECT_EQ(output.WaitFor(2).size(), 2u);
}

} // namespace
