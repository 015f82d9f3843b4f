/*
 * Turns a text into a queue of timed events: characters announced, keys down and up, progress and
 * one end. Next hands them out and, when the queue is empty, has TakeTutorElement or
 * TakeStandardByte work out some more. Tutor timing adds up frames taken from the live player's
 * elements, while standard timing counts dots and spacing units. Both turn the running total into
 * a frame through FrameOf. SetPace acts on what is worked out after it; events already queued keep
 * their places.
 */
#include "sound/keying/KeyingSchedule.h"

#include "sound/keying/CodeTiming.h"
#include "sound/keying/ToneSynthesis.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr int kLetterGapUnits = 3;
constexpr int kWordGapUnits = 7;
constexpr double kTutorRate = CToneSynthesis::kSampleRate;

bool IsTutor(const SKeyingOptions& options) {
    return options.timing == ETiming::Tutor;
}

} // namespace

// The text goes to one place alone: to m_live for tutor timing, to m_strText for standard.
CKeyingSchedule::CKeyingSchedule(std::string upperText, const SKeyingOptions& options)
    : m_options(options), m_live(IsTutor(options) ? std::move(upperText) : std::string()) {
    if (!IsTutor(options))
        m_strText = std::move(upperText);
    m_liveParams = {CCodeTiming::GetDotSeconds(options.nWpm), options.nFarnsworth, options.nToneHz};
    // Half the rise lies before the key-down, so the first element is put back by that much and
    // its sound begins as the lead-in ends. A lead-in of 100 ms and a rise of 10 ms give 0.105 s.
    m_dOffsetSeconds = options.nLeadInMs / 1000.0 + options.dRiseMs / 2000.0;
}

void CKeyingSchedule::SetPace(int wpm, int farnsworth, int toneHz) {
    if (!IsTutor(m_options) && wpm != m_options.nWpm) {
        // The time so far keeps the old speed; counting starts again at the new one.
        m_dBaseSeconds += m_nDots * StandardDot() + m_nSpacing * StandardSpacingUnit();
        m_nDots = 0;
        m_nSpacing = 0;
    }
    // Changed after the time so far has been added up, because StandardDot and StandardSpacingUnit
    // read the speed from m_options.
    m_options.nWpm = wpm;
    m_options.nFarnsworth = farnsworth;
    m_options.nToneHz = toneHz;
    m_liveParams = {CCodeTiming::GetDotSeconds(wpm), farnsworth, toneHz};
}

// Both Take methods queue at least one event or the end, so the loop finishes. Once the end has
// been handed out, further calls give nothing.
std::optional<SKeyingEvent> CKeyingSchedule::Next() {
    while (m_events.empty()) {
        if (m_bEnded)
            return std::nullopt;
        if (IsTutor(m_options))
            TakeTutorElement();
        else
            TakeStandardByte();
    }
    const SKeyingEvent event = m_events.front();
    m_events.pop_front();
    return event;
}

// Positions are rounded from the total time and not added up from rounded lengths, so the error
// stays within half a frame in a long text.
std::uint64_t CKeyingSchedule::FrameOf(double seconds) const {
    return static_cast<std::uint64_t>(std::llround(seconds * m_options.nSampleRate));
}

double CKeyingSchedule::StandardDot() const {
    return 1.2 / std::max(m_options.nWpm, 1);
}

double CKeyingSchedule::StandardSpacingUnit() const {
    if (!m_options.HasEffectiveSpeed())
        return StandardDot();
    const double c = m_options.nWpm;
    const double s = m_options.nEffectiveWpm;
    // With c = 20 and s = 10 this is (1200 - 372) / 200 / 19, about 0.218 s against a dot of 0.06
    // s. At s = c it would be 1.2 / c, the plain dot, so the two cases meet without a jump.
    return (60.0 * c - 37.2 * s) / (s * c) / 19.0;
}

std::uint64_t CKeyingSchedule::StandardPosition() const {
    return FrameOf(m_dOffsetSeconds + m_dBaseSeconds + m_nDots * StandardDot() +
                   m_nSpacing * StandardSpacingUnit());
}

