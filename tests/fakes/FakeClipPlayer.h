#pragma once

#include "sound/ClipPlayer.h"

#include <QByteArray>
#include <chrono>
#include <vector>

// Plays nothing and keeps every clip it is given, in order, with the moment it was given
// and the number of Stops, so that tests can see what would have been said, when, and
// when it would have been cut off. Each clip counts as playing for a set time (none
// unless told), as a sound server's would.
class CFakeClipPlayer : public IClipPlayer {
public:
    using Clock = std::chrono::steady_clock;

    void Play(const QByteArray& wavFile) override;
    void Stop() override;
    bool IsPlaying() const override;

    void SetClipLength(std::chrono::milliseconds length) { m_clipLength = length; }
    const std::vector<QByteArray>& Clips() const { return m_clips; }
    const std::vector<Clock::time_point>& PlayTimes() const { return m_playTimes; }
    int PlayCount() const { return static_cast<int>(m_clips.size()); }
    int StopCount() const { return m_nStops; }
    // The last clip played; empty when none was.
    QByteArray LastClip() const;

private:
    std::vector<QByteArray> m_clips;
    std::vector<Clock::time_point> m_playTimes;
    std::chrono::milliseconds m_clipLength{0};
    Clock::time_point m_playingUntil;
    int m_nStops = 0;
};
