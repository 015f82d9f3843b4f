/*
 * Judges hand keying from raw key events and turns the figures into printable lines. Analyse runs
 * the events through the decoder, then rebuilds the list of marks with Marks, so that a decoded
 * character's nFirstMark and nMarks point into that list. It sorts marks and gaps by how the
 * decoder read them, derives one dot unit in milliseconds from their means, and only then scales
 * lengths, deviations and gaps by it. Describe works from the finished report alone, and no state
 * is kept between calls.
 */
#include "sending/FistAnalysis.h"

#include "model/CodeTable.h"
#include "sending/KeyTimingDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Below these, in dot units, a gap between letters or words is too short to read well: the
// tutor itself sends letter gaps of two units and word gaps of seven.
constexpr double kShortLetterGap = 1.5;
constexpr double kShortWordGap = 5.0;
// An inner gap this much longer than the sender's element gaps, and by this many units,
// parts two letters.
constexpr double kRunTogetherOverGap = 1.4;
constexpr double kRunTogetherUnits = 0.35;
constexpr std::size_t kWorstShown = 5;
// Timing closer than this to the sender's own means, in units, is not worth naming.
constexpr double kWorthNaming = 0.1;

// One stretch of key down, on the clock of the key events. A gap is the next mark's dStartMs less
// this one's dEndMs.
struct SMark {
    double dStartMs;
    double dEndMs;
    double Length() const { return dEndMs - dStartMs; }
};

struct SStats {
    double dMean = 0;
    double dSpread = 0;
    int nCount = 0;
};

// Mean and spread of the values, all zero when there are none; callers check nCount before they
// divide by a mean.
SStats Measure(const std::vector<double>& values) {
    SStats stats;
    stats.nCount = static_cast<int>(values.size());
    if (values.empty())
        return stats;
    for (double value : values)
        stats.dMean += value;
    stats.dMean /= static_cast<double>(values.size());
    double square = 0;
    for (double value : values)
        square += (value - stats.dMean) * (value - stats.dMean);
    // Divides by the full count, not one less, so a single value has spread 0.
    stats.dSpread = std::sqrt(square / static_cast<double>(values.size()));
    return stats;
}

// The decoder numbers only marks of at least kShortestMarkMs, so the same limit must hold here or
// nFirstMark would point at the wrong mark. A mark still held down at the end is not listed.
std::vector<SMark> Marks(const std::vector<SKeyEvent>& keyEvents) {
    // The marks as the decoder counts them: time never runs back, bounces are dropped.
    std::vector<SMark> marks;
    bool down = false;
    double downMs = 0;
    double lastMs = 0;
    for (const SKeyEvent& event : keyEvents) {
        // Only a change of state counts: a repeated down, or an up before the first down, is
        // passed over.
        if (event.line != EKeyLine::Straight || event.bDown == down)
            continue;
        down = event.bDown;
        const double timeMs =
            std::isfinite(event.dTimeMs) ? std::max(event.dTimeMs, lastMs) : lastMs;
        if (down) {
            downMs = timeMs;
            lastMs = timeMs;
        } else if (timeMs - downMs >= CKeyTimingDecoder::kShortestMarkMs) {
            // A dropped bounce leaves no entry, so the gap around it is measured as one: marks 0
            // to 60 and 120 to 180 with a bounce at 100 give a gap of 60 ms.
            marks.push_back({downMs, timeMs});
            lastMs = timeMs;
        }
    }
    return marks;
}

// The text of the characters from first to last, with the blanks between words.
std::string TextAround(const std::vector<SDecodedCharacter>& characters, std::size_t first,
                       std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last && i < characters.size(); ++i) {
        // The blank before the first character belongs to the text left of the excerpt, so it is
        // not added.
        if (i > first && characters[i].bWordBefore)
            text += ' ';
        text += characters[i].chText;
    }
    return text;
}

