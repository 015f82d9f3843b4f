#include "history/PracticeHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <cmath>
#include <limits>

namespace {

// SQLite's primary result codes that say the file itself is not a sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// A failed statement because of what the file holds rather than because it could not be
// reached (locked, no permission, a full disk).
bool IsDamage(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == kSqliteCorrupt || code == kSqliteNotADatabase);
}

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS runs ("
    " id INTEGER PRIMARY KEY,"
    " start_ms INTEGER NOT NULL," // UTC, milliseconds since 1970
    " source TEXT NOT NULL,"
    " lesson INTEGER NOT NULL,"
    " character_wpm INTEGER NOT NULL,"
    " effective_wpm INTEGER NOT NULL,"
    " timing TEXT NOT NULL,"
    " band TEXT NOT NULL,"
    " seconds REAL NOT NULL,"
    " sent INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " substituted INTEGER NOT NULL,"
    " dropped INTEGER NOT NULL,"
    " inserted INTEGER NOT NULL,"
    " accuracy REAL NOT NULL)",
    "CREATE INDEX IF NOT EXISTS runs_by_start ON runs (start_ms)",
    "CREATE INDEX IF NOT EXISTS runs_by_lesson ON runs (source, lesson, accuracy)",
    // The position keeps the order the score had; the key finds a run's rows at once.
    "CREATE TABLE IF NOT EXISTS run_characters ("
    " run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " ch INTEGER NOT NULL,"
    " sent INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS run_confusions ("
    " run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " sent_ch INTEGER NOT NULL,"
    " copied_ch INTEGER NOT NULL,"
    " count INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
};

// Every column each table must have; a file whose tables lack one is not a history.
const char* const kColumnProbes[] = {
    "SELECT id, start_ms, source, lesson, character_wpm, effective_wpm, timing, band, seconds,"
    " sent, correct, substituted, dropped, inserted, accuracy FROM runs LIMIT 0",
    "SELECT run_id, position, ch, sent, correct FROM run_characters LIMIT 0",
    "SELECT run_id, position, sent_ch, copied_ch, count FROM run_confusions LIMIT 0",
};

constexpr const char* kRunColumns =
    "start_ms, source, lesson, character_wpm, effective_wpm, timing, band, seconds, sent,"
    " correct, substituted, dropped, inserted, accuracy";

// The rows of a per-run table that belong to the latest runs (ids break ties of runs that
// started in the same millisecond), or all of them without the join when every run counts.
QString LatestRows(const char* table, int lastRuns) {
    if (lastRuns <= 0)
        return QString::fromLatin1(table) + QStringLiteral(" c");
    return QStringLiteral("%1 c JOIN (SELECT id FROM runs ORDER BY start_ms DESC, id DESC "
                          "LIMIT :last) r ON c.run_id = r.id")
        .arg(QLatin1String(table));
}

qint64 ToMs(const QDateTime& time, qint64 unset) {
    return time.isValid() ? time.toMSecsSinceEpoch() : unset;
}

int ToCode(char ch) {
    return static_cast<unsigned char>(ch);
}

char FromCode(const QVariant& value) {
    return static_cast<char>(static_cast<unsigned char>(value.toInt()));
}

// The columns of kRunColumns from the query's current row, from the given column on.
SPracticeRun ReadRun(const QSqlQuery& query, int column) {
    SPracticeRun run;
    run.start = QDateTime::fromMSecsSinceEpoch(query.value(column).toLongLong(), Qt::UTC);
    run.source = query.value(column + 1).toString();
    run.lesson = query.value(column + 2).toInt();
    run.characterWpm = query.value(column + 3).toInt();
    run.effectiveWpm = query.value(column + 4).toInt();
    run.timing = query.value(column + 5).toString();
    run.band = query.value(column + 6).toString();
    run.seconds = query.value(column + 7).toDouble();
    SCopyScore& score = run.score;
    score.nSent = query.value(column + 8).toInt();
    score.nCorrect = query.value(column + 9).toInt();
    score.nSubstituted = query.value(column + 10).toInt();
    score.nDropped = query.value(column + 11).toInt();
    score.nInserted = query.value(column + 12).toInt();
    score.dAccuracy = query.value(column + 13).toDouble();
    return run;
}

