#include "history/PracticeHistory.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>

namespace {

QDateTime Utc(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

SPracticeRun MakeRun(const QDateTime& start, const char* source, int lesson, double accuracy,
                     double seconds, std::vector<SCharacterResult> characters = {},
                     std::vector<SConfusion> confusions = {}) {
    SPracticeRun run;
    run.start = start;
    run.source = QString::fromLatin1(source);
    run.lesson = lesson;
    run.characterWpm = 20;
    run.effectiveWpm = 12;
    run.timing = QStringLiteral("standard");
    run.seconds = seconds;
    run.score.dAccuracy = accuracy;
    for (const SCharacterResult& result : characters) {
        run.score.nSent += result.nSent;
        run.score.nCorrect += result.nCorrect;
    }
    run.score.nSubstituted = run.score.nSent - run.score.nCorrect;
    run.score.characters = std::move(characters);
    run.score.confusions = std::move(confusions);
    return run;
}

// The local time zone for one test, whatever the machine's is.
class CLocalZone {
public:
    explicit CLocalZone(const char* zone)
        : m_previous(qgetenv("TZ")), m_bHad(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~CLocalZone() {
        if (m_bHad)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_bHad;
};

// Five runs over three days: two of them start in the same millisecond, and the third
// starts on 2 December in UTC but on 1 December five hours west.
class HistoryFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strPath = m_dir.filePath(QStringLiteral("history.sqlite"));
        ASSERT_EQ(m_history.Open(m_strPath), CPracticeHistory::EOpen::Opened)
            << m_history.LastMessage().toStdString();
        const SPracticeRun runs[] = {
            MakeRun(Utc(1, 8), "koch", 3, 0.95, 600, {{'K', 10, 9}, {'M', 10, 10}},
                    {{'K', 'R', 1}}),
            MakeRun(Utc(1, 20), "koch", 4, 0.85, 300, {{'K', 5, 3}, {'R', 5, 5}}, {{'K', 'R', 2}}),
            MakeRun(Utc(2, 3), "koch", 2, 0.99, 120, {{'M', 4, 4}}),
            MakeRun(Utc(3, 12), "groups", 0, 0.5, 60, {{'A', 10, 5}},
                    {{'A', 'N', 3}, {'A', 'E', 2}}),
            MakeRun(Utc(3, 12), "text", 0, 1.0, 30, {{'K', 1, 1}}),
        };
        for (const SPracticeRun& run : runs)
            m_ids.push_back(m_history.AddRun(run));
        for (const qint64 id : m_ids)
            ASSERT_GT(id, 0) << m_history.LastMessage().toStdString();
    }

    QTemporaryDir m_dir;
    QString m_strPath;
    CPracticeHistory m_history;
    std::vector<qint64> m_ids;
};

TEST(PracticeHistory, ARunIsReadBackWithItsCharactersAndConfusions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nested/history.sqlite"));
    SPracticeRun run = MakeRun(Utc(18, 22, 30), "drill", 0, 0.8125, 93.5,
                               // A character beyond the code page, and an order that is
                               // not the sorted one: both must come back.
                               {{'Z', 3, 3}, {U'\u0416', 4, 2}, {'0', 9, 8}},
                               {{U'\u0416', 'A', 2}, {'0', '9', 1}, {'B', '6', 1}});
    run.band = QStringLiteral("40 m, \"QRM\" evening");
    run.timing = QStringLiteral("tutor");
    run.score.nDropped = 1;
    run.score.nInserted = 2;
    qint64 id = 0;
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened)
            << history.LastMessage().toStdString();
        id = history.AddRun(run);
        ASSERT_GT(id, 0) << history.LastMessage().toStdString();
    }
    // Two at once on the same file, each with a connection of its own.
    CPracticeHistory first, second;
    ASSERT_EQ(first.Open(path), CPracticeHistory::EOpen::Opened);
    ASSERT_EQ(second.Open(path), CPracticeHistory::EOpen::Opened);
    ASSERT_GT(second.AddRun(MakeRun(Utc(19, 7), "koch", 1, 1, 10)), 0);
    const std::optional<SPracticeRun> back = first.Run(id);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->start, run.start);
    EXPECT_EQ(back->start.timeSpec(), Qt::UTC);
    EXPECT_EQ(back->source, run.source);
    EXPECT_EQ(back->lesson, run.lesson);
    EXPECT_EQ(back->characterWpm, run.characterWpm);
    EXPECT_EQ(back->effectiveWpm, run.effectiveWpm);
    EXPECT_EQ(back->timing, run.timing);
    EXPECT_EQ(back->band, run.band);
    EXPECT_EQ(back->seconds, run.seconds);
    const SCopyScore& score = back->score;
    EXPECT_EQ(score.nSent, run.score.nSent);
    EXPECT_EQ(score.nCorrect, run.score.nCorrect);
    EXPECT_EQ(score.nSubstituted, run.score.nSubstituted);
    EXPECT_EQ(score.nDropped, 1);
    EXPECT_EQ(score.nInserted, 2);
    EXPECT_EQ(score.dAccuracy, run.score.dAccuracy);
    EXPECT_EQ(score.characters, run.score.characters);
    EXPECT_EQ(score.confusions, run.score.confusions);
    EXPECT_EQ(first.Runs({}, {}).size(), 2u);
    EXPECT_FALSE(first.Run(id + 100).has_value());
}

