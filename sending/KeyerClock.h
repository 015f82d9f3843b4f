#pragma once

#include "sending/KeyEvent.h"
#include "sending/Keyer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs a keyer in real time on a thread of its own. Paddle events come in from any
// thread; the key events the keyer makes go to the output sink on this clock's thread,
// each at its time on the steady clock (SteadyMs), a straight key's at once. The thread
// sleeps on a condition variable until the next change; it never polls.
class CKeyerClock : public IKeyEventSink {
public:
    // The output must outlive the clock. The clock reads time through nowMs, SteadyMs by
    // default.
    CKeyerClock(const SKeyerOptions& options, IKeyEventSink& output,
                std::function<double()> nowMs = {});
    ~CKeyerClock() override;
    CKeyerClock(const CKeyerClock&) = delete;
    CKeyerClock& operator=(const CKeyerClock&) = delete;

    // Thread-safe.
    void OnKeyEvent(const SKeyEvent& event) override;
    void SetOptions(const SKeyerOptions& options);
    // Ends the thread, lifting a key that is down; later events are dropped.
    void Stop();

private:
    void Run();

    IKeyEventSink& m_output;
    std::function<double()> m_nowMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SKeyEvent> m_inbox;
    CKeyer m_keyer;
    bool m_bStop = false;
    bool m_bKeyDown = false;
    std::thread m_thread;
};
