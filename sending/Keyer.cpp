/*
 * Plays out dits and dahs as a state machine over time: an element's mark, the gap after it, then
 * the choice of what follows. A paddle event first runs the timeline up to its own moment and only
 * then changes what is held or remembered, so elements that ended earlier are settled without it.
 * Automatic marks and manually held lines merge into one key state, whose changes queue until
 * Advance hands them out.
 */
#include "sending/Keyer.h"

#include <algorithm>
#include <limits>

CKeyer::CKeyer(const SKeyerOptions& options) : m_options(options) {}

void CKeyer::SetOptions(const SKeyerOptions& options) {
    m_options = options;
    // A paddle held into straight or bug mode keys from now.
    UpdateManual(m_dNowMs);
}

void CKeyer::OnPaddle(const SKeyEvent& event) {
    // An event from before the keyer's present (a late thread) counts as now.
    const double atMs = m_bStarted ? std::max(event.dTimeMs, m_dNowMs) : event.dTimeMs;
    m_bStarted = true;
    RunUntil(atMs);
    ApplyPaddle(event, atMs);
}

void CKeyer::Advance(double nowMs, std::vector<SKeyEvent>& out) {
    // Time does not run backwards: an earlier nowMs leaves the timeline alone, but what is already
    // pending is still handed out.
    if (m_bStarted && nowMs >= m_dNowMs)
        RunUntil(nowMs);
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

double CKeyer::NextChangeMs() const {
    if (!m_pending.empty())
        return m_pending.front().dTimeMs;
    if (m_current == EElement::None)
        return std::numeric_limits<double>::infinity();
    // The end of the gap is only a possible change, since ChooseNext may then find nothing to
    // send.
    return m_bElementDown ? m_dUpMs : m_dFreeMs;
}

bool CKeyer::Busy() const {
    return m_current != EElement::None;
}

// Changes are stamped with the time they were due, not with nowMs, so a late call loses no
// accuracy. With 60 ms dits and gaps, a dit held from 0 and a call for 250, the key goes down at
// 0, 120 and 240 and up at 60 and 180; the third mark stays open until 300.
void CKeyer::RunUntil(double nowMs) {
    while (m_current != EElement::None) {
        if (m_bElementDown && m_dUpMs <= nowMs) {
            SetElementDown(false, m_dUpMs);
            continue;
        }
        if (m_bElementDown || m_dFreeMs > nowMs)
            break;
        const double freeMs = m_dFreeMs;
        const EElement next = ChooseNext();
        // ChooseNext reads the element just ended from m_current, so this is cleared only after
        // the choice; left at None, it ends the loop.
        m_current = EElement::None;
        if (next != EElement::None)
            StartElement(next, freeMs);
    }
    m_dNowMs = nowMs;
}

bool CKeyer::Held(EElement element) const {
    return element == EElement::Dit ? m_bDitHeld : m_bDahHeld;
}

bool CKeyer::Remembered(EElement element) const {
    return element == EElement::Dit ? m_bDitMemory : m_bDahMemory;
}

CKeyer::EElement CKeyer::ChooseNext() const {
    const EElement last = m_current;
    const EElement other = last == EElement::Dit ? EElement::Dah : EElement::Dit;
    switch (m_options.mode) {
    case EKeyerMode::Straight:
        return EElement::None;
    case EKeyerMode::Bug:
        // Only dits are automatic; a dah on the lever stops them.
        return (m_bDitHeld || m_bDitMemory) && !m_bDahHeld ? EElement::Dit : EElement::None;
    case EKeyerMode::Ultimatic:
        // While both are held, the paddle pressed last repeats instead of alternating.
        if (m_bDitHeld && m_bDahHeld)
            return m_lastPressed == EKeyLine::Dit ? EElement::Dit : EElement::Dah;
        if (Remembered(other))
            return other;
        if (Remembered(last))
            return last;
        if (m_bDitHeld)
            return EElement::Dit;
        return m_bDahHeld ? EElement::Dah : EElement::None;
    case EKeyerMode::IambicA:
    case EKeyerMode::IambicB:
        break;
    }
    // Iambic: the other paddle first, so a squeeze alternates; in mode B a squeeze let go
    // during the element still earns the other element once.
    const bool bonus = m_options.mode == EKeyerMode::IambicB && m_bSqueezed;
    if (Held(other) || Remembered(other) || bonus)
        return other;
    if (Held(last) || Remembered(last))
        return last;
    return EElement::None;
}

void CKeyer::StartElement(EElement element, double atMs) {
    m_current = element;
    (element == EElement::Dit ? m_bDitMemory : m_bDahMemory) = false;
    // Taken afresh for each element, so a squeeze already let go earns mode B one extra element
    // and not an endless run.
    m_bSqueezed = m_bDitHeld && m_bDahHeld;
    const double downMs = element == EElement::Dit ? m_options.DitDownMs() : m_options.DahDownMs();
    m_dUpMs = atMs + downMs;
    m_dFreeMs = m_dUpMs + m_options.GapMs();
    SetElementDown(true, atMs);
}

void CKeyer::ApplyPaddle(const SKeyEvent& event, double atMs) {
    if (event.line == EKeyLine::Straight) {
        m_bStraightHeld = event.bDown;
        UpdateManual(atMs);
        return;
    }
    const bool dit = event.line == EKeyLine::Dit;
    bool& held = dit ? m_bDitHeld : m_bDahHeld;
    const bool pressed = event.bDown && !held;
    held = event.bDown;
    if (pressed)
        m_lastPressed = event.line;

    switch (m_options.mode) {
    case EKeyerMode::Straight:
        UpdateManual(atMs);
        return;
    case EKeyerMode::Bug:
        if (!dit) {
            UpdateManual(atMs);
            return;
        }
        break;
    default:
        break;
    }
    // A release or a repeated down only changes what is held; it takes a new press to start or
    // store an element.
    if (!pressed)
        return;
    if (m_current == EElement::None) {
        if (m_options.mode != EKeyerMode::Bug || !m_bDahHeld)
            StartElement(dit ? EElement::Dit : EElement::Dah, atMs);
        return;
    }
    if (m_bDitHeld && m_bDahHeld)
        m_bSqueezed = true;
    // Without memory, a tap let go before the gap ends is lost, unless mode B counts it as a
    // squeeze.
    if (m_options.bMemory)
        (dit ? m_bDitMemory : m_bDahMemory) = true;
}

void CKeyer::SetElementDown(bool down, double atMs) {
    m_bElementDown = down;
    EmitIfChanged(atMs);
}

void CKeyer::UpdateManual(double atMs) {
    bool down = m_bStraightHeld;
    if (m_options.mode == EKeyerMode::Straight)
        down = down || m_bDitHeld || m_bDahHeld;
    if (m_options.mode == EKeyerMode::Bug)
        down = down || m_bDahHeld;
    m_bManualDown = down;
    EmitIfChanged(atMs);
}

void CKeyer::EmitIfChanged(double atMs) {
    const bool down = m_bElementDown || m_bManualDown;
    if (down == m_bKeyDown)
        return;
    m_bKeyDown = down;
    m_pending.push_back({atMs, EKeyLine::Straight, down});
}
