/*
 * Reads the practice history and prints its figures as text lines or as one JSON object. Run opens
 * the history read-only, gathers the summaries of the different kinds of run, and then formats
 * them; the helpers above it turn times, sending figures and slow characters into either form.
 * Both forms draw on the same summaries and differ in how they show a missing figure: null in
 * JSON, mostly the word none in text. Damaged runs are reported without stopping the output, while
 * a history that does not open ends the command before anything is printed.
 */
#include "cli/StatsCommand.h"

#include "cli/CliContext.h"
#include "files/FileName.h"
#include "history/PracticeHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <ostream>

namespace {

// A time outside the years that ISO 8601 writes has no text: null, never an empty string.
QJsonValue JsonTime(const QDateTime& time) {
    // Written in UTC, so that the JSON is the same in whatever time zone the command runs; the
    // text output uses local time instead.
    const QString text = time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// The date can differ from the one in the JSON: 23:30 UTC is shown as 01:30 of the next day in a
// zone two hours ahead.
std::string LocalTime(const QDateTime& time) {
    return time.isValid()
               ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()
               : std::string("none");
}

// The sending runs' figures, beside those of the copy runs and under a key of their own.
QJsonObject SendingJson(const SSendingSummary& sending) {
    QJsonObject object;
    object[QStringLiteral("runs")] = sending.runs;
    object[QStringLiteral("total_minutes")] = sending.totalMinutes;
    object[QStringLiteral("first_run")] = JsonTime(sending.first);
    object[QStringLiteral("last_run")] = JsonTime(sending.last);
    object[QStringLiteral("recent_runs")] = sending.recentRuns;
    // Null tells "no recent runs" apart from an accuracy of 0, which a real run can have.
    object[QStringLiteral("recent_accuracy")] =
        sending.recentRuns > 0 ? QJsonValue(sending.recentAccuracy) : QJsonValue();
    // JSON has no way to write infinity or NaN, so a speed that is not finite becomes null. This
    // is tested on the speed itself, not on recentRuns, so an accuracy may stand beside a null
    // speed.
    object[QStringLiteral("recent_wpm")] =
        std::isfinite(sending.recentWpm) ? QJsonValue(sending.recentWpm) : QJsonValue();
    return object;
}

// After the copy runs' lines, which scripts read as they always were.
void PrintSending(std::ostream& out, const SSendingSummary& sending) {
    out << "Sending runs: " << sending.runs << "\n"
        << "Minutes sending: " << QString::number(sending.totalMinutes, 'f', 1).toStdString()
        << "\n"
        << "First sending run: " << LocalTime(sending.first) << "\n"
        << "Last sending run: " << LocalTime(sending.last) << "\n";
    // Both branches print a line, so the number of lines stays the same for a reader that counts
    // them. The accuracy is a fraction, and 0.934 is shown as 93.4 %.
    if (sending.recentRuns > 0)
        out << "Sending accuracy of the last " << sending.recentRuns << " sending runs: "
            << QString::number(sending.recentAccuracy * 100, 'f', 1).toStdString() << " %\n";
    else
        out << "Sending accuracy of the last sending runs: none\n";
    out << "Sending speed of the last sending runs: "
        << (std::isfinite(sending.recentWpm)
                ? QString::number(sending.recentWpm, 'f', 1).toStdString() + " wpm"
                : std::string("none"))
        << "\n";
}

// How many characters the slowest are told of.
constexpr int kSlowestCount = 10;

// Keeps the order of the vector it is given. The median goes out unrounded here, while SlowestText
// rounds it to whole milliseconds.
QJsonArray SlowestJson(const std::vector<SCharacterTime>& slowest) {
    QJsonArray array;
    for (const SCharacterTime& time : slowest)
        array.append(QJsonObject{{QStringLiteral("character"), time.character},
                                 {QStringLiteral("median_ms"), time.medianMs},
                                 {QStringLiteral("answers"), time.attempts},
                                 {QStringLiteral("right"), time.correct}});
    return array;
}

// Gives, for example, "Q 413 ms, Y 390 ms". lround takes halves away from zero, so 412.5 becomes
// 413.
std::string SlowestText(const std::vector<SCharacterTime>& slowest) {
    if (slowest.empty())
        return "none";
    std::string text;
    for (const SCharacterTime& time : slowest) {
        if (!text.empty())
            text += ", ";
        text +=
            time.character.toStdString() + " " + std::to_string(std::lround(time.medianMs)) + " ms";
    }
    return text;
}

} // namespace

CStatsCommand::CStatsCommand(const CCliContext& context) : CCliCommand(context, "stats") {
    SetAbout("Print a summary of the practice history: the runs, the minutes practised, the\n"
             "first and the last run, the mean accuracy of the last 10 runs and the highest\n"
             "Koch lesson copied at 90 % or better; after them, the same of the sending runs\n"
             "with their mean speed (JSON: under \"sending\"), and the number of instant-\n"
             "recognition drills (JSON: the runs of each kind under \"runs_by_kind\"), the\n"
             "characters slowest to recognise with the median time of their right answers\n"
             "(JSON: \"slowest_characters\", at most 10, the slowest first), the number of\n"
             "call-sign tests and the best call-sign score (JSON: \"best_callsign_score\",\n"
             "null before the first test), and the number of pile-up runs with the most\n"
             "points of one (JSON: \"best_pileup_points\", null before the first run).\n"
             "stats only reads: a history not yet begun has no runs. A damaged history, or\n"
             "one written by a newer Quillon, is renamed beside itself, and the tutor's next\n"
             "run begins a new one; a history that cannot be reached, or that is not a\n"
             "regular file, is left as it is. Both are said on standard error with exit status 1, "
             "as are runs whose\n"
             "values cannot be right, which are left out of the summary.\n");
    Add(CCliOption::Flag("--json", "the same fields as one JSON object",
                         [this] { m_bJson = true; }));
    // An empty name is turned away before it is stored, because Run takes an empty m_strHistory to
    // mean that the option was not given and would open the tutor's own history instead.
    Add(CCliOption::Value("--history", "FILE", "the history file (default: the tutor's own)",
                          [this](const std::string& value) {
                              if (value.empty())
                                  return std::string(
                                      "--history takes the name of a file, not an empty one");
                              m_strHistory = value;
                              return std::string();
                          }));
}

int CStatsCommand::Run() {
    // This status lives in the if statement alone and carries the exit code for stray words; the
    // one declared further down is a separate variable.
    if (int status = 0; !NoWords(status))
        return status;
    const std::string& historyPath = m_strHistory;
    const bool json = m_bJson;
    std::ostream& out = m_cli.Out();
    // A given name is decoded from its own bytes, as the output name of a sound file is, so it
    // need not be UTF-8.
    const QString path = historyPath.empty()
                             ? CPracticeHistory::DefaultPath()
                             : CFileName::Decode(QByteArray::fromStdString(historyPath));
    // Reading the statistics makes and changes nothing: a history not yet begun has no runs.
    CPracticeHistory history;
    // Whatever Open returns other than Opened ends the command here with status 1, so the queries
    // below can count on an open history.
    if (history.Open(path, CPracticeHistory::EAccess::ReadOnly) !=
        CPracticeHistory::EOpen::Opened) {
        m_cli.Fail(history.LastMessage().toStdString());
        return 1;
    }
    const SHistorySummary summary = history.Summary();
    // The result of Fail is dropped on purpose of going on: the runs that could be read are still
    // summarised, and the status is set below. The message is fetched before the next query, since
    // the same LastMessage serves the sending runs too.
    if (summary.damagedRuns > 0)
        m_cli.Fail(history.LastMessage().toStdString());
    const SSendingSummary sending = history.SendingSummary();
    if (sending.damagedRuns > 0)
        m_cli.Fail(history.LastMessage().toStdString());
    const SRecognitionSummary recognition = history.RecognitionSummary();
    // The limit is passed to the query, so both output forms list the same characters.
    const std::vector<SCharacterTime> slowest = history.SlowestCharacters(kSlowestCount);
    const SCallSignSummary callSign = history.CallSignSummary();
    const SPileupSummary pileup = history.PileupSummary();
    // Damaged copy or sending runs give 1 although the summary is still printed, so a script must
    // not take status 1 to mean that there is no output.
    const int status = summary.damagedRuns > 0 || sending.damagedRuns > 0 ? 1 : 0;
    if (json) {
        // The order of these assignments does not show in the output, since Qt writes the keys
        // sorted by name. Renaming a key, however, breaks the scripts that read it.
        QJsonObject object;
        object[QStringLiteral("runs")] = summary.runs;
        object[QStringLiteral("total_minutes")] = summary.totalMinutes;
        object[QStringLiteral("first_run")] = JsonTime(summary.first);
        object[QStringLiteral("last_run")] = JsonTime(summary.last);
        object[QStringLiteral("recent_runs")] = summary.recentRuns;
        object[QStringLiteral("recent_accuracy")] =
            summary.recentRuns > 0 ? QJsonValue(summary.recentAccuracy) : QJsonValue();
        // Zero stands for no lesson passed and is written as a number here, where the text output
        // says none.
        object[QStringLiteral("koch_lesson_passed")] = summary.kochLessonPassed;
        object[QStringLiteral("sending")] = SendingJson(sending);
        // The copy and send counts repeat figures given elsewhere in the object. The top-level
        // "runs" counts the copy runs alone, so it is not the sum of these kinds.
        QJsonObject kinds;
        kinds[QStringLiteral("copy")] = summary.runs;
        kinds[QStringLiteral("send")] = sending.runs;
        kinds[QStringLiteral("recognition")] = recognition.runs;
        kinds[QStringLiteral("callsign")] = callSign.runs;
        kinds[QStringLiteral("pileup")] = pileup.runs;
        object[QStringLiteral("runs_by_kind")] = kinds;
        object[QStringLiteral("slowest_characters")] = SlowestJson(slowest);
        // Decided by the number of runs and not by the score, so a best score of 0 is kept apart
        // from no test at all; the pile-up points below follow the same rule.
        object[QStringLiteral("best_callsign_score")] =
            callSign.runs > 0 ? QJsonValue(callSign.bestScore) : QJsonValue();
        object[QStringLiteral("best_pileup_points")] =
            pileup.runs > 0 ? QJsonValue(pileup.bestPoints) : QJsonValue();
        out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << "\n";
        return status;
    }
    out << "Runs: " << summary.runs << "\n"
        << "Minutes practised: " << QString::number(summary.totalMinutes, 'f', 1).toStdString()
        << "\n"
        << "First run: " << LocalTime(summary.first) << "\n"
        << "Last run: " << LocalTime(summary.last) << "\n";
    // The line names the number of runs that went into the mean, so a history with three of them
    // reads "last 3 runs". Without recent runs there is no mean to show, and the line says none.
    if (summary.recentRuns > 0)
        out << "Accuracy of the last " << summary.recentRuns
            << " runs: " << QString::number(summary.recentAccuracy * 100, 'f', 1).toStdString()
            << " %\n";
    else
        out << "Accuracy of the last runs: none\n";
    out << "Koch lesson passed: "
        << (summary.kochLessonPassed > 0 ? std::to_string(summary.kochLessonPassed)
                                         : std::string("none"))
        << "\n";
    // Placed between the copy figures and those of the drills; moving it would change the line
    // order for scripts that read by position.
    PrintSending(out, sending);
    // The list of characters and the best results fall back to none, while the counts are printed
    // as 0, so these lines appear even for a history not yet begun.
    out << "Recognition drills: " << recognition.runs << "\n"
        << "Slowest characters: " << SlowestText(slowest) << "\n"
        << "Call-sign tests: " << callSign.runs << "\n"
        << "Best call-sign score: "
        << (callSign.runs > 0 ? std::to_string(callSign.bestScore) : std::string("none")) << "\n"
        << "Pile-up runs: " << pileup.runs << ", best points: "
        << (pileup.runs > 0 ? std::to_string(pileup.bestPoints) : std::string("none")) << "\n";
    return status;
}
