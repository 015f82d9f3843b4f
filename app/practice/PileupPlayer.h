#pragma once

#include "contest/ContestLiveAudio.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class IAudioOutput;

// Plays a pile-up as it goes on an output of its own, on a thread of its own: the run's
// sound is rendered a short block at a time and written as the output takes it, so what
// is rendered runs just ahead of what is heard, and the run is stepped by that clock.
class CPileupPlayer {
public:
    // Frames written at once: a few of the band's blocks, about 11 ms.
    static constexpr std::size_t kWriteFrames = 1024;

    CPileupPlayer(std::unique_ptr<IAudioOutput> pOutput, std::unique_ptr<CContestLiveAudio> pSound);
    ~CPileupPlayer();
    CPileupPlayer(const CPileupPlayer&) = delete;
    CPileupPlayer& operator=(const CPileupPlayer&) = delete;

    // False with the reason in ErrorText when the output cannot be opened.
    bool Start();
    void Stop();
    std::string ErrorText() const { return m_strError; }

    CContestLiveAudio& Sound() { return *m_pSound; }
    // Whether the output failed while playing.
    bool Failed() const { return m_bFailed; }

private:
    void Play(std::stop_token stop);

    std::unique_ptr<IAudioOutput> m_pOutput;
    std::unique_ptr<CContestLiveAudio> m_pSound;
    std::jthread m_thread;
    std::atomic<bool> m_bFailed{false};
    std::string m_strError;
};
