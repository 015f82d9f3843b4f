#pragma once

#include "sending/KeyEvent.h"

// Key events from a serial port's modem lines, as an interface wires a key: the dit paddle
// or a straight key closes DSR, the dah paddle CTS. It is given each state of the lines
// read (the TIOCM_* bits of TIOCMGET) and gives the changes from the state before; the
// lines start open.
class CModemLineParser {
public:
    explicit CModemLineParser(IKeyEventSink& sink);

    // Dit and dah change places: DSR keys dah and CTS dit. Not for a straight key.
    void SetPaddleSwap(bool swap) { m_bSwap = swap; }
    // DSR is a straight key rather than the dit paddle.
    void SetStraightKey(bool straight) { m_bStraight = straight; }

    // The lines as read at one time. Where two change at once, a release comes first, so
    // that a quick change of paddles is never taken for a squeeze.
    void OnLines(unsigned lines, double dTimeMs);
    // Lifts whatever is down, as when the input stops or its device goes away.
    void ReleaseAll(double dTimeMs);

private:
    struct SLine {
        unsigned bit;
        EKeyLine key; // the line keyed, fixed when it closed
        bool bDown;
    };
    EKeyLine KeyOf(unsigned bit) const;
    void Change(SLine& line, bool down, double dTimeMs);

    IKeyEventSink& m_sink;
    bool m_bSwap = false;
    bool m_bStraight = false;
    SLine m_lines[2];
};
