#include "history/PracticeHistory.h"

#include "files/FileName.h"
#include "files/LinkTarget.h"
#include "model/AnsiCodePage.h"
#include "model/KochCourse.h"

#include <QChar>
#include <QDeadlineTimer>
#include <QDir>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <span>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How often a path that others change meanwhile is looked at again, and how long a file
// that another program is renaming is waited for.
constexpr int kAttempts = 5;
constexpr int kLockWaitMs = 5000;

// The reason SQLite gives, without Qt's words around it.
QString Reason(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString Shown(const QString& path) {
    return CFileName::Display(path);
}

QByteArray Absolute(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    return CFileName::Encode(QDir::currentPath()) + '/' + path;
}

// The folder a path is in ("/" for a name at the top).
QByteArray Parent(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// mkdir -p, telling why it stopped: 0 or the errno.
int MakeFolders(const QByteArray& folder) {
    struct stat status {};
    if (::stat(folder.constData(), &status) == 0)
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    if (const QByteArray parent = Parent(folder); parent != folder) {
        if (const int error = MakeFolders(parent))
            return error;
    }
    if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

bool Exists(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// Renames without replacing a file already there.
bool RenameNew(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename so: a second name, then the first one gone.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// A file name as an SQLite address takes it: every byte but the plainest escaped.
QString Address(const QByteArray& path) {
    QString address;
    for (const char ch : path) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '_' ||
            byte == '.' || byte == '~')
            address += QLatin1Char(ch);
        else
            address += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return address;
}

// A text column takes an empty text for a null QString, which Qt would bind as NULL.
QVariant Text(const QString& text) {
    return QVariant(text.isNull() ? QString(QLatin1String("")) : text);
}

// A run's column: its name in the file and in the CSV export, its type, the schema version
// that brought it, and how a run gives and takes its value. A column added after the
// version of its table needs a DEFAULT for the runs stored before it.
template <class TRun> struct SColumn {
    const char* name;
    const char* header;
    const char* declaration;
    int since;
    QVariant (*get)(const TRun&);
    void (*set)(TRun&, const QVariant&);
};
using SRunColumn = SColumn<SPracticeRun>;
using SSendingColumn = SColumn<SSendingRun>;
using SRecognitionColumn = SColumn<SRecognitionRun>;
using SCallSignColumn = SColumn<SCallSignRun>;
using SPileupColumn = SColumn<SPileupRun>;

// The runs table besides its id, in the order of the CSV export.
constexpr SRunColumn kRunColumns[] = {
    {"start_ms", "start", "INTEGER NOT NULL", 1, // UTC, milliseconds since 1970
     [](const SPracticeRun& r) { return QVariant(r.start.toMSecsSinceEpoch()); },
     [](SPracticeRun& r, const QVariant& v) {
         r.start = QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
     }},
    {"source", "source", "TEXT NOT NULL", 1, [](const SPracticeRun& r) { return Text(r.source); },
     [](SPracticeRun& r, const QVariant& v) { r.source = v.toString(); }},
    {"lesson", "lesson", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.lesson); },
     [](SPracticeRun& r, const QVariant& v) { r.lesson = v.toInt(); }},
    {"character_wpm", "character_wpm", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.characterWpm); },
     [](SPracticeRun& r, const QVariant& v) { r.characterWpm = v.toInt(); }},
    {"effective_wpm", "effective_wpm", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.effectiveWpm); },
     [](SPracticeRun& r, const QVariant& v) { r.effectiveWpm = v.toInt(); }},
    {"timing", "timing", "TEXT NOT NULL", 1, [](const SPracticeRun& r) { return Text(r.timing); },
     [](SPracticeRun& r, const QVariant& v) { r.timing = v.toString(); }},
    {"band", "band", "TEXT NOT NULL", 1, [](const SPracticeRun& r) { return Text(r.band); },
     [](SPracticeRun& r, const QVariant& v) { r.band = v.toString(); }},
    {"seconds", "seconds", "REAL NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.seconds); },
     [](SPracticeRun& r, const QVariant& v) { r.seconds = v.toDouble(); }},
    {"sent", "sent", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.nSent); },
     [](SPracticeRun& r, const QVariant& v) { r.score.nSent = v.toInt(); }},
    {"correct", "correct", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.nCorrect); },
     [](SPracticeRun& r, const QVariant& v) { r.score.nCorrect = v.toInt(); }},
    {"substituted", "substituted", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.nSubstituted); },
     [](SPracticeRun& r, const QVariant& v) { r.score.nSubstituted = v.toInt(); }},
    {"dropped", "dropped", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.nDropped); },
     [](SPracticeRun& r, const QVariant& v) { r.score.nDropped = v.toInt(); }},
    {"inserted", "inserted", "INTEGER NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.nInserted); },
     [](SPracticeRun& r, const QVariant& v) { r.score.nInserted = v.toInt(); }},
    {"accuracy", "accuracy", "REAL NOT NULL", 1,
     [](const SPracticeRun& r) { return QVariant(r.score.dAccuracy); },
     [](SPracticeRun& r, const QVariant& v) { r.score.dAccuracy = v.toDouble(); }},
};

// A figure of the fist the run did not give is kept as none, which NaN would become anyway.
QVariant Figure(double value) {
    return std::isfinite(value) ? QVariant(value) : QVariant(QMetaType(QMetaType::Double));
}

double FigureOf(const QVariant& value) {
    return value.isNull() ? SSendingRun::kNone : value.toDouble();
}

// A fist's figure as a column of the sending runs.
#define QUILLON_FIGURE(column, field)                                                              \
    {                                                                                              \
        column, column, "REAL", 2, [](const SSendingRun& r) { return Figure(r.field); },           \
            [](SSendingRun& r, const QVariant& v) { r.field = FigureOf(v); }                       \
    }

// The sending runs table besides its id. Its score's columns have the names of the runs'.
constexpr SSendingColumn kSendingColumns[] = {
    {"start_ms", "start", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.start.toMSecsSinceEpoch()); },
     [](SSendingRun& r, const QVariant& v) {
         r.start = QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
     }},
    {"source", "source", "TEXT NOT NULL", 2, [](const SSendingRun& r) { return Text(r.source); },
     [](SSendingRun& r, const QVariant& v) { r.source = v.toString(); }},
    {"lesson", "lesson", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.lesson); },
     [](SSendingRun& r, const QVariant& v) { r.lesson = v.toInt(); }},
    {"input", "input", "TEXT NOT NULL", 2, [](const SSendingRun& r) { return Text(r.input); },
     [](SSendingRun& r, const QVariant& v) { r.input = v.toString(); }},
    {"keyer", "keyer", "TEXT NOT NULL", 2, [](const SSendingRun& r) { return Text(r.keyer); },
     [](SSendingRun& r, const QVariant& v) { r.keyer = v.toString(); }},
    {"form_wpm", "form_wpm", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.formWpm); },
     [](SSendingRun& r, const QVariant& v) { r.formWpm = v.toInt(); }},
    {"text", "text", "TEXT NOT NULL", 2, [](const SSendingRun& r) { return Text(r.text); },
     [](SSendingRun& r, const QVariant& v) { r.text = v.toString(); }},
    {"decoded", "decoded", "TEXT NOT NULL", 2, [](const SSendingRun& r) { return Text(r.decoded); },
     [](SSendingRun& r, const QVariant& v) { r.decoded = v.toString(); }},
    {"seconds", "seconds", "REAL NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.seconds); },
     [](SSendingRun& r, const QVariant& v) { r.seconds = v.toDouble(); }},
    {"sent", "sent", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.nSent); },
     [](SSendingRun& r, const QVariant& v) { r.score.nSent = v.toInt(); }},
    {"correct", "correct", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.nCorrect); },
     [](SSendingRun& r, const QVariant& v) { r.score.nCorrect = v.toInt(); }},
    {"substituted", "substituted", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.nSubstituted); },
     [](SSendingRun& r, const QVariant& v) { r.score.nSubstituted = v.toInt(); }},
    {"dropped", "dropped", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.nDropped); },
     [](SSendingRun& r, const QVariant& v) { r.score.nDropped = v.toInt(); }},
    {"inserted", "inserted", "INTEGER NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.nInserted); },
     [](SSendingRun& r, const QVariant& v) { r.score.nInserted = v.toInt(); }},
    {"accuracy", "accuracy", "REAL NOT NULL", 2,
     [](const SSendingRun& r) { return QVariant(r.score.dAccuracy); },
     [](SSendingRun& r, const QVariant& v) { r.score.dAccuracy = v.toDouble(); }},
    QUILLON_FIGURE("wpm", wpm),
    QUILLON_FIGURE("dah_dit_ratio", dahDitRatio),
    QUILLON_FIGURE("weight", weight),
    QUILLON_FIGURE("element_gap", elementGap),
    QUILLON_FIGURE("element_gap_spread", elementGapSpread),
    QUILLON_FIGURE("letter_gap", letterGap),
    QUILLON_FIGURE("letter_gap_spread", letterGapSpread),
    QUILLON_FIGURE("word_gap", wordGap),
    QUILLON_FIGURE("word_gap_spread", wordGapSpread),
};
#undef QUILLON_FIGURE

// The version that brought the sending runs and their tables.
constexpr int kSendingVersion = 2;

