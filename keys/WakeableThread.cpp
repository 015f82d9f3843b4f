#include "keys/WakeableThread.h"

#include <chrono>
#include <csignal>
#include <mutex>
#include <pthread.h>

namespace {

// A real-time signal: nothing else in the program uses it, and its handler only has to
// exist for a blocking call to return.
void IgnoreWake(int) {}

int InstallWakeHandler() {
    const int signal = SIGRTMIN + 7;
    struct sigaction action {};
    action.sa_handler = &IgnoreWake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the call returns EINTR
    sigaction(signal, &action, nullptr);
    return signal;
}

} // namespace

int CWakeableThread::WakeSignal() {
    static const int signal = InstallWakeHandler();
    return signal;
}

void CWakeableThread::Start(Body body) {
    Stop();
    WakeSignal();
    m_bStop = false;
    {
        const std::lock_guard lock(m_mutex);
        m_bFinished = false;
    }
    m_thread = std::thread([this, body = std::move(body)] { Run(body); });
}

void CWakeableThread::Run(const Body& body) {
    // A thread inherits its creator's mask, which may block the signal.
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, WakeSignal());
    pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);
    body(m_bStop);
    const std::lock_guard lock(m_mutex);
    m_bFinished = true;
    m_finished.notify_all();
}

void CWakeableThread::Stop() {
    if (!m_thread.joinable())
        return;
    m_bStop = true;
    std::unique_lock lock(m_mutex);
    while (!m_bFinished) {
        pthread_kill(m_thread.native_handle(), WakeSignal());
        m_finished.wait_for(lock, std::chrono::milliseconds(5));
    }
    lock.unlock();
    m_thread.join();
}
