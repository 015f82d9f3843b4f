/*
 * A mutex-guarded queue stamps each message with its posting time and hands them out oldest first.
 */
#include "sound/MessageQueue.h"

void CMessageQueue::PostNotify(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    {
        std::lock_guard lock(m_mutex);
        m_messages.push_back({message, wParam, lParam, std::chrono::steady_clock::now()});
    }
    m_posted.notify_one();
}

std::optional<CMessageQueue::SMessage> CMessageQueue::Take(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // The predicate returns at once for a message already waiting and ignores spurious wake-ups.
    if (!m_posted.wait_for(lock, timeout, [&] { return !m_messages.empty(); }))
        return std::nullopt;
    SMessage message = m_messages.front();
    m_messages.pop_front();
    return message;
}