// The instant-recognition drills table besides its id.
constexpr SRecognitionColumn kRecognitionColumns[] = {
    {"start_ms", "start", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.start.toMSecsSinceEpoch()); },
     [](SRecognitionRun& r, const QVariant& v) {
         r.start = QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
     }},
    {"source", "source", "TEXT NOT NULL", 3,
     [](const SRecognitionRun& r) { return Text(r.source); },
     [](SRecognitionRun& r, const QVariant& v) { r.source = v.toString(); }},
    {"lesson", "lesson", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.lesson); },
     [](SRecognitionRun& r, const QVariant& v) { r.lesson = v.toInt(); }},
    {"characters", "characters", "TEXT NOT NULL", 3,
     [](const SRecognitionRun& r) { return Text(r.characters); },
     [](SRecognitionRun& r, const QVariant& v) { r.characters = v.toString(); }},
    {"start_wpm", "start_wpm", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.startWpm); },
     [](SRecognitionRun& r, const QVariant& v) { r.startWpm = v.toInt(); }},
    {"end_wpm", "end_wpm", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.endWpm); },
     [](SRecognitionRun& r, const QVariant& v) { r.endWpm = v.toInt(); }},
    {"seconds", "seconds", "REAL NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.seconds); },
     [](SRecognitionRun& r, const QVariant& v) { r.seconds = v.toDouble(); }},
    {"items", "items", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.items); },
     [](SRecognitionRun& r, const QVariant& v) { r.items = v.toInt(); }},
    {"correct", "correct", "INTEGER NOT NULL", 3,
     [](const SRecognitionRun& r) { return QVariant(r.correct); },
     [](SRecognitionRun& r, const QVariant& v) { r.correct = v.toInt(); }},
};

// The version that brought the instant-recognition drills and their answers.
constexpr int kRecognitionVersion = 3;

// The call-sign tests table besides its id.
constexpr SCallSignColumn kCallSignColumns[] = {
    {"start_ms", "start", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.start.toMSecsSinceEpoch()); },
     [](SCallSignRun& r, const QVariant& v) {
         r.start = QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
     }},
    {"source", "source", "TEXT NOT NULL", 4, [](const SCallSignRun& r) { return Text(r.source); },
     [](SCallSignRun& r, const QVariant& v) { r.source = v.toString(); }},
    {"start_wpm", "start_wpm", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.startWpm); },
     [](SCallSignRun& r, const QVariant& v) { r.startWpm = v.toInt(); }},
    {"top_wpm", "top_wpm", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.topWpm); },
     [](SCallSignRun& r, const QVariant& v) { r.topWpm = v.toInt(); }},
    {"calls", "calls", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.calls); },
     [](SCallSignRun& r, const QVariant& v) { r.calls = v.toInt(); }},
    {"correct", "correct", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.correct); },
     [](SCallSignRun& r, const QVariant& v) { r.correct = v.toInt(); }},
    {"score", "score", "INTEGER NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.score); },
     [](SCallSignRun& r, const QVariant& v) { r.score = v.toInt(); }},
    {"seconds", "seconds", "REAL NOT NULL", 4,
     [](const SCallSignRun& r) { return QVariant(r.seconds); },
     [](SCallSignRun& r, const QVariant& v) { r.seconds = v.toDouble(); }},
};

// The version that brought the call-sign tests and their calls.
constexpr int kCallSignVersion = 4;

// A pile-up's figure as a column of the pile-up runs.
#define QUILLON_PILEUP(column, type, field, convert)                                               \
    {                                                                                              \
        column, column, type " NOT NULL", 5,                                                       \
            [](const SPileupRun& r) { return QVariant(r.field); },                                 \
            [](SPileupRun& r, const QVariant& v) { r.field = v.convert(); }                        \
    }
#define QUILLON_PILEUP_TEXT(column, field)                                                         \
    {                                                                                              \
        column, column, "TEXT NOT NULL", 5, [](const SPileupRun& r) { return Text(r.field); },     \
            [](SPileupRun& r, const QVariant& v) { r.field = v.toString(); }                       \
    }

// The pile-up runs table besides its id.
constexpr SPileupColumn kPileupColumns[] = {
    {"start_ms", "start", "INTEGER NOT NULL", 5,
     [](const SPileupRun& r) { return QVariant(r.start.toMSecsSinceEpoch()); },
     [](SPileupRun& r, const QVariant& v) {
         r.start = QDateTime::fromMSecsSinceEpoch(v.toLongLong(), Qt::UTC);
     }},
    QUILLON_PILEUP("minutes", "REAL", minutes, toDouble),
    QUILLON_PILEUP("seconds", "REAL", seconds, toDouble),
    QUILLON_PILEUP_TEXT("mode", mode),
    QUILLON_PILEUP("activity", "INTEGER", activity, toInt),
    // SQLite's integers are signed: a seed of the upper half is kept as its negative twin.
    {"seed", "seed", "INTEGER NOT NULL", 5,
     [](const SPileupRun& r) { return QVariant(static_cast<qint64>(r.seed)); },
     [](SPileupRun& r, const QVariant& v) { r.seed = static_cast<quint64>(v.toLongLong()); }},
    QUILLON_PILEUP_TEXT("my_call", myCall),
    QUILLON_PILEUP("wpm", "INTEGER", wpm, toInt),
    QUILLON_PILEUP_TEXT("band", band),
    QUILLON_PILEUP("claimed", "INTEGER", claimed, toInt),
    QUILLON_PILEUP("verified", "INTEGER", verified, toInt),
    QUILLON_PILEUP("points", "INTEGER", points, toInt),
    QUILLON_PILEUP("rate_per_hour", "REAL", ratePerHour, toDouble),
    QUILLON_PILEUP("busted_calls", "INTEGER", bustedCalls, toInt),
    QUILLON_PILEUP("busted_exchanges", "INTEGER", bustedExchanges, toInt),
    QUILLON_PILEUP("not_in_log", "INTEGER", notInLog, toInt),
    QUILLON_PILEUP("dups", "INTEGER", dups, toInt),
};
#undef QUILLON_PILEUP
#undef QUILLON_PILEUP_TEXT

// The version that brought the pile-up runs and their contacts.
constexpr int kPileupVersion = 5;

// The names of the table's columns that a history of the version has, as a list in SQL.
template <class TColumn, std::size_t N>
QString ColumnNames(const TColumn (&columns)[N], int version) {
    QStringList names;
    for (const TColumn& column : columns) {
        if (column.since <= version)
            names << QLatin1String(column.name);
    }
    return names.join(QLatin1String(", "));
}

QString RunColumns(int version) {
    return ColumnNames(kRunColumns, version);
}

QString SendingColumns(int version) {
    return ColumnNames(kSendingColumns, version);
}

QString RecognitionColumns(int version) {
    return ColumnNames(kRecognitionColumns, version);
}

QString CallSignColumns(int version) {
    return ColumnNames(kCallSignColumns, version);
}

QString PileupColumns(int version) {
    return ColumnNames(kPileupColumns, version);
}

