/*
 * Turns a text into tones, silences and marks, one element per call, with a state machine whose
 * place is kept between calls. Next loops through steps that yield nothing until one returns an
 * element, having already set the step where the following call resumes. Lengths come from the
 * params of that call alone, so speed and pitch may change between elements.
 */
#include "sound/keying/LiveSchedule.h"

#include "sound/keying/CodeTiming.h"

namespace {

double DotMilliseconds(const SLiveParams& params) {
    return static_cast<double>(params.fDotSeconds) * 1000.0;
}

int ElementGap(const SLiveParams& params) {
    return CCodeTiming::ToMilliseconds(DotMilliseconds(params));
}

} // namespace

std::optional<SLiveElement> CLiveSchedule::Next(const SLiveParams& params, bool stopRequested) {
    for (;;) {
        switch (m_step) {
        case EStep::CharStart: {
            if (m_nIndex >= m_strText.size() || stopRequested)
                return std::nullopt;
            m_nSymbol = 0;
            m_step = EStep::SymbolStart;
            const char ch = m_strText[m_nIndex];
            if (ch != ' ')
                return SLiveElement::Announce(ch);
            break;
        }
        case EStep::SymbolStart: {
            const std::string_view code =
                CCodeTiming::GetCharCode(static_cast<unsigned char>(m_strText[m_nIndex]));
            // An empty code goes straight to the character end. A stop takes effect here, after
            // the gap of the symbol already begun.
            if (m_nSymbol >= code.size() || stopRequested) {
                m_step = EStep::CharEnd;
                break;
            }
            // Set before the tone is chosen, so a symbol that sounds nothing, as with a tone of 0,
            // still gets its gap.
            m_step = EStep::SymbolGap;
            const char symbol = code[m_nSymbol];
            const double dot = static_cast<double>(params.fDotSeconds);
            if (symbol == '.' && params.nToneHz > 0)
                return SLiveElement::Tone(params.nToneHz, dot);
            if (symbol == '-' && params.nToneHz > 0)
                return SLiveElement::Tone(params.nToneHz,
                                          static_cast<double>(3.0f * params.fDotSeconds));
            // With a 100 ms dot and a factor of 2, a blank symbol takes about 300 ms here, 100 in
            // the next step and 100 as its gap.
            if (symbol == ' ') {
                m_step = EStep::SpaceFarnsworth;
                return SLiveElement::Silence(
                    CCodeTiming::ToMilliseconds(DotMilliseconds(params) * 3.0));
            }
            break;
        }
        case EStep::SpaceFarnsworth:
            m_step = EStep::SymbolGap;
            if (params.nFarnsworth > 0)
                return SLiveElement::Silence(CCodeTiming::ToMilliseconds(
                    DotMilliseconds(params) * (params.nFarnsworth * 0.5)));
            break;
        case EStep::SymbolGap:
            ++m_nSymbol;
            m_step = EStep::SymbolStart;
            return SLiveElement::Silence(ElementGap(params));
        case EStep::CharEnd:
            m_step = EStep::CharEndFarnsworth;
            return SLiveElement::Silence(ElementGap(params));
        // This adds to the last symbol's gap and the character end: at 100 ms and a factor of 2,
        // about 100 + 100 + 200 ms.
        case EStep::CharEndFarnsworth:
            m_step = EStep::CharProgress;
            if (params.nFarnsworth > 0)
                return SLiveElement::Silence(
                    CCodeTiming::ToMilliseconds(DotMilliseconds(params) * params.nFarnsworth));
            break;
        case EStep::CharProgress:
            // The index moves only here, so a stopped character still reports its progress before
            // CharStart ends the schedule.
            ++m_nIndex;
            m_step = EStep::CharStart;
            return SLiveElement::Progress();
        }
    }
}

std::vector<SLiveElement> CLiveSchedule::Build(const std::string& upperText,
                                               const SLiveParams& params) {
    CLiveSchedule schedule(upperText);
    std::vector<SLiveElement> elements;
    while (std::optional<SLiveElement> element = schedule.Next(params, false))
        elements.push_back(*element);
    return elements;
}
