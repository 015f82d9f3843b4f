#pragma once

#include "sending/KeyEvent.h"
#include "sending/KeyerOptions.h"

#include <vector>

// Turns paddle events into key-down/up events on the Straight line, with their exact
// times. Pure and deterministic: time moves only through the times of the events it is
// given and Advance; nothing reads a clock.
class CKeyer {
public:
    explicit CKeyer(const SKeyerOptions& options);

    const SKeyerOptions& Options() const { return m_options; }
    // Takes effect from the next element.
    void SetOptions(const SKeyerOptions& options);

    // A paddle (Dit or Dah line) or a straight key; events come in time order. A straight
    // key's change is keyed as it comes, in every mode.
    void OnPaddle(const SKeyEvent& event);
    // Appends the key events due up to and including nowMs.
    void Advance(double nowMs, std::vector<SKeyEvent>& out);
    // When the key next changes without further paddle events; infinity when idle.
    double NextChangeMs() const;
    // True while an element or the gap after it is being timed.
    bool Busy() const;

private:
    enum class EElement { None, Dit, Dah };

    void ApplyPaddle(const SKeyEvent& event);
    void RunUntil(double nowMs, std::vector<SKeyEvent>& out);
    EElement ChooseNext() const;
    void StartElement(EElement element, double atMs, std::vector<SKeyEvent>& out);
    void OnPressDuringElement(EKeyLine line);
    void OnReleaseDuringElement(EKeyLine line);
    bool Held(EElement element) const;

    SKeyerOptions m_options;
    std::vector<SKeyEvent> m_pending; // straight-key events not yet handed out
    bool m_bDitHeld = false;
    bool m_bDahHeld = false;
    EKeyLine m_lastPressed = EKeyLine::Dit;
    bool m_bDitMemory = false;
    bool m_bDahMemory = false;
    EElement m_current = EElement::None;
    EElement m_last = EElement::None;
    bool m_bKeyDown = false;
    double m_dUpMs = 0;             // end of the current element's mark
    double m_dFreeMs = 0;           // end of the gap after it
    bool m_bSqueezedDuring = false; // both paddles were down during this element (mode B)
};