// A character with one inner gap well beyond the sender's element gaps, which splits
// there into two characters, was two letters run together: the two letters, or empty.
std::string RunTogether(const SDecodedCharacter& character, const std::vector<SMark>& marks,
                        double gapMeanMs, double unitMs) {
    // A single mark has no inner gap, and the code needs one sign per mark for the cut below to
    // fall at the gap.
    if (character.nMarks < 2 || character.code.size() != static_cast<std::size_t>(character.nMarks))
        return {};
    int widest = 1;
    double widestMs = -1;
    for (int i = 1; i < character.nMarks; ++i) {
        const double gap = marks[static_cast<std::size_t>(character.nFirstMark + i)].dStartMs -
                           marks[static_cast<std::size_t>(character.nFirstMark + i - 1)].dEndMs;
        // The first gap beats the starting -1, and among equal gaps the earliest wins.
        if (gap > widestMs) {
            widestMs = gap;
            widest = i;
        }
    }
    // Both limits must be met. With gap mean and unit at 60 ms the ratio decides: 84 ms, against
    // 81. With a gap mean of 40 ms the units decide: 61 ms, against 56.
    if (widestMs < kRunTogetherOverGap * gapMeanMs ||
        widestMs - gapMeanMs < kRunTogetherUnits * unitMs)
        return {};
    const auto at = static_cast<std::size_t>(widest);
    // The widest gap lies before mark number widest, so the code is cut there. With widest at 1,
    // "-.-." gives "-" and ".-.", T and R.
    const std::string first = CCodeTable::CodeToText(character.code.substr(0, at), false);
    const std::string second = CCodeTable::CodeToText(character.code.substr(at), false);
    return first.empty() || second.empty() ? std::string() : first + second;
}

// Text beyond 63 characters is cut off, not written past the buffer.
std::string Number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