// Each version's statements besides the columns it brings, which the column lists make.
// A version once released never changes: a new one goes at the end, with the columns that
// it brings.
constexpr const char* kVersion1[] = {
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
// The sending runs, kept apart from the copy runs so that every figure of those stays as
// it was; their characters and confusions in tables of the same shape.
constexpr const char* kVersion2[] = {
    "CREATE INDEX IF NOT EXISTS sending_runs_by_start ON sending_runs (start_ms)",
    "CREATE TABLE IF NOT EXISTS sending_characters ("
    " run_id INTEGER NOT NULL REFERENCES sending_runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " ch INTEGER NOT NULL,"
    " sent INTEGER NOT NULL,"
    " correct INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS sending_confusions ("
    " run_id INTEGER NOT NULL REFERENCES sending_runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " sent_ch INTEGER NOT NULL,"
    " copied_ch INTEGER NOT NULL,"
    " count INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
};
// The instant-recognition drills and each of their answers; what a drill's scheduler
// starts from is made from the answers, so nothing else is kept between days.
constexpr const char* kVersion3[] = {
    "CREATE INDEX IF NOT EXISTS recognition_runs_by_start ON recognition_runs (start_ms)",
    "CREATE TABLE IF NOT EXISTS recognition_answers ("
    " run_id INTEGER NOT NULL REFERENCES recognition_runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " item TEXT NOT NULL,"
    " correct INTEGER NOT NULL,"
    " response_ms REAL NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
};
// The call-sign tests and each of their calls; the top ten is read off the scores.
constexpr const char* kVersion4[] = {
    "CREATE INDEX IF NOT EXISTS callsign_runs_by_score ON callsign_runs (score)",
    "CREATE TABLE IF NOT EXISTS callsign_answers ("
    " run_id INTEGER NOT NULL REFERENCES callsign_runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " sent TEXT NOT NULL,"
    " typed TEXT NOT NULL,"
    " wpm INTEGER NOT NULL,"
    " heard_again INTEGER NOT NULL,"
    " points INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
};
// The pile-up runs and each of their contacts; the top list is read off the points, the
// earlier of equal runs first.
constexpr const char* kVersion5[] = {
    "CREATE INDEX IF NOT EXISTS pileup_runs_by_points ON pileup_runs (points DESC, start_ms)",
    "CREATE TABLE IF NOT EXISTS pileup_contacts ("
    " run_id INTEGER NOT NULL REFERENCES pileup_runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " time REAL NOT NULL,"
    " call TEXT NOT NULL,"
    " true_call TEXT NOT NULL,"
    " exchange TEXT NOT NULL,"
    " true_exchange TEXT NOT NULL,"
    " status TEXT NOT NULL,"
    " PRIMARY KEY (run_id, position)) WITHOUT ROWID",
};
constexpr std::span<const char* const> kMigrations[] = {kVersion1, kVersion2, kVersion3, kVersion4,
                                                        kVersion5};
static_assert(std::size(kMigrations) == CPracticeHistory::kSchemaVersion,
              "the schema's version is that of its last migration");

template <class TColumn, std::size_t N>
constexpr bool ColumnsHaveVersions(const TColumn (&columns)[N], int first) {
    for (const TColumn& column : columns) {
        if (column.since < first || column.since > CPracticeHistory::kSchemaVersion)
            return false;
    }
    return true;
}
static_assert(ColumnsHaveVersions(kRunColumns, 1) &&
                  ColumnsHaveVersions(kSendingColumns, kSendingVersion) &&
                  ColumnsHaveVersions(kRecognitionColumns, kRecognitionVersion) &&
                  ColumnsHaveVersions(kCallSignColumns, kCallSignVersion) &&
                  ColumnsHaveVersions(kPileupColumns, kPileupVersion),
              "every column comes with a version of the schema, at or after its table's");

// The statements that make the table's columns of the version: the table itself in the
// version that brought it, and the columns a later one adds. A column already there (in a
// file rebuilt from a dump, whose version is 0) is not added again.
template <class TColumn, std::size_t N>
void ColumnStatements(const char* table, int first, const TColumn (&columns)[N], int version,
                      const std::function<bool(const char*, const char*)>& hasColumn,
                      QStringList& statements) {
    if (version == first) {
        QStringList declared{QStringLiteral("id INTEGER PRIMARY KEY")};
        for (const TColumn& column : columns) {
            if (column.since == first)
                declared << QStringLiteral("%1 %2").arg(QLatin1String(column.name),
                                                        QLatin1String(column.declaration));
        }
        statements << QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                          .arg(QLatin1String(table), declared.join(QLatin1String(", ")));
    } else if (version > first) {
        for (const TColumn& column : columns) {
            if (column.since == version && !hasColumn(table, column.name))
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(QLatin1String(table), QLatin1String(column.name),
                                       QLatin1String(column.declaration));
        }
    }
}

// The statements that make a history of the version before into one of this version: the
// tables or the columns the version brings, then its own statements.
QStringList VersionStatements(int version,
                              const std::function<bool(const char*, const char*)>& hasColumn) {
    QStringList statements;
    ColumnStatements("runs", 1, kRunColumns, version, hasColumn, statements);
    ColumnStatements("sending_runs", kSendingVersion, kSendingColumns, version, hasColumn,
                     statements);
    ColumnStatements("recognition_runs", kRecognitionVersion, kRecognitionColumns, version,
                     hasColumn, statements);
    ColumnStatements("callsign_runs", kCallSignVersion, kCallSignColumns, version, hasColumn,
                     statements);
    ColumnStatements("pileup_runs", kPileupVersion, kPileupColumns, version, hasColumn, statements);
    if (version >= 1 && version <= CPracticeHistory::kSchemaVersion) {
        for (const char* statement : kMigrations[version - 1])
            statements << QString::fromLatin1(statement);
    }
    return statements;
}

// The objects of the schema above; SQLite's own (its automatic indexes, ANALYZE's tables)
// may stand beside them. Anything else (a view, a trigger, a table of another program)
// makes the file not a history, and is never run.
bool IsOurs(const QString& type, const QString& name) {
    static const QStringList kTables = {QStringLiteral("runs"),
                                        QStringLiteral("run_characters"),
                                        QStringLiteral("run_confusions"),
                                        QStringLiteral("sending_runs"),
                                        QStringLiteral("sending_characters"),
                                        QStringLiteral("sending_confusions"),
                                        QStringLiteral("recognition_runs"),
                                        QStringLiteral("recognition_answers"),
                                        QStringLiteral("callsign_runs"),
                                        QStringLiteral("callsign_answers"),
                                        QStringLiteral("pileup_runs"),
                                        QStringLiteral("pileup_contacts")};
    static const QStringList kIndexes = {
        QStringLiteral("runs_by_start"),          QStringLiteral("runs_by_lesson"),
        QStringLiteral("sending_runs_by_start"),  QStringLiteral("recognition_runs_by_start"),
        QStringLiteral("callsign_runs_by_score"), QStringLiteral("pileup_runs_by_points")};
    if (type == QLatin1String("table"))
        return kTables.contains(name) || name.startsWith(QLatin1String("sqlite_"));
    if (type == QLatin1String("index"))
        return kIndexes.contains(name) || name.startsWith(QLatin1String("sqlite_"));
    return false;
}

// Every column each table of a history of the version must have, those of the sending
// runs when they are asked for; a file whose tables lack one is not a history of that
// version.
QStringList ColumnProbes(int version, bool sending, bool recognition, bool callSign, bool pileup) {
    QStringList probes = {
        QStringLiteral("SELECT id, %1 FROM runs LIMIT 0").arg(RunColumns(version)),
        QStringLiteral("SELECT run_id, position, ch, sent, correct FROM run_characters LIMIT 0"),
        QStringLiteral("SELECT run_id, position, sent_ch, copied_ch, count FROM "
                       "run_confusions LIMIT 0")};
    if (sending)
        probes << QStringLiteral("SELECT id, %1 FROM sending_runs LIMIT 0")
                      .arg(SendingColumns(std::max(version, kSendingVersion)))
               << QStringLiteral("SELECT run_id, position, ch, sent, correct FROM "
                                 "sending_characters LIMIT 0")
               << QStringLiteral("SELECT run_id, position, sent_ch, copied_ch, count FROM "
                                 "sending_confusions LIMIT 0");
    if (recognition)
        probes << QStringLiteral("SELECT id, %1 FROM recognition_runs LIMIT 0")
                      .arg(RecognitionColumns(std::max(version, kRecognitionVersion)))
               << QStringLiteral("SELECT run_id, position, item, correct, response_ms FROM "
                                 "recognition_answers LIMIT 0");
    if (callSign)
        probes << QStringLiteral("SELECT id, %1 FROM callsign_runs LIMIT 0")
                      .arg(CallSignColumns(std::max(version, kCallSignVersion)))
               << QStringLiteral("SELECT run_id, position, sent, typed, wpm, heard_again, points "
                                 "FROM callsign_answers LIMIT 0");
    if (pileup)
        probes << QStringLiteral("SELECT id, %1 FROM pileup_runs LIMIT 0")
                      .arg(PileupColumns(std::max(version, kPileupVersion)))
               << QStringLiteral("SELECT run_id, position, time, call, true_call, exchange, "
                                 "true_exchange, status FROM pileup_contacts LIMIT 0");
    return probes;
}

// A run whose values can be right: an accuracy from 0 to 1 and a finite, non-negative
// length (9e999 is SQLite's infinity). Text or nothing where a number belongs fails too.
constexpr const char* kSoundRun = "(accuracy BETWEEN 0 AND 1 AND seconds >= 0 AND seconds < 9e999)";

// The rows of a per-run table that belong to the latest runs (ids break ties of runs that
// started in the same millisecond), or all of them without the join when every run counts.
QString LatestRows(const char* table, int lastRuns) {
    if (lastRuns <= 0)
        return QString::fromLatin1(table) + QStringLiteral(" c");
    return QStringLiteral("%1 c JOIN (SELECT id FROM runs ORDER BY start_ms DESC, id DESC "
                          "LIMIT ?) r ON c.run_id = r.id")
        .arg(QLatin1String(table));
}

// The bound value of the latest runs' number, none when every run counts.
QVariantList LatestValues(int lastRuns) {
    return lastRuns > 0 ? QVariantList{lastRuns} : QVariantList{};
}

qint64 ToMs(const QDateTime& time, qint64 unset) {
    return time.isValid() ? time.toMSecsSinceEpoch() : unset;
}

// A character is kept as its code point. Quillon before the scores of code points kept
// the byte of the code page, which is the same code point for all but 0x80 to 0x9F; those
// are controls, which a score never holds, so they are read as the code page's.
qint64 ToCode(char32_t ch) {
    return static_cast<qint64>(ch);
}

char32_t FromCode(const QVariant& value) {
    const qint64 code = value.toLongLong();
    if (code >= 0x80 && code <= 0x9F)
        return CAnsiCodePage::ToUnicode(std::string(1, static_cast<char>(code))).front().unicode();
    return code < 0 || code > QChar::LastValidCodePoint ? char32_t{QChar::ReplacementCharacter}
                                                        : static_cast<char32_t>(code);
}

// A run's columns from the query's current row, from the given column on.
template <class TRun, std::size_t N>
TRun ReadColumns(const SColumn<TRun> (&columns)[N], const QSqlQuery& query, int column) {
    TRun run;
    for (const SColumn<TRun>& field : columns)
        field.set(run, query.value(column++));
    return run;
}

// Every run a query selects, its id first and its columns after it.
template <class TRun, std::size_t N>
std::vector<TRun> RunsOf(QSqlQuery& query, const SColumn<TRun> (&columns)[N]) {
    std::vector<TRun> runs;
    while (query.next()) {
        runs.push_back(ReadColumns(columns, query, 1));
        runs.back().id = query.value(0).toLongLong();
    }
    return runs;
}

// What every summary begins with: how many runs, their minutes, the first and the last.
const QString kSpanColumns =
    QStringLiteral("COUNT(*), TOTAL(seconds), MIN(start_ms), MAX(start_ms)");

// Reads the summary's row, kSpanColumns first; false when there is none.
template <class TSummary> bool ReadSpan(QSqlQuery& query, TSummary& summary) {
    if (!query.next())
        return false;
    summary.runs = query.value(0).toInt();
    summary.totalMinutes = query.value(1).toDouble() / 60.0;
    if (summary.runs > 0) {
        summary.first = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
        summary.last = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
    }
    return true;
}

template <class TRun, std::size_t N>
QVariantList ColumnValues(const SColumn<TRun> (&columns)[N], const TRun& run) {
    QVariantList values;
    for (const SColumn<TRun>& column : columns)
        values << column.get(run);
    return values;
}

// The statement that stores a run's row, every column of this version bound in order.
template <class TRun, std::size_t N>
QString InsertStatement(const char* table, const SColumn<TRun> (&columns)[N]) {
    const QStringList marks(static_cast<qsizetype>(N), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(table), ColumnNames(columns, CPracticeHistory::kSchemaVersion),
             marks.join(QLatin1String(", ")));
}

// A response time that cannot be right (none, or not finite) is kept as 0, so that one bad
// figure never fails the whole drill.
double ResponseOf(double ms) {
    return std::isfinite(ms) && ms >= 0 ? ms : 0;
}

} // namespace

