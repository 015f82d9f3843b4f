#pragma once

#include "history/CallSignRun.h"
#include "history/PileupRun.h"
#include "history/PracticeRun.h"
#include "history/RecognitionRun.h"
#include "history/SendingRun.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QSqlQuery;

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
    int kochLessonPassed = 0;  // the highest Koch lesson passed (90 % or better over at least
                               // 50 characters), 0 for none
    // Stored runs whose values cannot be right (an accuracy outside 0 to 1, a length that is
    // not a finite number of seconds): left out of every figure, and named by LastMessage.
    int damagedRuns = 0;
};

// The sending runs at a glance.
struct SSendingSummary {
    int runs = 0;
    double totalMinutes = 0;
    QDateTime first; // UTC; invalid while there is no sending run
    QDateTime last;
    int recentRuns = 0;        // the runs the recent figures are taken over, at most 10
    double recentAccuracy = 0; // mean accuracy of the last 10 sending runs, 0 to 1
    // Mean speed of those of the last 10 that gave one; NaN when none did.
    double recentWpm = SSendingRun::kNone;
    // Stored sending runs whose accuracy or length cannot be right: left out of every
    // figure, and named by LastMessage.
    int damagedRuns = 0;
};

// The instant-recognition drills at a glance.
struct SRecognitionSummary {
    int runs = 0;
    double totalMinutes = 0;
    QDateTime first; // UTC; invalid while there is no drill
    QDateTime last;
    int items = 0;   // the items answered over every drill
    int correct = 0; // of them answered right
};

// A character's response time over every drill.
struct SCharacterTime {
    QString character;
    double medianMs = 0; // of the right answers
    int attempts = 0;
    int correct = 0;
    bool operator==(const SCharacterTime&) const = default;
};

// The call-sign tests at a glance.
struct SCallSignSummary {
    int runs = 0;
    double totalMinutes = 0;
    QDateTime first; // UTC; invalid while there is no test
    QDateTime last;
    int bestScore = 0; // the highest score of a test, 0 while there is none
    int topWpm = 0;    // the fastest a call was copied right at in any test
};

// The pile-up runs at a glance.
struct SPileupSummary {
    int runs = 0;
    double totalMinutes = 0;
    QDateTime first; // UTC; invalid while there is no run
    QDateTime last;
    int bestPoints = 0; // the most points of a run, 0 while there is none
};