// Queues the key-down, which carries both ends of the element and its rise, and then the key-up.
// The gap limits the rise so that a fall and the next rise, each taking half of it, can at most
// meet.
void CKeyingSchedule::PushElement(std::uint64_t down, std::uint64_t up, double gapFrames) {
    const double rise = m_options.dRiseMs / 1000.0 * m_options.nSampleRate;
    double shaped = 0;
    if (rise > 0) {
        // Twice the distance to the previous fall's end, since half the rise comes before the
        // key-down. A fall ending at 900 and a key-down at 1000 allow a rise of 200.
        const double room = 2.0 * (static_cast<double>(down) - m_dPreviousFallEnd);
        shaped = std::max(0.0, std::min({rise, static_cast<double>(up - down), gapFrames, room}));
    }
    m_dPreviousFallEnd = static_cast<double>(up) + shaped / 2.0;
    SKeyingEvent keyDown{SKeyingEvent::EKind::KeyDown, down, up, shaped, 0};
    m_events.push_back(keyDown);
    m_events.push_back({SKeyingEvent::EKind::KeyUp, up, 0, 0, 0});
}

void CKeyingSchedule::TakeStandardByte() {
    using EKind = SKeyingEvent::EKind;
    if (m_nIndex >= m_strText.size()) {
        m_events.push_back({EKind::End, StandardPosition(), 0, 0, 0});
        m_bEnded = true;
        return;
    }
    const char ch = m_strText[m_nIndex++];
    const std::string_view code = CCodeTiming::GetCharCode(static_cast<unsigned char>(ch));
    if (code == " ") {
        // The character before has already counted its 3 units, so the first space adds 4 to make
        // 7. A further space adds the full 7.
        m_nSpacing += m_bAfterCharacter ? kWordGapUnits - kLetterGapUnits : kWordGapUnits;
        m_bAfterCharacter = false;
        m_events.push_back({EKind::Progress, StandardPosition(), 0, 0, 0});
        return;
    }
    m_events.push_back({EKind::NextChar, StandardPosition(), 0, 0, ch});
    // A byte without a code is announced and reported as progress but takes no time. It also
    // leaves m_bAfterCharacter as it was, so a space after it is counted as if the byte were not
    // there.
    if (!code.empty()) {
        const double gapFrames = StandardDot() * m_options.nSampleRate;
        bool first = true;
        for (char symbol : code) {
            if (symbol != '.' && symbol != '-')
                continue;
            if (!first)
                ++m_nDots; // the gap between two elements
            first = false;
            // Read before the element's dots are added; the same call after them gives the key-up.
            const std::uint64_t down = StandardPosition();
            m_nDots += symbol == '.' ? 1 : 3;
            // Without a pitch the time still passes but no key events are queued.
            if (m_options.nToneHz > 0)
                PushElement(down, StandardPosition(), gapFrames);
        }
        m_nSpacing += kLetterGapUnits;
        m_bAfterCharacter = true;
    }
    m_events.push_back({EKind::Progress, StandardPosition(), 0, 0, 0});
}

void CKeyingSchedule::TakeTutorElement() {
    using EKind = SKeyingEvent::EKind;
    const auto position = [this](std::uint64_t frames96) {
        return FrameOf(m_dOffsetSeconds + static_cast<double>(frames96) / kTutorRate);
    };
    for (;;) {
        // The parameters go in with each call, which is how a change by SetPace reaches the live
        // player's elements.
        const std::optional<SLiveElement> element = m_live.Next(m_liveParams, false);
        if (!element) {
            m_events.push_back({EKind::End, position(m_nTutorFrames96), 0, 0, 0});
            m_bEnded = true;
            return;
        }
        switch (element->kind) {
        case SLiveElement::EKind::Announce:
            m_events.push_back(
                {EKind::NextChar, position(m_nTutorFrames96), 0, 0, element->chCharacter});
            return;
        case SLiveElement::EKind::Progress:
            m_events.push_back({EKind::Progress, position(m_nTutorFrames96), 0, 0, 0});
            return;
        case SLiveElement::EKind::Silence:
            // 96 frames to the millisecond: 50 ms are 4800 frames. Silence queues no event, so the
            // loop goes on to the next element.
            if (element->nMilliseconds > 0)
                m_nTutorFrames96 += std::uint64_t(element->nMilliseconds) * 96;
            break;
        case SLiveElement::EKind::Tone: {
            const std::uint64_t down = m_nTutorFrames96;
            m_nTutorFrames96 += CToneSynthesis::SampleCount(element->dSeconds);
            // The gap is cut to whole milliseconds: at 13 wpm a dot of 92.3 ms counts as 92 ms, or
            // 4416 frames at 48000 Hz.
            const double gapMs =
                CCodeTiming::ToMilliseconds(static_cast<double>(m_liveParams.fDotSeconds) * 1000.0);
            PushElement(position(down), position(m_nTutorFrames96),
                        gapMs / 1000.0 * m_options.nSampleRate);
            return;
        }
        }
    }
}