TEST(PracticeHistory, RefusesWhatItCannotStore) {
    CPracticeHistory closed;
    EXPECT_EQ(closed.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
    EXPECT_FALSE(closed.LastMessage().isEmpty());

    QTemporaryDir dir;
    CPracticeHistory history;
    ASSERT_EQ(history.Open(dir.filePath(QStringLiteral("h.sqlite"))),
              CPracticeHistory::EOpen::Opened);
    EXPECT_EQ(history.AddRun(MakeRun(QDateTime(), "text", 0, 1, 1)), 0);
    EXPECT_TRUE(history.Runs({}, {}).empty());
}

TEST_F(HistoryFixture, RunsBetweenTwoTimesOldestFirst) {
    const struct {
        QDateTime from, to;
        std::vector<int> runs; // indexes into m_ids
    } kCases[] = {
        {{}, {}, {0, 1, 2, 3, 4}},        {Utc(1, 8), Utc(1, 20), {0}}, // from is in, to is out
        {Utc(1, 9), {}, {1, 2, 3, 4}},    {{}, Utc(3, 12), {0, 1, 2}},
        {Utc(3, 12), Utc(3, 13), {3, 4}}, // the same start: in the order they were stored
        {Utc(4, 0), Utc(5, 0), {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " to " +
                     c.to.toString(Qt::ISODate).toStdString());
        const std::vector<SPracticeRun> runs = m_history.Runs(c.from, c.to);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const SPracticeRun expected = *m_history.Run(m_ids[c.runs[i]]);
            EXPECT_EQ(runs[i].start, expected.start);
            EXPECT_EQ(runs[i].source, expected.source);
            EXPECT_EQ(runs[i].score.dAccuracy, expected.score.dAccuracy);
            EXPECT_EQ(runs[i].seconds, expected.seconds);
            EXPECT_TRUE(runs[i].score.characters.empty());
        }
    }
}

TEST_F(HistoryFixture, TotalsOverTheLatestRuns) {
    const struct {
        int lastRuns;
        std::vector<SCharacterResult> characters;
        std::vector<SConfusion> confusions;
    } kCases[] = {
        // The last of the two runs that started together is the one stored last.
        {1, {{'K', 1, 1}}, {}},
        {2, {{'A', 10, 5}, {'K', 1, 1}}, {{'A', 'N', 3}, {'A', 'E', 2}}},
        {4,
         {{'A', 10, 5}, {'K', 6, 4}, {'M', 4, 4}, {'R', 5, 5}},
         {{'A', 'N', 3}, {'A', 'E', 2}, {'K', 'R', 2}}},
        {0,
         {{'A', 10, 5}, {'K', 16, 13}, {'M', 14, 14}, {'R', 5, 5}},
         {{'A', 'N', 3}, {'K', 'R', 3}, {'A', 'E', 2}}},
        {99,
         {{'A', 10, 5}, {'K', 16, 13}, {'M', 14, 14}, {'R', 5, 5}},
         {{'A', 'N', 3}, {'K', 'R', 3}, {'A', 'E', 2}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE("last " + std::to_string(c.lastRuns));
        EXPECT_EQ(m_history.CharacterTotals(c.lastRuns), c.characters);
        EXPECT_EQ(m_history.ConfusionTotals(c.lastRuns), c.confusions);
    }
}

TEST_F(HistoryFixture, MinutesPerLocalDay) {
    const CLocalZone west("EST5"); // five hours behind UTC all year
    EXPECT_EQ(m_history.MinutesPerDay({}, {}),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 17.0}, {QDate(2026, 12, 3), 1.5}}));
    EXPECT_EQ(m_history.MinutesPerDay(Utc(1, 12), Utc(3, 0)),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 7.0}}));
    const CLocalZone utc("UTC0");
    EXPECT_EQ(m_history.MinutesPerDay({}, {}),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 15.0},
                                        {QDate(2026, 12, 2), 2.0},
                                        {QDate(2026, 12, 3), 1.5}}));
}

