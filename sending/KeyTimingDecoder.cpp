#include "sending/KeyTimingDecoder.h"

#include "model/CodeTable.h"

#include <algorithm>
#include <cmath>

namespace {

// How far one observation moves an estimate: enough to follow a speed change of half
// again within a few characters, little enough that one uneven element does not throw it.
constexpr double kMarkRate = 0.15;
constexpr double kGapRate = 0.25;
// The dit stays within 1 and 400 wpm.
constexpr double kShortestDitMs = 3;
constexpr double kLongestDitMs = 1200;
// The first marks may rescale everything when they are far from the seed.
constexpr int kLearningMarks = 6;
constexpr double kFarOff = 2.2;
// A dah is 1.8 to 6 dits long, whatever the weight.
constexpr double kMinRatio = 1.8;
constexpr double kMaxRatio = 6.0;
// While the first marks teach the decoder, a character whose marks fall into two tight
// groups (each within kOwnGroup, a step of kOwnStep between them, their means kOwnSplit
// apart) is dits and dahs whatever the estimates. Later one odd mark would throw them all.
constexpr double kOwnSplit = 2.4;
constexpr double kOwnStep = 2.0;
constexpr double kOwnGroup = 1.5;
constexpr int kOwnSplitMarks = 20;
// Letter gaps are the lower part of the recent gaps between characters, since letters
// come more often than words; below kLetterGapsForOwn of them, no less than a prior.
constexpr std::size_t kCharacterGapsKept = 10;
constexpr double kLetterQuantile = 0.35;
constexpr std::size_t kLetterGapsForOwn = 5;
// The lower part of every recent gap are element gaps; an element gap estimate further
// than kFarGap from them is pulled back.
constexpr std::size_t kGapsKept = 16;
constexpr std::size_t kGapsForMending = 6;
constexpr double kElementQuantile = 0.3;
constexpr double kFarGap = 1.3;
// A word gap is 7/3 of a letter gap in standard sending, 7/2 in the tutor's own; the
// threshold lies between the sender's letter and word gaps once words have been seen.
constexpr double kWordOverLetter = 1.75;
constexpr double kMinWordOverLetter = 2.0;
// Until a gap between characters is known, a word needs a gap this many letter gaps long.
constexpr double kFirstWordOverLetter = 5;

double Quantile(std::vector<double> values, double quantile) {
    const auto at = static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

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
    return 1200.0 / ((1 + m_dGapDits) * m_dDitMs / 2);
}

double CKeyTimingDecoder::LetterCloseMs() const {
    return LetterThresholdMs();
}

double CKeyTimingDecoder::WordCloseMs() const {
    return WordThresholdMs();
}

void CKeyTimingDecoder::OnDown(double timeMs) {
    Advance(timeMs);
    m_bDown = true;
    m_dDownMs = timeMs;
}

void CKeyTimingDecoder::OnUp(double timeMs) {
    m_bDown = false;
    const double markMs = timeMs - m_dDownMs;
    // A contact's bounce is no element: nothing is learnt from it or the gap before it.
    if (markMs < kShortestMarkMs)
        return;
    TakeGapBefore(m_dDownMs);
    m_dUpMs = timeMs;
    LearnMark(markMs);
    m_openMarks.push_back(markMs);
    m_open.dEndMs = timeMs;
    m_bOpen = true;
}

void CKeyTimingDecoder::TakeGapBefore(double downMs) {
    const bool anyBefore = m_nMarks > 0;
    const double gapMs = downMs - m_dUpMs;
    if (anyBefore) {
        m_recentGaps.push_back(gapMs / m_dDitMs);
        if (m_recentGaps.size() > kGapsKept)
            m_recentGaps.erase(m_recentGaps.begin());
        MendElementGap();
    }
    if (m_bOpen) {
        LearnInnerGap(gapMs);
        return;
    }
    if (anyBefore)
        LearnCharacterGap(gapMs, !m_bWordOpen);
    m_open = SDecodedCharacter();
    m_open.dStartMs = downMs;
    m_open.nFirstMark = m_nMarks;
    m_open.bWordBefore = anyBefore && !m_bWordOpen;
    m_openMarks.clear();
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
    double& estimate = dah ? m_dDahMs : m_dDitMs;
    estimate = Toward(estimate, markMs, kMarkRate);
    m_dDitMs = std::clamp(m_dDitMs, kShortestDitMs, kLongestDitMs);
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
}

void CKeyTimingDecoder::LearnInnerGap(double gapMs) {
    m_dGapDits = Toward(m_dGapDits, gapMs / m_dDitMs, m_nMarks <= kLearningMarks ? 0.5 : kGapRate);
    m_dGapDits = std::clamp(m_dGapDits, 1 / 3.5, 3.5);
}

void CKeyTimingDecoder::MendElementGap() {
    // Element gaps taken for letter gaps never teach the element gap, and it would stay
    // wrong for good; the commonest gaps are element gaps, so the lower part of all recent
    // gaps pulls it back when it is far off.
    if (m_recentGaps.size() < kGapsForMending)
        return;
    const double lower = Quantile(m_recentGaps, kElementQuantile);
    if (lower > kFarGap * m_dGapDits || lower * kFarGap < m_dGapDits)
        m_dGapDits = Toward(m_dGapDits, lower, 0.5);
}

void CKeyTimingDecoder::LearnCharacterGap(double gapMs, bool word) {
    const double dits = gapMs / m_dDitMs;
    if (word)
        m_dWordDits = m_dWordDits > 0 ? Toward(m_dWordDits, dits, kMarkRate) : dits;
    m_characterGaps.push_back(dits);
    if (m_characterGaps.size() > kCharacterGapsKept)
        m_characterGaps.erase(m_characterGaps.begin());
    ++m_nCharacterGaps;
}

void CKeyTimingDecoder::Rescale(double factor) {
    // The gaps are kept in dits and follow of themselves.
    m_dDitMs = std::clamp(m_dDitMs * factor, kShortestDitMs, kLongestDitMs);
    m_dDahMs = std::clamp(m_dDahMs * factor, kMinRatio * m_dDitMs, kMaxRatio * m_dDitMs);
}

double CKeyTimingDecoder::LetterDits() const {
    // Until the sender has shown enough of their own, the shortest letter gap a reader
    // still hears as one, an element gap and one unit more, is the least it can be, so
    // that an element gap taken for a letter gap at the start does not set the rule.
    const double prior = m_dGapDits + (1 + m_dGapDits) / 2;
    if (m_characterGaps.empty())
        return prior;
    const double own = Quantile(m_characterGaps, kLetterQuantile);
    return m_characterGaps.size() < kLetterGapsForOwn ? std::max(own, prior) : own;
}

double CKeyTimingDecoder::LetterThresholdMs() const {
    // Halfway: a hand's gaps wander by about the same time either way.
    const double letter = std::max(LetterDits(), 1.6 * m_dGapDits);
    return (m_dGapDits + letter) / 2 * m_dDitMs;
}

double CKeyTimingDecoder::WordThresholdMs() const {
    const double letter = LetterDits();
    double threshold = (m_nCharacterGaps < 1 ? kFirstWordOverLetter : kWordOverLetter) * letter;
    // Once words have been seen, between the sender's own letter and word gaps.
    if (m_dWordDits > 0)
        threshold = std::sqrt(letter * std::max(m_dWordDits, kMinWordOverLetter * letter));
    return std::max(threshold * m_dDitMs, 1.2 * LetterThresholdMs());
}

void CKeyTimingDecoder::CloseCharacter() {
    // The marks are read again with the estimates the whole character has taught.
    const std::string code = OpenCode();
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

std::string CKeyTimingDecoder::OpenCode() {
    std::string code;
    for (double mark : m_openMarks)
        code += IsDah(mark) ? '-' : '.';
    if (m_openMarks.size() < 2 || m_nMarks > kOwnSplitMarks)
        return code;
    // Split at the widest step between the sorted lengths.
    std::vector<double> sorted = m_openMarks;
    std::sort(sorted.begin(), sorted.end());
    double threshold = 0;
    double widest = 0;
    std::size_t step = 1;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i] / sorted[i - 1] > widest) {
            widest = sorted[i] / sorted[i - 1];
            threshold = std::sqrt(sorted[i] * sorted[i - 1]);
            step = i;
        }
    }
    // Two tight groups with a wide step between them, not one uneven group.
    if (widest < kOwnStep || sorted[step - 1] > kOwnGroup * sorted.front() ||
        sorted.back() > kOwnGroup * sorted[step])
        return code;
    double dits = 0, dahs = 0;
    int nDits = 0, nDahs = 0;
    for (double mark : m_openMarks) {
        const bool dah = mark > threshold;
        (dah ? dahs : dits) += mark;
        ++(dah ? nDahs : nDits);
    }
    if (nDits == 0 || nDahs == 0)
        return code;
    dits /= nDits;
    dahs /= nDahs;
    // While the decoder learns, a character whose marks are plainly of two lengths that
    // the estimates read as one shows the sender far from them: they take its lengths.
    if (dahs < kOwnSplit * dits || IsDah(dits) != IsDah(dahs))
        return code;
    Rescale(dits / m_dDitMs);
    m_dDahMs = dahs;
    code.clear();
    for (double mark : m_openMarks)
        code += mark > threshold ? '-' : '.';
    return code;
}

