/*
 * Reads a log of straight key events, has it analysed as a hand's sending and prints one report in
 * either of two forms. Both forms come from the same analysis, so --json changes the presentation
 * and not the figures' source. The JSON is built here from the report's fields, while the readable
 * text comes from the analysis class.
 */
#include "cli/KeyingCommand.h"

#include "cli/CliContext.h"
#include "cli/KeyLogInput.h"
#include "sending/FistAnalysis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <ostream>

namespace {

// Two decimals are as many as a hand's timing means.
double Rounded(double value) {
    // Multiplying by 100 before rounding keeps two decimals: 1.2345 becomes 123.45, then 123, then
    // 1.23. JSON has no way to write infinity or "not a number", so these become 0, and a reader
    // cannot tell them from a measured 0.
    return std::isfinite(value) ? std::round(value * 100) / 100 : 0;
}

} // namespace

CKeyingCommand::CKeyingCommand(const CCliContext& context) : CCliCommand(context, "keying") {
    SetAbout("Decode a log of key events as the tutor reads a hand key, and print the text\n"
             "and the fist report: the speed (from a dit and its gap, so weight does not\n"
             "change it), the dah:dit ratio, the weight, the element, letter and word gaps\n"
             "in dot units with their spread, the characters sent worst and what to mend.\n"
             "The log has one event a line, 'MS down' or 'MS up', MS in milliseconds\n"
             "(fractions allowed); '#' begins a comment. It is read from FILE, or from\n"
             "standard input without one or for '-'.\n");
    AddToSynopsis("[FILE|-]");
    Add(CCliOption::Flag("--json", "print the text and the report as one JSON object",
                         [this] { m_bJson = true; }));
}

int CKeyingCommand::Run() {
    // Refused before any log is read, so a second file name is not silently ignored.
    if (Words().size() > 1)
        return m_cli.Usage("keying reads one log, not '" + Words()[1] + "' as well");
    std::vector<SKeyEvent> events;
    // False selects the straight key format instead of the paddle format.
    if (!CKeyLogInput::Read(m_cli, Words(), false, events))
        return 1;
    const SFistReport report = CFistAnalysis::Analyse(events);
    // The compact JSON has no line end of its own, so one is added; the description is printed
    // just as it is returned.
    m_cli.Out() << (m_bJson ? FormatJson(report) + "\n" : CFistAnalysis::Describe(report));
    return 0;
}

// The names in quotes are what programs reading the output look for, so renaming one breaks them.
// Measured figures pass through Rounded, while the counts go in unchanged. Both lists keep the
// report's order and become empty arrays when there is nothing to list.
std::string CKeyingCommand::FormatJson(const SFistReport& report) {
    QJsonArray worst;
    for (const SFistCharacter& character : report.worst)
        worst.append(QJsonObject{{"character", QString(QChar(character.chText))},
                                 {"count", character.nCount},
                                 {"deviation_units", Rounded(character.dDeviationUnits)}});
    QJsonArray remarks;
    for (const SFistRemark& remark : report.remarks)
        remarks.append(QJsonObject{{"remark", SFistRemark::EnglishText(remark.kind)},
                                   {"where", QString::fromStdString(remark.where)}});
    // QJsonObject keeps its keys sorted, so the output does not follow the order written here:
    // "dah_dit_ratio" comes out first, not "text".
    const QJsonObject object{
        {"text", QString::fromStdString(report.text)},
        {"marks", report.nMarks},
        {"wpm", Rounded(report.dWpm)},
        {"dah_dit_ratio", Rounded(report.dDahDitRatio)},
        {"weight", Rounded(report.dWeight)},
        {"dit_units", Rounded(report.dDitUnits)},
        {"dit_spread", Rounded(report.dDitSpread)},
        {"dah_units", Rounded(report.dDahUnits)},
        {"dah_spread", Rounded(report.dDahSpread)},
        {"element_gap_units", Rounded(report.dElementGapUnits)},
        {"element_gap_spread", Rounded(report.dElementGapSpread)},
        {"letter_gap_units", Rounded(report.dLetterGapUnits)},
        {"letter_gap_spread", Rounded(report.dLetterGapSpread)},
        {"word_gap_units", Rounded(report.dWordGapUnits)},
        {"word_gap_spread", Rounded(report.dWordGapSpread)},
        {"worst", worst},
        {"remarks", remarks},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
