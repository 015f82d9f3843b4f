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

    void RunUntil(double nowMs);
    EElement ChooseNext() const;
    void StartElement(EElement element, double atMs);
    void ApplyPaddle(const SKeyEvent& event, double atMs);
    bool Held(EElement element) const;
    bool Remembered(EElement element) const;
    // The key is down while an element's mark or a manual line (a straight key, a
    // paddle in straight mode, a bug's dah) is down; only changes of the two together
    // are handed out.
    void SetElementDown(bool down, double atMs);
    void UpdateManual(double atMs);
    void EmitIfChanged(double atMs);

    SKeyerOptions m_options;
    std::vector<SKeyEvent> m_pending; // made but not yet handed out by Advance
    double m_dNowMs = 0;
    bool m_bStarted = false;
    bool m_bDitHeld = false;
    bool m_bDahHeld = false;
    bool m_bStraightHeld = false;
    EKeyLine m_lastPressed = EKeyLine::Dit;
    bool m_bDitMemory = false;
    bool m_bDahMemory = false;
    EElement m_current = EElement::None;
    double m_dUpMs = 0;       // end of the current element's mark
    double m_dFreeMs = 0;     // end of the gap after it
    bool m_bSqueezed = false; // both paddles were down during the current element
    bool m_bElementDown = false;
    bool m_bManualDown = false;
    bool m_bKeyDown = false;
};