// The tables a kind of run is kept in, and the word for it in a message.
struct CPracticeHistory::SRunTables {
    const char* runs;
    const char* characters;
    const char* confusions;
    const char* what;
};

namespace {

constexpr CPracticeHistory::SRunTables kCopyTables = {"runs", "run_characters", "run_confusions",
                                                      "run"};
constexpr CPracticeHistory::SRunTables kSendingTables = {"sending_runs", "sending_characters",
                                                         "sending_confusions", "sending run"};

// What SQLite keeps beside a file: the journal of each mode.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// A name beside the file that neither it nor its side files take yet.
QByteArray FreeName(const QByteArray& base) {
    const auto taken = [&](const QByteArray& name) {
        if (Exists(name))
            return true;
        for (const char* side : kSideFiles) {
            if (Exists(name + side))
                return true;
        }
        return false;
    };
    QByteArray name = base;
    for (int n = 2; taken(name); ++n)
        name = base + "-" + QByteArray::number(n);
    return name;
}

QByteArray Dated(const QByteArray& target, const QByteArray& kind) {
    return target + "." + kind + "-" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
}

// Copies the file to a new one of the name, on the disk before it returns; 0 or the errno.
int CopyFile(const QByteArray& from, const QByteArray& to) {
    const int source = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        return errno;
    const int copy = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (copy < 0) {
        const int error = errno;
        ::close(source);
        return error;
    }
    int error = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(copy, buffer + done, std::size_t(got - done));
            if (put > 0)
                done += put;
            else if (put == 0 || errno != EINTR)
                error = put == 0 ? ENOSPC : errno;
        }
        if (error != 0)
            break;
    }
    if (error == 0 && ::fsync(copy) != 0)
        error = errno;
    ::close(source);
    if (::close(copy) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(to.constData());
    return error;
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
    // A writer makes the folder when it makes the file; a reader is to make nothing.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/history.sqlite");
}

bool CPracticeHistory::IsOpen() const {
    return m_db.isValid() && m_db.isOpen();
}

bool CPracticeHistory::Fail(const QString& message) const {
    m_strMessage = message;
    return false;
}

bool CPracticeHistory::Exec(QSqlQuery& query, const QString& statement,
                            const QVariantList& values) const {
    if (query.lastQuery() != statement && !query.prepare(statement))
        return Fail(query.lastError().text());
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        return Fail(query.lastError().text());
    return true;
}

bool CPracticeHistory::OpenConnection(const QString& path) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    if (!m_db.isValid())
        return Fail(QStringLiteral("The SQLite driver of Qt SQL is not installed."));
    // The file is there by now, and SQLite is never to make one of its own: a reader makes
    // nothing, and a file taken away meanwhile is looked for again. The name's own bytes go
    // into the address, so that a name that is not UTF-8 opens too.
    m_db.setDatabaseName(QStringLiteral("file:%1?mode=rw").arg(Address(CFileName::Encode(path))));
    // Another program writing its run makes this one wait a little rather than fail.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_URI"));
    if (!m_db.open()) {
        const QString why = m_db.lastError().text();
        CloseConnection();
        return Fail(QStringLiteral("The practice history %1 could not be opened: %2")
                        .arg(Shown(path), why));
    }
    return true;
}

void CPracticeHistory::CloseConnection() {
    m_bSending = false;
    m_bRecognition = false;
    m_bCallSign = false;
    m_bPileup = false;
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_strConnection))
        QSqlDatabase::removeDatabase(m_strConnection);
}

CPracticeHistory::EOpen CPracticeHistory::Open(const QString& path, EAccess access) {
    CloseConnection();
    m_strMessage.clear();
    m_bWrite = access == EAccess::ReadWrite;
    if (path.isEmpty()) {
        Fail(QStringLiteral("No practice history file was named."));
        return EOpen::Failed;
    }
    const QString shown = Shown(path);
    QString replaced; // what became of a file kept aside on the way
    const auto opened = [&] {
        if (replaced.isEmpty())
            return EOpen::Opened;
        m_strMessage = replaced + QStringLiteral(" and a new history was started.");
        return EOpen::Replaced;
    };
    const auto failed = [&](const QString& message) {
        CloseConnection();
        Fail(replaced.isEmpty() ? message : replaced + QStringLiteral(". ") + message);
        return EOpen::Failed;
    };
    // Another program may keep a file aside, or make a new one, while this one looks: the
    // path is then looked at again, a few times at most.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray target;
        struct stat status {};
        bool exists = false;
        if (const int error =
                CLinkTarget::Resolve(Absolute(CFileName::Encode(path)), target, status, exists))
            return failed(QStringLiteral("The practice history %1 could not be opened: %2")
                              .arg(shown, SystemError(error)));
        m_strPath = CFileName::Decode(target);
        // A FIFO would never answer, and a device is nobody's history to rename.
        if (exists && !S_ISREG(status.st_mode))
            return failed(QStringLiteral("The practice history %1 cannot be opened: it is not a "
                                         "regular file. It was left as it is.")
                              .arg(shown));
        bool made = false;
        if (!exists) {
            if (!m_bWrite)
                return opened(); // a history not yet begun: no runs, and nothing is made
            const int error = MakeFile(target);
            if (error == EEXIST)
                continue; // another program made it first
            if (error != 0)
                return failed(QStringLiteral("The practice history %1 could not be made: %2")
                                  .arg(shown, SystemError(error)));
            made = true;
        }
        QString why;
        ECheck check = CheckHeader(target, why);
        if (check == ECheck::Sound) {
            if (!OpenConnection(m_strPath)) {
                if (made)
                    RemoveMadeFile(target);
                return failed(m_strMessage);
            }
            check = CheckFile(why);
        }
        switch (check) {
        case ECheck::Sound:
            return opened();
        case ECheck::Empty:
            CloseConnection();
            return opened();
        case ECheck::ReadError:
            if (!Exists(target))
                continue; // taken away meanwhile
            return failed(
                QStringLiteral("The practice history %1 could not be read: %2").arg(shown, why));
        case ECheck::Older:
            CloseConnection();
            return failed(QStringLiteral("The practice history %1 was written by an older Quillon "
                                         "and can be read once the tutor has upgraded it (%2). "
                                         "It was left as it is.")
                              .arg(shown, why));
        case ECheck::WriteError:
            CloseConnection();
            if (made)
                RemoveMadeFile(target);
            return failed(QStringLiteral("The practice history %1 could not be written: %2")
                              .arg(shown, WriteFailure(why)));
        default:
            break;
        }
        CloseConnection();
        QString reason, kind;
        if (check == ECheck::Newer) {
            reason = QStringLiteral("The practice history %1 was written by a newer Quillon");
            kind = QStringLiteral("newer");
        } else if (check == ECheck::Foreign) {
            reason = QStringLiteral("The file %1 is not a practice history (%2)");
            kind = QStringLiteral("foreign");
        } else {
            reason = QStringLiteral("The practice history %1 is damaged (%2)");
            kind = QStringLiteral("damaged");
        }
        reason = check == ECheck::Newer ? reason.arg(shown) : reason.arg(shown, why);
        QString aside;
        const EMove move = MoveAside(target, kind, aside);
        if (move == EMove::Changed)
            continue;
        if (move == EMove::Failed)
            return failed(reason + QStringLiteral(", and it could not be renamed to keep it; it "
                                                  "was left as it was."));
        replaced = reason + QStringLiteral("; it was kept as %1").arg(Shown(aside));
        if (!m_bWrite) {
            m_strMessage =
                replaced + QStringLiteral(", and the next run kept begins a new history.");
            return EOpen::Replaced;
        }
        // The next turn makes the new history in its place.
    }
    return failed(QStringLiteral("The practice history %1 kept changing while it was opened; "
                                 "it was left as it is.")
                      .arg(shown));
}

