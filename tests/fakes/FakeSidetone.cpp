/*
 * Keeps the latest state of the sidetone and a log of the calls made on it, changing both under
 * one mutex so that they agree. The setters do not ask whether the sidetone is open, so calls made
 * before Open or after Close are recorded as well.
 */
#include "fakes/FakeSidetone.h"

int CFakeSidetone::Open() {
    std::lock_guard lock(m_mutex);
    // A refused Open leaves no event behind.
    if (!m_bAvailable)
        return -1;
    m_bOpen = true;
    m_events.push_back(EEvent::Open);
    return 0;
}

void CFakeSidetone::Close() {
    std::lock_guard lock(m_mutex);
    m_bOpen = false;
    // Closing lifts the key without logging a key change, so KeyChanges may end with true.
    m_bKeyDown = false;
    m_events.push_back(EEvent::Close);
}

void CFakeSidetone::SetKeyDown(bool down) {
    std::lock_guard lock(m_mutex);
    m_bKeyDown = down;
    m_keyChanges.push_back(down);
    m_events.push_back(down ? EEvent::KeyDown : EEvent::KeyUp);
}

void CFakeSidetone::SetTone(int hz) {
    std::lock_guard lock(m_mutex);
    m_nToneHz = hz;
    m_events.push_back(EEvent::Tone);
}

void CFakeSidetone::SetRiseMs(double ms) {
    std::lock_guard lock(m_mutex);
    m_dRiseMs = ms;
    m_events.push_back(EEvent::Rise);
}

void CFakeSidetone::SetMuted(bool muted) {
    std::lock_guard lock(m_mutex);
    m_bMuted = muted;
    m_events.push_back(muted ? EEvent::Mute : EEvent::Unmute);
}

std::string CFakeSidetone::ErrorText() const {
    // Needs no lock: the flag is set in the constructor and not written afterwards.
    return m_bAvailable ? "" : "no sound server";
}

bool CFakeSidetone::IsOpen() const {
    std::lock_guard lock(m_mutex);
    return m_bOpen;
}

bool CFakeSidetone::IsKeyDown() const {
    std::lock_guard lock(m_mutex);
    return m_bKeyDown;
}

bool CFakeSidetone::IsMuted() const {
    std::lock_guard lock(m_mutex);
    return m_bMuted;
}

int CFakeSidetone::ToneHz() const {
    std::lock_guard lock(m_mutex);
    return m_nToneHz;
}

double CFakeSidetone::RiseMs() const {
    std::lock_guard lock(m_mutex);
    return m_dRiseMs;
}

std::vector<bool> CFakeSidetone::KeyChanges() const {
    std::lock_guard lock(m_mutex);
    // Returned as a copy made under the lock, so the caller can walk it while other threads go on
    // recording.
    return m_keyChanges;
}

std::vector<CFakeSidetone::EEvent> CFakeSidetone::Events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}
