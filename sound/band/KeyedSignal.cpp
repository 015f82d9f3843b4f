/*
 * Turns a text's keying schedule into the elements of an uneven hand and mixes their tone into a
 * caller's buffer. NextElement walks two schedules of the same text in step: one gives frames at
 * the output rate, the other the seconds in which the hand's lateness adds up. TakeElement pulls
 * from NextElement and shapes the edges, and Add sounds the element it leaves. Listing and
 * sounding use up the same schedules and random draws, so CountFrames and CountSeconds work on a
 * signal of their own.
 */
#include "sound/band/KeyedSignal.h"

#include "sound/keying/KeyedToneRenderer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kCut = 2.0; // draws beyond two standard deviations are cut

SKeyingOptions AtRate(SKeyingOptions options, int rate) {
    options.nSampleRate = rate;
    return options;
}
} // namespace

// m_schedule copies the text before m_handSchedule moves it away; this relies on the order in
// which the header declares the two members.
CKeyedSignal::CKeyedSignal(std::string upperText, const SKeyingOptions& options, const SFist& fist)
    : m_options(options), m_schedule(upperText, options),
      m_handSchedule(std::move(upperText), AtRate(options, kHandRate)), m_fist(fist),
      m_random(fist.nSeed) {
    // A dot lasts 1.2 / wpm seconds: at 12 wpm and 48000 Hz that is 0.1 s, or 4800 frames.
    m_dDotFrames = 1.2 / std::max(options.nWpm, 1) * options.nSampleRate;
}

// With a spread, each call uses up one draw, so the order of calls decides which element gets
// which stretch. A spread of 0.1 and a draw of 3 give 1 + 0.1 x 2 = 1.2.
double CKeyedSignal::Stretch() {
    if (m_fist.dSpread <= 0)
        return 1.0;
    const double g = std::clamp(m_random.Gaussian(), -kCut, kCut);
    return 1.0 + m_fist.dSpread * g;
}

std::uint64_t CKeyedSignal::Moved(std::uint64_t nominal, double shiftSeconds) const {
    const std::int64_t at =
        static_cast<std::int64_t>(nominal) + std::llround(shiftSeconds * m_options.nSampleRate);
    return static_cast<std::uint64_t>(std::max<std::int64_t>(at, 0));
}

// Runs the hand schedule out, so it may be called just once, after the last element has been
// taken.
void CKeyedSignal::End(std::uint64_t nominalEnd) {
    // The hand schedule ends on the same byte; its end counts the seconds.
    std::uint64_t handEnd = m_nLastHandUp;
    while (const std::optional<SKeyingEvent> event = m_handSchedule.Next())
        if (event->kind == SKeyingEvent::EKind::End)
            handEnd = event->nPosition;
    // The silence after the last element is kept at its nominal length. With a nominal end of
    // 10000, a last nominal key-up of 9000 and a moved key-up of 9100, the text ends at 10100.
    const std::uint64_t tail = nominalEnd > m_nLastNominalUp ? nominalEnd - m_nLastNominalUp : 0;
    m_nEnd = m_bFirst ? nominalEnd : m_nLastUp + tail;
    m_dEndSeconds = static_cast<double>(handEnd) / kHandRate + (m_bFirst ? 0 : m_dLateSeconds);
    m_bEnded = true;
}

// Gives one element per call, drawing first for the gap before it and then for its length.
// Lateness is summed in seconds and applied to the nominal frames, so rounding to frames does not
// build up from element to element.
std::optional<CKeyedSignal::SElement> CKeyedSignal::NextElement() {
    using EKind = SKeyingEvent::EKind;
    while (!m_bEnded) {
        const std::optional<SKeyingEvent> event = m_schedule.Next();
        if (!event || event->kind == EKind::End) {
            End(event ? event->nPosition : m_nLastNominalUp);
            break;
        }
        if (event->kind != EKind::KeyDown)
            continue;
        // The same element at the hand's rate: both schedules give the same events in order.
        std::optional<SKeyingEvent> hand;
        // Exactly one key-down is taken here for each one taken from m_schedule; that keeps the
        // two schedules on the same element.
        while ((hand = m_handSchedule.Next()) && hand->kind != EKind::KeyDown) {
        }
        if (!hand)
            hand = *event; // never: the schedules differ only in their rate
        const std::uint64_t nominalDown = event->nPosition;
        const std::uint64_t nominalUp = event->nUpPosition;
        const double rate = kHandRate;
        double lateAtDown = 0;
        // The silence before the first element is neither stretched nor given a draw.
        if (!m_bFirst) {
            const double gap = static_cast<double>(hand->nPosition - m_nLastHandUp) / rate;
            // A gap of 0.1 s stretched by 1.2 makes the hand another 0.02 s late.
            lateAtDown = m_dLateSeconds + gap * (Stretch() - 1.0);
        }
        const double length = static_cast<double>(hand->nUpPosition - hand->nPosition) / rate;
        const double dotSeconds = 1.2 / std::max(m_options.nWpm, 1);
        // The dash is told by its nominal length, before any stretch: at 12 wpm the limit is 0.2
        // s, between a dot of 0.1 s and a dash of 0.3 s.
        double stretch = length > 2 * dotSeconds ? m_fist.dWeighting : 1.0;
        stretch *= Stretch();
        m_dLateSeconds = lateAtDown + length * (stretch - 1.0);
        std::uint64_t down = Moved(nominalDown, lateAtDown);
        // Rounding or the stop at frame 0 must not put elements out of order. Where the schedule
        // has a gap, at least one silent frame stays.
        if (!m_bFirst)
            down = std::max(down, m_nLastUp + (nominalDown > m_nLastNominalUp ? 1 : 0));
        // An element keeps at least one frame, however short the hand makes it.
        const std::uint64_t up = std::max(Moved(nominalUp, m_dLateSeconds), down + 1);
        m_bFirst = false;
        m_nLastNominalUp = nominalUp;
        m_nLastHandUp = hand->nUpPosition;
        m_nLastUp = up;
        return SElement{down, up, nominalDown, nominalUp};
    }
    return std::nullopt;
}