// A text column takes an empty text for a null QString, which Qt would bind as NULL.
QVariant Text(const QString& text) {
    return QVariant(text.isNull() ? QString(QLatin1String("")) : text);
}

QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A run's length is timed to the millisecond; an accuracy is given to a hundredth of a
// percent, finer than the window's whole percents and the pass mark need.
constexpr int kSecondsDecimals = 3;
constexpr int kAccuracyDecimals = 4;

// A figure to the decimals it was measured in: the shortest text of the rounded value, so
// that 1 - 0.8 reads 0.2 and not the binary neighbour the subtraction left.
QString Number(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // Adding zero turns a negative zero into a plain one.
    return QString::number(std::isfinite(rounded) ? rounded + 0.0 : value, 'g',
                           QLocale::FloatingPointShortest);
}

std::atomic<quint64> g_nextConnection{1};

} // namespace

CPracticeHistory::CPracticeHistory()
    : m_strConnection(QStringLiteral("quillon-history-%1").arg(g_nextConnection.fetch_add(1))) {}

CPracticeHistory::~CPracticeHistory() {
    CloseConnection();
}

QString CPracticeHistory::DefaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/history.sqlite");
}

bool CPracticeHistory::IsOpen() const {
    return m_db.isValid() && m_db.isOpen();
}

bool CPracticeHistory::Fail(const QString& message) const {
    m_strMessage = message;
    return false;
}

bool CPracticeHistory::OpenConnection(const QString& path) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    if (!m_db.isValid())
        return Fail(QStringLiteral("The SQLite driver of Qt SQL is not installed."));
    m_db.setDatabaseName(path);
    // Another program writing its run makes this one wait a little rather than fail.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open()) {
        const QString why = m_db.lastError().text();
        CloseConnection();
        return Fail(QStringLiteral("%1 could not be opened: %2").arg(path, why));
    }
    return true;
}

void CPracticeHistory::CloseConnection() {
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_strConnection))
        QSqlDatabase::removeDatabase(m_strConnection);
}

CPracticeHistory::EOpen CPracticeHistory::Open(const QString& path) {
    CloseConnection();
    m_strMessage.clear();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        Fail(QStringLiteral("The folder of %1 could not be made.").arg(path));
        return EOpen::Failed;
    }
    QString why;
    ECheck check = ECheck::Sound;
    if (info.exists()) {
        // Unreadable is not damaged: such a file is left alone.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("%1 could not be read: %2").arg(path, file.errorString()));
            return EOpen::Failed;
        }
        // SQLite would first play a journal beside it back into it, and so change or
        // lose what is to be kept.
        const QByteArray header = file.read(16);
        if (!header.isEmpty() && header != QByteArray("SQLite format 3", 16)) {
            check = ECheck::Damaged;
            why = QStringLiteral("it is not a database");
        }
    }
    if (check == ECheck::Sound) {
        if (!OpenConnection(path))
            return EOpen::Failed;
        check = CheckFile(why);
    }
    if (check == ECheck::Sound)
        return EOpen::Opened;
    CloseConnection();
    if (check == ECheck::Error) {
        Fail(QStringLiteral("%1 could not be read: %2").arg(path, why));
        return EOpen::Failed;
    }
    const bool newer = check == ECheck::Newer;
    const QString reason = newer ? QStringLiteral("was written by a newer Quillon")
                                 : QStringLiteral("is damaged (%1)").arg(why);
    const QString aside =
        MoveAside(path, newer ? QStringLiteral("newer") : QStringLiteral("damaged"));
    if (aside.isEmpty()) {
        Fail(QStringLiteral("The practice history %1 %2, and it could not be renamed to keep it; "
                            "it was left as it was.")
                 .arg(path, reason));
        return EOpen::Failed;
    }
    const QString message =
        QStringLiteral("The practice history %1 %2; it was kept as %3 and a new history was "
                       "started.")
            .arg(path, reason, aside);
    if (!OpenConnection(path))
        return EOpen::Failed;
    if (CheckFile(why) != ECheck::Sound) {
        CloseConnection();
        Fail(message + QStringLiteral(" The new history could not be made: ") + why);
        return EOpen::Failed;
    }
    m_strMessage = message;
    return EOpen::Replaced;
}

