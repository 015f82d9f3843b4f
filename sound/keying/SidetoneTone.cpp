#include "sound/keying/SidetoneTone.h"

#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<double>::is_always_lock_free);
} // namespace

CSidetoneTone::CSidetoneTone(int sampleRate) : m_nSampleRate(std::max(sampleRate, 1)) {}

bool CSidetoneTone::SetKeyDown(bool down) {
    const bool was = m_bKeyDown.exchange(down, std::memory_order_acq_rel);
    if (!was && down)
        m_nPresses.fetch_add(1, std::memory_order_release);
    return was != down;
}

void CSidetoneTone::SetTone(int hz) {
    const SKeyingOptions::SRange range = SKeyingOptions::kToneRange;
    m_nToneHz.store(hz <= 0 ? 0 : std::clamp(hz, range.nMin, range.nMax),
                    std::memory_order_relaxed);
}

void CSidetoneTone::SetRiseMs(double ms) {
    // NaN and anything below the shortest rise are hard edges.
    const SKeyingOptions::SRange range = SKeyingOptions::kRiseMsRange;
    const double rise = ms >= range.nMin ? std::min(ms, double(range.nMax)) : 0.0;
    m_dRiseMs.store(rise, std::memory_order_relaxed);
}

void CSidetoneTone::SetMuted(bool muted) {
    m_bMuted.store(muted, std::memory_order_relaxed);
}

void CSidetoneTone::Restart() {
    m_state = SState{};
    m_state.nPressesSeen = m_nPresses.load(std::memory_order_acquire);
}

void CSidetoneTone::Render(float* pSamples, std::size_t frames) {
    ReadKey();
    RenderOn(pSamples, frames);
}

void CSidetoneTone::RenderOn(float* pSamples, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i, ++m_state.nFrame) {
        if (m_state.bSounding && m_state.nFrame >= m_state.nEnd)
            m_state.bSounding = false;
        pSamples[i] = m_state.bSounding ? SampleAt(m_state.nFrame) : 0.0f;
    }
}

// The key is read once a block, as late as the block is asked for.
void CSidetoneTone::ReadKey() {
    const std::uint32_t presses = m_nPresses.load(std::memory_order_acquire);
    const bool down = m_bKeyDown.load(std::memory_order_acquire);
    const bool muted = m_bMuted.load(std::memory_order_relaxed);
    const bool pressed = presses != m_state.nPressesSeen;
    m_state.nPressesSeen = presses;
    if (m_state.bSounding && m_state.nFrame >= m_state.nEnd)
        m_state.bSounding = false;
    if (muted) {
        if (m_state.bSounding && m_state.element.nUpPosition == kNotReleased)
            Release();
        return;
    }
    if (!m_state.bSounding) {
        if (down || pressed) {
            Start();
            if (!down)
                Release();
        }
    } else if (m_state.element.nUpPosition == kNotReleased) {
        if (!down)
            Release();
    } else if (down || pressed) {
        PressAgain();
        if (!down)
            Release();
    }
}

void CSidetoneTone::Start() {
    const double rise = m_dRiseMs.load(std::memory_order_relaxed) * m_nSampleRate / 1000.0;
    const int tone = m_nToneHz.load(std::memory_order_relaxed);
    m_state.dOmega = 2.0 * kPi * tone / m_nSampleRate;
    m_state.nPhaseFrom = m_state.nFrame;
    // The nominal edge half a rise after the rise begins, on a whole frame.
    m_state.element = SKeyingEvent{};
    m_state.element.kind = SKeyingEvent::EKind::KeyDown;
    m_state.element.nPosition = m_state.nFrame + static_cast<std::uint64_t>(std::ceil(rise / 2));
    m_state.element.nUpPosition = kNotReleased;
    m_state.element.dRiseFrames = rise;
    m_state.nFirst = CKeyedToneRenderer::SpanOf(m_state.element).nFirst;
    m_state.nEnd = kNotReleased;
    m_state.bSounding = true;
}

// The fall begins now, or once the rise (or the shortest element) is complete.
void CSidetoneTone::Release() {
    const double rise = m_state.element.dRiseFrames;
    const double shortest = rise > 0 ? rise : m_nSampleRate / 1000.0;
    const double down = static_cast<double>(m_state.element.nPosition);
    const double up = std::max(static_cast<double>(m_state.nFrame) + rise / 2, down + shortest);
    m_state.element.nUpPosition = static_cast<std::uint64_t>(std::ceil(up));
    m_state.nEnd = CKeyedToneRenderer::SpanOf(m_state.element).nEnd;
}

// Pressed again while released: before the fall begins, the element simply goes on; during
// the fall, it becomes an element whose rise passes through the level reached, at the
// nominal edge as far before now as the fall's nominal edge is behind.
void CSidetoneTone::PressAgain() {
    const std::uint64_t up = m_state.element.nUpPosition;
    const double fallFrom = static_cast<double>(up) - m_state.element.dRiseFrames / 2;
    if (m_state.element.dRiseFrames > 0 && static_cast<double>(m_state.nFrame) > fallFrom)
        m_state.element.nPosition = 2 * m_state.nFrame - up;
    m_state.element.nUpPosition = kNotReleased;
    m_state.nEnd = kNotReleased;
}

float CSidetoneTone::SampleAt(std::uint64_t frame) const {
    if (frame < m_state.nFirst)
        return 0.0f; // the rise begins within this frame's interval
    const double envelope =
        CKeyedToneRenderer::EnvelopeAt(m_state.element, static_cast<double>(frame));
    const double sine = std::sin(m_state.dOmega * static_cast<double>(frame - m_state.nPhaseFrom));
    return static_cast<float>(CKeyedToneRenderer::kPeakLevel * envelope * sine);
}