CPracticeHistory::ECheck CPracticeHistory::CheckHeader(const QByteArray& target, QString& why) {
    // Without waiting, should a pipe have taken the file's place since it was looked at.
    const int descriptor = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        why = SystemError(errno);
        return ECheck::ReadError;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = S_ISREG(status.st_mode) ? SystemError(errno)
                                      : QStringLiteral("it is not a regular file");
        ::close(descriptor);
        return ECheck::ReadError;
    }
    m_nDevice = qint64(status.st_dev);
    m_nInode = qint64(status.st_ino);
    char header[16];
    ssize_t length = 0;
    while (length < ssize_t(sizeof header)) {
        const ssize_t got =
            ::read(descriptor, header + length, sizeof header - std::size_t(length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = SystemError(errno);
            ::close(descriptor);
            return ECheck::ReadError;
        }
        if (got == 0)
            break;
        length += got;
    }
    ::close(descriptor);
    // SQLite would first play a journal beside it back into it, and so change or lose what
    // is to be kept.
    if (length > 0 &&
        (length < ssize_t(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)) {
        why = QStringLiteral("it is not a database");
        return ECheck::Damaged;
    }
    return ECheck::Sound;
}

CPracticeHistory::ECheck CPracticeHistory::CheckFile(QString& why) {
    QSqlQuery query(m_db);
    const auto failed = [&](QSqlQuery& failing, ECheck otherwise) {
        why = Reason(failing.lastError());
        const bool damage = IsDamage(failing.lastError());
        failing.finish();
        query.finish();
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return damage ? ECheck::Damaged : otherwise;
    };
    const auto giveUp = [&](ECheck check) {
        query.finish();
        query.exec(QStringLiteral("ROLLBACK"));
        return check;
    };
    // Nothing a crafted file holds is to run with more than plain values.
    query.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    // One transaction from the first look to the tables made, under the file's lock: a
    // program making the tables of a new file meanwhile is waited for, never taken for
    // damage, and only one of them makes them.
    if (!query.exec(m_bWrite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
        return failed(query, m_bWrite ? ECheck::WriteError : ECheck::ReadError);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query, ECheck::ReadError);
    const int version = query.value(0).toInt();
    query.finish();
    const int latest = SchemaVersion();
    if (version > latest)
        return giveUp(ECheck::Newer);
    // A file is judged by its tables: one rebuilt from a dump has them all and version 0.
    bool empty = true;
    if (const ECheck objects = CheckObjects(why, empty); objects != ECheck::Sound)
        return giveUp(objects);
    if (!empty) {
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
            return failed(query, ECheck::ReadError);
        QStringList problems;
        while (query.next())
            problems << query.value(0).toString();
        query.finish();
        if (problems != QStringList{QStringLiteral("ok")}) {
            why = QStringLiteral("its integrity check failed: ") + problems.value(0);
            return giveUp(ECheck::Damaged);
        }
        if (!HasColumns(std::max(version, 1), version >= kSendingVersion || m_bSending,
                        version >= kRecognitionVersion || m_bRecognition,
                        version >= kCallSignVersion || m_bCallSign,
                        version >= kPileupVersion || m_bPileup, why)) {
            why = QStringLiteral("its tables are incomplete: ") + why;
            return giveUp(ECheck::Damaged);
        }
    }
    if (m_bWrite && version < latest) {
        if (const ECheck upgraded = Upgrade(query, version, empty, why); upgraded != ECheck::Sound)
            return upgraded;
        m_bSending = true;
        m_bRecognition = true;
        m_bCallSign = true;
        m_bPileup = true;
    } else {
        // A reader changes nothing: an older file whose tables hold every column it reads
        // is read as it is, and any other waits for the tutor to upgrade it.
        // A file from before the sending runs or the drills has none of them, and is read
        // so.
        if (version < latest && !empty &&
            !HasColumns(latest, m_bSending, m_bRecognition, m_bCallSign, m_bPileup, why))
            return giveUp(ECheck::Older);
        if (!query.exec(QStringLiteral("COMMIT")))
            return failed(query, m_bWrite ? ECheck::WriteError : ECheck::ReadError);
    }
    if (!m_bWrite)
        return empty ? ECheck::Empty : ECheck::Sound;
    // A rollback journal: the file the user sees is the whole history (nothing waits in a
    // side file to be copied with it), it works on any file system, and a commit is on the
    // disk before AddRun returns. Runs come minutes apart, so a faster journal buys nothing.
    query.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return ECheck::Sound;
}

bool CPracticeHistory::HasColumns(int version, bool sending, bool recognition, bool callSign,
                                  bool pileup, QString& why) {
    QSqlQuery query(m_db);
    for (const QString& probe :
         ColumnProbes(std::min(version, kSchemaVersion), sending, recognition, callSign, pileup)) {
        if (!query.exec(probe)) {
            why = Reason(query.lastError());
            return false;
        }
        query.finish();
    }
    return true;
}

QStringList CPracticeHistory::MigrationStatements(int version) {
    if (version > kSchemaVersion)
        return m_extraMigrations.at(std::size_t(version - kSchemaVersion - 1));
    return VersionStatements(version, [this](const char* table, const char* column) {
        return QSqlQuery(m_db).exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 0")
                                        .arg(QLatin1String(column), QLatin1String(table)));
    });
}

CPracticeHistory::ECheck CPracticeHistory::Upgrade(QSqlQuery& query, int version, bool empty,
                                                   QString& why) {
    // The file as it was stays beside it until the last migration is committed, taken
    // under the lock of the transaction begun, so that no run is stored meanwhile.
    const QByteArray target = CFileName::Encode(m_strPath);
    QByteArray copy;
    const auto removeCopy = [&] {
        if (copy.isEmpty())
            return;
        ::unlink(copy.constData());
        ::unlink((copy + "-wal").constData());
    };
    // A step that finds the file damaged before anything of the upgrade is committed makes
    // it damaged as any other check would.
    const auto failed = [&](const QString& reason, int at, bool damage = false) {
        why = reason;
        query.finish();
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        if (at == version) {
            removeCopy(); // the file is as it was
        } else if (!copy.isEmpty()) {
            why += QStringLiteral("; it is at version %1 of %2, and a copy of it as it was is "
                                  "kept as %3")
                       .arg(at)
                       .arg(SchemaVersion())
                       .arg(Shown(CFileName::Decode(copy)));
        }
        return damage && at == version ? ECheck::Damaged : ECheck::WriteError;
    };
    if (!empty) {
        copy = FreeName(Dated(target, "version-" + QByteArray::number(version)));
        int error = CopyFile(target, copy);
        // A file in write-ahead mode keeps its latest transactions in its log.
        if (error == 0 && Exists(target + "-wal"))
            error = CopyFile(target + "-wal", copy + "-wal");
        if (error != 0) {
            const QString reason =
                QStringLiteral("a copy of it as it was could not be made beside it: %1")
                    .arg(SystemError(error));
            removeCopy();
            copy.clear();
            return failed(reason, version);
        }
    }
    int at = version;
    for (int next = version + 1; next <= SchemaVersion(); ++next) {
        // The first migration is in the transaction of the check; each further one waits for
        // the lock, and another program may have applied it meanwhile. A new history holds
        // nothing to keep, so it is made whole in the check's transaction: programs opening
        // it at once wait for that one commit and find it at the latest version.
        if (next > version + 1 && !empty) {
            if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
                return failed(Reason(query.lastError()), at);
            if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
                return failed(Reason(query.lastError()), at);
            const int current = query.value(0).toInt();
            query.finish();
            if (current >= next) {
                if (!query.exec(QStringLiteral("COMMIT")))
                    return failed(Reason(query.lastError()), at);
                at = next;
                continue;
            }
        }
        for (const QString& statement : MigrationStatements(next)) {
            if (!query.exec(statement))
                return failed(Reason(query.lastError()), empty ? version : at,
                              IsDamage(query.lastError()));
        }
        const bool last = next == SchemaVersion();
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(next)) ||
            ((!empty || last) && !query.exec(QStringLiteral("COMMIT"))))
            return failed(Reason(query.lastError()), empty ? version : at);
        at = next;
    }
    removeCopy();
    return ECheck::Sound;
}

CPracticeHistory::ECheck CPracticeHistory::CheckObjects(QString& why, bool& empty) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT type, name FROM sqlite_schema"))) {
        why = Reason(query.lastError());
        return IsDamage(query.lastError()) ? ECheck::Damaged : ECheck::ReadError;
    }
    while (query.next()) {
        empty = false;
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        if (type == QLatin1String("table") && name == QLatin1String("sending_runs"))
            m_bSending = true;
        if (type == QLatin1String("table") && name == QLatin1String("recognition_runs"))
            m_bRecognition = true;
        if (type == QLatin1String("table") && name == QLatin1String("callsign_runs"))
            m_bCallSign = true;
        if (type == QLatin1String("table") && name == QLatin1String("pileup_runs"))
            m_bPileup = true;
        if (!IsOurs(type, name)) {
            why = QStringLiteral("it holds the %1 \"%2\"").arg(type, name);
            return ECheck::Foreign;
        }
    }
    if (query.lastError().isValid()) {
        why = Reason(query.lastError());
        return IsDamage(query.lastError()) ? ECheck::Damaged : ECheck::ReadError;
    }
    return ECheck::Sound;
}

int CPracticeHistory::MakeFile(const QByteArray& target) {
    if (const int error = MakeFolders(Parent(target)))
        return error;
    const int descriptor =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}

void CPracticeHistory::RemoveMadeFile(const QByteArray& target) {
    // Only the empty file this program made: a history someone has begun in it meanwhile
    // stays.
    struct stat status {};
    if (::lstat(target.constData(), &status) != 0 || qint64(status.st_dev) != m_nDevice ||
        qint64(status.st_ino) != m_nInode || status.st_size != 0)
        return;
    ::unlink(target.constData());
    // A journal of the tables that could not be made would be played into the next file.
    ::unlink((target + "-journal").constData());
}

