#pragma once

#include "sending/KeyEvent.h"

#include <array>
#include <cstdint>
#include <span>

// Key events from a MIDI keyer adapter, which sends a note on when a key or paddle closes
// and a note off (or a note on of velocity 0) when it opens, on any channel: note 0 is a
// straight key, notes 1 and 20 the dit paddle, notes 2 and 21 the dah paddle. Other notes
// and messages are ignored. It takes either the bytes of a MIDI stream or the note events
// the ALSA sequencer has already parsed, and gives each change of a line once: a line is
// down while any of its notes is.
class CMidiKeyParser {
public:
    explicit CMidiKeyParser(IKeyEventSink& sink) : m_sink(sink) {}

    // Dit and dah change places for notes pressed from now on; a note held keeps the line
    // it went down on, so that its release lifts that line.
    void SetPaddleSwap(bool swap) { m_bSwap = swap; }
    bool PaddleSwap() const { return m_bSwap; }

    // Bytes of a MIDI stream read at one time: running status, system real-time bytes
    // between a message's bytes, system exclusive and stray data bytes are all taken.
    void Feed(std::span<const std::uint8_t> bytes, double dTimeMs);
    // One parsed note message; a note on of velocity 0 is a note off.
    void OnNote(int note, int velocity, bool on, double dTimeMs);
    // A control change: "all notes off" (123) and "all sound off" (120) lift every line.
    void OnControl(int controller, double dTimeMs);
    // Lifts every line still down, as when the input stops or its device goes away.
    void ReleaseAll(double dTimeMs);

private:
    static constexpr int kNoteCount = 128;
    static constexpr int kLineCount = 3;
    static constexpr std::int8_t kUnused = -1;

    void TakeByte(std::uint8_t byte, double dTimeMs);
    void TakeMessage(double dTimeMs);
    void Press(int note, double dTimeMs);
    void Release(int note, double dTimeMs);
    // The line a note keys with the current swap, or kUnused.
    std::int8_t LineOfNote(int note) const;

    IKeyEventSink& m_sink;
    bool m_bSwap = false;
    // The stream's state: the status in force (0 for none), the data bytes it still
    // needs and those read.
    std::uint8_t m_status = 0;
    int m_nNeeded = 0;
    std::array<std::uint8_t, 2> m_data{};
    int m_nData = 0;
    bool m_bInSysEx = false;
    // For each note held, the line it went down on; for each line, its notes held.
    std::array<std::int8_t, kNoteCount> m_noteLine = MakeUnused();
    std::array<int, kLineCount> m_lineHeld{};

    static std::array<std::int8_t, kNoteCount> MakeUnused() {
        std::array<std::int8_t, kNoteCount> lines{};
        lines.fill(kUnused);
        return lines;
    }
};
