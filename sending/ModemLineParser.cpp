/*
 * Compares each reading of the modem lines with the state kept per line and reports only the
 * differences, releases before presses.
 */
#include "sending/ModemLineParser.h"

#include <sys/ioctl.h>

CModemLineParser::CModemLineParser(IKeyEventSink& sink)
    : m_sink(sink), m_lines{{TIOCM_DSR, EKeyLine::Dit, false}, {TIOCM_CTS, EKeyLine::Dah, false}} {}

// With a straight key the swap has no effect: DSR gives Straight and CTS stays Dah.
EKeyLine CModemLineParser::KeyOf(unsigned bit) const {
    if (bit == TIOCM_DSR) {
        if (m_bStraight)
            return EKeyLine::Straight;
        return m_bSwap ? EKeyLine::Dah : EKeyLine::Dit;
    }
    return m_bSwap && !m_bStraight ? EKeyLine::Dit : EKeyLine::Dah;
}

void CModemLineParser::Change(SLine& line, bool down, double dTimeMs) {
    if (line.bDown == down)
        return;
    line.bDown = down;
    // A line keeps the key it closed with, so that a swap changed meanwhile cannot leave
    // the other paddle down.
    if (down)
        line.key = KeyOf(line.bit);
    m_sink.OnKeyEvent({dTimeMs, line.key, down});
}

void CModemLineParser::OnLines(unsigned lines, double dTimeMs) {
    for (SLine& line : m_lines) {
        // If DSR opens as CTS closes, unswapped, the sink gets dit up and then dah down, both with
        // the same time.
        if (!(lines & line.bit))
            Change(line, false, dTimeMs);
    }
    for (SLine& line : m_lines) {
        if (lines & line.bit)
            Change(line, true, dTimeMs);
    }
}

void CModemLineParser::ReleaseAll(double dTimeMs) {
    OnLines(0, dTimeMs);
}
