#include "cli/StatsCommand.h"

#include "cli/CliContext.h"
#include "files/FileName.h"
#include "history/PracticeHistory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <ostream>

namespace {

// A time outside the years that ISO 8601 writes has no text: null, never an empty string.
QJsonValue JsonTime(const QDateTime& time) {
    const QString text = time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

std::string LocalTime(const QDateTime& time) {
    return time.isValid()
               ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString()
               : std::string("none");
}

} // namespace

CStatsCommand::CStatsCommand(const CCliContext& context) : CCliCommand(context, "stats") {
    SetAbout("Print a summary of the practice history: the runs, the minutes practised, the\n"
             "first and the last run, the mean accuracy of the last 10 runs and the highest\n"
             "Koch lesson copied at 90 % or better. stats only reads: a history not yet\n"
             "begun has no runs. A damaged history, or one written by a newer Quillon, is\n"
             "renamed beside itself, and the tutor's next run begins a new one; a history\n"
             "that cannot be reached, or that is not a regular file, is left as it is. Both\n"
             "are said on standard error with exit status 1, as are runs whose values cannot\n"
             "be right, which are left out of the summary.\n");
    Add(CCliOption::Flag("--json", "the same fields as one JSON object",
                         [this] { m_bJson = true; }));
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
    if (int status = 0; !NoWords(status))
        return status;
    const std::string& historyPath = m_strHistory;
    const bool json = m_bJson;
    std::ostream& out = m_cli.Out();
    const QString path = historyPath.empty()
                             ? CPracticeHistory::DefaultPath()
                             : CFileName::Decode(QByteArray::fromStdString(historyPath));
    // Reading the statistics makes and changes nothing: a history not yet begun has no runs.
    CPracticeHistory history;
    if (history.Open(path, CPracticeHistory::EAccess::ReadOnly) !=
        CPracticeHistory::EOpen::Opened) {
        m_cli.Fail(history.LastMessage().toStdString());
        return 1;
    }
    const SHistorySummary summary = history.Summary();
    const int status = summary.damagedRuns > 0 ? 1 : 0;
    if (status != 0)
        m_cli.Fail(history.LastMessage().toStdString());
    if (json) {
        QJsonObject object;
        object[QStringLiteral("runs")] = summary.runs;
        object[QStringLiteral("total_minutes")] = summary.totalMinutes;
        object[QStringLiteral("first_run")] = JsonTime(summary.first);
        object[QStringLiteral("last_run")] = JsonTime(summary.last);
        object[QStringLiteral("recent_runs")] = summary.recentRuns;
        object[QStringLiteral("recent_accuracy")] =
            summary.recentRuns > 0 ? QJsonValue(summary.recentAccuracy) : QJsonValue();
        object[QStringLiteral("koch_lesson_passed")] = summary.kochLessonPassed;
        out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << "\n";
        return status;
    }
    out << "Runs: " << summary.runs << "\n"
        << "Minutes practised: " << QString::number(summary.totalMinutes, 'f', 1).toStdString()
        << "\n"
        << "First run: " << LocalTime(summary.first) << "\n"
        << "Last run: " << LocalTime(summary.last) << "\n";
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
    return status;
}