CPracticeHistory::EMove CPracticeHistory::MoveAside(const QByteArray& target, const QString& kind,
                                                    QString& aside) {
    const int descriptor = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? EMove::Changed : EMove::Failed;
    // One program renames at a time, and only the file it found wanting: a new history that
    // another one has begun in its place is never taken for the old file.
    const QDeadlineTimer deadline(kLockWaitMs);
    bool locked = false;
    while (!(locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK &&
           !deadline.hasExpired())
        QThread::msleep(10);
    struct stat opened {
    }, named{};
    const bool same = locked && ::fstat(descriptor, &opened) == 0 &&
                      ::lstat(target.constData(), &named) == 0 &&
                      qint64(opened.st_dev) == m_nDevice && qint64(opened.st_ino) == m_nInode &&
                      opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
    EMove move = !locked ? EMove::Failed : same ? EMove::Moved : EMove::Changed;
    if (move == EMove::Moved) {
        const QByteArray name = FreeName(Dated(target, kind.toLatin1()));
        if (RenameNew(target, name)) {
            // A journal left by a crash belongs to the old file: beside the new one it would
            // be played back into it.
            for (const char* side : kSideFiles) {
                if (Exists(target + side))
                    RenameNew(target + side, name + side);
            }
            aside = CFileName::Decode(name);
        } else {
            move = EMove::Failed;
        }
    }
    ::close(descriptor);
    return move;
}

QString CPracticeHistory::WriteFailure(const QString& reason) const {
    // SQLite tells of a journal it could not make beside the file only as a file it could
    // not open: the folder says why.
    const QByteArray folder = Parent(CFileName::Encode(m_strPath));
    if (!folder.isEmpty() && ::access(folder.constData(), W_OK) != 0)
        return QStringLiteral("%1 (the folder %2: %3)")
            .arg(reason, Shown(CFileName::Decode(folder)), SystemError(errno));
    return reason;
}

void CPracticeHistory::Statement(int& number) const {
    ++number;
    if (m_statementHook)
        m_statementHook(number);
}

qint64 CPracticeHistory::AddRun(const SPracticeRun& run) {
    if (!CanStore(run.start))
        return 0;
    return StoreRun(QLatin1String(kCopyTables.what), InsertStatement("runs", kRunColumns),
                    ColumnValues(kRunColumns, run), [&](qint64 id, const FRowWriter& row) {
                        return WriteScore(kCopyTables, id, run.score, row);
                    });
}

qint64 CPracticeHistory::AddSendingRun(const SSendingRun& run) {
    if (!CanStore(run.start))
        return 0;
    if (!m_bSending) {
        Fail(QStringLiteral("The practice history %1 has no place for sending runs.")
                 .arg(Shown(m_strPath)));
        return 0;
    }
    return StoreRun(QLatin1String(kSendingTables.what),
                    InsertStatement("sending_runs", kSendingColumns),
                    ColumnValues(kSendingColumns, run), [&](qint64 id, const FRowWriter& row) {
                        return WriteScore(kSendingTables, id, run.score, row);
                    });
}

bool CPracticeHistory::CanStore(const QDateTime& start) {
    m_strMessage.clear();
    if (!IsOpen())
        return Fail(QStringLiteral("No practice history is open."));
    if (!m_bWrite)
        return Fail(QStringLiteral("The practice history was opened for reading only."));
    if (!start.isValid())
        return Fail(QStringLiteral("A run needs the time it started."));
    return true;
}

qint64 CPracticeHistory::StoreRun(const QString& what, const QString& insert,
                                  const QVariantList& values, const FDetailWriter& details) {
    QSqlQuery query(m_db);
    const auto stored = [&](const QSqlError& error) {
        return QStringLiteral("The %1 could not be stored in %2: %3")
            .arg(what, Shown(m_strPath), WriteFailure(Reason(error)));
    };
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        Fail(stored(query.lastError()));
        return 0;
    }
    const auto abandon = [&](const QSqlError& error) {
        Fail(stored(error));
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return qint64{0};
    };
    int number = 0;
    if (!Exec(query, insert, values))
        return abandon(query.lastError());
    const qint64 id = query.lastInsertId().toLongLong();
    Statement(number);
    QSqlError failure;
    const FRowWriter row = [&](QSqlQuery& rows, const QString& statement,
                               const QVariantList& rowValues) {
        if (!Exec(rows, statement, rowValues)) {
            failure = rows.lastError();
            return false;
        }
        Statement(number);
        return true;
    };
    // The writer's queries are done with by the time it returns, so the commit finds no
    // statement of this connection still reading.
    if (!details(id, row))
        return abandon(failure);
    if (!query.exec(QStringLiteral("COMMIT")))
        return abandon(query.lastError());
    return id;
}

bool CPracticeHistory::WriteScore(const SRunTables& tables, qint64 id, const SCopyScore& score,
                                  const FRowWriter& row) {
    QSqlQuery characters(m_db);
    const QString characterInsert = QStringLiteral("INSERT INTO %1 (run_id, position, ch, sent, "
                                                   "correct) VALUES (?, ?, ?, ?, ?)")
                                        .arg(QLatin1String(tables.characters));
    for (std::size_t i = 0; i < score.characters.size(); ++i) {
        const SCharacterResult& result = score.characters[i];
        if (!row(characters, characterInsert,
                 {id, static_cast<int>(i), ToCode(result.ch), result.nSent, result.nCorrect}))
            return false;
    }
    QSqlQuery confusions(m_db);
    const QString confusionInsert = QStringLiteral("INSERT INTO %1 (run_id, position, sent_ch, "
                                                   "copied_ch, count) VALUES (?, ?, ?, ?, ?)")
                                        .arg(QLatin1String(tables.confusions));
    for (std::size_t i = 0; i < score.confusions.size(); ++i) {
        const SConfusion& confusion = score.confusions[i];
        if (!row(confusions, confusionInsert,
                 {id, static_cast<int>(i), ToCode(confusion.chSent), ToCode(confusion.chCopied),
                  confusion.nCount}))
            return false;
    }
    return true;
}

void CPracticeHistory::ReadDetails(const SRunTables& tables, qint64 id, SCopyScore& score) const {
    QSqlQuery query(m_db);
    if (Exec(query,
             QStringLiteral("SELECT ch, sent, correct FROM %1 WHERE run_id = ? ORDER BY position")
                 .arg(QLatin1String(tables.characters)),
             {id})) {
        while (query.next())
            score.characters.push_back(
                {FromCode(query.value(0)), query.value(1).toInt(), query.value(2).toInt()});
    }
    if (Exec(query,
             QStringLiteral("SELECT sent_ch, copied_ch, count FROM %1 WHERE run_id = ? ORDER BY "
                            "position")
                 .arg(QLatin1String(tables.confusions)),
             {id})) {
        while (query.next())
            score.confusions.push_back(
                {FromCode(query.value(0)), FromCode(query.value(1)), query.value(2).toInt()});
    }
}

std::optional<SPracticeRun> CPracticeHistory::Run(qint64 id) const {
    if (!IsOpen())
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!Exec(query,
              QStringLiteral("SELECT %1 FROM runs WHERE id = ?").arg(RunColumns(kSchemaVersion)),
              {id}) ||
        !query.next())
        return std::nullopt;
    SPracticeRun run = ReadColumns(kRunColumns, query, 0);
    ReadDetails(kCopyTables, id, run.score);
    return run;
}

std::optional<SSendingRun> CPracticeHistory::SendingRun(qint64 id) const {
    if (!IsOpen() || !m_bSending)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!Exec(query,
              QStringLiteral("SELECT %1 FROM sending_runs WHERE id = ?")
                  .arg(SendingColumns(kSchemaVersion)),
              {id}) ||
        !query.next())
        return std::nullopt;
    SSendingRun run = ReadColumns(kSendingColumns, query, 0);
    ReadDetails(kSendingTables, id, run.score);
    return run;
}

std::vector<SSendingRun> CPracticeHistory::SendingRuns(const QDateTime& from,
                                                       const QDateTime& to) const {
    std::vector<SSendingRun> runs;
    if (!IsOpen() || !m_bSending)
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT %1 FROM sending_runs WHERE start_ms >= ? AND start_ms < ? "
                             "AND %2 ORDER BY start_ms, id")
                  .arg(SendingColumns(kSchemaVersion), QLatin1String(kSoundRun)),
              {ToMs(from, std::numeric_limits<qint64>::min()),
               ToMs(to, std::numeric_limits<qint64>::max())}))
        return runs;
    while (query.next())
        runs.push_back(ReadColumns(kSendingColumns, query, 0));
    return runs;
}

