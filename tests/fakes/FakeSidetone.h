#pragma once

#include "sound/Sidetone.h"

#include <mutex>
#include <string>
#include <vector>

// A sidetone that sounds nothing and records what it is told, in order; without a sound
// server (available false) it cannot be opened. Safe to call from several threads, as the
// key inputs do.
class CFakeSidetone : public ISidetone {
public:
    enum class EEvent { Open, Close, KeyDown, KeyUp, Tone, Rise, Mute, Unmute };

    explicit CFakeSidetone(bool available = true) : m_bAvailable(available) {}

    int Open() override;
    void Close() override;
    void SetKeyDown(bool down) override;
    void SetTone(int hz) override;
    void SetRiseMs(double ms) override;
    void SetMuted(bool muted) override;
    std::string ErrorText() const override;

    bool IsOpen() const;
    bool IsKeyDown() const;
    bool IsMuted() const;
    int ToneHz() const;
    double RiseMs() const;
    // The key changes as true (down) and false (up); repeated states are kept too.
    std::vector<bool> KeyChanges() const;
    std::vector<EEvent> Events() const;

private:
    void Record(EEvent event);

    bool m_bAvailable;
    mutable std::mutex m_mutex;
    bool m_bOpen = false;
    bool m_bKeyDown = false;
    bool m_bMuted = false;
    int m_nToneHz = 0;
    double m_dRiseMs = 0;
    std::vector<bool> m_keyChanges;
    std::vector<EEvent> m_events;
};
