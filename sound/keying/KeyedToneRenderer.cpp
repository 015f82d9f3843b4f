/*
 * Renders a keyed text to 16-bit samples, block by block. The constructor counts the frames by
 * running one schedule to its end and keeps a second one for rendering. Render fills silence up to
 * the element that TakeElement fetched and lets RenderElement sound it; m_nFrame carries the
 * position from block to block. The static helpers SpanOf and EnvelopeAt define where an element
 * sounds and how its edges run, and need nothing but the key-down event.
 */
#include "sound/keying/KeyedToneRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFullScale = 32767.0;
} // namespace

CKeyedToneRenderer::CKeyedToneRenderer(std::string upperText, const SKeyingOptions& options)
    : m_options(options), m_nTotalFrames(CountFrames(upperText, options)),
      m_schedule(std::move(upperText), options) {}

std::uint64_t CKeyedToneRenderer::CountFrames(const std::string& upperText,
                                              const SKeyingOptions& options) {
    CKeyingSchedule schedule(upperText, options);
    while (const std::optional<SKeyingEvent> event = schedule.Next()) {
        if (event->kind == SKeyingEvent::EKind::End)
            return event->nPosition;
    }
    return 0;
}

// With a key-down at 1000, a key-up at 2000 and a rise of 240, the sound runs from 880 to 2120, so
// the span is [880, 2121). The extra frame takes in the last point of the fall.
CKeyedToneRenderer::SSpan CKeyedToneRenderer::SpanOf(const SKeyingEvent& keyDown) {
    const double half = keyDown.dRiseFrames / 2.0;
    // With hard edges the key-up frame itself is already silent.
    if (half <= 0)
        return {keyDown.nPosition, keyDown.nUpPosition};
    const double first = std::ceil(static_cast<double>(keyDown.nPosition) - half);
    const double end = std::floor(static_cast<double>(keyDown.nUpPosition) + half) + 1.0;
    // A rise that would begin before the first frame is cut off at 0.
    return {static_cast<std::uint64_t>(std::max(first, 0.0)), static_cast<std::uint64_t>(end)};
}

// The frame must lie within the element's span, because the cosine climbs again beyond the edges.
// The rise must not exceed the element's length, or rise and fall would overlap. At the key-down
// frame the value is 0.5; a quarter of the way into the rise it is 0.5 x (1 - cos 45 degrees),
// about 0.15.
double CKeyedToneRenderer::EnvelopeAt(const SKeyingEvent& keyDown, double frame) {
    const double rise = keyDown.dRiseFrames;
    if (rise <= 0)
        return 1.0;
    const double down = static_cast<double>(keyDown.nPosition);
    const double up = static_cast<double>(keyDown.nUpPosition);
    double envelope = 1.0;
    if (frame < down + rise / 2)
        envelope = 0.5 * (1.0 - std::cos(kPi * (frame - (down - rise / 2)) / rise));
    else if (frame > up - rise / 2)
        envelope = 0.5 * (1.0 + std::cos(kPi * (frame - (up - rise / 2)) / rise));
    return std::clamp(envelope, 0.0, 1.0);
}

// The phase counts from the span's first frame, as in RenderElement. At 750 Hz and 48000 Hz a turn
// takes 64 frames, so in the steady part frame 16 of the span is at level 1.
double CKeyedToneRenderer::LevelAt(const SKeyingEvent& keyDown, std::uint64_t frame, int toneHz,
                                   int sampleRate) {
    const SSpan span = SpanOf(keyDown);
    if (frame < span.nFirst || frame >= span.nEnd || toneHz <= 0)
        return 0;
    const double omega = 2.0 * kPi * toneHz / sampleRate;
    return EnvelopeAt(keyDown, static_cast<double>(frame)) *
           std::sin(omega * static_cast<double>(frame - span.nFirst));
}

