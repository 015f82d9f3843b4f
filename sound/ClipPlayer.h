#pragma once

class QByteArray;

// Plays short recordings, such as the spoken letters, beside the Morse output. Play
// returns at once and the clip is heard in the background; a new clip cuts off the one
// playing. Bytes that are not a playable WAV file play nothing, without a message, so a
// missing or damaged clip never interrupts an exercise. Called from the user-interface
// thread only.
class IClipPlayer {
public:
    virtual ~IClipPlayer();
    virtual void Play(const QByteArray& wavFile) = 0;
    virtual void Stop() = 0;
    // True from Play until the clip has been heard to its end, cut off, or given up on,
    // so that a reader can wait for one letter before it says the next.
    virtual bool IsPlaying() const = 0;
};