TEST_F(HistoryFixture, Summary) {
    const SHistorySummary summary = m_history.Summary();
    EXPECT_EQ(summary.runs, 5);
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 18.5);
    EXPECT_EQ(summary.first, Utc(1, 8));
    EXPECT_EQ(summary.last, Utc(3, 12));
    EXPECT_EQ(summary.recentRuns, 5);
    EXPECT_DOUBLE_EQ(summary.recentAccuracy, (0.95 + 0.85 + 0.99 + 0.5 + 1.0) / 5);
    // Lesson 4 was not passed, and lesson 2, passed later, is behind lesson 3.
    EXPECT_EQ(summary.kochLessonPassed, 3);

    // Only the last ten runs count for the accuracy; exactly 90 % passes.
    for (int i = 0; i < 10; ++i)
        ASSERT_GT(m_history.AddRun(MakeRun(Utc(10, i), "koch", 5, i == 9 ? 1 - 1.0 / 10 : 1, 60)),
                  0);
    const SHistorySummary later = m_history.Summary();
    EXPECT_EQ(later.recentRuns, 10);
    EXPECT_DOUBLE_EQ(later.recentAccuracy, 0.99);
    EXPECT_EQ(later.kochLessonPassed, 5);

    QTemporaryDir dir;
    CPracticeHistory empty;
    ASSERT_EQ(empty.Open(dir.filePath(QStringLiteral("empty.sqlite"))),
              CPracticeHistory::EOpen::Opened);
    const SHistorySummary none = empty.Summary();
    EXPECT_EQ(none.runs, 0);
    EXPECT_EQ(none.totalMinutes, 0);
    EXPECT_FALSE(none.first.isValid());
    EXPECT_EQ(none.recentRuns, 0);
    EXPECT_EQ(none.kochLessonPassed, 0);
}

TEST_F(HistoryFixture, ExportsTheRunsAsCsv) {
    SPracticeRun quoted = MakeRun(Utc(4, 6, 15), "words", 0, 0.75, 42.5, {{'Q', 4, 3}});
    quoted.band = QStringLiteral("20 m, \"QSB\"\nnight");
    ASSERT_GT(m_history.AddRun(quoted), 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(m_history.ExportCsv(buffer)) << m_history.LastMessage().toStdString();
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_EQ(lines.size(), 9); // header, six runs (one over two lines), and after the last end
    EXPECT_EQ(lines[0], "start,source,lesson,character_wpm,effective_wpm,timing,band,seconds,"
                        "sent,correct,substituted,dropped,inserted,accuracy\r");
    EXPECT_EQ(lines[1], "2026-12-01T08:00:00Z,koch,3,20,12,standard,,600,20,19,1,0,0,0.95\r");
    EXPECT_EQ(lines[6], "2026-12-04T06:15:00Z,words,0,20,12,standard,\"20 m, \"\"QSB\"\"");
    EXPECT_EQ(lines[7], "night\",42.5,4,3,1,0,0,0.75\r");
    EXPECT_EQ(lines[8], "");

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(m_history.ExportCsv(readOnly));
    EXPECT_FALSE(m_history.LastMessage().isEmpty());
}

// The probe stores three runs and is killed inside the transaction of the fourth after
// the given statement: the run's row, its first character, and its last confusion (just
// before the commit).
TEST(PracticeHistory, AWriteKilledHalfwayLeavesNoHalfRun) {
    for (const int killAfter : {1, 2, 5}) {
        SCOPED_TRACE("killed after statement " + std::to_string(killAfter));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        QProcess probe;
        probe.start(QString::fromLatin1(QUILLON_HISTORY_KILL_PROBE),
                    {path, QString::number(killAfter)});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not end within 30 s";
        ASSERT_EQ(probe.exitStatus(), QProcess::CrashExit)
            << "the probe must die by SIGKILL, but exited with " << probe.exitCode();

        // Opened, not replaced: the file passed its integrity check.
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened)
            << history.LastMessage().toStdString();
        const std::vector<SPracticeRun> runs = history.Runs({}, {});
        ASSERT_EQ(runs.size(), 3u);
        for (const SPracticeRun& run : runs)
            EXPECT_EQ(run.lesson, 2);
        EXPECT_EQ(history.CharacterTotals(0),
                  (std::vector<SCharacterResult>{{'K', 45, 39}, {'M', 45, 42}}));
        EXPECT_EQ(history.ConfusionTotals(0),
                  (std::vector<SConfusion>{{'K', 'R', 6}, {'M', 'O', 3}}));
        // What the killed write left beside the file is no obstacle to the next one.
        EXPECT_GT(history.AddRun(MakeRun(Utc(20, 1), "text", 0, 1, 5)), 0)
            << history.LastMessage().toStdString();
        EXPECT_EQ(history.Runs({}, {}).size(), 4u);
    }
}