// An item's answers over every drill: the figures a drill's scheduler starts from.
struct SRecognitionItem {
    QString item;
    int attempts = 0;
    int correct = 0;
    // The response times of the right answers, oldest first.
    std::vector<double> rightMs;
    // Whether each answer was right and within the time for a quick one, in order; what
    // the scheduler's box is made from.
    std::vector<bool> right;
    std::vector<bool> quick;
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
        Replaced, // the file was damaged, newer or not a history; it was kept aside
        Failed    // nothing is open; LastMessage says why
    };
    enum class EAccess {
        ReadWrite, // makes the file, its folder and its tables when they are missing
        ReadOnly   // makes and changes nothing: a missing or empty file has no runs
    };

    // The version of the schema this program writes: that of the last of its migrations.
    // A file of an older version is upgraded by a writer, one migration at a time.
    static constexpr int kSchemaVersion = 5;
    // A run of at least this accuracy passes its Koch lesson.
    static constexpr double kPassAccuracy = 0.9;

    CPracticeHistory();
    ~CPracticeHistory();
    CPracticeHistory(const CPracticeHistory&) = delete;
    CPracticeHistory& operator=(const CPracticeHistory&) = delete;

    // The user's own history file.
    static QString DefaultPath();

    // Opens the file, or makes it with its tables, or upgrades one of an older version in
    // place (a copy of it as it was kept beside it until the upgrade is committed). A reader
    // reads an older file as it is when its tables have every column of this version, and
    // otherwise leaves it as it is and says that the tutor is to upgrade it first. A
    // symbolic link is followed to its target. Anything that is not a regular file (a FIFO,
    // a device, a folder) is refused and left as it is, as is a file that cannot be
    // reached; the message gives the system's reason. A regular file that is not a sound
    // history of this program (not a database, damaged, missing tables, holding objects
    // that are not a history's, or written by a newer one) is renamed beside itself with a
    // dated suffix, never overwritten or removed; a writer then starts a new history in its
    // place, and LastMessage says where the old one went. The check of a file and the making of its
    // tables are one transaction under the file's lock, so that any number of programs
    // opening one new file at once agree on one history.
    EOpen Open(const QString& path, EAccess access = EAccess::ReadWrite);
    // Whether a history with its tables is open; a reader of a history not yet begun has
    // none, and reads no runs.
    bool IsOpen() const;
    // What the last call that failed or replaced a file had to say; empty otherwise.
    QString LastMessage() const { return m_strMessage; }

    // Stores the run, its characters and its confusions as one; the run's id, or 0 when it
    // could not be stored (nothing of it is then kept).
    qint64 AddRun(const SPracticeRun& run);
    // One run, with its characters and confusions as they were stored.
    std::optional<SPracticeRun> Run(qint64 id) const;

    // Stores the sending run, its characters and its confusions as one, in the manner of
    // AddRun; the sending run's id, or 0 when it could not be stored (LastMessage says why).
    qint64 AddSendingRun(const SSendingRun& run);
    // One sending run, with its characters and confusions as they were stored.
    std::optional<SSendingRun> SendingRun(qint64 id) const;
    // The sending runs that started in [from, to) (every one for invalid times), oldest
    // first, with the score's counts and accuracy but without characters or confusions.
    std::vector<SSendingRun> SendingRuns(const QDateTime& from = {},
                                         const QDateTime& to = {}) const;
    SSendingSummary SendingSummary() const;

    // Stores the drill and its answers as one, in the manner of AddRun; the drill's id, or 0
    // when it could not be stored (LastMessage says why).
    qint64 AddRecognitionRun(const SRecognitionRun& run);
    // One drill, with its answers as they were stored.
    std::optional<SRecognitionRun> RecognitionRun(qint64 id) const;
    // The drills that started in [from, to) (every one for invalid times), oldest first,
    // each with its answers.
    std::vector<SRecognitionRun> RecognitionRuns(const QDateTime& from = {},
                                                 const QDateTime& to = {}) const;
    // Each item's answers over every drill, in the order of the items' first answer; an
    // answer within fastMs is quick.
    std::vector<SRecognitionItem> RecognitionItems(double fastMs) const;
    SRecognitionSummary RecognitionSummary() const;
    // The single characters slowest to recognise over every drill, the slowest first, at
    // most count of them: the median response time of each one's right answers (one never
    // answered right has none, and is left out).
    std::vector<SCharacterTime> SlowestCharacters(int count) const;

    // Stores the call-sign test and its calls as one, in the manner of AddRun; the test's
    // id, or 0 when it could not be stored (LastMessage says why).
    qint64 AddCallSignRun(const SCallSignRun& run);
    // One test, with its calls as they were stored.
    std::optional<SCallSignRun> CallSignRun(qint64 id) const;
    // The tests that started in [from, to) (every one for invalid times), oldest first,
    // without their calls.
    std::vector<SCallSignRun> CallSignRuns(const QDateTime& from = {},
                                           const QDateTime& to = {}) const;
    // The tests of the highest scores, the highest first (the earlier of two equal ones
    // first), at most count of them, without their calls.
    std::vector<SCallSignRun> CallSignTopScores(int count = 10) const;
    SCallSignSummary CallSignSummary() const;

    // Stores the pile-up run and its contacts as one, in the manner of AddRun; the run's id,
    // or 0 when it could not be stored (LastMessage says why).
    qint64 AddPileupRun(const SPileupRun& run);
    // One pile-up run, with its contacts as they were stored.
    std::optional<SPileupRun> PileupRun(qint64 id) const;
    // The pile-up runs that started in [from, to) (every one for invalid times), oldest
    // first, without their contacts.
    std::vector<SPileupRun> PileupRuns(const QDateTime& from = {}, const QDateTime& to = {}) const;
    // The pile-up runs of the most points, the most first (the earlier of two equal ones
    // first), at most count of them, without their contacts.
    std::vector<SPileupRun> PileupTopRuns(int count = 10) const;
    SPileupSummary PileupSummary() const;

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

    // Called after each statement inside the transaction of AddRun, AddSendingRun,
    // AddRecognitionRun, AddCallSignRun or AddPileupRun with the statement's number from 1, so that
    // a test can end the process in the middle of a write.
    void SetStatementHook(std::function<void(int)> hook) { m_statementHook = std::move(hook); }
    // Adds a version after this program's own, made by the statements, for the next Open;
    // so that a test can upgrade a file without a version the program ships.
    void AppendMigration(QStringList statements) {
        m_extraMigrations.push_back(std::move(statements));
    }
    // The version a writer brings its file to: kSchemaVersion and the migrations appended.
    int SchemaVersion() const { return kSchemaVersion + int(m_extraMigrations.size()); }

    // Where a kind of run is kept; the implementation's own.
    struct SRunTables;

