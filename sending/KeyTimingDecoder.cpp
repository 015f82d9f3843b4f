#include "sending/KeyTimingDecoder.h"

#include "model/CodeTable.h"

#include <algorithm>
#include <cmath>

namespace {

// How far one observation moves an estimate: enough to follow a speed change of half
// again within a few characters, little enough that one uneven element does not throw it.
constexpr double kMarkRate = 0.3;
constexpr double kGapRate = 0.25;
// The first marks may rescale everything when they are far from the seed.
constexpr int kLearningMarks = 6;
constexpr double kFarOff = 2.2;
// A dah is 1.8 to 6 dits long, whatever the weight.
constexpr double kMinRatio = 1.8;
constexpr double kMaxRatio = 6.0;
// Letter gaps are taken from the lower part of the recent gaps between characters,
// since letters come more often than words.
constexpr std::size_t kCharacterGapsKept = 10;
constexpr double kLetterQuantile = 0.35;
// A word gap is 7/3 of a letter gap in even sending; the threshold lies between.
constexpr double kWordOverLetter = 1.55;
// Until two gaps between characters are known, a word needs a gap this many letter gaps long.
constexpr double kFirstWordOverLetter = 3.4;

double Toward(double estimate, double value, double rate) {
    // One observation moves the estimate by at most half again or two thirds.
    const double bounded = std::clamp(value, estimate / 1.5, estimate * 1.5);
    return estimate + rate * (bounded - estimate);
}

} // namespace

CKeyTimingDecoder::CKeyTimingDecoder(double initialWpm) {
    const double wpm = std::clamp(std::isfinite(initialWpm) ? initialWpm : 20.0, 1.0, 200.0);
    m_dDitMs = 1200.0 / wpm;
    m_dDahMs = 3 * m_dDitMs;
    m_dGapMs = m_dDitMs;
}

void CKeyTimingDecoder::OnKeyEvent(const SKeyEvent& event) {
    if (event.line != EKeyLine::Straight || event.bDown == m_bDown)
        return;
    // Time never runs back: a late event counts as at the last one.
    const double last = m_bDown ? m_dDownMs : m_dUpMs;
    const double timeMs = std::isfinite(event.dTimeMs) ? std::max(event.dTimeMs, last) : last;
    if (event.bDown)
        OnDown(timeMs);
    else
        OnUp(timeMs);
}

void CKeyTimingDecoder::Advance(double nowMs) {
    if (m_bDown || !(nowMs >= m_dUpMs))
        return;
    const double silentMs = nowMs - m_dUpMs;
    if (m_bOpen && silentMs >= LetterThresholdMs())
        CloseCharacter();
    if (!m_bOpen && m_bWordOpen && silentMs >= WordThresholdMs())
        CloseWord();
}

void CKeyTimingDecoder::Flush() {
    if (m_bOpen && !m_bDown)
        CloseCharacter();
}

std::string CKeyTimingDecoder::TakeNewText() {
    std::string text;
    text.swap(m_new);
    return text;
}

double CKeyTimingDecoder::Wpm() const {
    // A dit plus its gap is two units whatever the weight.
    return 1200.0 / ((m_dDitMs + m_dGapMs) / 2);
}

double CKeyTimingDecoder::LetterCloseMs() const {
    return LetterThresholdMs();
}

double CKeyTimingDecoder::WordCloseMs() const {
    return WordThresholdMs();
}

void CKeyTimingDecoder::OnDown(double timeMs) {
    Advance(timeMs);
    const bool anyBefore = m_nMarks > 0;
    const double gapMs = timeMs - m_dUpMs;
    if (m_bOpen) {
        LearnInnerGap(gapMs);
    } else {
        if (anyBefore)
            LearnCharacterGap(gapMs);
        m_open = SDecodedCharacter();
        m_open.dStartMs = timeMs;
        m_open.nFirstMark = m_nMarks;
        m_open.bWordBefore = anyBefore && !m_bWordOpen;
        m_openMarks.clear();
    }
    m_bDown = true;
    m_dDownMs = timeMs;
}

void CKeyTimingDecoder::OnUp(double timeMs) {
    m_bDown = false;
    m_dUpMs = timeMs;
    const double markMs = timeMs - m_dDownMs;
    LearnMark(markMs);
    m_openMarks.push_back(markMs);
    m_open.dEndMs = timeMs;
    m_bOpen = true;
}

double CKeyTimingDecoder::DahThresholdMs() const {
    return std::sqrt(m_dDitMs * m_dDahMs);
}

bool CKeyTimingDecoder::IsDah(double markMs) const {
    return markMs > DahThresholdMs();
}