// A file whose bytes are those of a real history cut short, or a history with one of its
// tables missing.
QByteArray TruncatedHistory(const QString& folder) {
    const QString path = folder + QStringLiteral("/whole.sqlite");
    {
        CPracticeHistory history;
        if (history.Open(path) != CPracticeHistory::EOpen::Opened)
            return {};
        for (int i = 0; i < 300; ++i)
            history.AddRun(MakeRun(Utc(1, 0).addSecs(i * 60), "koch", 1, 0.9, 60,
                                   {{'K', 5, 4}, {'M', 5, 5}, {'R', 2, 1}}, {{'K', 'R', 1}}));
    }
    const QByteArray whole = ReadFileBytes(path);
    return whole.left(whole.size() / 2);
}

QByteArray ForeignDatabase(const QString& folder, int userVersion, bool dropTable) {
    const QString path = folder + QStringLiteral("/foreign-%1.sqlite").arg(userVersion);
    {
        CPracticeHistory history;
        if (history.Open(path) != CPracticeHistory::EOpen::Opened)
            return {};
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (dropTable)
                query.exec(QStringLiteral("DROP TABLE run_confusions"));
            query.exec(QStringLiteral("PRAGMA user_version = %1").arg(userVersion));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    return ReadFileBytes(path);
}

TEST(PracticeHistory, AnUnusableFileIsKeptAsideAndANewHistoryBegun) {
    QTemporaryDir fixtures;
    const struct {
        const char* name;
        QByteArray bytes;
        const char* kind;    // the suffix of the kept file
        const char* message; // a part of what Open says
        bool journal;        // a journal is left beside the file
    } kCases[] = {
        {"garbage", QByteArray("not a database at all, just words\n").repeated(40), "damaged",
         "damaged", false},
        {"garbage with a journal", QByteArray(4096, '\x5a'), "damaged", "damaged", true},
        {"truncated", TruncatedHistory(fixtures.path()), "damaged", "damaged", false},
        {"table missing", ForeignDatabase(fixtures.path(), 1, true), "damaged", "incomplete",
         false},
        {"newer", ForeignDatabase(fixtures.path(), CPracticeHistory::kSchemaVersion + 1, false),
         "newer", "written by a newer Quillon", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        WriteFileBytes(path, c.bytes);
        const QByteArray journal("a journal of the damaged file");
        if (c.journal)
            WriteFileBytes(path + QStringLiteral("-journal"), journal);

        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Replaced)
            << history.LastMessage().toStdString();
        const QString message = history.LastMessage();
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << message.toStdString();

        const QStringList kept =
            QDir(dir.path()).entryList({QStringLiteral("history.sqlite.%1-*").arg(c.kind)});
        ASSERT_EQ(kept.size(), c.journal ? 2 : 1) << kept.join(' ').toStdString();
        const QString aside = dir.filePath(kept.front());
        EXPECT_TRUE(message.contains(aside)) << message.toStdString();
        // history.sqlite.damaged-20261218-223000: the date and time it was found.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\.%1-\\d{8}-\\d{6}$").arg(c.kind))
                        .match(aside)
                        .hasMatch())
            << aside.toStdString();
        EXPECT_EQ(ReadFileBytes(aside), c.bytes) << "the kept file must be byte for byte the old";
        if (c.journal) {
            EXPECT_EQ(ReadFileBytes(aside + QStringLiteral("-journal")), journal);
            EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
        }

        // The new history works, and is sound the next time.
        EXPECT_TRUE(history.Runs({}, {}).empty());
        EXPECT_GT(history.AddRun(MakeRun(Utc(5, 5), "text", 0, 1, 5)), 0);
        CPracticeHistory again;
        EXPECT_EQ(again.Open(path), CPracticeHistory::EOpen::Opened);
        EXPECT_EQ(again.Runs({}, {}).size(), 1u);
    }
}

TEST(PracticeHistory, AKeptFileIsNeverOverwritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    for (const char* bytes : {"first damaged file ......", "second damaged file ....."}) {
        WriteFileBytes(path, QByteArray(bytes).repeated(50));
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Replaced);
    }
    const QStringList kept =
        QDir(dir.path())
            .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), 2);
    QByteArrayList contents;
    for (const QString& name : kept)
        contents << ReadFileBytes(dir.filePath(name)).left(6);
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QByteArrayList{"first ", "second"}));
}

} // namespace
