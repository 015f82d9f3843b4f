/*
 * Runs a PulseAudio context on a threaded main loop and turns its asynchronous answers into
 * blocking calls. Connect builds the loop, its thread and the context in that order, then polls
 * the context's state through WaitLocked, which gives up the lock between looks so that the loop
 * can move on. WaitOperation waits the same way for a single request. Disconnect takes everything
 * down in reverse, and also runs at the start of Connect and in the destructor.
 */
#include "sound/pulse/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <thread>

CPulseConnection::CPulseConnection(std::string applicationName)
    : m_strApplication(std::move(applicationName)) {}

CPulseConnection::~CPulseConnection() {
    Disconnect();
}

long long CPulseConnection::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void CPulseConnection::Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CPulseConnection::Lock() {
    pa_threaded_mainloop_lock(m_pMainloop);
}

void CPulseConnection::Unlock() {
    pa_threaded_mainloop_unlock(m_pMainloop);
}

// A failure can come with no error code set; zero becomes PA_ERR_UNKNOWN, so the returned value is
// never zero and cannot be mistaken for success.
int CPulseConnection::Fail(int error, const char* what) {
    if (error == 0)
        error = PA_ERR_UNKNOWN;
    m_strError = std::string(what) + ": " + pa_strerror(error);
    return error;
}

int CPulseConnection::FailFromContext(const char* what) {
    return Fail(m_pContext ? pa_context_errno(m_pContext) : PA_ERR_INTERNAL, what);
}

void CPulseConnection::OnContextState(pa_context*, void* pSelf) {
    pa_threaded_mainloop_signal(static_cast<CPulseConnection*>(pSelf)->m_pMainloop, 0);
}

bool CPulseConnection::IsReady() const {
    return m_pContext && pa_context_get_state(m_pContext) == PA_CONTEXT_READY;
}

bool CPulseConnection::Connect() {
    Disconnect();
    m_strError.clear();
    m_pMainloop = pa_threaded_mainloop_new();
    if (!m_pMainloop || pa_threaded_mainloop_start(m_pMainloop) < 0) {
        if (m_pMainloop)
            pa_threaded_mainloop_free(m_pMainloop);
        m_pMainloop = nullptr;
        Fail(PA_ERR_INTERNAL, "Cannot start the sound server connection");
        return false;
    }
    Lock();
    m_pContext =
        pa_context_new(pa_threaded_mainloop_get_api(m_pMainloop), m_strApplication.c_str());
    bool ready = false;
    if (!m_pContext) {
        Fail(PA_ERR_INTERNAL, "Cannot reach the sound server");
    } else {
        pa_context_set_state_callback(m_pContext, &CPulseConnection::OnContextState, this);
        if (pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            FailFromContext("Cannot reach the sound server");
        } else if (!WaitLocked([&] {
                       // Either outcome ends the wait: ready, or a state the context cannot
                       // recover from. Looking only for ready would turn a refused connection into
                       // a full timeout.
                       const pa_context_state_t state = pa_context_get_state(m_pContext);
                       return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
                   })) {
            Fail(PA_ERR_TIMEOUT, "Cannot reach the sound server");
        } else if (!IsReady()) {
            FailFromContext("Cannot reach the sound server");
        } else {
            ready = true;
        }
    }
    Unlock();
    if (!ready) {
        const std::string error = m_strError;
        Disconnect();
        m_strError = error;
    }
    return ready;
}

bool CPulseConnection::WaitOperation(pa_operation* pOperation) {
    if (!pOperation)
        return false;
    // Losing the context ends the wait too, since the answer could no longer come; done is then
    // true but finished is false.
    const bool done = WaitLocked(
        [&] { return pa_operation_get_state(pOperation) != PA_OPERATION_RUNNING || !IsReady(); });
    // Read before the unref below, which may free the operation.
    const bool finished = pa_operation_get_state(pOperation) == PA_OPERATION_DONE;
    if (pa_operation_get_state(pOperation) == PA_OPERATION_RUNNING)
        pa_operation_cancel(pOperation);
    pa_operation_unref(pOperation);
    if (!done && IsReady()) {
        // A server that stopped answering is let go, so later calls fail at once.
        pa_context_disconnect(m_pContext);
        Fail(PA_ERR_TIMEOUT, "The sound server does not answer");
    }
    return done && finished;
}

void CPulseConnection::Disconnect() {
    if (!m_pMainloop)
        return;
    Lock();
    if (m_pContext) {
        // Detached first, so that disconnecting does not call back into this object.
        pa_context_set_state_callback(m_pContext, nullptr, nullptr);
        pa_context_disconnect(m_pContext);
        pa_context_unref(m_pContext);
        m_pContext = nullptr;
    }
    // Stopping the loop joins its thread, which needs the lock to finish, so still holding it
    // there would deadlock.
    Unlock();
    pa_threaded_mainloop_stop(m_pMainloop);
    pa_threaded_mainloop_free(m_pMainloop);
    m_pMainloop = nullptr;
}

void CPulseConnection::ReleaseRecordStream(pa_stream*& pStream) {
    if (!pStream)
        return;
    pa_stream_set_read_callback(pStream, nullptr, nullptr);
    pa_stream_set_state_callback(pStream, nullptr, nullptr);
    // Only a stream that is connecting or connected is disconnected; one that failed or was never
    // connected just loses its reference.
    if (pa_stream_get_state(pStream) == PA_STREAM_READY ||
        pa_stream_get_state(pStream) == PA_STREAM_CREATING)
        pa_stream_disconnect(pStream);
    pa_stream_unref(pStream);
    pStream = nullptr;
}