SFistReport CFistAnalysis::Analyse(const std::vector<SKeyEvent>& keyEvents, double initialWpm) {
    SFistReport report;
    // initialWpm is used only when the events give no estimate of their own: fewer than three
    // marks, or lengths that do not part into two clear groups.
    CKeyTimingDecoder decoder(CKeyTimingDecoder::EstimateWpm(keyEvents, initialWpm));
    for (const SKeyEvent& event : keyEvents)
        decoder.OnKeyEvent(event);
    // No later gap closes the last character, so Flush must. While the key is still down it does
    // nothing, and earlier marks of that open character then appear in marks but in no character.
    decoder.Flush();
    report.text = decoder.Text();
    const std::vector<SMark> marks = Marks(keyEvents);
    report.nMarks = static_cast<int>(marks.size());
    // Every character's marks are among them; a character that somehow is not is left out.
    std::vector<SDecodedCharacter> characters;
    // What passes here can index marks and its own code without running past either; the loops
    // below and RunTogether rely on it.
    for (const SDecodedCharacter& character : decoder.Characters()) {
        if (character.nFirstMark >= 0 && character.nMarks > 0 &&
            static_cast<std::size_t>(character.nFirstMark + character.nMarks) <= marks.size() &&
            character.code.size() == static_cast<std::size_t>(character.nMarks))
            characters.push_back(character);
    }
    if (marks.empty())
        return report;

    // Every mark's kind and every gap's, as the decoder read them.
    std::vector<double> dits, dahs, elementGaps, letterGaps, wordGaps;
    for (const SDecodedCharacter& character : characters) {
        for (int i = 0; i < character.nMarks; ++i) {
            const auto index = static_cast<std::size_t>(character.nFirstMark + i);
            if (index >= marks.size())
                break;
            (character.code[static_cast<std::size_t>(i)] == '-' ? dahs : dits)
                .push_back(marks[index].Length());
            if (i > 0)
                elementGaps.push_back(marks[index].dStartMs - marks[index - 1].dEndMs);
        }
        // The gap before a character is filed by the decoder's own reading, not by its length. The
        // first character of the run has none.
        if (character.nFirstMark > 0) {
            const auto first = static_cast<std::size_t>(character.nFirstMark);
            const double gap = marks[first].dStartMs - marks[first - 1].dEndMs;
            (character.bWordBefore ? wordGaps : letterGaps).push_back(gap);
        }
    }
    const SStats dit = Measure(dits);
    const SStats dah = Measure(dahs);
    const SStats gap = Measure(elementGaps);
    // A dit and the gap after it make two units, however the weight divides them.
    double unitMs = decoder.DitMs();
    // Dits of 50 ms with gaps of 70 ms give a unit of 60 ms, so 20 wpm and a weight of 42%.
    // Without element gaps the dit alone is the unit, and with dahs only a third of a dah.
    if (dit.nCount > 0 && gap.nCount > 0)
        unitMs = (dit.dMean + gap.dMean) / 2;
    else if (dit.nCount > 0)
        unitMs = dit.dMean;
    else if (dah.nCount > 0)
        unitMs = dah.dMean / 3;
    // Written as a negation so that NaN is turned away as well as zero; everything after this
    // divides by the unit.
    if (!(unitMs > 0))
        return report;
    report.dUnitMs = unitMs;
    // PARIS is 50 units long, so at 1 wpm a unit lasts 60000 / 50 = 1200 ms.
    report.dWpm = 1200.0 / unitMs;
    if (dit.nCount > 0 && dah.nCount > 0)
        report.dDahDitRatio = dah.dMean / dit.dMean;
    if (dit.nCount > 0 && gap.nCount > 0)
        report.dWeight = 100 * dit.dMean / (dit.dMean + gap.dMean);

    const auto units = [unitMs](const SStats& stats, double& mean, double& spread) {
        mean = stats.dMean / unitMs;
        spread = stats.dSpread / unitMs;
    };
    units(dit, report.dDitUnits, report.dDitSpread);
    units(dah, report.dDahUnits, report.dDahSpread);
    units(gap, report.dElementGapUnits, report.dElementGapSpread);
    units(Measure(letterGaps), report.dLetterGapUnits, report.dLetterGapSpread);
    units(Measure(wordGaps), report.dWordGapUnits, report.dWordGapSpread);
    report.nElementGaps = gap.nCount;
    report.nLetterGaps = static_cast<int>(letterGaps.size());
    report.nWordGaps = static_cast<int>(wordGaps.size());

    // The last mark has no gap after it, so markUnits ends one longer than gapUnits.
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
        report.markUnits.push_back(marks[i].Length() / unitMs);
        report.gapUnits.push_back((marks[i + 1].dStartMs - marks[i].dEndMs) / unitMs);
    }
    report.markUnits.push_back(marks.back().Length() / unitMs);

    // Each character's timing against the sender's own means: its marks and inner gaps.
    std::map<char, std::pair<double, int>> deviations;
    // With a unit, dit and gap mean of 60 ms and a dah mean of 180, an N sent as 210, gap 75, 60
    // is off by 30, 15 and 0 ms: 15 on average, or 0.25 units. The means used are never those of
    // an empty group, since the character's own marks and gaps are in them.
    for (std::size_t c = 0; c < characters.size(); ++c) {
        const SDecodedCharacter& character = characters[c];
        double sum = 0;
        int count = 0;
        for (int i = 0; i < character.nMarks; ++i) {
            const auto index = static_cast<std::size_t>(character.nFirstMark + i);
            if (index >= marks.size())
                break;
            const bool isDah = character.code[static_cast<std::size_t>(i)] == '-';
            sum += std::abs(marks[index].Length() - (isDah ? dah.dMean : dit.dMean));
            ++count;
            if (i > 0) {
                sum += std::abs(marks[index].dStartMs - marks[index - 1].dEndMs - gap.dMean);
                ++count;
            }
        }
        double deviation = count > 0 ? sum / count / unitMs : 0;
        if (character.chText == '*')
            deviation = std::max(deviation, 1.0); // unreadable is worst of all
        // A new entry starts at zero, and times is at least 1 for every entry, so the mean taken
        // later has a divisor.
        auto& [total, times] = deviations[character.chText];
        total += deviation;
        ++times;

        const std::string parts = RunTogether(character, marks, gap.dMean, unitMs);
        if (!parts.empty())
            report.remarks.push_back({EFistRemark::LettersRunTogether, parts});
        // At a 60 ms unit, a letter gap of 80 ms is 1.33 units and is remarked on, as is a word
        // gap of 240 ms, 4 units. A character may earn this remark besides the one for its inner
        // gap.
        if (c > 0 && character.nFirstMark > 0) {
            const auto first = static_cast<std::size_t>(character.nFirstMark);
            const double units = (marks[first].dStartMs - marks[first - 1].dEndMs) / unitMs;
            if (!character.bWordBefore && units < kShortLetterGap)
                report.remarks.push_back(
                    {EFistRemark::LettersRunTogether, TextAround(characters, c - 1, c)});
            if (character.bWordBefore && units < kShortWordGap)
                report.remarks.push_back(
                    {EFistRemark::WordGapsTooShort, TextAround(characters, c - 1, c)});
        }
    }
    for (const auto& [ch, entry] : deviations) {
        const double mean = entry.first / entry.second;
        if (mean >= kWorthNaming)
            report.worst.push_back({ch, entry.second, mean});
    }
    // The map yields characters in char order and the sort is stable, so equal deviations stay in
    // that order. Cutting the list must wait until it is sorted.
    std::stable_sort(report.worst.begin(), report.worst.end(),
                     [](const SFistCharacter& a, const SFistCharacter& b) {
                         return a.dDeviationUnits > b.dDeviationUnits;
                     });
    if (report.worst.size() > kWorstShown)
        report.worst.resize(kWorstShown);
    return report;
}

