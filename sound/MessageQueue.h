#pragma once

#include "sound/NotifyTarget.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// A notify target for a thread without a window: posted messages wait in order until
// the receiving thread takes them.
class CMessageQueue : public INotifyTarget {
public:
    struct SMessage {
        unsigned nMessage;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        std::chrono::steady_clock::time_point posted;
    };

    void PostNotify(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    // The next message, or nothing when none came within the timeout.
    std::optional<SMessage> Take(std::chrono::milliseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<SMessage> m_messages;
};
