#include "app/practice/FistReportText.h"

#include "history/SendingRun.h"
#include "sending/FistReport.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CFistReportText", text);
}

QString Number(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals);
}

// A gap and its spread, or nothing when the run gave none.
QString Gap(const char* name, double dots, double spread) {
    if (!std::isfinite(dots))
        return {};
    QString text = Tr(name).arg(Number(dots));
    if (std::isfinite(spread))
        text += Tr(" (spread %1)").arg(Number(spread));
    return text;
}

} // namespace

QString CFistReportText::Text(const SFistReport& report) {
    QStringList lines;
    if (std::isfinite(report.wpm))
        lines << Tr("Speed: %1 wpm").arg(Number(report.wpm));
    if (std::isfinite(report.dahDitRatio))
        lines << Tr("Dah:dit ratio: %1 (3 is standard)").arg(Number(report.dahDitRatio));
    if (std::isfinite(report.weight))
        lines << Tr("Weight: %1 % (50 % is standard)").arg(Number(report.weight, 0));
    QStringList gaps;
    for (const QString& gap :
         {Gap("within characters %1", report.elementGap, report.elementGapSpread),
          Gap("between letters %1", report.letterGap, report.letterGapSpread),
          Gap("between words %1", report.wordGap, report.wordGapSpread)})
        if (!gap.isEmpty())
            gaps << gap;
    if (!gaps.isEmpty())
        lines << Tr("Gaps in dots: %1; 1, 3 and 7 are standard").arg(gaps.join(Tr(", ")));
    QStringList worst;
    for (const auto& character : report.worst)
        worst << QString::fromStdString(character);
    if (!worst.isEmpty())
        lines << Tr("Sent worst: %1").arg(worst.join(Tr(", ")));
    for (const auto& remark : report.remarks)
        lines << QString::fromStdString(remark);
    if (lines.isEmpty())
        lines << Tr("Too little was sent for a report of your fist.");
    return lines.join(u'\n');
}

void CFistReportText::Fill(SSendingRun& run, const SFistReport& report) {
    run.wpm = report.wpm;
    run.dahDitRatio = report.dahDitRatio;
    run.weight = report.weight;
    run.elementGap = report.elementGap;
    run.elementGapSpread = report.elementGapSpread;
    run.letterGap = report.letterGap;
    run.letterGapSpread = report.letterGapSpread;
    run.wordGap = report.wordGap;
    run.wordGapSpread = report.wordGapSpread;
}
