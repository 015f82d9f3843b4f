/*
 * Checks how CModemLineParser turns successive states of the DSR and CTS modem lines into key
 * events. Each reading gives the whole state, so the parser has to compare it with what it already
 * holds down and report just the differences to the sink. The swap and straight key settings
 * choose which key line a press goes to.
 */
#include "sending/ModemLineParser.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <vector>

namespace {

class CKeptEvents : public IKeyEventSink {
public:
    void OnKeyEvent(const SKeyEvent& event) override { m_events.push_back(event); }
    std::vector<SKeyEvent> m_events;
};

constexpr EKeyLine S = EKeyLine::Straight;
constexpr EKeyLine Dit = EKeyLine::Dit;
constexpr EKeyLine Dah = EKeyLine::Dah;
constexpr unsigned kDsr = TIOCM_DSR;
constexpr unsigned kCts = TIOCM_CTS;
// The lines the interface drives and those no key is wired to.
constexpr unsigned kOthers = TIOCM_DTR | TIOCM_RTS | TIOCM_CD | TIOCM_RI;

// A set bit in lines means the contact is closed at that time; a reading of 0 lifts whatever was
// down.
struct SReading {
    double dTimeMs;
    unsigned lines;
};

// Successive readings of the lines, as the reader takes them after each change.
TEST(ModemLineParserTest, TurnsLineChangesIntoKeyEvents) {
    // When DSR gives way to CTS at 2, Dit goes up before Dah goes down, and the change back at 3
    // lifts Dah first, so the two never overlap. With the straight key set, DSR keys S and CTS
    // keys Dah even though the swap is on.
    const struct {
        const char* name;
        bool swap;
        bool straight;
        std::vector<SReading> readings;
        std::vector<SKeyEvent> expected;
    } kCases[] = {
        {"dit and dah",
         false,
         false,
         {{1, kDsr}, {2, 0}, {3, kCts}, {4, 0}},
         {{1, Dit, true}, {2, Dit, false}, {3, Dah, true}, {4, Dah, false}}},
        {"a squeeze",
         false,
         false,
         {{1, kDsr}, {2, kDsr | kCts}, {3, kCts}, {4, 0}},
         {{1, Dit, true}, {2, Dah, true}, {3, Dit, false}, {4, Dah, false}}},
        {"both change in one reading: the release first",
         false,
         false,
         {{1, kDsr}, {2, kCts}, {3, kDsr}},
         {{1, Dit, true}, {2, Dit, false}, {2, Dah, true}, {3, Dah, false}, {3, Dit, true}}},
        {"both at once",
         false,
         false,
         {{1, kDsr | kCts}, {2, 0}},
         {{1, Dit, true}, {1, Dah, true}, {2, Dit, false}, {2, Dah, false}}},
        {"readings without a change, other lines",
         false,
         false,
         {{1, kOthers}, {2, kOthers | kDsr}, {3, kDsr}, {4, kDsr | TIOCM_CD}, {5, kOthers}},
         {{2, Dit, true}, {5, Dit, false}}},
        {"paddles swapped",
         true,
         false,
         {{1, kDsr}, {2, kCts}, {3, 0}},
         {{1, Dah, true}, {2, Dah, false}, {2, Dit, true}, {3, Dit, false}}},
        {"a straight key on DSR, swapped or not",
         true,
         true,
         {{1, kDsr}, {2, 0}, {3, kCts}, {4, 0}},
         {{1, S, true}, {2, S, false}, {3, Dah, true}, {4, Dah, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CKeptEvents sink;
        CModemLineParser parser(sink);
        // Both settings come before the first reading, since a press keeps the key line it was
        // given when it went down.
        parser.SetPaddleSwap(c.swap);
        parser.SetStraightKey(c.straight);
        for (const SReading& reading : c.readings)
            parser.OnLines(reading.lines, reading.dTimeMs);
        EXPECT_EQ(sink.m_events, c.expected);
    }
}

// A swap changed while a paddle is held leaves that paddle's line to its release; the end
// of reading lifts what is down, once.
TEST(ModemLineParserTest, ALineHeldKeepsItsKeyUntilReleased) {
    CKeptEvents sink;
    CModemLineParser parser(sink);
    parser.OnLines(kDsr, 1);
    // DSR is held as Dit at this point, so the reading of 0 at 2 lifts Dit. The next press of DSR,
    // at 3, is the first to key Dah.
    parser.SetPaddleSwap(true);
    parser.OnLines(0, 2);
    parser.OnLines(kDsr, 3);
    parser.ReleaseAll(4);
    // Dah was already lifted at 4, so this call must add no event at 5.
    parser.ReleaseAll(5);
    const std::vector<SKeyEvent> expected = {
        {1, Dit, true}, {2, Dit, false}, {3, Dah, true}, {4, Dah, false}};
    EXPECT_EQ(sink.m_events, expected);
}

} // namespace