CPracticeHistory::ECheck CPracticeHistory::CheckFile(QString& why) {
    QSqlQuery query(m_db);
    const auto failed = [&](const QSqlQuery& failing) {
        why = failing.lastError().databaseText();
        if (why.isEmpty())
            why = failing.lastError().text();
        return IsDamage(failing.lastError()) ? ECheck::Damaged : ECheck::Error;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query);
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
        return ECheck::Newer;
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return failed(query);
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")}) {
        why = QStringLiteral("its integrity check failed: ") + problems.value(0);
        return ECheck::Damaged;
    }
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) || !query.next())
        return failed(query);
    const int objects = query.value(0).toInt();
    query.finish();
    if (version == 0) {
        if (objects != 0) {
            why = QStringLiteral("it holds no practice history");
            return ECheck::Damaged;
        }
        if (!CreateSchema()) {
            why = m_strMessage;
            return ECheck::Error;
        }
    }
    for (const char* probe : kColumnProbes) {
        if (!query.exec(QString::fromLatin1(probe))) {
            why = QStringLiteral("its tables are incomplete: ") + query.lastError().databaseText();
            return ECheck::Damaged;
        }
    }
    query.finish();
    // A rollback journal: the file the user sees is the whole history (nothing waits in a
    // side file to be copied with it), it works on any file system, and a commit is on the
    // disk before AddRun returns. Runs come minutes apart, so a faster journal buys nothing.
    query.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return ECheck::Sound;
}

