#pragma once

#include <QString>
#include <functional>

// A device a key or paddles are read from, on a thread of its own, into the key events
// of a parser the input owns.
class IKeyInput {
public:
    using FailureHandler = std::function<void(const QString& error)>;

    virtual ~IKeyInput() = default;
    // Opens the device named and starts reading; false, with Error(), when it cannot.
    virtual bool Start(const QString& device) = 0;
    // Stops reading and lifts whatever is down; nothing when not started.
    virtual void Stop() = 0;
    // Why Start failed or why reading ended by itself; empty otherwise.
    virtual QString Error() const = 0;
    // Called on the reading thread when reading ends by itself (the device went away),
    // after the lines were lifted. Set before Start.
    virtual void SetFailureHandler(FailureHandler handler) = 0;
};
