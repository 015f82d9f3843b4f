#pragma once

#include "sound/keying/KeyingSchedule.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

// The sidetone's samples, rendered block by block from a key state that any thread may
// change, float mono at a given rate with a peak of the keyed tone's level.
//
// An element begins at the first block rendered after the key goes down; its edges are
// the keyed tone's raised cosines, but a key has no future: the rise begins where the
// key goes down and the fall where it comes up. An element lasts at least its rise (or a
// millisecond with hard edges), so a key released during its rise, or pressed and released
// between two blocks, still sounds a whole, clean element. A key pressed again during the
// fall rises again from the level the fall has reached. The sine runs on without a break
// through an element, from phase 0 where an element starts from silence.
//
// The tone and the rise are taken when an element starts from silence. Muted, a sounding
// element falls as if the key had come up, and no new one starts.
class CSidetoneTone {
public:
    explicit CSidetoneTone(int sampleRate);

    // From any thread; each is an atomic store or two, lock-free and wait-free.
    // SetKeyDown is true when the key changed.
    bool SetKeyDown(bool down);
    void SetTone(int hz);
    void SetRiseMs(double ms);
    void SetMuted(bool muted);

    // Where the rendering stands at a frame: enough to render again from there.
    struct SState {
        std::uint64_t nFrame = 0;
        std::uint32_t nPressesSeen = 0;
        bool bSounding = false;
        SKeyingEvent element;         // the sounding element: its nominal edges and rise
        std::uint64_t nFirst = 0;     // its first frame of sound
        std::uint64_t nEnd = 0;       // where it stops sounding, once released
        std::uint64_t nPhaseFrom = 0; // the frame of phase 0
        double dOmega = 0;            // radians per frame
    };

    // On the rendering thread: the next frames, silence when no element sounds. Render
    // reads the key first; RenderOn goes on as the key was last read.
    void Render(float* pSamples, std::size_t frames);
    void ReadKey();
    void RenderOn(float* pSamples, std::size_t frames);
    // The state after the last frame rendered, and a return to one: the frames after it
    // are rendered again as if they had never been, with the key read afresh.
    const SState& State() const { return m_state; }
    void Restore(const SState& state) { m_state = state; }
    // Silence from frame 0 on, for a new stream; the presses so far are taken as heard.
    void Restart();
    bool IsSounding() const { return m_state.bSounding; }
    std::uint64_t FramesRendered() const { return m_state.nFrame; }
    int SampleRate() const { return m_nSampleRate; }

private:
    void Start();
    void Release();
    void PressAgain();
    float SampleAt(std::uint64_t frame) const;

    static constexpr std::uint64_t kNotReleased = std::uint64_t(1) << 62;

    const int m_nSampleRate;
    std::atomic<bool> m_bKeyDown{false};
    std::atomic<std::uint32_t> m_nPresses{0}; // so a press shorter than a block is heard
    std::atomic<int> m_nToneHz{0};
    std::atomic<double> m_dRiseMs{0};
    std::atomic<bool> m_bMuted{false};

    SState m_state; // the rendering thread's own
};