bool CPracticeHistory::CreateSchema() {
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Fail(query.lastError().text());
    for (const char* statement : kSchema) {
        if (!query.exec(QString::fromLatin1(statement))) {
            const QString why = query.lastError().text();
            query.exec(QStringLiteral("ROLLBACK"));
            return Fail(why);
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        const QString why = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return Fail(why);
    }
    return true;
}

QString CPracticeHistory::MoveAside(const QString& path, const QString& kind) {
    const QString base =
        QStringLiteral("%1.%2-%3")
            .arg(path, kind,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    static const QStringList kSideFiles = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                           QStringLiteral("-shm")};
    const auto taken = [&](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        for (const QString& side : kSideFiles) {
            if (QFileInfo::exists(name + side))
                return true;
        }
        return false;
    };
    QString aside = base;
    for (int n = 2; taken(aside); ++n)
        aside = QStringLiteral("%1-%2").arg(base).arg(n);
    // Qt renames without replacing an existing file.
    if (!QFile::rename(path, aside))
        return {};
    // A journal left by a crash belongs to the old file: beside the new one it would be
    // played back into it.
    for (const QString& side : kSideFiles) {
        if (QFileInfo::exists(path + side))
            QFile::rename(path + side, aside + side);
    }
    return aside;
}

void CPracticeHistory::Statement(int& number) const {
    ++number;
    if (m_statementHook)
        m_statementHook(number);
}

qint64 CPracticeHistory::AddRun(const SPracticeRun& run) {
    m_strMessage.clear();
    if (!IsOpen()) {
        Fail(QStringLiteral("No practice history is open."));
        return 0;
    }
    if (!run.start.isValid()) {
        Fail(QStringLiteral("A run needs the time it started."));
        return 0;
    }
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        Fail(QStringLiteral("The history could not be written: ") + query.lastError().text());
        return 0;
    }
    const auto abandon = [&](const QSqlQuery& failing) {
        Fail(QStringLiteral("The run could not be stored: ") + failing.lastError().text());
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return qint64{0};
    };
    int number = 0;
    query.prepare(QStringLiteral("INSERT INTO runs (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?)")
                      .arg(QLatin1String(kRunColumns)));
    const SCopyScore& score = run.score;
    for (const QVariant& value :
         {QVariant(run.start.toMSecsSinceEpoch()), Text(run.source), QVariant(run.lesson),
          QVariant(run.characterWpm), QVariant(run.effectiveWpm), Text(run.timing), Text(run.band),
          QVariant(run.seconds), QVariant(score.nSent), QVariant(score.nCorrect),
          QVariant(score.nSubstituted), QVariant(score.nDropped), QVariant(score.nInserted),
          QVariant(score.dAccuracy)})
        query.addBindValue(value);
    if (!query.exec())
        return abandon(query);
    const qint64 id = query.lastInsertId().toLongLong();
    Statement(number);

    QSqlQuery characters(m_db);
    characters.prepare(QStringLiteral(
        "INSERT INTO run_characters (run_id, position, ch, sent, correct) VALUES (?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < score.characters.size(); ++i) {
        const SCharacterResult& result = score.characters[i];
        characters.bindValue(0, id);
        characters.bindValue(1, static_cast<int>(i));
        characters.bindValue(2, ToCode(result.ch));
        characters.bindValue(3, result.nSent);
        characters.bindValue(4, result.nCorrect);
        if (!characters.exec())
            return abandon(characters);
        Statement(number);
    }

    QSqlQuery confusions(m_db);
    confusions.prepare(
        QStringLiteral("INSERT INTO run_confusions (run_id, position, sent_ch, copied_ch, count) "
                       "VALUES (?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < score.confusions.size(); ++i) {
        const SConfusion& confusion = score.confusions[i];
        confusions.bindValue(0, id);
        confusions.bindValue(1, static_cast<int>(i));
        confusions.bindValue(2, ToCode(confusion.chSent));
        confusions.bindValue(3, ToCode(confusion.chCopied));
        confusions.bindValue(4, confusion.nCount);
        if (!confusions.exec())
            return abandon(confusions);
        Statement(number);
    }
    characters.finish();
    confusions.finish();
    if (!query.exec(QStringLiteral("COMMIT")))
        return abandon(query);
    return id;
}

std::optional<SPracticeRun> CPracticeHistory::Run(qint64 id) const {
    if (!IsOpen())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT %1 FROM runs WHERE id = ?").arg(QLatin1String(kRunColumns)));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    SPracticeRun run = ReadRun(query, 0);
    query.prepare(QStringLiteral(
        "SELECT ch, sent, correct FROM run_characters WHERE run_id = ? ORDER BY position"));
    query.addBindValue(id);
    if (query.exec()) {
        while (query.next())
            run.score.characters.push_back(
                {FromCode(query.value(0)), query.value(1).toInt(), query.value(2).toInt()});
    }
    query.prepare(QStringLiteral("SELECT sent_ch, copied_ch, count FROM run_confusions WHERE "
                                 "run_id = ? ORDER BY position"));
    query.addBindValue(id);
    if (query.exec()) {
        while (query.next())
            run.score.confusions.push_back(
                {FromCode(query.value(0)), FromCode(query.value(1)), query.value(2).toInt()});
    }
    return run;
}

std::vector<SPracticeRun> CPracticeHistory::Runs(const QDateTime& from, const QDateTime& to) const {
    std::vector<SPracticeRun> runs;
    if (!IsOpen())
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM runs WHERE start_ms >= ? AND start_ms < ? "
                                 "ORDER BY start_ms, id")
                      .arg(QLatin1String(kRunColumns)));
    query.addBindValue(ToMs(from, std::numeric_limits<qint64>::min()));
    query.addBindValue(ToMs(to, std::numeric_limits<qint64>::max()));
    if (!query.exec()) {
        Fail(query.lastError().text());
        return runs;
    }
    while (query.next())
        runs.push_back(ReadRun(query, 0));
    return runs;
}

std::vector<SCharacterResult> CPracticeHistory::CharacterTotals(int lastRuns) const {
    std::vector<SCharacterResult> totals;
    if (!IsOpen())
        return totals;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.ch, SUM(c.sent), SUM(c.correct) FROM %1 GROUP BY c.ch "
                                 "ORDER BY c.ch")
                      .arg(LatestRows("run_characters", lastRuns)));
    if (lastRuns > 0)
        query.bindValue(QStringLiteral(":last"), lastRuns);
    if (!query.exec()) {
        Fail(query.lastError().text());
        return totals;
    }
    while (query.next())
        totals.push_back(
            {FromCode(query.value(0)), query.value(1).toInt(), query.value(2).toInt()});
    return totals;
}