// Ends after the text line when there are no marks, as the other figures would all be zero.
std::string CFistAnalysis::Describe(const SFistReport& report) {
    std::string text = "Text: " + report.text + "\n";
    if (report.nMarks == 0)
        return text + "No key was pressed.\n";
    text += "Speed: " + Number(report.dWpm, 1) + " wpm\n";
    text += "Dah:dit ratio: " + Number(report.dDahDitRatio, 2) + "\n";
    text += "Weight: " + Number(report.dWeight, 0) + "%\n";
    // The count only decides between figures and "none"; it is not printed.
    const auto row = [&text](const char* name, double mean, double spread, int count) {
        text += std::string(name) + ": ";
        text += count > 0 ? Number(mean, 2) + " units (spread " + Number(spread, 2) + ")\n"
                          : std::string("none\n");
    };
    // The report holds no count of dits or dahs, so a mean above zero stands for having some.
    row("Dit", report.dDitUnits, report.dDitSpread, report.dDitUnits > 0 ? 1 : 0);
    row("Dah", report.dDahUnits, report.dDahSpread, report.dDahUnits > 0 ? 1 : 0);
    row("Element gap", report.dElementGapUnits, report.dElementGapSpread, report.nElementGaps);
    row("Letter gap", report.dLetterGapUnits, report.dLetterGapSpread, report.nLetterGaps);
    row("Word gap", report.dWordGapUnits, report.dWordGapSpread, report.nWordGaps);
    if (!report.worst.empty()) {
        text += "Sent worst:";
        for (const SFistCharacter& worst : report.worst)
            text += std::string(" ") + worst.chText + " (" + Number(worst.dDeviationUnits, 2) + ")";
        text += "\n";
    }
    for (const SFistRemark& remark : report.remarks)
        text += std::string(SFistRemark::EnglishText(remark.kind)) + ": " + remark.where + "\n";
    return text;
}
