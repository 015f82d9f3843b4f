#include "sending/MidiKeyParser.h"

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kSysExStart = 0xF0;
constexpr std::uint8_t kSysExEnd = 0xF7;
constexpr std::uint8_t kRealTimeFirst = 0xF8;
constexpr int kAllSoundOff = 120;
constexpr int kAllNotesOff = 123;

// The data bytes that follow a status byte.
int DataBytesOf(std::uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0: // program change
    case 0xD0: // channel pressure
        return 1;
    case 0xF0:
        break;
    default:
        return 2;
    }
    switch (status) {
    case 0xF1: // time code quarter frame
    case 0xF3: // song select
        return 1;
    case 0xF2: // song position
        return 2;
    default:
        return 0;
    }
}

} // namespace

void CMidiKeyParser::Feed(std::span<const std::uint8_t> bytes, double dTimeMs) {
    for (std::uint8_t byte : bytes)
        TakeByte(byte, dTimeMs);
}

void CMidiKeyParser::TakeByte(std::uint8_t byte, double dTimeMs) {
    // Clock, start, stop, active sensing and the like may come between any two bytes and
    // change nothing of the message around them.
    if (byte >= kRealTimeFirst)
        return;
    if (byte & 0x80) {
        m_bInSysEx = byte == kSysExStart;
        m_nData = 0;
        // Only channel messages set a running status; system messages cancel it.
        if (byte < kSysExStart) {
            m_status = byte;
            m_nNeeded = DataBytesOf(byte);
        } else {
            m_status = 0;
            m_nNeeded = byte == kSysExEnd ? 0 : DataBytesOf(byte);
        }
        return;
    }
    if (m_bInSysEx || m_nNeeded == 0)
        return; // a system exclusive's body, or data without a status
    m_data[static_cast<std::size_t>(m_nData++)] = byte;
    if (m_nData < m_nNeeded)
        return;
    m_nData = 0;
    if (m_status != 0)
        TakeMessage(dTimeMs);
    else
        m_nNeeded = 0; // a system common message, complete: it has no running status
}

void CMidiKeyParser::TakeMessage(double dTimeMs) {
    const std::uint8_t kind = m_status & 0xF0;
    if (kind == kNoteOn || kind == kNoteOff)
        OnNote(m_data[0], m_data[1], kind == kNoteOn, dTimeMs);
    else if (kind == kControlChange)
        OnControl(m_data[0], dTimeMs);
}

void CMidiKeyParser::OnNote(int note, int velocity, bool on, double dTimeMs) {
    if (note < 0 || note >= kNoteCount)
        return;
    if (on && velocity > 0)
        Press(note, dTimeMs);
    else
        Release(note, dTimeMs);
}

void CMidiKeyParser::OnControl(int controller, double dTimeMs) {
    if (controller == kAllNotesOff || controller == kAllSoundOff)
        ReleaseAll(dTimeMs);
}

std::int8_t CMidiKeyParser::LineOfNote(int note) const {
    EKeyLine line;
    switch (note) {
    case 0:
        return static_cast<std::int8_t>(EKeyLine::Straight);
    case 1:
    case 20:
        line = EKeyLine::Dit;
        break;
    case 2:
    case 21:
        line = EKeyLine::Dah;
        break;
    default:
        return kUnused;
    }
    if (m_bSwap)
        line = line == EKeyLine::Dit ? EKeyLine::Dah : EKeyLine::Dit;
    return static_cast<std::int8_t>(line);
}

void CMidiKeyParser::Press(int note, double dTimeMs) {
    auto& held = m_noteLine[static_cast<std::size_t>(note)];
    if (held != kUnused)
        return; // a second note on without its note off
    held = LineOfNote(note);
    if (held == kUnused)
        return;
    if (m_lineHeld[static_cast<std::size_t>(held)]++ == 0)
        m_sink.OnKeyEvent({dTimeMs, static_cast<EKeyLine>(held), true});
}

void CMidiKeyParser::Release(int note, double dTimeMs) {
    auto& held = m_noteLine[static_cast<std::size_t>(note)];
    if (held == kUnused)
        return;
    const auto line = static_cast<std::size_t>(held);
    held = kUnused;
    if (--m_lineHeld[line] == 0)
        m_sink.OnKeyEvent({dTimeMs, static_cast<EKeyLine>(line), false});
}

void CMidiKeyParser::ReleaseAll(double dTimeMs) {
    for (int note = 0; note < kNoteCount; ++note)
        Release(note, dTimeMs);
}