void CKeyTimingDecoder::LearnMark(double markMs) {
    const bool learning = m_nMarks < kLearningMarks;
    ++m_nMarks;
    if (learning && markMs > 0) {
        // Far from the seed: the sender is much faster or slower than was thought.
        if (markMs < m_dDitMs / kFarOff)
            Rescale(markMs / m_dDitMs);
        else if (markMs > m_dDahMs * kFarOff)
            Rescale(markMs / m_dDahMs);
    }
    const bool dah = IsDah(markMs);
    if (dah)
        m_dDahMs = Toward(m_dDahMs, markMs, kMarkRate);
    else
        m_dDitMs = Toward(m_dDitMs, markMs, kMarkRate);
    // The estimate not just seen follows the other when they come too near or too far.
    if (m_dDahMs < kMinRatio * m_dDitMs) {
        if (dah)
            m_dDitMs = m_dDahMs / kMinRatio;
        else
            m_dDahMs = kMinRatio * m_dDitMs;
    } else if (m_dDahMs > kMaxRatio * m_dDitMs) {
        if (dah)
            m_dDitMs = m_dDahMs / kMaxRatio;
        else
            m_dDahMs = kMaxRatio * m_dDitMs;
    }
    m_dGapMs = std::clamp(m_dGapMs, m_dDitMs / 3.5, m_dDitMs * 3.5);
}

void CKeyTimingDecoder::LearnInnerGap(double gapMs) {
    m_dGapMs = Toward(m_dGapMs, gapMs, m_nMarks <= kLearningMarks ? 0.5 : kGapRate);
}

void CKeyTimingDecoder::LearnCharacterGap(double gapMs) {
    m_characterGaps.push_back(gapMs);
    if (m_characterGaps.size() > kCharacterGapsKept)
        m_characterGaps.erase(m_characterGaps.begin());
    ++m_nCharacterGaps;
}

void CKeyTimingDecoder::Rescale(double factor) {
    m_dDitMs *= factor;
    m_dDahMs *= factor;
    m_dGapMs *= factor;
    for (double& gap : m_characterGaps)
        gap *= factor;
}

double CKeyTimingDecoder::CharacterGapMs() const {
    if (m_characterGaps.empty()) {
        // Three units, less what a heavy hand takes from each gap.
        return m_dDitMs + m_dGapMs + m_dGapMs;
    }
    std::vector<double> sorted = m_characterGaps;
    const auto at =
        static_cast<std::size_t>(kLetterQuantile * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at),
                     sorted.end());
    return sorted[at];
}

double CKeyTimingDecoder::LetterThresholdMs() const {
    const double letter = std::max(CharacterGapMs(), 2 * m_dGapMs);
    return std::max(std::sqrt(m_dGapMs * letter), 1.6 * m_dGapMs);
}

double CKeyTimingDecoder::WordThresholdMs() const {
    const double factor = m_nCharacterGaps < 2 ? kFirstWordOverLetter : kWordOverLetter;
    return std::max(factor * CharacterGapMs(), 1.2 * LetterThresholdMs());
}

void CKeyTimingDecoder::CloseCharacter() {
    // The marks are read again with the estimates the whole character has taught.
    std::string code;
    for (double mark : m_openMarks)
        code += IsDah(mark) ? '-' : '.';
    const std::string text = CCodeTable::CodeToText(code, false);
    m_open.code = code;
    m_open.nMarks = static_cast<int>(m_openMarks.size());
    m_open.chText = text.size() == 1 ? text[0] : '*';
    m_characters.push_back(m_open);
    m_text += m_open.chText;
    m_new += m_open.chText;
    m_bOpen = false;
    m_bWordOpen = true;
}

void CKeyTimingDecoder::CloseWord() {
    m_text += ' ';
    m_new += ' ';
    m_bWordOpen = false;
}

double CKeyTimingDecoder::EstimateWpm(const std::vector<SKeyEvent>& keyEvents, double fallback) {
    constexpr std::size_t kMarksLooked = 60;
    std::vector<double> logs;
    bool down = false;
    double downMs = 0;
    for (const SKeyEvent& event : keyEvents) {
        if (event.line != EKeyLine::Straight || event.bDown == down)
            continue;
        down = event.bDown;
        if (down)
            downMs = event.dTimeMs;
        else if (event.dTimeMs > downMs)
            logs.push_back(std::log(event.dTimeMs - downMs));
        if (logs.size() == kMarksLooked)
            break;
    }
    if (logs.size() < 3)
        return fallback;
    std::sort(logs.begin(), logs.end());
    // The split of the sorted lengths that leaves the two sides tightest: dits and dahs.
    const std::size_t n = logs.size();
    double best = INFINITY;
    std::size_t split = 0;
    for (std::size_t k = 1; k < n; ++k) {
        double cost = 0;
        for (auto [from, to] : {std::pair{std::size_t{0}, k}, std::pair{k, n}}) {
            double mean = 0;
            for (std::size_t i = from; i < to; ++i)
                mean += logs[i];
            mean /= static_cast<double>(to - from);
            for (std::size_t i = from; i < to; ++i)
                cost += (logs[i] - mean) * (logs[i] - mean);
        }
        if (cost < best) {
            best = cost;
            split = k;
        }
    }
    double shortMean = 0;
    for (std::size_t i = 0; i < split; ++i)
        shortMean += logs[i];
    shortMean /= static_cast<double>(split);
    double longMean = 0;
    for (std::size_t i = split; i < n; ++i)
        longMean += logs[i];
    longMean /= static_cast<double>(n - split);
    if (longMean - shortMean < std::log(1.7))
        return fallback;
    const double ditMs = std::exp(shortMean);
    return std::clamp(1200.0 / ditMs, 1.0, 200.0);
}
