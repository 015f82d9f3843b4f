#pragma once

#include "history/PracticeRun.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

// Practice minutes of one local calendar day.
struct SDayMinutes {
    QDate date;
    double minutes = 0;
    bool operator==(const SDayMinutes&) const = default;
};

// The history at a glance.
struct SHistorySummary {
    int runs = 0;
    double totalMinutes = 0;
    QDateTime first; // UTC; invalid while there is no run
    QDateTime last;
    int recentRuns = 0;        // the runs the recent accuracy is taken over, at most 10
    double recentAccuracy = 0; // mean accuracy of the last 10 runs, 0 to 1
    int kochLessonPassed = 0;  // the highest Koch lesson copied at 90 % or better, 0 for none
};

// The practice history: every run with its per-character results and its confusions, in
// one SQLite file. A run is written in a single transaction under a rollback journal, so
// that a crash or a power cut leaves either the whole run or none of it.
//
// Each instance has a connection of its own and is used from the thread that made it;
// several instances (the window, the command line) may have the same file open at once.
class CPracticeHistory {
public:
    enum class EOpen {
        Opened,   // the file was there and sound, or a new one was made
        Replaced, // the file was damaged or newer; it was kept aside and a new one made
        Failed    // nothing is open; LastMessage says why
    };

    static constexpr int kSchemaVersion = 1;
    // A run of at least this accuracy passes its Koch lesson.
    static constexpr double kPassAccuracy = 0.9;

    CPracticeHistory();
    ~CPracticeHistory();
    CPracticeHistory(const CPracticeHistory&) = delete;
    CPracticeHistory& operator=(const CPracticeHistory&) = delete;

    // The user's own history file; its folder is made when missing.
    static QString DefaultPath();

    // Opens the file, or makes it with its tables. A file that is not a sound history of
    // this program (not a database, damaged, missing tables, or written by a newer one) is
    // renamed beside itself with a dated suffix, never overwritten or removed, and a new
    // history is started in its place; LastMessage says where the old one went.
    EOpen Open(const QString& path);
    bool IsOpen() const;
    // What the last call that failed or replaced a file had to say; empty otherwise.
    QString LastMessage() const { return m_strMessage; }

    // Stores the run, its characters and its confusions as one; the run's id, or 0 when it
    // could not be stored (nothing of it is then kept).
    qint64 AddRun(const SPracticeRun& run);
    // One run, with its characters and confusions as they were stored.
    std::optional<SPracticeRun> Run(qint64 id) const;

    // The runs that started in [from, to), oldest first, with the score's counts and
    // accuracy but without characters or confusions.
    std::vector<SPracticeRun> Runs(const QDateTime& from, const QDateTime& to) const;
    // Per character, summed over the latest runs (every run when lastRuns <= 0), ordered
    // by character.
    std::vector<SCharacterResult> CharacterTotals(int lastRuns) const;
    // Each confusion summed over the latest runs (every run when lastRuns <= 0), the most
    // frequent first.
    std::vector<SConfusion> ConfusionTotals(int lastRuns) const;
    // Practice minutes of each local day on which a run in [from, to) started, in order.
    std::vector<SDayMinutes> MinutesPerDay(const QDateTime& from, const QDateTime& to) const;
    SHistorySummary Summary() const;
    // Every run as comma-separated values (RFC 4180: CRLF line ends, quoted where needed),
    // a header line first; false when the device took not all of it.
    bool ExportCsv(QIODevice& device) const;

    // Called after each statement inside AddRun's transaction with the statement's number
    // from 1, so that a test can end the process in the middle of a write.
    void SetStatementHook(std::function<void(int)> hook) { m_statementHook = std::move(hook); }

private:
    enum class ECheck {
        Sound,   // a history of this version, or a new one whose tables were made
        Damaged, // not a history, damaged or missing its tables
        Newer,   // written by a newer version
        Error    // could not be read for another reason (locked, no permission)
    };

    bool OpenConnection(const QString& path);
    void CloseConnection();
    ECheck CheckFile(QString& why);
    bool CreateSchema();
    // Renames the file (and its journal) beside itself; the new name, or empty.
    QString MoveAside(const QString& path, const QString& kind);
    bool Fail(const QString& message) const;
    void Statement(int& number) const;

    QString m_strConnection;
    QSqlDatabase m_db;
    mutable QString m_strMessage;
    std::function<void(int)> m_statementHook;
};