// Runs the elements with the fist's own seed and makes no tone, so that a signal built from the
// same arguments ends at this frame.
std::uint64_t CKeyedSignal::CountFrames(const std::string& upperText, const SKeyingOptions& options,
                                        const SFist& fist) {
    CKeyedSignal signal(upperText, options, fist);
    while (signal.NextElement()) {
    }
    return signal.EndFrame();
}

double CKeyedSignal::CountSeconds(const std::string& upperText, const SKeyingOptions& options,
                                  const SFist& fist) {
    CKeyedSignal signal(upperText, options, fist);
    while (signal.NextElement()) {
    }
    return signal.EndSeconds();
}

void CKeyedSignal::TakeElement() {
    const std::optional<SElement> element = NextElement();
    if (!element) {
        m_current.reset();
        m_bNoMore = true;
        return;
    }
    // The edges as the schedule shapes them, kept inside the element and clear of the
    // last element's fall.
    const double rise = m_options.dRiseMs / 1000.0 * m_options.nSampleRate;
    // The rise is cut to the smallest of four lengths. With a dot of 4800 frames and a spread of
    // 0.1, the third is 4800 x 0.8 = 3840, the shortest the hand makes a dot. The last is twice
    // the distance to the previous fall's end, since half the rise lies before the key-down.
    double shaped = 0;
    if (rise > 0) {
        const double room = 2.0 * (static_cast<double>(element->nDown) - m_dLastFallEnd);
        shaped = std::max(0.0, std::min({rise, static_cast<double>(element->nUp - element->nDown),
                                         m_dDotFrames * (1 - kCut * m_fist.dSpread), room}));
    }
    m_dLastFallEnd = static_cast<double>(element->nUp) + shaped / 2.0;
    // Packed as a key-down event so that the renderer's SpanOf and EnvelopeAt apply to the moved
    // element too.
    m_current = SKeyingEvent{SKeyingEvent::EKind::KeyDown, element->nDown, element->nUp, shaped, 0};
    const CKeyedToneRenderer::SSpan span = CKeyedToneRenderer::SpanOf(*m_current);
    m_nSpanFirst = span.nFirst;
    m_nSpanEnd = span.nEnd;
}

// The oscillator turned on through frames of silence, by the turns it makes in them.
void CKeyedSignal::Turn(double hz, std::uint64_t frames) {
    // Whole turns change nothing, so only the fraction is used: 100 frames of 750 Hz at 48000 Hz
    // are 1.5625 turns, and the oscillator moves on by 0.5625.
    const double turns = static_cast<double>(frames) * hz / m_options.nSampleRate;
    double step = 0;
    double turn = 1;
    CBandRandom::SinCos(2.0 * kPi * (turns - std::floor(turns)), step, turn);
    // Held aside because the cosine below still needs the old sine.
    const double next = m_dSine * turn + m_dCosine * step;
    m_dCosine = m_dCosine * turn - m_dSine * step;
    m_dSine = next;
}

// Adds to what pOut already holds and does not clear it. The pitch is fixed within one call; a new
// offset in the next call continues from the same sine and cosine, so the phase does not jump.
void CKeyedSignal::Add(double* pOut, std::size_t count, double amplitude, double pitchOffsetHz) {
    const double hz = m_options.nToneHz + pitchOffsetHz;
    double step = 0;
    double turn = 1;
    CBandRandom::SinCos(2.0 * kPi * hz / m_options.nSampleRate, step, turn);
    // Keep the rotation on the unit circle.
    const double norm = 1.0 / std::sqrt(m_dSine * m_dSine + m_dCosine * m_dCosine);
    m_dSine *= norm;
    m_dCosine *= norm;
    std::size_t i = 0;
    while (i < count) {
        if (!m_bNoMore && (!m_current || m_nFrame >= m_nSpanEnd))
            TakeElement();
        // Frames go on being counted after the last element, since Done waits for m_nFrame to
        // reach the end.
        if (m_bNoMore) {
            m_nFrame += count - i;
            Turn(hz, count - i);
            return;
        }
        if (m_nFrame < m_nSpanFirst) {
            const auto silent = static_cast<std::size_t>(
                std::min<std::uint64_t>(m_nSpanFirst - m_nFrame, count - i));
            i += silent;
            m_nFrame += silent;
            Turn(hz, silent);
            continue;
        }
        const SKeyingEvent& keyDown = *m_current;
        const double rise = keyDown.dRiseFrames;
        // Between these two frames the envelope is 1, so EnvelopeAt is called on the edges alone.
        const double steadyFrom = static_cast<double>(keyDown.nPosition) + rise / 2;
        const double steadyTo = static_cast<double>(keyDown.nUpPosition) - rise / 2;
        const auto sounding =
            static_cast<std::size_t>(std::min<std::uint64_t>(m_nSpanEnd - m_nFrame, count - i));
        for (std::size_t k = 0; k < sounding; ++k, ++i, ++m_nFrame) {
            const double x = static_cast<double>(m_nFrame);
            const double envelope = rise > 0 && (x < steadyFrom || x > steadyTo)
                                        ? CKeyedToneRenderer::EnvelopeAt(keyDown, x)
                                        : 1.0;
            pOut[i] += amplitude * envelope * m_dSine;
            const double next = m_dSine * turn + m_dCosine * step;
            m_dCosine = m_dCosine * turn - m_dSine * step;
            m_dSine = next;
        }
    }
}
