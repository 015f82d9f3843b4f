#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread whose blocking system calls Stop can cut short: a signal whose handler does
// nothing, installed without SA_RESTART, makes a call in progress return EINTR. The signal
// is sent again until the body has returned, since one that arrives just before the call
// begins is lost; the body checks the stop flag before each call.
class CWakeableThread {
public:
    using Body = std::function<void(const std::atomic<bool>& stop)>;

    CWakeableThread() = default;
    CWakeableThread(const CWakeableThread&) = delete;
    CWakeableThread& operator=(const CWakeableThread&) = delete;
    ~CWakeableThread() { Stop(); }

    void Start(Body body);
    // Asks the body to stop, wakes it from its call and waits until it has returned.
    void Stop();
    bool Running() const { return m_thread.joinable(); }
    // The signal that wakes the thread, for a test of its handling.
    static int WakeSignal();

private:
    void Run(const Body& body);

    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_bFinished = true;
};
