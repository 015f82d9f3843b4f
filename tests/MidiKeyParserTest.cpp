/*
 * Checks that CMidiKeyParser turns MIDI bytes, or notes handed to it directly, into the right key
 * events. Feed converts each chunk of hex text to bytes and passes them on with the chunk's time,
 * and the parser reports to a CKeptEvents sink, whose list is compared with a written one. The
 * parser carries a half-read message, the running status and the notes held from one call to the
 * next, so each case starts with a new parser and sink.
 */
#include "sending/MidiKeyParser.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <string>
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

// Spells out the events for a failed check: {10, Dit, true} becomes "10 dit down; ". The cast
// drops fractions of a millisecond, so times that differ only there print alike.
std::string Describe(const std::vector<SKeyEvent>& events) {
    std::string text;
    for (const SKeyEvent& event : events) {
        const char* line = event.line == S ? "straight" : event.line == Dit ? "dit" : "dah";
        text += std::to_string(static_cast<int>(event.dTimeMs)) + " " + line +
                (event.bDown ? " down; " : " up; ");
    }
    return text;
}

struct SChunk {
    double dTimeMs;
    const char* bytes;
};

void Feed(CMidiKeyParser& parser, const std::vector<SChunk>& chunks) {
    for (const SChunk& chunk : chunks) {
        // The parser gets only a pointer and a size, so this local has to hold the bytes until the
        // call returns.
        const QByteArray bytes = Hex(chunk.bytes);
        parser.Feed({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size())},
                    chunk.dTimeMs);
    }
}

// Byte streams as adapters send them, cut where a read might end.
TEST(MidiKeyParserTest, TurnsAStreamOfBytesIntoKeyEvents) {
    // Notes 0, 1 and 2 key straight, dit and dah; 20 and 21 (hex 14 and 15) key dit and dah too.
    // In the running status case "00 00" at 2 has no status byte, so 91 still applies and velocity
    // 0 lifts note 0.
    const struct {
        const char* name;
        std::vector<SChunk> chunks;
        std::vector<SKeyEvent> expected;
    } kCases[] = {
        {"note on and off, any channel",
         {{10, "90 01 40"}, {60, "80 01 40"}, {70, "9F 02 7F"}, {90, "8F 02 00"}},
         {{10, Dit, true}, {60, Dit, false}, {70, Dah, true}, {90, Dah, false}}},
        {"running status, velocity 0 as off",
         {{1, "91 00 64"}, {2, "00 00"}, {3, "02 7F"}, {4, "02 00"}},
         {{1, S, true}, {2, S, false}, {3, Dah, true}, {4, Dah, false}}},
        {"notes 20 and 21",
         {{5, "90 14 40 15 40"}, {6, "14 00 15 00"}},
         {{5, Dit, true}, {5, Dah, true}, {6, Dit, false}, {6, Dah, false}}},
        {"a message cut between reads, real-time bytes inside it",
         {{1, "F8 90"}, {2, "F8 01 FE"}, {3, "40 FA"}, {4, "01 F8 00"}},
         {{3, Dit, true}, {4, Dit, false}}},
        {"other notes, messages and data without a status ignored",
         {{1, "01 40 90 3C 40 90 03 40 B0 07 64 E0 00 40 A0 01 10 80 3C 00"}},
         {}},
        {"program changes take one data byte",
         {{1, "C0 05 01 40"}, {2, "D0 01 02"}, {3, "90 02 40"}},
         {{3, Dah, true}}},
        {"system exclusive and system common cancel the running status",
         {{1, "90 01 40 F0 7E 01 02 7F F7 01 00"}, {2, "F2 01 01 02 40 F1 05 01 40"}},
         {{1, Dit, true}}},
        {"a new status drops a message cut short",
         {{1, "90 02 40 90 01 80 02 00"}},
         {{1, Dah, true}, {1, Dah, false}}},
        {"a line is down while any of its notes is",
         {{1, "90 01 40"}, {2, "90 14 40"}, {3, "80 01 00"}, {4, "80 14 00"}},
         {{1, Dit, true}, {4, Dit, false}}},
        {"a note on twice, a note off without its on",
         {{1, "90 01 40 90 01 40"}, {2, "80 01 00 80 01 00 80 02 00"}},
         {{1, Dit, true}, {2, Dit, false}}},
        {"all notes off lifts every line",
         {{1, "90 00 40 90 02 40"}, {2, "B3 7B 00"}},
         {{1, S, true}, {1, Dah, true}, {2, S, false}, {2, Dah, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Declared before the parser, which reports to it during later calls, so that it outlives
        // the parser.
        CKeptEvents sink;
        CMidiKeyParser parser(sink);
        Feed(parser, c.chunks);
        EXPECT_EQ(sink.m_events, c.expected) << Describe(sink.m_events);
    }
}

// The sequencer's note events, a paddle swap, and a swap changed with a paddle held: each
// release lifts the line its press keyed.
TEST(MidiKeyParserTest, SwapsThePaddlesForNotesPressedAfterwards) {
    CKeptEvents sink;
    CMidiKeyParser parser(sink);
    parser.OnNote(1, 100, true, 1);
    // Note 1 is still down as Dit here. Its release at 2 must lift Dit, although a new press of
    // note 1 would now key Dah.
    parser.SetPaddleSwap(true);
    parser.OnNote(1, 0, true, 2); // a note on of velocity 0
    parser.OnNote(21, 100, true, 3);
    parser.OnNote(0, 100, true, 4); // the straight key is no paddle
    parser.OnNote(20, 100, true, 5);
    // The lines lift in the order of the notes 0, 20, 21, not in the order pressed, which was 21,
    // 0, 20. The second call finds nothing down and adds no event.
    parser.ReleaseAll(9);
    parser.ReleaseAll(10);
    const std::vector<SKeyEvent> expected = {{1, Dit, true},  {2, Dit, false},
                                             {3, Dit, true},  {4, S, true},
                                             {5, Dah, true},  {9, EKeyLine::Straight, false},
                                             {9, Dah, false}, {9, Dit, false}};
    EXPECT_EQ(sink.m_events, expected) << Describe(sink.m_events);
    // Values outside MIDI's 0 to 127 must add nothing, so comparing the count is enough.
    for (int note : {-1, 128, 1000})
        parser.OnNote(note, 100, true, 11);
    EXPECT_EQ(sink.m_events.size(), expected.size());
}

} // namespace
