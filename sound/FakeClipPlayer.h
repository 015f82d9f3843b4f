#pragma once

#include "sound/ClipPlayer.h"

#include <QByteArray>
#include <vector>

// Plays nothing and keeps every clip it is given, in order, with the number of Stops, so
// that tests can see what would have been said and when it would have been cut off.
class CFakeClipPlayer : public IClipPlayer {
public:
    void Play(const QByteArray& wavFile) override;
    void Stop() override;

    const std::vector<QByteArray>& Clips() const { return m_clips; }
    int PlayCount() const { return static_cast<int>(m_clips.size()); }
    int StopCount() const { return m_nStops; }
    // The last clip played; empty when none was.
    QByteArray LastClip() const;

private:
    std::vector<QByteArray> m_clips;
    int m_nStops = 0;
};