void CKeyTimingDecoder::CloseWord() {
    m_text += ' ';
    m_new += ' ';
    m_bWordOpen = false;
}

double CKeyTimingDecoder::EstimateWpm(const std::vector<SKeyEvent>& keyEvents, double fallback) {
    constexpr std::size_t kMarksLooked = 60;
    std::vector<double> logs;
    std::vector<double> gaps;
    bool down = false;
    double downMs = 0;
    double upMs = -1;
    for (const SKeyEvent& event : keyEvents) {
        if (event.line != EKeyLine::Straight || event.bDown == down)
            continue;
        down = event.bDown;
        if (down) {
            downMs = event.dTimeMs;
        } else if (event.dTimeMs - downMs >= kShortestMarkMs) {
            if (upMs >= 0 && downMs > upMs)
                gaps.push_back(downMs - upMs);
            logs.push_back(std::log(event.dTimeMs - downMs));
            upMs = event.dTimeMs;
        }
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
    // A dit and the element gap after it make two units whatever the weight; element gaps
    // are the commonest gaps.
    const double ditMs = std::exp(shortMean);
    double unitMs = ditMs;
    if (gaps.size() >= 6) {
        const double gapMs = Quantile(gaps, 0.3);
        if (gapMs > ditMs / 3.5 && gapMs < ditMs * 3.5)
            unitMs = (ditMs + gapMs) / 2;
    }
    return std::clamp(1200.0 / unitMs, 1.0, 200.0);
}
