#pragma once

#include <cstdint>

// Receives the players' messages in the order they are posted. Posting never waits for
// the receiver; it may be called from any thread.
class INotifyTarget {
public:
    virtual ~INotifyTarget() = default;
    virtual void PostNotify(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};
