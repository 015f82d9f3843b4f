/*
 * Records clips and counts Stops; LastClip tests for empty because back() needs an element.
 */
#include "sound/FakeClipPlayer.h"

void CFakeClipPlayer::Play(const QByteArray& wavFile) {
    m_clips.push_back(wavFile);
}

void CFakeClipPlayer::Stop() {
    ++m_nStops;
}

QByteArray CFakeClipPlayer::LastClip() const {
    return m_clips.empty() ? QByteArray() : m_clips.back();
}