SSendingSummary CPracticeHistory::SendingSummary() const {
    SSendingSummary summary;
    if (!IsOpen() || !m_bSending)
        return summary;
    const QLatin1String sound(kSoundRun);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query,
             QStringLiteral("SELECT COUNT(*), TOTAL(seconds), MIN(start_ms), MAX(start_ms) FROM "
                            "sending_runs WHERE %1")
                 .arg(sound)) &&
        query.next()) {
        summary.runs = query.value(0).toInt();
        summary.totalMinutes = query.value(1).toDouble() / 60.0;
        if (summary.runs > 0) {
            summary.first = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
            summary.last = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
        }
    }
    // AVG leaves out the runs that gave no speed, and is none when none did.
    if (Exec(query,
             QStringLiteral("SELECT COUNT(*), TOTAL(accuracy), AVG(wpm) FROM (SELECT accuracy, "
                            "wpm FROM sending_runs WHERE %1 ORDER BY start_ms DESC, id DESC "
                            "LIMIT 10)")
                 .arg(sound)) &&
        query.next()) {
        summary.recentRuns = query.value(0).toInt();
        if (summary.recentRuns > 0)
            summary.recentAccuracy = query.value(1).toDouble() / summary.recentRuns;
        summary.recentWpm = FigureOf(query.value(2));
    }
    if (Exec(query, QStringLiteral("SELECT COUNT(*), MIN(id) FROM sending_runs WHERE %1 IS NOT 1")
                        .arg(sound)) &&
        query.next()) {
        summary.damagedRuns = query.value(0).toInt();
        if (summary.damagedRuns > 0)
            Fail(QStringLiteral("The practice history %1 is damaged: %2 of its sending runs (the "
                                "first is sending run %3) hold an accuracy outside 0 to 1 or a "
                                "length that is not a number of seconds; they are left out.")
                     .arg(Shown(m_strPath))
                     .arg(summary.damagedRuns)
                     .arg(query.value(1).toLongLong()));
    }
    return summary;
}

qint64 CPracticeHistory::AddRecognitionRun(const SRecognitionRun& run) {
    if (!CanStore(run.start))
        return 0;
    if (!m_bRecognition) {
        Fail(QStringLiteral("The practice history %1 has no place for recognition drills.")
                 .arg(Shown(m_strPath)));
        return 0;
    }
    return StoreRun(QStringLiteral("recognition drill"),
                    InsertStatement("recognition_runs", kRecognitionColumns),
                    ColumnValues(kRecognitionColumns, run), [&](qint64 id, const FRowWriter& row) {
                        QSqlQuery answers(m_db);
                        const QString insert =
                            QStringLiteral("INSERT INTO recognition_answers (run_id, position, "
                                           "item, correct, response_ms) VALUES (?, ?, ?, ?, ?)");
                        for (std::size_t i = 0; i < run.answers.size(); ++i) {
                            const SRecognitionAnswer& answer = run.answers[i];
                            if (!row(answers, insert,
                                     {id, static_cast<int>(i), Text(answer.item),
                                      answer.right ? 1 : 0, ResponseOf(answer.responseMs)}))
                                return false;
                        }
                        return true;
                    });
}

std::optional<SRecognitionRun> CPracticeHistory::RecognitionRun(qint64 id) const {
    if (!IsOpen() || !m_bRecognition)
        return std::nullopt;
    QSqlQuery query(m_db);
    if (!Exec(query,
              QStringLiteral("SELECT %1 FROM recognition_runs WHERE id = ?")
                  .arg(RecognitionColumns(kSchemaVersion)),
              {id}) ||
        !query.next())
        return std::nullopt;
    SRecognitionRun run = ReadColumns(kRecognitionColumns, query, 0);
    if (Exec(query,
             QStringLiteral("SELECT item, correct, response_ms FROM recognition_answers WHERE "
                            "run_id = ? ORDER BY position"),
             {id})) {
        while (query.next())
            run.answers.push_back({query.value(0).toString(), query.value(1).toInt() != 0,
                                   query.value(2).toDouble()});
    }
    return run;
}

std::vector<SRecognitionRun> CPracticeHistory::RecognitionRuns(const QDateTime& from,
                                                               const QDateTime& to) const {
    std::vector<SRecognitionRun> runs;
    if (!IsOpen() || !m_bRecognition)
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT id, %1 FROM recognition_runs WHERE start_ms >= ? AND "
                             "start_ms < ? ORDER BY start_ms, id")
                  .arg(RecognitionColumns(kSchemaVersion)),
              {ToMs(from, std::numeric_limits<qint64>::min()),
               ToMs(to, std::numeric_limits<qint64>::max())}))
        return runs;
    std::vector<qint64> ids;
    while (query.next()) {
        ids.push_back(query.value(0).toLongLong());
        runs.push_back(ReadColumns(kRecognitionColumns, query, 1));
    }
    // One pass over the answers of every drill in the range, in the drills' order.
    if (runs.empty() ||
        !Exec(query,
              QStringLiteral("SELECT a.run_id, a.item, a.correct, a.response_ms FROM "
                             "recognition_answers a JOIN recognition_runs r ON a.run_id = r.id "
                             "WHERE r.start_ms >= ? AND r.start_ms < ? ORDER BY r.start_ms, "
                             "r.id, a.position"),
              {ToMs(from, std::numeric_limits<qint64>::min()),
               ToMs(to, std::numeric_limits<qint64>::max())}))
        return runs;
    std::size_t at = 0;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        while (at < ids.size() && ids[at] != id)
            ++at;
        if (at == ids.size())
            break;
        runs[at].answers.push_back(
            {query.value(1).toString(), query.value(2).toInt() != 0, query.value(3).toDouble()});
    }
    return runs;
}

std::vector<SRecognitionItem> CPracticeHistory::RecognitionItems(double fastMs) const {
    std::vector<SRecognitionItem> items;
    for (const SRecognitionRun& run : RecognitionRuns()) {
        for (const SRecognitionAnswer& answer : run.answers) {
            auto found = std::find_if(items.begin(), items.end(), [&](const SRecognitionItem& i) {
                return i.item == answer.item;
            });
            if (found == items.end()) {
                items.push_back({answer.item, 0, 0, {}, {}, {}});
                found = items.end() - 1;
            }
            ++found->attempts;
            found->right.push_back(answer.right);
            found->quick.push_back(answer.right && answer.responseMs <= fastMs);
            if (answer.right) {
                ++found->correct;
                found->rightMs.push_back(answer.responseMs);
            }
        }
    }
    return items;
}

std::vector<SCharacterTime> CPracticeHistory::SlowestCharacters(int count) const {
    std::vector<SCharacterTime> times;
    for (SRecognitionItem& item : RecognitionItems(0)) {
        // A word is not a character; a character beyond the first plane is two units.
        if (item.rightMs.empty() || item.item.toUcs4().size() != 1)
            continue;
        std::vector<double>& ms = item.rightMs;
        std::sort(ms.begin(), ms.end());
        const std::size_t middle = ms.size() / 2;
        const double median = ms.size() % 2 ? ms[middle] : (ms[middle - 1] + ms[middle]) / 2;
        times.push_back({item.item, median, item.attempts, item.correct});
    }
    std::stable_sort(
        times.begin(), times.end(),
        [](const SCharacterTime& a, const SCharacterTime& b) { return a.medianMs > b.medianMs; });
    if (count >= 0 && times.size() > std::size_t(count))
        times.resize(std::size_t(count));
    return times;
}

SRecognitionSummary CPracticeHistory::RecognitionSummary() const {
    SRecognitionSummary summary;
    if (!IsOpen() || !m_bRecognition)
        return summary;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query, QStringLiteral("SELECT %1, TOTAL(items), TOTAL(correct) FROM recognition_runs")
                        .arg(kSpanColumns)) &&
        ReadSpan(query, summary)) {
        summary.items = int(query.value(4).toDouble());
        summary.correct = int(query.value(5).toDouble());
    }
    return summary;
}

qint64 CPracticeHistory::AddCallSignRun(const SCallSignRun& run) {
    if (!CanStore(run.start))
        return 0;
    if (!m_bCallSign) {
        Fail(QStringLiteral("The practice history %1 has no place for call-sign tests.")
                 .arg(Shown(m_strPath)));
        return 0;
    }
    return StoreRun(
        QStringLiteral("call-sign test"), InsertStatement("callsign_runs", kCallSignColumns),
        ColumnValues(kCallSignColumns, run), [&](qint64 id, const FRowWriter& row) {
            QSqlQuery answers(m_db);
            const QString insert =
                QStringLiteral("INSERT INTO callsign_answers (run_id, position, sent, typed, wpm, "
                               "heard_again, points) VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (std::size_t i = 0; i < run.answers.size(); ++i) {
                const SCallSignAnswer& answer = run.answers[i];
                if (!row(answers, insert,
                         {id, static_cast<int>(i), Text(answer.sent), Text(answer.typed),
                          answer.wpm, answer.heardAgain ? 1 : 0, answer.points}))
                    return false;
            }
            return true;
        });
}

std::optional<SCallSignRun> CPracticeHistory::CallSignRun(qint64 id) const {
    if (!IsOpen() || !m_bCallSign)
        return std::nullopt;
    std::vector<SCallSignRun> runs = CallSignRunsWhere(QStringLiteral("WHERE id = ?"), {id});
    if (runs.empty())
        return std::nullopt;
    SCallSignRun& run = runs[0];
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query,
             QStringLiteral("SELECT sent, typed, wpm, heard_again, points FROM callsign_answers "
                            "WHERE run_id = ? ORDER BY position"),
             {id})) {
        while (query.next())
            run.answers.push_back({query.value(0).toString(), query.value(1).toString(),
                                   query.value(2).toInt(), query.value(3).toInt() != 0,
                                   query.value(4).toInt()});
    }
    return run;
}

std::vector<SCallSignRun> CPracticeHistory::CallSignRuns(const QDateTime& from,
                                                         const QDateTime& to) const {
    return CallSignRunsWhere(QStringLiteral("WHERE start_ms >= ? AND start_ms < ? ORDER BY "
                                            "start_ms, id"),
                             {ToMs(from, std::numeric_limits<qint64>::min()),
                              ToMs(to, std::numeric_limits<qint64>::max())});
}

std::vector<SCallSignRun> CPracticeHistory::CallSignTopScores(int count) const {
    if (count <= 0)
        return {};
    return CallSignRunsWhere(QStringLiteral("ORDER BY score DESC, start_ms, id LIMIT ?"), {count});
}