std::vector<SConfusion> CPracticeHistory::ConfusionTotals(int lastRuns) const {
    std::vector<SConfusion> totals;
    if (!IsOpen())
        return totals;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT c.sent_ch, c.copied_ch, SUM(c.count) AS total FROM %1 GROUP BY "
                       "c.sent_ch, c.copied_ch ORDER BY total DESC, c.sent_ch, c.copied_ch")
            .arg(LatestRows("run_confusions", lastRuns)));
    if (lastRuns > 0)
        query.bindValue(QStringLiteral(":last"), lastRuns);
    if (!query.exec()) {
        Fail(query.lastError().text());
        return totals;
    }
    while (query.next())
        totals.push_back(
            {FromCode(query.value(0)), FromCode(query.value(1)), query.value(2).toInt()});
    return totals;
}

std::vector<SDayMinutes> CPracticeHistory::MinutesPerDay(const QDateTime& from,
                                                         const QDateTime& to) const {
    std::vector<SDayMinutes> days;
    if (!IsOpen())
        return days;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT start_ms, seconds FROM runs WHERE start_ms >= ? AND "
                                 "start_ms < ? ORDER BY start_ms"));
    query.addBindValue(ToMs(from, std::numeric_limits<qint64>::min()));
    query.addBindValue(ToMs(to, std::numeric_limits<qint64>::max()));
    if (!query.exec()) {
        Fail(query.lastError().text());
        return days;
    }
    // The learner's day is the local one, which SQLite's own date functions do not know
    // the same way Qt does.
    while (query.next()) {
        const QDate date =
            QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::LocalTime).date();
        const double minutes = query.value(1).toDouble() / 60.0;
        if (days.empty() || days.back().date != date)
            days.push_back({date, 0});
        days.back().minutes += minutes;
    }
    return days;
}

SHistorySummary CPracticeHistory::Summary() const {
    SHistorySummary summary;
    if (!IsOpen())
        return summary;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral(
            "SELECT COUNT(*), TOTAL(seconds), MIN(start_ms), MAX(start_ms) FROM runs")) &&
        query.next()) {
        summary.runs = query.value(0).toInt();
        summary.totalMinutes = query.value(1).toDouble() / 60.0;
        if (summary.runs > 0) {
            summary.first = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
            summary.last = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
        }
    }
    if (query.exec(QStringLiteral("SELECT COUNT(*), TOTAL(accuracy) FROM (SELECT accuracy FROM "
                                  "runs ORDER BY start_ms DESC, id DESC LIMIT 10)")) &&
        query.next()) {
        summary.recentRuns = query.value(0).toInt();
        if (summary.recentRuns > 0)
            summary.recentAccuracy = query.value(1).toDouble() / summary.recentRuns;
    }
    query.prepare(QStringLiteral("SELECT MAX(lesson) FROM runs WHERE source = 'koch' AND "
                                 "lesson > 0 AND accuracy >= ?"));
    // An accuracy worked out as exactly 90 % may land a rounding step below it.
    query.addBindValue(kPassAccuracy - 1e-9);
    if (query.exec() && query.next())
        summary.kochLessonPassed = query.value(0).toInt();
    return summary;
}

bool CPracticeHistory::ExportCsv(QIODevice& device) const {
    if (!IsOpen())
        return Fail(QStringLiteral("No practice history is open."));
    const auto put = [&](const QString& line) {
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        return device.write(bytes) == bytes.size();
    };
    if (!put(QStringLiteral("start,source,lesson,character_wpm,effective_wpm,timing,band,"
                            "seconds,sent,correct,substituted,dropped,inserted,accuracy")))
        return Fail(device.errorString());
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM runs ORDER BY start_ms, id")
                        .arg(QLatin1String(kRunColumns))))
        return Fail(query.lastError().text());
    while (query.next()) {
        const SPracticeRun run = ReadRun(query, 0);
        const SCopyScore& score = run.score;
        const QStringList fields = {run.start.toString(Qt::ISODate),
                                    CsvField(run.source),
                                    QString::number(run.lesson),
                                    QString::number(run.characterWpm),
                                    QString::number(run.effectiveWpm),
                                    CsvField(run.timing),
                                    CsvField(run.band),
                                    Number(run.seconds, kSecondsDecimals),
                                    QString::number(score.nSent),
                                    QString::number(score.nCorrect),
                                    QString::number(score.nSubstituted),
                                    QString::number(score.nDropped),
                                    QString::number(score.nInserted),
                                    Number(score.dAccuracy, kAccuracyDecimals)};
        if (!put(fields.join(QLatin1Char(','))))
            return Fail(device.errorString());
    }
    return true;
}
