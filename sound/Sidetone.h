#pragma once

#include <string>

// The tone heard while a key is down, on a stream kept open while the sending window is
// open, so that a key press is heard at once.
//
// Open, Close and ErrorText belong to the thread that owns the object. SetKeyDown may be
// called from any thread, the key inputs' own included: it is lock-free and wait-free and
// never waits for the sound server. SetTone, SetRiseMs and SetMuted may be called from any
// thread too; a new tone or rise takes effect from the next element.
class ISidetone {
public:
    virtual ~ISidetone() = default;

    // Opens the stream: 0 when open, else an error code, with ErrorText() saying why.
    virtual int Open() = 0;
    // Closes the stream; safe when closed already or never opened.
    virtual void Close() = 0;
    virtual void SetKeyDown(bool down) = 0;
    virtual void SetTone(int hz) = 0;
    // The length of the raised-cosine rise and fall in milliseconds; 0 = hard edges.
    virtual void SetRiseMs(double ms) = 0;
    // A muted sidetone keeps its stream open and sounds nothing.
    virtual void SetMuted(bool muted) = 0;
    virtual std::string ErrorText() const = 0;
};
