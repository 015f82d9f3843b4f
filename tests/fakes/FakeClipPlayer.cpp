/*
 * Play logs the clip with its time and sets an end time, which IsPlaying compares with the clock;
 * no timer or thread runs.
 */
#include "fakes/FakeClipPlayer.h"

void CFakeClipPlayer::Play(const QByteArray& wavFile) {
    const Clock::time_point now = Clock::now();
    m_clips.push_back(wavFile);
    m_playTimes.push_back(now);
    m_playingUntil = now + m_clipLength;
}

void CFakeClipPlayer::Stop() {
    ++m_nStops;
    // The clock's epoch is already past, so IsPlaying turns false.
    m_playingUntil = Clock::time_point();
}

bool CFakeClipPlayer::IsPlaying() const {
    return Clock::now() < m_playingUntil;
}

QByteArray CFakeClipPlayer::LastClip() const {
    return m_clips.empty() ? QByteArray() : m_clips.back();
}
