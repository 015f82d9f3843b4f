/*
 * Leaves the timeline to one worker thread: callers queue paddle events and wake it, and it feeds
 * them to the keyer, collects the key events due and sends them on. One mutex guards the queue,
 * the keyer and the stop flag, and is released while the output is called. After a stop the loop
 * goes round until the key is up and nothing is left to send.
 */
#include "sending/KeyerClock.h"

#include "sending/SteadyMs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// The thread is the last member, so everything Run uses is constructed before it starts.
CKeyerClock::CKeyerClock(const SKeyerOptions& options, IKeyEventSink& output,
                         std::function<double()> nowMs)
    : m_output(output), m_nowMs(nowMs ? std::move(nowMs) : std::function<double()>(SteadyMs)),
      m_keyer(options), m_thread([this] { Run(); }) {}

CKeyerClock::~CKeyerClock() {
    Stop();
}

void CKeyerClock::OnKeyEvent(const SKeyEvent& event) {
    {
        std::lock_guard lock(m_mutex);
        if (m_bStop)
            return;
        m_inbox.push_back(event);
    }
    m_wake.notify_one();
}

void CKeyerClock::SetOptions(const SKeyerOptions& options) {
    std::lock_guard lock(m_mutex);
    m_keyer.SetOptions(options);
}

void CKeyerClock::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_one();
    // Stop may be called from the clock's own thread, through the output, and a thread cannot join
    // itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CKeyerClock::Run() {
    std::vector<SKeyEvent> made;
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_inbox.empty()) {
            m_keyer.OnPaddle(m_inbox.front());
            m_inbox.pop_front();
        }
        const double nowMs = m_nowMs();
        m_keyer.Advance(nowMs, made);
        // A stop lifts the key unless the last event made already does, and no earlier than that
        // event.
        if (m_bStop && m_bKeyDown && (made.empty() || made.back().bDown))
            made.push_back({std::max(nowMs, made.empty() ? nowMs : made.back().dTimeMs),
                            EKeyLine::Straight, false});
        if (!made.empty()) {
            // The sink may take its time; paddles keep coming in meanwhile.
            lock.unlock();
            for (const SKeyEvent& event : made) {
                // After a stop has lifted the key, the keyer's own late key-up is not news.
                if (event.bDown == m_bKeyDown)
                    continue;
                m_bKeyDown = event.bDown;
                m_output.OnKeyEvent(event);
            }
            made.clear();
            lock.lock();
            // Events or a stop may have come while the lock was free, so look again before
            // sleeping.
            continue;
        }
        if (m_bStop)
            return;
        if (!m_inbox.empty())
            continue;
        const double nextMs = m_keyer.NextChangeMs();
        if (std::isinf(nextMs)) {
            m_wake.wait(lock, [this] { return m_bStop || !m_inbox.empty(); });
        } else {
            const auto wait = std::chrono::duration<double, std::milli>(nextMs - nowMs);
            m_wake.wait_until(
                lock,
                std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait),
                [this] { return m_bStop || !m_inbox.empty(); });
        }
    }
}