void CKeyedToneRenderer::TakeElement() {
    // Cleared first, so that no old element is left when the schedule runs out.
    m_element.reset();
    while (const std::optional<SKeyingEvent> event = m_schedule.Next()) {
        if (event->kind == SKeyingEvent::EKind::KeyDown) {
            m_element = event;
            m_span = SpanOf(*event);
            // A fall reaching past the end of the text is cut there; otherwise Render would give
            // more frames than TotalFrames promises.
            m_span.nEnd = std::min(m_span.nEnd, m_nTotalFrames);
            return;
        }
        if (event->kind == SKeyingEvent::EKind::End)
            break;
    }
    m_bNoMoreElements = true;
}

// Returns fewer than maxFrames when the text ends within the block, and 0 from then on.
std::size_t CKeyedToneRenderer::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    std::size_t count = 0;
    while (count < maxFrames && m_nFrame < m_nTotalFrames) {
        if (!m_bNoMoreElements && (!m_element || m_nFrame >= m_span.nEnd))
            TakeElement();
        // Silence up to the next element, or to the end.
        const std::uint64_t silentTo =
            m_element && !m_bNoMoreElements ? std::max(m_span.nFirst, m_nFrame) : m_nTotalFrames;
        // silentTo is held at m_nFrame or later, because shaped spans can share a frame. With a
        // key-up at 100, a key-down at 140 and a rise of 40, the first span ends at 121 and the
        // next begins at 120; without the maximum the unsigned difference below would wrap.
        const std::size_t room = maxFrames - count;
        const auto silent =
            static_cast<std::size_t>(std::min<std::uint64_t>(silentTo - m_nFrame, room));
        std::fill_n(pSamples + count, silent, std::int16_t(0));
        count += silent;
        m_nFrame += silent;
        // After the last element the silence above runs to the end of the text or of the block,
        // and the loop condition decides which.
        if (m_bNoMoreElements)
            continue;
        // The silence may have filled the block; the element then starts in the next call.
        if (count < maxFrames && m_nFrame < m_span.nEnd)
            count += RenderElement(pSamples + count, maxFrames - count);
    }
    return count;
}

// The sine by rotation from frame to frame, started afresh from its exact phase at every
// call, so that an hour of sound costs no sine per frame; the envelope is worked out only
// on the edges.
std::size_t CKeyedToneRenderer::RenderElement(std::int16_t* pSamples, std::size_t maxFrames) {
    const SKeyingEvent& keyDown = *m_element;
    // 0.7 x 32767 is about 22937, which leaves room below the 16-bit limit.
    const double peak = kPeakLevel * kFullScale;
    const int tone = m_options.nToneHz;
    const auto count =
        static_cast<std::size_t>(std::min<std::uint64_t>(m_span.nEnd - m_nFrame, maxFrames));
    // Without a pitch the element's frames are silent but still counted, so later elements keep
    // their places.
    if (tone <= 0) {
        std::fill_n(pSamples, count, std::int16_t(0));
        m_nFrame += count;
        return count;
    }
    const double omega = 2.0 * kPi * tone / SampleRate();
    const double step = std::sin(omega);
    const double turn = std::cos(omega);
    // Taken from the frames since the span began, so an element split between two blocks goes on
    // at the right phase.
    const double phase = omega * static_cast<double>(m_nFrame - m_span.nFirst);
    double sine = std::sin(phase);
    double cosine = std::cos(phase);
    const double rise = keyDown.dRiseFrames;
    const double steadyFrom = static_cast<double>(keyDown.nPosition) + rise / 2;
    const double steadyTo = static_cast<double>(keyDown.nUpPosition) - rise / 2;
    for (std::size_t i = 0; i < count; ++i, ++m_nFrame) {
        const double x = static_cast<double>(m_nFrame);
        const double envelope =
            rise > 0 && (x < steadyFrom || x > steadyTo) ? EnvelopeAt(keyDown, x) : 1.0;
        pSamples[i] = static_cast<std::int16_t>(std::lround(peak * envelope * sine));
        // One step of the sum formulas for sine and cosine; the old sine is still needed for the
        // cosine.
        const double next = sine * turn + cosine * step;
        cosine = cosine * turn - sine * step;
        sine = next;
    }
    return count;
}