std::vector<SCallSignRun> CPracticeHistory::CallSignRunsWhere(const QString& rest,
                                                              const QVariantList& values) const {
    std::vector<SCallSignRun> runs;
    if (!IsOpen() || !m_bCallSign)
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT id, %1 FROM callsign_runs %2")
                  .arg(CallSignColumns(kSchemaVersion), rest),
              values))
        return runs;
    return RunsOf(query, kCallSignColumns);
}

SCallSignSummary CPracticeHistory::CallSignSummary() const {
    SCallSignSummary summary;
    if (!IsOpen() || !m_bCallSign)
        return summary;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query, QStringLiteral("SELECT %1, MAX(score), MAX(top_wpm) FROM callsign_runs")
                        .arg(kSpanColumns)) &&
        ReadSpan(query, summary) && summary.runs > 0) {
        summary.bestScore = query.value(4).toInt();
        summary.topWpm = query.value(5).toInt();
    }
    return summary;
}

qint64 CPracticeHistory::AddPileupRun(const SPileupRun& run) {
    if (!CanStore(run.start))
        return 0;
    if (!m_bPileup) {
        Fail(QStringLiteral("The practice history %1 has no place for pile-up runs.")
                 .arg(Shown(m_strPath)));
        return 0;
    }
    return StoreRun(QStringLiteral("pile-up run"), InsertStatement("pileup_runs", kPileupColumns),
                    ColumnValues(kPileupColumns, run), [&](qint64 id, const FRowWriter& row) {
                        QSqlQuery contacts(m_db);
                        const QString insert = QStringLiteral(
                            "INSERT INTO pileup_contacts (run_id, position, time, call, "
                            "true_call, exchange, true_exchange, status) VALUES (?, ?, ?, ?, ?, "
                            "?, ?, ?)");
                        for (std::size_t i = 0; i < run.contacts.size(); ++i) {
                            const SPileupContact& contact = run.contacts[i];
                            if (!row(contacts, insert,
                                     {id, static_cast<int>(i), contact.time, Text(contact.call),
                                      Text(contact.trueCall), Text(contact.exchange),
                                      Text(contact.trueExchange), Text(contact.status)}))
                                return false;
                        }
                        return true;
                    });
}

std::optional<SPileupRun> CPracticeHistory::PileupRun(qint64 id) const {
    if (!IsOpen() || !m_bPileup)
        return std::nullopt;
    std::vector<SPileupRun> runs = PileupRunsWhere(QStringLiteral("WHERE id = ?"), {id});
    if (runs.empty())
        return std::nullopt;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query,
             QStringLiteral("SELECT time, call, true_call, exchange, true_exchange, status FROM "
                            "pileup_contacts WHERE run_id = ? ORDER BY position"),
             {id})) {
        while (query.next())
            runs[0].contacts.push_back({query.value(0).toDouble(), query.value(1).toString(),
                                        query.value(2).toString(), query.value(3).toString(),
                                        query.value(4).toString(), query.value(5).toString()});
    }
    return runs[0];
}

std::vector<SPileupRun> CPracticeHistory::PileupRuns(const QDateTime& from,
                                                     const QDateTime& to) const {
    return PileupRunsWhere(QStringLiteral("WHERE start_ms >= ? AND start_ms < ? ORDER BY "
                                          "start_ms, id"),
                           {ToMs(from, std::numeric_limits<qint64>::min()),
                            ToMs(to, std::numeric_limits<qint64>::max())});
}

std::vector<SPileupRun> CPracticeHistory::PileupTopRuns(int count) const {
    if (count <= 0)
        return {};
    return PileupRunsWhere(QStringLiteral("ORDER BY points DESC, start_ms, id LIMIT ?"), {count});
}

std::vector<SPileupRun> CPracticeHistory::PileupRunsWhere(const QString& rest,
                                                          const QVariantList& values) const {
    std::vector<SPileupRun> runs;
    if (!IsOpen() || !m_bPileup)
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT id, %1 FROM pileup_runs %2")
                  .arg(PileupColumns(kSchemaVersion), rest),
              values))
        return runs;
    return RunsOf(query, kPileupColumns);
}

SPileupSummary CPracticeHistory::PileupSummary() const {
    SPileupSummary summary;
    if (!IsOpen() || !m_bPileup)
        return summary;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query, QStringLiteral("SELECT %1, MAX(points) FROM pileup_runs").arg(kSpanColumns)) &&
        ReadSpan(query, summary) && summary.runs > 0)
        summary.bestPoints = query.value(4).toInt();
    return summary;
}

std::vector<SPracticeRun> CPracticeHistory::Runs(const QDateTime& from, const QDateTime& to) const {
    std::vector<SPracticeRun> runs;
    if (!IsOpen())
        return runs;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT %1 FROM runs WHERE start_ms >= ? AND start_ms < ? AND %2 "
                             "ORDER BY start_ms, id")
                  .arg(RunColumns(kSchemaVersion), QLatin1String(kSoundRun)),
              {ToMs(from, std::numeric_limits<qint64>::min()),
               ToMs(to, std::numeric_limits<qint64>::max())}))
        return runs;
    while (query.next())
        runs.push_back(ReadColumns(kRunColumns, query, 0));
    return runs;
}

std::vector<SCharacterResult> CPracticeHistory::CharacterTotals(int lastRuns) const {
    std::vector<SCharacterResult> totals;
    if (!IsOpen())
        return totals;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query,
              QStringLiteral("SELECT c.ch, SUM(c.sent), SUM(c.correct) FROM %1 GROUP BY c.ch "
                             "ORDER BY c.ch")
                  .arg(LatestRows("run_characters", lastRuns)),
              LatestValues(lastRuns)))
        return totals;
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
    if (!Exec(query,
              QStringLiteral("SELECT c.sent_ch, c.copied_ch, SUM(c.count) AS total FROM %1 GROUP "
                             "BY c.sent_ch, c.copied_ch ORDER BY total DESC, c.sent_ch, "
                             "c.copied_ch")
                  .arg(LatestRows("run_confusions", lastRuns)),
              LatestValues(lastRuns)))
        return totals;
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
    if (!Exec(query,
              QStringLiteral("SELECT start_ms, seconds FROM runs WHERE start_ms >= ? AND "
                             "start_ms < ? AND %1 ORDER BY start_ms")
                  .arg(QLatin1String(kSoundRun)),
              {ToMs(from, std::numeric_limits<qint64>::min()),
               ToMs(to, std::numeric_limits<qint64>::max())}))
        return days;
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
    const QLatin1String sound(kSoundRun);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (Exec(query,
             QStringLiteral("SELECT COUNT(*), TOTAL(seconds), MIN(start_ms), MAX(start_ms) FROM "
                            "runs WHERE %1")
                 .arg(sound)) &&
        query.next()) {
        summary.runs = query.value(0).toInt();
        summary.totalMinutes = query.value(1).toDouble() / 60.0;
        if (summary.runs > 0) {
            summary.first = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
            summary.last = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
        }
    }
    if (Exec(query,
             QStringLiteral("SELECT COUNT(*), TOTAL(accuracy) FROM (SELECT accuracy FROM runs "
                            "WHERE %1 ORDER BY start_ms DESC, id DESC LIMIT 10)")
                 .arg(sound)) &&
        query.next()) {
        summary.recentRuns = query.value(0).toInt();
        if (summary.recentRuns > 0)
            summary.recentAccuracy = query.value(1).toDouble() / summary.recentRuns;
    }
    // An accuracy worked out as exactly 90 % may land a rounding step below it; a lesson
    // passes as Copy Practice says it does, over a run of a stated length.
    if (Exec(query,
             QStringLiteral("SELECT MAX(lesson) FROM runs WHERE source = 'koch' AND lesson > 0 AND "
                            "accuracy >= ? AND sent >= ? AND %1")
                 .arg(sound),
             {kPassAccuracy - 1e-9, CKochCourse::kPassCharacters}) &&
        query.next())
        summary.kochLessonPassed = query.value(0).toInt();
    // A value that cannot be right is damage to be named, not a number to add up.
    if (Exec(query,
             QStringLiteral("SELECT COUNT(*), MIN(id) FROM runs WHERE %1 IS NOT 1").arg(sound)) &&
        query.next()) {
        summary.damagedRuns = query.value(0).toInt();
        if (summary.damagedRuns > 0)
            Fail(QStringLiteral("The practice history %1 is damaged: %2 of its runs (the first "
                                "is run %3) hold an accuracy outside 0 to 1 or a length that is "
                                "not a number of seconds; they are left out.")
                     .arg(Shown(m_strPath))
                     .arg(summary.damagedRuns)
                     .arg(query.value(1).toLongLong()));
    }
    return summary;
}

bool CPracticeHistory::ExportCsv(QIODevice& device) const {
    if (!IsOpen())
        return Fail(QStringLiteral("No practice history is open."));
    const auto put = [&](const QString& line) {
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        return device.write(bytes) == bytes.size();
    };
    QStringList header;
    for (const SRunColumn& column : kRunColumns)
        header << QLatin1String(column.header);
    if (!put(header.join(QLatin1Char(','))))
        return Fail(device.errorString());
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!Exec(query, QStringLiteral("SELECT %1 FROM runs ORDER BY start_ms, id")
                         .arg(RunColumns(kSchemaVersion))))
        return false;
    while (query.next()) {
        const SPracticeRun run = ReadColumns(kRunColumns, query, 0);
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
