#pragma once

#include <string>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

// A connection to the PulseAudio server on a main loop thread of its own. Its owner makes
// every call from one thread; the server's callbacks run on the main loop's thread. A
// server that is not there is reported at once (the server is never started for us), one
// that does not answer is given up on after kTimeoutMs.
class CPulseConnection {
public:
    static constexpr int kTimeoutMs = 3000;

    explicit CPulseConnection(std::string applicationName);
    ~CPulseConnection();
    CPulseConnection(const CPulseConnection&) = delete;
    CPulseConnection& operator=(const CPulseConnection&) = delete;

    // True once the context is ready; false with ErrorText() otherwise.
    bool Connect();
    void Disconnect();
    bool IsReady() const;

    // While locked, the main loop's thread runs no callback.
    void Lock();
    void Unlock();
    // With the lock held: lets the main loop run until ready() or the timeout; false on
    // timeout.
    template <typename Ready> bool WaitLocked(Ready ready, int timeoutMs = kTimeoutMs) {
        const long long deadline = NowMs() + timeoutMs;
        while (!ready()) {
            if (NowMs() > deadline)
                return false;
            Unlock();
            Pause();
            Lock();
        }
        return true;
    }
    // With the lock held: waits for an operation and lets it go; false when it did not
    // finish in time (it is then cancelled) or could not be started.
    bool WaitOperation(pa_operation* pOperation);
    // With the lock held: lets a record stream go, its callbacks first, and empties the
    // pointer; nothing for an empty one.
    static void ReleaseRecordStream(pa_stream*& pStream);

    pa_context* Context() const { return m_pContext; }
    pa_threaded_mainloop* Mainloop() const { return m_pMainloop; }

    // Keeps "what: the server's reason" for ErrorText and returns the error code.
    int Fail(int error, const char* what);
    int FailFromContext(const char* what);
    const std::string& ErrorText() const { return m_strError; }

private:
    static long long NowMs();
    static void Pause();
    static void OnContextState(pa_context* pContext, void* pSelf);

    std::string m_strApplication;
    pa_threaded_mainloop* m_pMainloop = nullptr;
    pa_context* m_pContext = nullptr;
    std::string m_strError;
};
