#pragma once

// One change of a key or a paddle, at its own time. Times are milliseconds on the
// steady clock of the program (SteadyMs), or of a log; fractions count.
enum class EKeyLine { Straight, Dit, Dah };

struct SKeyEvent {
    double dTimeMs = 0;
    EKeyLine line = EKeyLine::Straight;
    bool bDown = false;

    bool operator==(const SKeyEvent&) const = default;
};

// Given key events, in time order, from whichever thread the source runs on; an
// implementation that is used from another thread hands them over itself.
class IKeyEventSink {
public:
    virtual ~IKeyEventSink() = default;
    virtual void OnKeyEvent(const SKeyEvent& event) = 0;
};
