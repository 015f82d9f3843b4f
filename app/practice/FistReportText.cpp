/*
 * Puts a fist report into words for the learner and copies its figures into a history run. Both
 * ways treat a report without marks as empty and use the gap counts to tell whether a gap figure
 * means anything.
 */
#include "app/practice/FistReportText.h"

#include "history/SendingRun.h"
#include "sending/FistReport.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Fixed decimals keep the figures even: 2.96 becomes 3.0, and with no decimals 49.7 becomes 50.
QString Number(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals);
}

// The name holds the %1 that the length replaces, so a translation can place the number where its
// grammar needs it.
QString Gap(const QString& name, double dots, double spread) {
    return name.arg(Number(dots)) + CFistReportText::tr(" (spread %1)").arg(Number(spread));
}

} // namespace

QString CFistReportText::RemarkText(EFistRemark kind) {
    switch (kind) {
    case EFistRemark::LettersRunTogether:
        return tr("Letters run together: leave three dots between the letters of a word.");
    case EFistRemark::WordGapsTooShort:
        return tr("Word gaps too short: leave seven dots between words.");
    }
    // Reached only by a value outside the cases above. There is no default label, so that a
    // compiler can warn when a new kind lacks its text.
    return {};
}

QString CFistReportText::Text(const SFistReport& report) {
    if (report.nMarks == 0)
        return tr("Too little was sent for a report of your fist.");
    QStringList lines;
    lines << tr("Speed: %1 wpm").arg(Number(report.dWpm));
    // A ratio of zero or less counts as not measured and its line is left out; Fill uses the same
    // test.
    if (report.dDahDitRatio > 0)
        lines << tr("Dah:dit ratio: %1 (3 is standard)").arg(Number(report.dDahDitRatio));
    lines << tr("Weight: %1 % (50 % is even)").arg(Number(report.dWeight, 0));
    // Gathered apart from the lines, so that a run without gaps of any kind gets no gap line
    // rather than an empty one.
    QStringList gaps;
    if (report.nElementGaps > 0)
        gaps << Gap(tr("within letters %1"), report.dElementGapUnits, report.dElementGapSpread);
    if (report.nLetterGaps > 0)
        gaps << Gap(tr("between letters %1"), report.dLetterGapUnits, report.dLetterGapSpread);
    if (report.nWordGaps > 0)
        gaps << Gap(tr("between words %1"), report.dWordGapUnits, report.dWordGapSpread);
    if (!gaps.isEmpty())
        lines << tr("Gaps in dots: %1; 1, 3 and 7 are standard.").arg(gaps.join(tr(", ")));
    QStringList worst;
    for (const SFistCharacter& character : report.worst)
        worst << tr("%1 (%2 dots off)")
                     .arg(QString::fromLatin1(&character.chText, 1))
                     .arg(Number(character.dDeviationUnits));
    if (!worst.isEmpty())
        lines << tr("Sent worst: %1").arg(worst.join(tr(", ")));
    // Each kind once, where it first happens.
    QList<EFistRemark> said;
    // A later remark of a kind already said is dropped together with its place, so the example
    // quoted is from the first.
    for (const SFistRemark& remark : report.remarks) {
        if (said.contains(remark.kind))
            continue;
        said << remark.kind;
        QString line = RemarkText(remark.kind);
        if (!remark.where.empty())
            line += tr(" For one: \"%1\".").arg(QString::fromStdString(remark.where));
        lines << line;
    }
    return lines.join(u'\n');
}

// A figure the run did not give is none in the history.
void CFistReportText::Fill(SSendingRun& run, const SFistReport& report) {
    // The run is left untouched, so its fields keep whatever the caller had in them.
    if (report.nMarks == 0)
        return;
    // The count decides, not the value: with no word gaps both the length and the spread become
    // kNone, while a measured spread of 0 is kept as 0.
    const auto given = [](int count, double value) {
        return count > 0 ? value : SSendingRun::kNone;
    };
    run.wpm = report.dWpm;
    run.dahDitRatio = report.dDahDitRatio > 0 ? report.dDahDitRatio : SSendingRun::kNone;
    run.weight = report.dWeight;
    run.elementGap = given(report.nElementGaps, report.dElementGapUnits);
    run.elementGapSpread = given(report.nElementGaps, report.dElementGapSpread);
    run.letterGap = given(report.nLetterGaps, report.dLetterGapUnits);
    run.letterGapSpread = given(report.nLetterGaps, report.dLetterGapSpread);
    run.wordGap = given(report.nWordGaps, report.dWordGapUnits);
    run.wordGapSpread = given(report.nWordGaps, report.dWordGapSpread);
}
