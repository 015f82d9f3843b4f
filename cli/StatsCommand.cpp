#include "cli/StatsCommand.h"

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

int CStatsCommand::Run(const std::string& historyPath, bool json) {
    const QString path = historyPath.empty()
                             ? CPracticeHistory::DefaultPath()
                             : CFileName::Decode(QByteArray::fromStdString(historyPath));
    // Reading the statistics makes and changes nothing: a history not yet begun has no runs.
    CPracticeHistory history;
    if (history.Open(path, CPracticeHistory::EAccess::ReadOnly) !=
        CPracticeHistory::EOpen::Opened) {
        m_err << "quillon-cli: " << history.LastMessage().toStdString() << "\n" << std::flush;
        return 1;
    }
    const SHistorySummary summary = history.Summary();
    const int status = summary.damagedRuns > 0 ? 1 : 0;
    if (status != 0)
        m_err << "quillon-cli: " << history.LastMessage().toStdString() << "\n" << std::flush;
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
        m_out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << "\n";
        return status;
    }
    m_out << "Runs: " << summary.runs << "\n"
          << "Minutes practised: " << QString::number(summary.totalMinutes, 'f', 1).toStdString()
          << "\n"
          << "First run: " << LocalTime(summary.first) << "\n"
          << "Last run: " << LocalTime(summary.last) << "\n";
    if (summary.recentRuns > 0)
        m_out << "Accuracy of the last " << summary.recentRuns
              << " runs: " << QString::number(summary.recentAccuracy * 100, 'f', 1).toStdString()
              << " %\n";
    else
        m_out << "Accuracy of the last runs: none\n";
    m_out << "Koch lesson passed: "
          << (summary.kochLessonPassed > 0 ? std::to_string(summary.kochLessonPassed)
                                           : std::string("none"))
          << "\n";
    return status;
}
