#pragma once

#include "receive/MorseReceiver.h"
#include "sending/KeyEvent.h"

#include <cstddef>
#include <vector>

// A key read from sound: the receiver's marks and spaces as a straight key's changes, each
// stamped with its time in the sound (the sample clock) after the time the first sample
// was heard at, so that a learner keying an oscillator into the microphone is timed as a
// key would time them. The events come a fraction of a dot after the edges themselves,
// once the receiver has decided them; DecidedMs says how far that is.
class CSoundKeyEdges {
public:
    // startMs: the time of the first sample, on the clock the events are to be stamped on.
    CSoundKeyEdges(int sampleRate, double startMs);

    // Appends the key changes these samples decide.
    void Feed(const float* pSamples, std::size_t count, std::vector<SKeyEvent>& events);
    // The end of the sound: the last mark is decided.
    void Finish(std::vector<SKeyEvent>& events);
    // Every change before this time has been given.
    double DecidedMs() const;
    double PitchHz() const { return m_receiver.PitchHz(); }

private:
    void Take(std::vector<SKeyEvent>& events);

    CMorseReceiver m_receiver;
    double m_dStartMs;
    double m_dNextMs = -1; // the start of the next run; before the first, unknown
};