private:
    enum class ECheck {
        Sound,      // a history of this version, or a new one whose tables were made
        Empty,      // no tables yet, and a reader makes none
        Damaged,    // not a database, damaged or missing its tables
        Foreign,    // a database holding objects that are not a history's
        Newer,      // written by a newer version
        Older,      // of an older version that a reader cannot read as it is
        ReadError,  // could not be read for another reason (locked, no permission)
        WriteError, // its tables could not be made (a full disk, a read-only folder)
    };
    enum class EMove { Moved, Changed, Failed };

    bool OpenConnection(const QString& path);
    void CloseConnection();
    ECheck CheckHeader(const QByteArray& target, QString& why);
    ECheck CheckFile(QString& why);
    // Whether the tables have every column of the version's, the sending runs' tables too
    // when sending is set and the drills' when recognition is; why says what is missing.
    bool HasColumns(int version, bool sending, bool recognition, bool callSign, bool pileup,
                    QString& why);
    QStringList MigrationStatements(int version);
    // Brings a file of the version up to date, the first migration in the transaction
    // already begun and each further one in its own; Sound, or what failed and why.
    ECheck Upgrade(QSqlQuery& query, int version, bool empty, QString& why);
    // The schema's objects are a history's alone; empty is cleared when there are any.
    ECheck CheckObjects(QString& why, bool& empty);
    // Makes the file (and its folder) that is not there; 0, or the errno.
    int MakeFile(const QByteArray& target);
    void RemoveMadeFile(const QByteArray& target);
    // Renames the file (and its journal) beside itself, provided the path still names the
    // file that was checked; the new name in aside.
    EMove MoveAside(const QByteArray& target, const QString& kind, QString& aside);
    QString WriteFailure(const QString& reason) const;
    // Whether a run that started then can be stored now; false with the reason otherwise.
    bool CanStore(const QDateTime& start);
    // Runs a statement of a run's detail rows on the query with the values; false when it
    // failed.
    using FRowWriter = std::function<bool(QSqlQuery&, const QString&, const QVariantList&)>;
    // Writes the detail rows of the run of the id through the row writer; false as soon as
    // one failed.
    using FDetailWriter = std::function<bool(qint64, const FRowWriter&)>;
    // Stores a run in one transaction: its row by the insert, then its detail rows; the
    // run's id, or 0 with nothing of it kept and a message that names what it is.
    qint64 StoreRun(const QString& what, const QString& insert, const QVariantList& values,
                    const FDetailWriter& details);
    // The score's characters and confusions as a run's detail rows.
    bool WriteScore(const SRunTables& tables, qint64 id, const SCopyScore& score,
                    const FRowWriter& row);
    // The call-sign tests and pile-up runs of the statement's end (a condition, an order, a
    // limit) with its values, without their answers or contacts.
    std::vector<SCallSignRun> CallSignRunsWhere(const QString& rest,
                                                const QVariantList& values) const;
    std::vector<SPileupRun> PileupRunsWhere(const QString& rest, const QVariantList& values) const;
    // Reads a run's characters and confusions into its score.
    void ReadDetails(const SRunTables& tables, qint64 id, SCopyScore& score) const;
    bool Fail(const QString& message) const;
    // Prepares the statement (unless the query has it prepared already), binds the values
    // in order and runs it; false, with the error as LastMessage, when it failed.
    bool Exec(QSqlQuery& query, const QString& statement, const QVariantList& values = {}) const;
    void Statement(int& number) const;

    QString m_strConnection;
    QSqlDatabase m_db;
    QString m_strPath;           // the file open, its links followed
    bool m_bWrite = true;        // opened for writing
    bool m_bSending = false;     // the file has the sending runs' tables
    bool m_bRecognition = false; // the file has the recognition drills' tables
    bool m_bCallSign = false;    // the file has the call-sign tests' tables
    bool m_bPileup = false;      // the file has the pile-up runs' tables
    qint64 m_nDevice = -1;       // the file checked, to know it again before renaming it
    qint64 m_nInode = -1;
    mutable QString m_strMessage;
    std::function<void(int)> m_statementHook;
    std::vector<QStringList> m_extraMigrations;
};
