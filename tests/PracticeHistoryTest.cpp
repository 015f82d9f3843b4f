/*
 * Exercises CPracticeHistory, the store of practice runs in one SQLite file, through real files in
 * temporary folders. Helpers build runs with known figures, a history stores them, and a second
 * history or a plain SQL connection opened on the same path reads them back for comparison field
 * by field. The middle part gives Open files that are damaged, foreign, newer, older, linked,
 * unreachable or opened at once by several programs, and checks both the result and what is left
 * in the folder. The later part takes kept files of earlier versions through an upgrade and adds
 * the newer kinds of run. Order matters in many tests: a history goes out of scope before its
 * file's bytes are compared, and added migrations come before Open.
 */
#include "history/PracticeHistory.h"

#include "TestSupport.h"
#include "files/FileName.h"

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
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The time is pinned to UTC, so the tests compare the same instants whatever zone the machine or a
// CLocalZone sets. The dates share one month, which lets a test name a run by its day and hour.
QDateTime Utc(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

// Builds a copy run whose counts follow from its characters, while the accuracy is taken as given
// and need not agree with them. A run made without characters therefore has nSent 0, which matters
// wherever a rule asks for a least number of characters, as the Koch pass does.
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
    // Sums the counts while the parameter still holds the characters; after the move below it
    // would add up nothing. For {'K', 10, 9} and {'M', 10, 10} this gives 20 sent and 19 correct,
    // and so 1 substituted.
    for (const SCharacterResult& result : characters) {
        run.score.nSent += result.nSent;
        run.score.nCorrect += result.nCorrect;
    }
    run.score.nSubstituted = run.score.nSent - run.score.nCorrect;
    run.score.characters = std::move(characters);
    run.score.confusions = std::move(confusions);
    return run;
}

// A sending run of the text keyed as decoded, with a whole fist report.
SSendingRun MakeSendingRun(const QDateTime& start, double accuracy, double wpm,
                           double seconds = 90) {
    SSendingRun run;
    run.start = start;
    run.source = QStringLiteral("text");
    run.input = QStringLiteral("keyboard");
    run.keyer = QStringLiteral("iambic-b");
    run.formWpm = 20;
    run.text = QStringLiteral("PARIS PARIS");
    run.decoded = QStringLiteral("PARIS PA*IS");
    run.seconds = seconds;
    // The counts fit the two texts: PARIS PARIS has ten letters, and one of them was decoded as an
    // asterisk, so nine are correct. The accuracy comes from the caller and is independent of
    // them, which lets a test choose figures whose mean is easy to check.
    run.score.nSent = 10;
    run.score.nCorrect = 9;
    run.score.nSubstituted = 1;
    run.score.dAccuracy = accuracy;
    run.wpm = wpm;
    run.dahDitRatio = 2.6;
    run.weight = 54;
    run.elementGap = 0.9;
    run.elementGapSpread = 0.12;
    run.letterGap = 2.4;
    run.letterGapSpread = 0.5;
    run.wordGap = 5.5;
    run.wordGapSpread = 0.75;
    return run;
}

// A figure as stored: the same number, or none for none.
void ExpectFigure(double got, double want, const char* name) {
    // A figure that is none is held as NaN, and NaN is unequal to itself, so a plain EXPECT_EQ
    // would fail on two missing figures. The check therefore asks whether the wanted figure is
    // missing and only then what was read.
    if (std::isnan(want))
        EXPECT_TRUE(std::isnan(got)) << name << " is " << got;
    else
        EXPECT_EQ(got, want) << name;
}

// Compares a sending run read back with the one stored. The details flag says where it came from:
// SendingRun(id) brings the characters and confusions, while the list from SendingRuns leaves them
// out, so with details false they must be empty even when the wanted run has some.
void ExpectSendingRun(const SSendingRun& got, const SSendingRun& want, bool details) {
    EXPECT_EQ(got.start, want.start);
    // Two QDateTime values are equal when they name the same instant, whatever their zones, so the
    // comparison above would accept a local time. The day and hour a caller reads depend on the
    // zone, hence the separate check.
    EXPECT_EQ(got.start.timeSpec(), Qt::UTC);
    EXPECT_EQ(got.source, want.source);
    EXPECT_EQ(got.lesson, want.lesson);
    EXPECT_EQ(got.input, want.input);
    EXPECT_EQ(got.keyer, want.keyer);
    EXPECT_EQ(got.formWpm, want.formWpm);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.decoded, want.decoded);
    EXPECT_EQ(got.seconds, want.seconds);
    EXPECT_EQ(got.score.nSent, want.score.nSent);
    EXPECT_EQ(got.score.nCorrect, want.score.nCorrect);
    EXPECT_EQ(got.score.nSubstituted, want.score.nSubstituted);
    EXPECT_EQ(got.score.nDropped, want.score.nDropped);
    EXPECT_EQ(got.score.nInserted, want.score.nInserted);
    EXPECT_EQ(got.score.dAccuracy, want.score.dAccuracy);
    ExpectFigure(got.wpm, want.wpm, "wpm");
    ExpectFigure(got.dahDitRatio, want.dahDitRatio, "dah:dit ratio");
    ExpectFigure(got.weight, want.weight, "weight");
    ExpectFigure(got.elementGap, want.elementGap, "element gap");
    ExpectFigure(got.elementGapSpread, want.elementGapSpread, "element gap spread");
    ExpectFigure(got.letterGap, want.letterGap, "letter gap");
    ExpectFigure(got.letterGapSpread, want.letterGapSpread, "letter gap spread");
    ExpectFigure(got.wordGap, want.wordGap, "word gap");
    ExpectFigure(got.wordGapSpread, want.wordGapSpread, "word gap spread");
    if (details) {
        EXPECT_EQ(got.score.characters, want.score.characters);
        EXPECT_EQ(got.score.confusions, want.score.confusions);
    } else {
        EXPECT_TRUE(got.score.characters.empty() && got.score.confusions.empty());
    }
}

// The local time zone for one test, whatever the machine's is.
class CLocalZone {
public:
    // Keeps the old TZ before replacing it. The C library holds the zone it last worked out, so
    // tzset has to follow the change of the variable, here and again in the destructor.
    explicit CLocalZone(const char* zone)
        : m_previous(qgetenv("TZ")), m_bHad(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Puts back what the constructor found. Objects may be nested: in MinutesPerLocalDay the UTC
    // zone is made while EST5 is still in force, and since locals are destroyed in reverse order
    // the first gives back EST5 and the second the machine's own setting.
    ~CLocalZone() {
        if (m_bHad)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    // Tells an unset variable from one that is set but empty, since qgetenv returns an empty array
    // for both. Without it the destructor would leave an empty TZ behind where there had been
    // none.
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
        // The figures are chosen for the totals the tests expect. The seconds add up to 1110, or
        // 18.5 minutes; K is sent 10 + 5 + 1 = 16 times and copied 9 + 3 + 1 = 13 times. The Koch
        // runs have 20, 10 and 4 characters, so none is long enough to pass. A change to one row
        // changes the expected values of several tests.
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
        // The ids are checked after the storing loop, since AddRun reports a failure by returning
        // 0. A fatal failure here ends SetUp and keeps the test body from running on a history
        // with gaps.
        for (const qint64 id : m_ids)
            ASSERT_GT(id, 0) << m_history.LastMessage().toStdString();
    }

    // Declared before the history, so it is destroyed after it: the history lets go of its file
    // before the folder is removed.
    QTemporaryDir m_dir;
    QString m_strPath;
    CPracticeHistory m_history;
    // The ids in the order the runs were stored, so m_ids[i] belongs to the i-th row of the table
    // in SetUp. The tests name runs by this index rather than by an assumed id.
    std::vector<qint64> m_ids;
};

TEST(PracticeHistory, ARunIsReadBackWithItsCharactersAndConfusions) {
    QTemporaryDir dir;
    // The folder "nested" does not exist yet, so Open has to make it on the way to the file.
    const QString path = dir.filePath(QStringLiteral("nested/history.sqlite"));
    // The accuracy agrees with the characters: 3 + 2 + 8 = 13 correct of 3 + 4 + 9 = 16 sent is
    // 0.8125. Values such as this and 93.5 seconds are exact in binary, so they can be compared
    // for equality after the round trip.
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
        // The writer lives in a block of its own, so it is closed before the run is read. What
        // comes back must then be in the file and not in the memory of the object that stored it.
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
    // Stored through the second connection while the first is already open. The count of two runs
    // at the end is asked of the first, which shows that a history sees what another has committed
    // since it was opened.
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
    // Run gives an empty optional for an id that no run has, which is no error and differs from a
    // run with empty fields.
    EXPECT_FALSE(first.Run(id + 100).has_value());
}

TEST(PracticeHistory, RefusesWhatItCannotStore) {
    CPracticeHistory closed;
    // AddRun answers 0 in place of an id when it refuses, and LastMessage then has the reason. A
    // history that was never opened refuses in this way, so callers need no check of their own
    // before storing.
    EXPECT_EQ(closed.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
    EXPECT_FALSE(closed.LastMessage().isEmpty());

    QTemporaryDir dir;
    CPracticeHistory history;
    ASSERT_EQ(history.Open(dir.filePath(QStringLiteral("h.sqlite"))),
              CPracticeHistory::EOpen::Opened);
    // A default QDateTime is invalid, and a run without a start has no place in the order of time.
    // The list afterwards shows that the refusal left no row behind.
    EXPECT_EQ(history.AddRun(MakeRun(QDateTime(), "text", 0, 1, 1)), 0);
    EXPECT_TRUE(history.Runs({}, {}).empty());
}

// A sending run comes back as it was stored, figures the fist report did not give as none,
// and stands apart from the copy runs and their figures.
TEST(PracticeHistory, ASendingRunIsReadBackFieldForField) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    SSendingRun full = MakeSendingRun(Utc(18, 22, 30), 0.8125, 18.25);
    full.source = QStringLiteral("koch");
    full.lesson = 7;
    full.input = QStringLiteral("midi");
    // The text holds what could be lost on the way: a letter beyond the code page, quotation
    // marks, a comma and a line break. It has to come back unchanged.
    full.text = QStringLiteral("\u0416ZK, \"0\"\nRM");
    full.decoded = QStringLiteral("*ZK 0 RN");
    full.score.nDropped = 1;
    full.score.nInserted = 2;
    full.score.characters = {{'Z', 3, 3}, {U'\u0416', 4, 2}, {'0', 9, 8}};
    full.score.confusions = {{U'\u0416', 'A', 2}, {'0', '9', 1}};
    // A run of one letter gives no word gap and, all dits, no ratio or weight; the
    // words the learner left out are null texts.
    SSendingRun sparse;
    sparse.start = Utc(18, 22, 31);
    sparse.keyer = QStringLiteral("straight");
    sparse.score.dAccuracy = 1;
    sparse.wpm = 9.5;
    sparse.elementGap = 1.25;
    // Infinity stands for a ratio divided by zero dits or dahs of no length, a figure no report
    // can use. It is stored as it is here, and the wanted value is changed to kNone below, after
    // the storing, since that is how it must be read back.
    sparse.dahDitRatio = std::numeric_limits<double>::infinity();
    qint64 fullId = 0, sparseId = 0;
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        fullId = history.AddSendingRun(full);
        sparseId = history.AddSendingRun(sparse);
        ASSERT_GT(fullId, 0) << history.LastMessage().toStdString();
        ASSERT_GT(sparseId, 0) << history.LastMessage().toStdString();
    }
    sparse.dahDitRatio = SSendingRun::kNone; // no finite figure is none
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    // Reads both runs singly, so the characters and confusions are compared too. The sparse run
    // passes through the same comparison, where its missing figures are matched as NaN by
    // ExpectFigure.
    for (const auto& [id, want] : {std::pair{fullId, full}, std::pair{sparseId, sparse}}) {
        SCOPED_TRACE(id);
        const std::optional<SSendingRun> back = reader.SendingRun(id);
        ASSERT_TRUE(back.has_value());
        ExpectSendingRun(*back, want, true);
    }
    // The list is in order of start, 22:30 before 22:31, and comes without characters and
    // confusions, hence the false in the two comparisons.
    const std::vector<SSendingRun> runs = reader.SendingRuns();
    ASSERT_EQ(runs.size(), 2u);
    ExpectSendingRun(runs[0], full, false);
    ExpectSendingRun(runs[1], sparse, false);
    EXPECT_FALSE(reader.SendingRun(sparseId + 1).has_value());
    // The copy runs' figures know nothing of them.
    EXPECT_TRUE(reader.Runs({}, {}).empty());
    // The kinds of run share one file but not their figures. A sending run counted here would show
    // up in the learner's copy statistics and in the weights drawn from the character totals.
    EXPECT_EQ(reader.Summary().runs, 0);
    EXPECT_TRUE(reader.CharacterTotals(0).empty());
    EXPECT_TRUE(reader.ConfusionTotals(0).empty());
}

TEST(PracticeHistory, SendingRunsInTimeOrderAndTheirSummary) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    CPracticeHistory history;
    ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
    EXPECT_TRUE(history.SendingRuns().empty());
    // A summary of no runs has a mean speed of NaN and not 0, which a reader could take for a
    // measured speed.
    EXPECT_EQ(history.SendingSummary().runs, 0);
    EXPECT_TRUE(std::isnan(history.SendingSummary().recentWpm));
    // Stored out of their order; the last gave no speed, which the mean leaves out.
    for (const SSendingRun& run :
         {MakeSendingRun(Utc(3, 9), 0.5, 15, 60), MakeSendingRun(Utc(1, 9), 1.0, 10, 120),
          MakeSendingRun(Utc(2, 9), 0.9, 20, 30),
          MakeSendingRun(Utc(4, 9), 0.6, SSendingRun::kNone, 90)})
        ASSERT_GT(history.AddSendingRun(run), 0) << history.LastMessage().toStdString();
    // A copy run in the same file, with figures that would show at once if they leaked in: its 600
    // seconds would raise the sending total from 5 minutes to 15, and its accuracy of 0.1 would
    // pull the mean down.
    ASSERT_GT(history.AddRun(MakeRun(Utc(5, 9), "koch", 1, 0.1, 600)), 0);

    // An invalid QDateTime on either side leaves that side of the range open. The second case
    // starts exactly at one run and ends exactly at another, so it returns days 2 and 3 but not
    // day 4.
    const struct {
        QDateTime from, to;
        std::vector<int> days; // the days the runs started, in the order given
    } kCases[] = {
        {{}, {}, {1, 2, 3, 4}},
        {Utc(2, 9), Utc(4, 9), {2, 3}}, // from is in, to is out
        {Utc(5, 0), {}, {}},
    };
    for (const auto& c : kCases) {
        std::vector<int> days;
        for (const SSendingRun& run : history.SendingRuns(c.from, c.to))
            days.push_back(run.start.date().day());
        EXPECT_EQ(days, c.days);
    }

    // Worked from the four runs: 60 + 120 + 30 + 90 = 300 seconds is 5 minutes, and (0.5 + 1.0 +
    // 0.9 + 0.6) / 4 is 0.75. The speed is the mean of the three runs that have one, (15 + 10 +
    // 20) / 3 = 15; counting the missing one as zero would give 11.25.
    const SSendingSummary summary = history.SendingSummary();
    EXPECT_EQ(summary.runs, 4);
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 5);
    EXPECT_EQ(summary.first, Utc(1, 9));
    EXPECT_EQ(summary.last, Utc(4, 9));
    EXPECT_EQ(summary.recentRuns, 4);
    EXPECT_DOUBLE_EQ(summary.recentAccuracy, 0.75);
    EXPECT_DOUBLE_EQ(summary.recentWpm, 15);
    EXPECT_EQ(summary.damagedRuns, 0);
    EXPECT_EQ(history.Summary().runs, 1) << "a copy run is not a sending run";

    // A stored accuracy that cannot be right is named and left out, as with copy runs.
    {
        // A connection of the test's own, under its own name so that it does not disturb the one
        // the history holds. The block ends the lives of the database and query objects before
        // removeDatabase, which Qt requires: a connection still in use must not be removed.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        // Id 1 is the run stored first, the one that started on day 3. An accuracy is a share
        // between 0 and 1, so 2 cannot be one.
        EXPECT_TRUE(db.open() && query.exec(QStringLiteral(
                                     "UPDATE sending_runs SET accuracy = 2 WHERE id = 1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bad"));
    // The history stayed open while the row was changed, so the damage has to be found when the
    // figures are read and not just at Open. The run leaves the count and the list, and the
    // message names it by its id.
    const SSendingSummary damaged = history.SendingSummary();
    EXPECT_EQ(damaged.runs, 3);
    EXPECT_EQ(damaged.damagedRuns, 1);
    EXPECT_TRUE(history.LastMessage().contains(QLatin1String("sending run 1")))
        << history.LastMessage().toStdString();
    EXPECT_EQ(history.SendingRuns().size(), 3u);

    // What cannot be stored is refused and says why.
    EXPECT_EQ(history.AddSendingRun(MakeSendingRun(QDateTime(), 1, 10)), 0);
    EXPECT_FALSE(history.LastMessage().isEmpty());
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    // A history opened for reading refuses to store, with a message that says so, although the run
    // itself is in order.
    EXPECT_EQ(reader.AddSendingRun(MakeSendingRun(Utc(6, 9), 1, 10)), 0);
    EXPECT_TRUE(reader.LastMessage().contains(QLatin1String("reading only")));
    CPracticeHistory closed;
    EXPECT_EQ(closed.AddSendingRun(MakeSendingRun(Utc(6, 9), 1, 10)), 0);
    EXPECT_TRUE(closed.SendingRuns().empty());
}

TEST_F(HistoryFixture, RunsBetweenTwoTimesOldestFirst) {
    // Each case gives a range and the indexes of the runs expected in it. An invalid time leaves
    // its side open, and a range with no run in it gives an empty list, as the last case shows.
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
            // The expected run is read singly by its id, so the test compares the two ways of
            // reading with each other. The optional is dereferenced without a check because SetUp
            // has already made sure that the ids were given.
            const SPracticeRun expected = *m_history.Run(m_ids[c.runs[i]]);
            EXPECT_EQ(runs[i].start, expected.start);
            EXPECT_EQ(runs[i].source, expected.source);
            EXPECT_EQ(runs[i].score.dAccuracy, expected.score.dAccuracy);
            EXPECT_EQ(runs[i].seconds, expected.seconds);
            // The list leaves the characters out although the stored runs have them; whoever needs
            // them reads the run by its id.
            EXPECT_TRUE(runs[i].score.characters.empty());
        }
    }
}

TEST_F(HistoryFixture, TotalsOverTheLatestRuns) {
    // A count of 0 means every run, and a count above the number stored gives the same. For the
    // latest four the run of 1 December 08:00 drops out, which leaves K with 5 + 1 = 6 sent and 3
    // + 1 = 4 correct. Over all runs K copied as R comes to 1 + 2 = 3 and moves ahead of A copied
    // as E, since the confusions are ordered by how often they happened.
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
    // In this zone the run of 2 December 03:00 UTC began at 22:00 on the 1st, so that day has 600
    // + 300 + 120 = 1020 seconds, or 17 minutes. The two runs of the 3rd make 90 seconds, and the
    // 2nd, with no run, has no entry rather than a zero.
    EXPECT_EQ(m_history.MinutesPerDay({}, {}),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 17.0}, {QDate(2026, 12, 3), 1.5}}));
    // The bounds are instants and are applied to the start itself, while the day is the local one.
    // The range takes the runs of 300 and 120 seconds, 7 minutes, and both fall on the local 1st.
    EXPECT_EQ(m_history.MinutesPerDay(Utc(1, 12), Utc(3, 0)),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 7.0}}));
    // The zone changes while the history stays open, and the next call has to follow it. The run
    // of 03:00 now moves to the 2nd, so the 1st keeps 900 seconds and the 2nd gets 120.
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
    // The mean is taken over the runs, without weighing them by length: the last run, with one
    // character, counts as much as the first with twenty.
    EXPECT_DOUBLE_EQ(summary.recentAccuracy, (0.95 + 0.85 + 0.99 + 0.5 + 1.0) / 5);
    // Every Koch run here is shorter than a pass needs, however well it was copied.
    EXPECT_EQ(summary.kochLessonPassed, 0);

    // Only the last ten runs count for the accuracy.
    for (int i = 0; i < 10; ++i)
        ASSERT_GT(m_history.AddRun(MakeRun(Utc(10, i), "koch", 5, i == 9 ? 1 - 1.0 / 10 : 1, 60)),
                  0);
    // The ten runs just added are the latest, nine of accuracy 1 and one of 0.9, so the mean is
    // 9.9 / 10 = 0.99. The five runs of the fixture no longer count in it. The new runs have no
    // characters, so despite their accuracy they pass no lesson.
    const SHistorySummary later = m_history.Summary();
    EXPECT_EQ(later.recentRuns, 10);
    EXPECT_DOUBLE_EQ(later.recentAccuracy, 0.99);

    // A lesson passes at 90 % or more (exactly 90 % included) over at least 50 characters:
    // lesson 4 below the mark and lesson 7 too short are not passed, and lesson 2, passed
    // later, is behind lesson 5.
    const auto passRun = [](int day, int lesson, double accuracy, int sent) {
        return MakeRun(Utc(day, 9), "koch", lesson, accuracy, 300, {{'K', sent, sent}});
    };
    for (const SPracticeRun& run :
         {passRun(11, 3, 0.95, 60), passRun(12, 4, 0.85, 60), passRun(13, 5, 1 - 6.0 / 60, 60),
          passRun(14, 2, 1.0, 50), passRun(15, 7, 1.0, 49)})
        ASSERT_GT(m_history.AddRun(run), 0);
    EXPECT_EQ(m_history.Summary().kochLessonPassed, 5);

    QTemporaryDir dir;
    CPracticeHistory empty;
    ASSERT_EQ(empty.Open(dir.filePath(QStringLiteral("empty.sqlite"))),
              CPracticeHistory::EOpen::Opened);
    // An empty history gives zeros and an invalid first time, so the caller can tell that there is
    // nothing to show without asking for the runs.
    const SHistorySummary none = empty.Summary();
    EXPECT_EQ(none.runs, 0);
    EXPECT_EQ(none.totalMinutes, 0);
    EXPECT_FALSE(none.first.isValid());
    EXPECT_EQ(none.recentRuns, 0);
    EXPECT_EQ(none.kochLessonPassed, 0);
}

TEST_F(HistoryFixture, ExportsTheRunsAsCsv) {
    SPracticeRun quoted = MakeRun(Utc(4, 6, 15), "words", 0, 0.75, 42.5, {{'Q', 4, 3}});
    // The band holds the comma, the quotation marks and the line break that force a CSV field into
    // quotes. The line break inside the field is also why this run takes two entries when the
    // output is split at line feeds.
    quoted.band = QStringLiteral("20 m, \"QSB\"\nnight");
    ASSERT_GT(m_history.AddRun(quoted), 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(m_history.ExportCsv(buffer)) << m_history.LastMessage().toStdString();
    const QList<QByteArray> lines = buffer.data().split('\n');
    ASSERT_EQ(lines.size(), 9); // header, six runs (one over two lines), and after the last end
    // The records end with a carriage return and a line feed. The split removes the line feed and
    // leaves the carriage return, which the expected lines therefore carry.
    EXPECT_EQ(lines[0], "start,source,lesson,character_wpm,effective_wpm,timing,band,seconds,"
                        "sent,correct,substituted,dropped,inserted,accuracy\r");
    EXPECT_EQ(lines[1], "2026-12-01T08:00:00Z,koch,3,20,12,standard,,600,20,19,1,0,0,0.95\r");
    // The quoted field opens here, with its inner quotation marks doubled, and goes on in the next
    // entry. There is no carriage return at this point, because the line feed belongs to the
    // band's own text and is written as it was stored.
    EXPECT_EQ(lines[6], "2026-12-04T06:15:00Z,words,0,20,12,standard,\"20 m, \"\"QSB\"\"");
    EXPECT_EQ(lines[7], "night\",42.5,4,3,1,0,0,0.75\r");
    EXPECT_EQ(lines[8], "");

    // A buffer opened for reading takes no bytes, so the export has to notice the failed write and
    // report it instead of returning success with nothing written.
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
        // The probe is a program of its own because SIGKILL ends a whole process: no destructor
        // runs and no transaction is rolled back in an orderly way. Its arguments are the path and
        // the number of the statement after which it dies.
        probe.start(QString::fromLatin1(QUILLON_HISTORY_KILL_PROBE),
                    {path, QString::number(killAfter)});
        ASSERT_TRUE(probe.waitForFinished(30000)) << "the probe did not end within 30 s";
        // A probe that ended normally would have finished its fourth run, and the checks below
        // would then prove nothing about an interrupted write.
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
        // The totals are those of three whole runs with K 15 sent and 13 correct and M 15 sent and
        // 14 correct. Characters or confusions of the killed run left in their tables without its
        // row would raise these figures even though the list of runs looked right.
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
    // The 300 runs make the file many pages long, so that half of it still begins like a database
    // but lacks pages it refers to. The history is closed at the end of the block, before the
    // bytes are read. An empty result means that the file could not be made, which the caller
    // checks for.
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

// Runs the statements on the file as another program would; false when one failed.
bool Execute(const QString& path, const QStringList& statements) {
    // The statements run in order, and after the first that fails the rest are skipped, since done
    // is tested before exec. The inner block destroys the database and query objects so that the
    // connection can be removed and its name used again by the next call.
    bool done = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("another"));
        db.setDatabaseName(path);
        done = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            done = done && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("another"));
    return done;
}

// A history of two runs that another program has changed with the statements.
QString AlteredHistory(const QString& folder, const QString& name, const QStringList& statements) {
    // The history is written and closed first, then changed over another connection. An empty path
    // tells the caller that a step failed. The name must be new in the folder, or the two runs
    // would be added to a file altered before.
    const QString path = folder + QLatin1Char('/') + name;
    {
        CPracticeHistory history;
        if (history.Open(path) != CPracticeHistory::EOpen::Opened)
            return {};
        history.AddRun(MakeRun(Utc(1, 8), "koch", 1, 0.9, 60, {{'K', 5, 4}}, {{'K', 'R', 1}}));
        history.AddRun(MakeRun(Utc(2, 8), "koch", 2, 0.95, 60, {{'M', 5, 5}}));
    }
    return Execute(path, statements) ? path : QString();
}

// Gives the altered file as bytes, so a test can put the same contents under the history's usual
// name in a clean folder and compare them later with the file that was set aside.
QByteArray AlteredBytes(const QString& folder, const QString& name, const QStringList& statements) {
    const QString path = AlteredHistory(folder, name, statements);
    return path.isEmpty() ? QByteArray() : ReadFileBytes(path);
}

int UserVersion(const QString& path) {
    // Stays -1 when the file cannot be opened or queried, which no expected version equals. The
    // connection is opened for reading only, so that asking for the version neither makes a
    // missing file nor changes an existing one.
    int version = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("version"));
    return version;
}

TEST(PracticeHistory, AnUnusableFileIsKeptAsideAndANewHistoryBegun) {
    // The altered files are made in a folder apart from the one each case works in, where the
    // later listing must find just the files that Open left there.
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
        {"table missing", AlteredBytes(fixtures.path(), "missing", {"DROP TABLE run_confusions"}),
         "damaged", "incomplete", false},
        {"a sending table missing",
         AlteredBytes(fixtures.path(), "missing-sending", {"DROP TABLE sending_confusions"}),
         "damaged", "incomplete", false},
        {"newer",
         AlteredBytes(fixtures.path(), "newer",
                      {QStringLiteral("PRAGMA user_version = %1")
                           .arg(CPracticeHistory::kSchemaVersion + 1)}),
         "newer", "written by a newer Quillon", false},
        // Objects that a history never holds are never run: a view or a trigger could
        // hold anything.
        {"a view",
         AlteredBytes(fixtures.path(), "view", {"CREATE VIEW late AS SELECT * FROM runs"}),
         "foreign", "is not a practice history (it holds the view \"late\")", false},
        {"a trigger",
         AlteredBytes(fixtures.path(), "trigger",
                      {"CREATE TRIGGER wipe AFTER INSERT ON runs BEGIN DELETE FROM runs; END"}),
         "foreign", "trigger \"wipe\"", false},
        {"another program's database",
         AlteredBytes(fixtures.path(), "other",
                      {"DROP TABLE run_characters", "DROP TABLE run_confusions", "DROP TABLE runs",
                       "CREATE TABLE notes (text TEXT)", "PRAGMA user_version = 0"}),
         "foreign", "table \"notes\"", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Guards against a fixture that could not be built: its empty bytes would otherwise be
        // tested as an empty file, which is a different case.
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

        // The pattern also matches a journal that was set aside, since that takes the kept file's
        // name with "-journal" after it. So a case with a journal finds two names. The listing is
        // sorted by name, which puts the database itself first.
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
        // The journal must move with its file. Left under the old name it would lie beside the new
        // history, where SQLite looks for a journal to roll back.
        if (c.journal) {
            EXPECT_EQ(ReadFileBytes(aside + QStringLiteral("-journal")), journal);
            EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
        }

        // The new history works, and is sound the next time.
        EXPECT_TRUE(history.Runs({}, {}).empty());
        EXPECT_GT(history.AddRun(MakeRun(Utc(5, 5), "text", 0, 1, 5)), 0);
        // Opened while the first history still is, and with the result Opened rather than
        // Replaced: the new file passes the checks that the old one failed, and the run just
        // stored is in it.
        CPracticeHistory again;
        EXPECT_EQ(again.Open(path), CPracticeHistory::EOpen::Opened);
        EXPECT_EQ(again.Runs({}, {}).size(), 1u);
    }
}

TEST(PracticeHistory, AKeptFileIsNeverOverwritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    // Two damaged files in a row at the same path, each replaced by a new history that the next
    // round overwrites. Both may be set aside within one second, when the date and time alone give
    // the same name, and still neither may take the other's place.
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
    // Six bytes are enough to tell the two apart. They are sorted because the order of the kept
    // names need not be the order in which the files were set aside.
    for (const QString& name : kept)
        contents << ReadFileBytes(dir.filePath(name)).left(6);
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QByteArrayList{"first ", "second"}));
}

// A history rebuilt by SQLite's own tools (a dump read back, a recovery) has every table
// and run but version 0: it is the learner's history, read as it is and kept by a writer.
TEST(PracticeHistory, AHistoryRebuiltWithVersionZeroIsKept) {
    // Version 0 is also what a database of another program has, so the tables have to decide.
    // Missing indexes, or missing tables of the sending runs, do not make the file a foreign one,
    // whereas a missing table of the copy runs does count as damage in the test of unusable files.
    const struct {
        const char* name;
        QStringList statements;
    } kCases[] = {
        {"every object", {"PRAGMA user_version = 0"}},
        {"without its indexes",
         {"DROP INDEX runs_by_start", "DROP INDEX runs_by_lesson",
          "DROP INDEX sending_runs_by_start", "PRAGMA user_version = 0"}},
        {"from before the sending runs",
         {"DROP TABLE sending_characters", "DROP TABLE sending_confusions",
          "DROP TABLE sending_runs", "PRAGMA user_version = 0"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path =
            AlteredHistory(dir.path(), QStringLiteral("history.sqlite"), c.statements);
        ASSERT_FALSE(path.isEmpty());
        {
            CPracticeHistory reader;
            ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                      CPracticeHistory::EOpen::Opened)
                << reader.LastMessage().toStdString();
            EXPECT_EQ(reader.Summary().runs, 2);
        }
        EXPECT_EQ(UserVersion(path), 0) << "a reader changes nothing";
        CPracticeHistory writer;
        ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Opened)
            << writer.LastMessage().toStdString();
        EXPECT_EQ(writer.Runs({}, {}).size(), 2u);
        // Storing a run of either kind shows that the writer has completed the file: in the third
        // case the tables for the sending run were not there before Open.
        EXPECT_GT(writer.AddRun(MakeRun(Utc(3, 8), "text", 0, 1, 5)), 0);
        EXPECT_GT(writer.AddSendingRun(MakeSendingRun(Utc(3, 9), 1, 12)), 0)
            << writer.LastMessage().toStdString();
        EXPECT_EQ(UserVersion(path), CPracticeHistory::kSchemaVersion);
        // The one name in the folder shows that the file was neither set aside nor left with a
        // copy beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"});
    }
}

// Any name opens as itself: the characters an address gives a meaning to, and bytes that
// are not UTF-8.
TEST(PracticeHistory, AnyFileNameOpensAsItself) {
    QTemporaryDir dir;
    for (const QByteArray& name :
         {QByteArray("runs?mode=ro#1 %41%.sqlite"), QByteArray("lat\xe9 history.sqlite")}) {
        SCOPED_TRACE(name.toStdString());
        // The name is joined as bytes and then decoded, since the second one holds a byte that is
        // no valid UTF-8. CFileName has to carry such a byte through a QString and back, or the
        // history would be made under another name.
        const QByteArray native = CFileName::Encode(dir.path()) + '/' + name;
        const QString path = CFileName::Decode(native);
        {
            CPracticeHistory history;
            ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened)
                << history.LastMessage().toStdString();
            EXPECT_GT(history.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
        }
        struct stat status {};
        // Looks for the file by its raw bytes, past Qt's own encoding of names. Had the path been
        // read as an address, the part from the question mark on would have become options and the
        // file would be called "runs".
        ASSERT_EQ(::stat(native.constData(), &status), 0) << "no file of the name itself";
        EXPECT_GT(status.st_size, 0);
        CPracticeHistory reader;
        ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened);
        EXPECT_EQ(reader.Summary().runs, 1);
        ::unlink(native.constData()); // Qt cannot name it to remove it
    }
    // The folder can be removed only when it is empty. Both files have been unlinked by their
    // exact names, so a success here also shows that no file was made under a mangled one.
    EXPECT_EQ(::rmdir(CFileName::Encode(dir.path()).constData()), 0)
        << "a file of another name was left: " << std::strerror(errno);
}

// A reader (the command line's stats, the Statistics window) makes no file and no
// tables, and leaves the journal as the file has it.
TEST(PracticeHistory, AReaderMakesAndChangesNothing) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing/history.sqlite"));
    CPracticeHistory reader;
    // A missing file is no failure for a reader: the result is Opened although IsOpen is false,
    // and the figures are those of an empty history. Even the folder must not be made.
    EXPECT_EQ(reader.Open(missing, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Summary().runs, 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

    const QString empty = dir.filePath(QStringLiteral("empty.sqlite"));
    // A file of no bytes is a valid empty database for SQLite. A reader has to take it as an empty
    // history without writing the tables into it, so its size is still 0 after the refused run.
    WriteFileBytes(empty, {});
    EXPECT_EQ(reader.Open(empty, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    EXPECT_EQ(reader.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    // The mode is kept in the file itself, so every later connection meets it. A history that set
    // its own journal mode on opening would rewrite it, which a reader must not do.
    const QString wal =
        AlteredHistory(dir.path(), QStringLiteral("wal.sqlite"), {"PRAGMA journal_mode = WAL"});
    ASSERT_FALSE(wal.isEmpty());
    ASSERT_EQ(reader.Open(wal, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened)
        << reader.LastMessage().toStdString();
    EXPECT_EQ(reader.Summary().runs, 2);
    EXPECT_EQ(reader.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
    reader.Open(empty, CPracticeHistory::EAccess::ReadOnly); // lets go of the file
    // The mode is in the file's header: 2 for a write-ahead log.
    EXPECT_EQ(ReadFileBytes(wal).mid(18, 2), QByteArray("\x02\x02", 2));
}

// Nothing but a regular file is a history: a pipe is not waited on, and neither a pipe
// nor a device nor a folder is renamed or replaced.
TEST(PracticeHistory, WhatIsNotARegularFileIsLeftAsItIs) {
    QTemporaryDir dir;
    const QString fifoPath = dir.filePath(QStringLiteral("fifo.sqlite"));
    CTestFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Created());
    const QString device = dir.filePath(QStringLiteral("device.sqlite"));
    // The device is reached by a link. It yields zeros without end, so a history that tried to
    // read the whole of it would not come back.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString folder = dir.filePath(QStringLiteral("folder.sqlite"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // QDir::System is needed to list the pipe, which is not a plain file to QDir. The same listing
    // is compared at the end, so a renamed, added or missing entry of any of these sorts is
    // noticed.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);
    for (const QString& path : {fifoPath, device, folder}) {
        for (const auto access :
             {CPracticeHistory::EAccess::ReadWrite, CPracticeHistory::EAccess::ReadOnly}) {
            SCOPED_TRACE(path.toStdString() +
                         (access == CPracticeHistory::EAccess::ReadOnly ? " read" : " written"));
            CPracticeHistory history;
            EXPECT_EQ(history.Open(path, access), CPracticeHistory::EOpen::Failed);
            const QString message = history.LastMessage();
            EXPECT_TRUE(message.contains(path) && message.contains("not a regular file"))
                << message.toStdString();
        }
    }
    // Opening a pipe for reading waits until somebody opens it for writing. The history must look
    // at what the path is before it opens it.
    EXPECT_FALSE(fifo.Released()) << "the history waited on the pipe";
    EXPECT_TRUE(fifo.IsFifo());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), before);
    // The names alone would not show a link replaced by another of the same name, so its target is
    // checked as well.
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), "/dev/zero");
}

// A link is followed: the history is its target's, in the target's folder, and the link
// stays a link, also when the target is new or kept aside as damaged.
TEST(PracticeHistory, ASymbolicLinkIsFollowedToItsTarget) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/history.sqlite"));
    const QString link = dir.filePath(QStringLiteral("link.sqlite"));
    // The target is relative, so it counts from the folder of the link and not from the folder the
    // test runs in.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/history.sqlite"), link)); // relative
    // The states build on each other in this order: the first makes the target through the link,
    // the second overwrites it with text that is no database, and the third finds the history that
    // replaced it.
    for (const char* state : {"missing", "damaged", "sound"}) {
        SCOPED_TRACE(state);
        if (std::strcmp(state, "damaged") == 0)
            WriteFileBytes(target, QByteArray("not a history\n").repeated(20));
        CPracticeHistory history;
        const CPracticeHistory::EOpen opened = history.Open(link);
        EXPECT_EQ(opened, std::strcmp(state, "damaged") == 0 ? CPracticeHistory::EOpen::Replaced
                                                             : CPracticeHistory::EOpen::Opened)
            << history.LastMessage().toStdString();
        EXPECT_GT(history.AddRun(MakeRun(Utc(1, 1), "text", 0, 1, 1)), 0);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    }
    // What belongs to the history, its journal or a file set aside, has to lie beside the target,
    // where the next program that opens the target would look. The folder of the link holds
    // nothing but the link.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"link.sqlite"});
    EXPECT_EQ(QDir(dir.filePath("real")).entryList({"history.sqlite.damaged-*"}).size(), 1);
    CPracticeHistory history;
    ASSERT_EQ(history.Open(target), CPracticeHistory::EOpen::Opened);
    // The run stored in the first round went when the target was overwritten. The rounds "damaged"
    // and "sound" each added one to the new history, which makes two.
    EXPECT_EQ(history.Runs({}, {}).size(), 2u) << "the runs stored after the damaged file";
}

// A history that cannot be reached is a failure with the system's reason, and nothing is
// made on the way.
TEST(PracticeHistory, AHistoryThatCannotBeReachedSaysWhy) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    WriteFileBytes(file, "a file, not a folder");
    const QString loop = dir.filePath(QStringLiteral("loop.sqlite"));
    // The link names itself, so following it has no end and the system gives up with ELOOP.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.sqlite"), loop));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // The folder may be read and written but lacks the execute permission, without which nothing
    // inside it can be reached by name. That gives EACCES even though its names can be listed.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const struct {
        const char* name;
        QString path;
        int error;
    } kCases[] = {
        {"a folder that is a file", file + QStringLiteral("/history.sqlite"), ENOTDIR},
        {"a link loop", loop, ELOOP},
        {"a folder without search permission", locked + QStringLiteral("/history.sqlite"), EACCES},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.error == EACCES && geteuid() == 0) {
            std::cout << "skipped: " << c.name << ", for permissions do not stop root\n";
            continue;
        }
        for (const auto access :
             {CPracticeHistory::EAccess::ReadWrite, CPracticeHistory::EAccess::ReadOnly}) {
            CPracticeHistory history;
            EXPECT_EQ(history.Open(c.path, access), CPracticeHistory::EOpen::Failed);
            const QString message = history.LastMessage();
            // The reason is compared with the text strerror gives for the expected error, so the
            // test works in any language of the system. The path must be the one asked for, which
            // is what the user can act on.
            EXPECT_TRUE(message.contains(c.path) &&
                        message.contains(QString::fromLocal8Bit(std::strerror(c.error))))
                << message.toStdString();
        }
    }
    // The search permission comes back before the folder is examined, and it also has to be there
    // for the temporary folder to be cleaned up.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QDir(locked).isEmpty());
    EXPECT_EQ(ReadFileBytes(file), "a file, not a folder");
}

// What a run of the write probe left to check. A status of -1 covers a probe that crashed or was
// killed, so it cannot be mistaken for one of the exit codes the probe gives itself.
struct SProbeOutcome {
    bool finished = false;
    int status = -1;
    QString err;
};

// The write probe's run: finished within a minute, with its exit status and what it said.
SProbeOutcome RunWriteProbe(const QStringList& arguments) {
    QProcess probe;
    probe.start(QString::fromLatin1(QUILLON_HISTORY_WRITE_PROBE), arguments);
    SProbeOutcome outcome;
    outcome.finished = probe.waitForFinished(60000);
    // A probe that hangs is killed and then waited for once more, so that no process outlives the
    // test and its exit status is settled before it is read.
    if (!outcome.finished) {
        probe.kill();
        probe.waitForFinished(5000);
    }
    outcome.status = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    outcome.err = QString::fromLocal8Bit(probe.readAllStandardError());
    return outcome;
}

// Programs that open one new history at the same moment, writers and readers alike,
// agree on it: every run is in the one history, and nothing is set aside as damaged.
// Bounded rounds, half of them on a path not yet made and half on an empty file.
TEST(PracticeHistory, ProgramsOpeningOneNewHistoryAtOnceAgreeOnIt) {
    constexpr int kRounds = 30;
    constexpr int kWriters = 3;
    constexpr int kReaders = 3;
    constexpr int kRuns = 3;
    // Starting together leaves the order to the system, so a single round may miss a clash; the
    // many rounds give it more chances to happen. Each works in a fresh folder, so a failure is
    // not the result of an earlier round.
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        if (round % 2 == 1)
            WriteFileBytes(path, {});
        std::vector<std::unique_ptr<QProcess>> probes;
        // The processes are started in one loop and waited for in the next, so that they overlap.
        // They are held by pointer because a QProcess can be neither copied nor moved when the
        // vector grows.
        for (int i = 0; i < kWriters + kReaders; ++i) {
            probes.push_back(std::make_unique<QProcess>());
            probes.back()->start(QString::fromLatin1(QUILLON_HISTORY_WRITE_PROBE),
                                 i < kWriters ? QStringList{"store", path, QString::number(kRuns)}
                                              : QStringList{"read", path});
        }
        for (std::size_t i = 0; i < probes.size(); ++i) {
            QProcess& probe = *probes[i];
            const bool finished = probe.waitForFinished(60000);
            if (!finished)
                probe.kill();
            ASSERT_TRUE(finished) << "probe " << i << " did not end within 60 s";
            EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(probe.exitCode(), 0)
                << "probe " << i << ": " << probe.readAllStandardError().toStdString();
        }
        // Hidden and system entries are listed too, so a journal, a temporary file or a history
        // set aside by one of the programs is noticed.
        EXPECT_EQ(QDir(dir.path())
                      .entryList(QDir::Files | QDir::Hidden | QDir::System)
                      .join(' ')
                      .toStdString(),
                  "history.sqlite");
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        // Three writers with three runs each make nine. A smaller number would mean that a writer
        // had stored into a file which another then replaced.
        EXPECT_EQ(history.Runs({}, {}).size(), std::size_t(kWriters * kRuns));
        if (HasFailure())
            break;
    }
}

// A write that fails (here a file size limit, as a full disk gives) says that it was a
// write, and loses nothing: a new history leaves no empty file behind, and a run that
// could not be stored leaves the runs before it as they were.
TEST(PracticeHistory, AFailedWriteSaysSoAndLeavesNothingBehind) {
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("new/history.sqlite"));
    // The last argument is the file size limit. With 0 not a byte can be written, so making the
    // tables fails already at Open, which the probe reports with status 3.
    const SProbeOutcome made = RunWriteProbe({"store", fresh, "1", "0"});
    ASSERT_TRUE(made.finished) << "the probe did not end within 60 s";
    EXPECT_EQ(made.status, 3) << made.err.toStdString();
    EXPECT_TRUE(made.err.contains(fresh + " could not be written")) << made.err.toStdString();
    // The folder itself was made on the way, but the empty database file has to be gone again.
    // Left there, it would look like a history that was begun.
    EXPECT_TRUE(QDir(dir.filePath("new")).isEmpty());

    const QString kept = AlteredHistory(dir.path(), QStringLiteral("kept.sqlite"), {});
    ASSERT_FALSE(kept.isEmpty());
    const QByteArray before = ReadFileBytes(kept);
    // Here the file exists and is larger than the limit, so it opens, and the failure comes with
    // the storing: the probe ends with status 4 and the message speaks of the run instead of the
    // file.
    const SProbeOutcome stored = RunWriteProbe({"store", kept, "1", "512"});
    ASSERT_TRUE(stored.finished) << "the probe did not end within 60 s";
    EXPECT_EQ(stored.status, 4) << stored.err.toStdString();
    EXPECT_TRUE(stored.err.contains("The run could not be stored in " + kept))
        << stored.err.toStdString();
    // Byte for byte the same, which is stronger than having the same runs: a page half written and
    // not rolled back would show here. The missing journal shows that the next program has nothing
    // left to repair.
    EXPECT_EQ(ReadFileBytes(kept), before);
    EXPECT_FALSE(QFileInfo::exists(kept + "-journal"));

    // A folder that takes no new file names the folder (root writes there regardless).
    if (geteuid() == 0) {
        std::cout << "skipped: a read-only folder, for permissions do not stop root\n";
        return;
    }
    // The file may still be written, but the folder takes no new entry. SQLite makes its journal
    // beside the file at the first write, so Open succeeds and AddRun fails.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    CPracticeHistory history;
    ASSERT_EQ(history.Open(kept), CPracticeHistory::EOpen::Opened)
        << history.LastMessage().toStdString();
    EXPECT_EQ(history.AddRun(MakeRun(Utc(9, 9), "text", 0, 1, 1)), 0);
    EXPECT_TRUE(history.LastMessage().contains("could not be stored") &&
                history.LastMessage().contains(dir.path()))
        << history.LastMessage().toStdString();
    // Without the write permission the temporary folder could not remove its contents when it goes
    // out of scope.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A value that cannot be right is named as damage and left out of every figure, never
// added into a total that could no longer be printed.
TEST_F(HistoryFixture, ValuesThatCannotBeRightAreNamedAndLeftOut) {
    // 9e999 is beyond the range of a double, and SQLite reads it as infinity; the text 'high' is
    // kept as text even in a numeric column. The three rows so cover an infinite value, a negative
    // infinite one and a value of the wrong type.
    ASSERT_TRUE(
        Execute(m_strPath,
                {QStringLiteral("UPDATE runs SET accuracy = 9e999 WHERE id = %1").arg(m_ids[0]),
                 QStringLiteral("UPDATE runs SET seconds = -9e999 WHERE id = %1").arg(m_ids[4]),
                 QStringLiteral("UPDATE runs SET accuracy = 'high' WHERE id = %1").arg(m_ids[2])}));
    // The runs with index 1 and 3 are left: 300 + 60 seconds make 6 minutes, and the mean accuracy
    // is that of the two. The first run of the history was one of the damaged ones, so the
    // earliest start moves to 1 December 20:00.
    const SHistorySummary summary = m_history.Summary();
    EXPECT_EQ(summary.damagedRuns, 3);
    EXPECT_EQ(summary.runs, 2);
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 6.0);
    EXPECT_DOUBLE_EQ(summary.recentAccuracy, (0.85 + 0.5) / 2);
    EXPECT_EQ(summary.kochLessonPassed, 0);
    EXPECT_EQ(summary.first, Utc(1, 20));
    const QString message = m_history.LastMessage();
    EXPECT_TRUE(message.contains("damaged") &&
                message.contains(QStringLiteral("run %1").arg(m_ids[0])))
        << message.toStdString();
    EXPECT_EQ(m_history.Runs({}, {}).size(), 2u);
    const CLocalZone utc("UTC0");
    EXPECT_EQ(m_history.MinutesPerDay({}, {}),
              (std::vector<SDayMinutes>{{QDate(2026, 12, 1), 5.0}, {QDate(2026, 12, 3), 1.0}}));
}

// The runs of the history kept as a test file, as the history of version 1 stored them
// (through AddRun, and nothing else).
std::vector<SPracticeRun> FixtureRuns() {
    const auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2026, 11, day), QTime(hour, minute), Qt::UTC);
    };
    std::vector<SPracticeRun> runs(3);
    runs[0].start = at(1, 8, 0);
    runs[0].source = QStringLiteral("koch");
    runs[0].lesson = 3;
    runs[0].characterWpm = 20;
    runs[0].effectiveWpm = 12;
    runs[0].timing = QStringLiteral("standard");
    runs[0].seconds = 600;
    // The order in this list is sent, correct, substituted, dropped, inserted and accuracy, then
    // the confusions and last the characters. Both lists hold groups of three values and look much
    // alike, so mind the order when adding a run.
    runs[0].score = {20, 19, 1, 0, 0, 0.95, {{'K', 'R', 1}}, {{'K', 10, 9}, {'M', 10, 10}}};
    runs[1].start = at(2, 19, 30);
    runs[1].source = QStringLiteral("groups");
    runs[1].characterWpm = 25;
    runs[1].effectiveWpm = 15;
    runs[1].timing = QStringLiteral("tutor");
    runs[1].band = QStringLiteral("40 m, \"QRM\" evening");
    runs[1].seconds = 61.25;
    // The counts fit together: 7 correct, 5 substituted and 2 dropped make the 14 sent, and the
    // one inserted character comes on top. The 5 substituted are the 3 and 2 of the confusions,
    // and 7 of 14 is the accuracy of 0.5.
    runs[1].score = {14,
                     7,
                     5,
                     2,
                     1,
                     0.5,
                     {{'A', 'N', 3}, {U'\u0416', 'A', 2}},
                     {{'A', 10, 5}, {U'\u0416', 4, 2}}};
    runs[2].start = at(3, 7, 0);
    runs[2].source = QStringLiteral("text");
    runs[2].characterWpm = 18;
    runs[2].effectiveWpm = 18;
    runs[2].timing = QStringLiteral("standard");
    runs[2].seconds = 30;
    runs[2].score = {1, 1, 0, 0, 0, 1.0, {}, {{'K', 1, 1}}};
    return runs;
}

// Every run of the kept file, read back through the history as it is open.
void ExpectFixtureRuns(const CPracticeHistory& history) {
    const std::vector<SPracticeRun> expected = FixtureRuns();
    const std::vector<SPracticeRun> runs = history.Runs({}, {});
    ASSERT_EQ(runs.size(), expected.size()) << history.LastMessage().toStdString();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        // The kept runs have the ids 1 to 3 in the order of their starts, so the index in the list
        // leads to the id. An upgrade that copied the rows into a new table with new ids would
        // fail here.
        const std::optional<SPracticeRun> run = history.Run(qint64(i) + 1);
        ASSERT_TRUE(run.has_value());
        const SPracticeRun& want = expected[i];
        EXPECT_EQ(run->start, want.start);
        EXPECT_EQ(run->source, want.source);
        EXPECT_EQ(run->lesson, want.lesson);
        EXPECT_EQ(run->characterWpm, want.characterWpm);
        EXPECT_EQ(run->effectiveWpm, want.effectiveWpm);
        EXPECT_EQ(run->timing, want.timing);
        EXPECT_EQ(run->band, want.band);
        EXPECT_EQ(run->seconds, want.seconds);
        EXPECT_EQ(run->score.nSent, want.score.nSent);
        EXPECT_EQ(run->score.nCorrect, want.score.nCorrect);
        EXPECT_EQ(run->score.nSubstituted, want.score.nSubstituted);
        EXPECT_EQ(run->score.nDropped, want.score.nDropped);
        EXPECT_EQ(run->score.nInserted, want.score.nInserted);
        EXPECT_EQ(run->score.dAccuracy, want.score.dAccuracy);
        EXPECT_EQ(run->score.characters, want.score.characters);
        EXPECT_EQ(run->score.confusions, want.score.confusions);
        EXPECT_EQ(runs[i].start, want.start);
    }
}

// The kept file of version 1, copied into the folder to be changed there.
QString FixtureCopy(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    // The test works on this copy because a writer upgrades the file it opens, and the kept one
    // has to stay at version 1 for the next test.
    WriteFileBytes(path, ReadFileBytes(QString::fromLocal8Bit(QUILLON_HISTORY_VERSION_1)));
    return path;
}

// A migration step used by several tests. SQLite adds a NOT NULL column to a table with rows only
// if it has a default other than null, and the rows already there then read 'none'. Run a second
// time, the statement fails because the column exists.
const QString kAddNote =
    QStringLiteral("ALTER TABLE runs ADD COLUMN note TEXT NOT NULL DEFAULT 'none'");

// A file written by version 1 opens with every run, whether the program's own versions
// end at it or go further; the further ones leave the file at their version, with nothing
// beside it, and a program that stops at version 1 then keeps it aside as newer.
TEST(PracticeHistory, AHistoryOfAnEarlierVersionUpgradesKeepingEveryRun) {
    // Fails early, and with a clear cause, when the kept file is missing or is not a database; the
    // later checks would otherwise blame the upgrade.
    ASSERT_EQ(ReadFileBytes(QString::fromLocal8Bit(QUILLON_HISTORY_VERSION_1)).left(15),
              "SQLite format 3");
    const struct {
        const char* name;
        std::vector<QStringList> migrations; // after the program's own
    } kCases[] = {
        {"the program's own versions", {}},
        {"a column with a default", {{kAddNote}}},
        {"two versions, each in its own transaction",
         {{kAddNote}, {QStringLiteral("UPDATE runs SET note = 'read' WHERE lesson = 0")}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = FixtureCopy(dir);
        const QByteArray before = ReadFileBytes(path);
        // Each appended step counts as one version after the program's own, so the two-step case
        // ends at kSchemaVersion + 2.
        const int version = CPracticeHistory::kSchemaVersion + int(c.migrations.size());
        {
            // A reader reads the older file as it is, and changes nothing.
            CPracticeHistory reader;
            // The steps are appended before Open, which decides from their number whether the file
            // is older than, equal to or newer than the program. The reader knows of the later
            // versions too and still leaves the file at version 1.
            for (const QStringList& migration : c.migrations)
                reader.AppendMigration(migration);
            ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                      CPracticeHistory::EOpen::Opened)
                << reader.LastMessage().toStdString();
            ExpectFixtureRuns(reader);
            // A history from before the sending runs has none.
            EXPECT_TRUE(reader.SendingRuns().empty());
            EXPECT_EQ(reader.SendingSummary().runs, 0);
            EXPECT_FALSE(reader.SendingRun(1).has_value());
        }
        EXPECT_EQ(ReadFileBytes(path), before) << "a reader changes nothing";
        {
            CPracticeHistory writer;
            for (const QStringList& migration : c.migrations)
                writer.AppendMigration(migration);
            ASSERT_EQ(writer.SchemaVersion(), version);
            ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Opened)
                << writer.LastMessage().toStdString();
            ExpectFixtureRuns(writer);
            // Stored after the comparison with the fixture, which allows no further copy run. Its
            // lesson is 0, which matters for the notes read at the end.
            EXPECT_GT(writer.AddRun(MakeRun(Utc(5, 5), "text", 0, 1, 5)), 0)
                << writer.LastMessage().toStdString();
            const SSendingRun sending = MakeSendingRun(Utc(5, 6), 0.9, 16);
            const qint64 id = writer.AddSendingRun(sending);
            ASSERT_GT(id, 0) << writer.LastMessage().toStdString();
            // Read back in full because the tables for it did not exist in the file before this
            // Open: a step that made them with a column missing would show here.
            const std::optional<SSendingRun> back = writer.SendingRun(id);
            ASSERT_TRUE(back.has_value());
            ExpectSendingRun(*back, sending, true);
        }
        EXPECT_EQ(UserVersion(path), version);
        {
            CPracticeHistory reader;
            for (const QStringList& migration : c.migrations)
                reader.AppendMigration(migration);
            ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                      CPracticeHistory::EOpen::Opened);
            // The three runs of the file and the one stored by the writer. The reader is given the
            // same steps as the writer, since without them the file would be newer than it knows.
            EXPECT_EQ(reader.Runs({}, {}).size(), FixtureRuns().size() + 1);
            EXPECT_EQ(reader.SendingRuns().size(), 1u);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"})
            << "the copy of the file as it was goes once the upgrade is committed";
        if (c.migrations.size() == 2) {
            QStringList notes;
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("notes"));
                db.setDatabaseName(path);
                QSqlQuery query(db);
                if (db.open() && query.exec(QStringLiteral("SELECT note FROM runs ORDER BY id")))
                    while (query.next())
                        notes << query.value(0).toString();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("notes"));
            // The second step ran on the runs of the file, before the run stored since.
            EXPECT_EQ(notes, (QStringList{"none", "read", "read", "none"}));
        }
        if (!c.migrations.empty()) {
            // A program without the appended steps, so its newest version is below that of the
            // file. It must not write into tables it does not know, and sets the file aside
            // instead.
            CPracticeHistory older;
            EXPECT_EQ(older.Open(path), CPracticeHistory::EOpen::Replaced);
            EXPECT_TRUE(older.LastMessage().contains(QLatin1String("newer")))
                << older.LastMessage().toStdString();
        }
    }
}

// Writers that open one older file at once apply each step once between them: a step that
// ran twice would mark a run twice.
TEST(PracticeHistory, WritersUpgradingOneHistoryAtOnceApplyEachStepOnce) {
    constexpr int kRounds = 10;
    constexpr int kWriters = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir dir;
        const QString path = FixtureCopy(dir);
        // Every thread writes only the element of its own number, and the vectors have their full
        // size before the first thread starts, so no lock is needed. The results are looked at
        // after the join.
        std::vector<CPracticeHistory::EOpen> opened(kWriters, CPracticeHistory::EOpen::Failed);
        std::vector<QString> messages(kWriters);
        std::vector<qint64> ids(kWriters, 0);
        std::vector<std::thread> writers;
        for (int i = 0; i < kWriters; ++i) {
            // The number is captured by value, since the loop changes it while the threads start.
            // The history is made inside the thread because Qt allows a database connection to be
            // used only in the thread that opened it.
            writers.emplace_back([&, i] {
                CPracticeHistory history;
                history.AppendMigration({kAddNote});
                // A step that leaves a trace each time it runs. The step before it would fail if
                // repeated, but this one would succeed quietly and add a second mark.
                history.AppendMigration({QStringLiteral("UPDATE runs SET note = note || '+'")});
                opened[i] = history.Open(path);
                messages[i] = history.LastMessage();
                ids[i] = history.AddRun(MakeRun(Utc(6, i), "text", 0, 1, 5));
            });
        }
        for (std::thread& writer : writers)
            writer.join();
        // Each writer must report Opened, also the ones that had to wait and then found the
        // upgrade already done by another.
        for (int i = 0; i < kWriters; ++i) {
            EXPECT_EQ(opened[i], CPracticeHistory::EOpen::Opened)
                << "writer " << i << ": " << messages[i].toStdString();
            EXPECT_GT(ids[i], 0) << "writer " << i;
        }
        EXPECT_EQ(UserVersion(path), CPracticeHistory::kSchemaVersion + 2);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"});
        QStringList notes;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("notes"));
            db.setDatabaseName(path);
            QSqlQuery query(db);
            // Restricted to the three runs of the kept file, which were there before the upgrade.
            // The runs of the writers were stored after it, at ids above 3, and say nothing about
            // how often the step ran.
            if (db.open() && query.exec(QStringLiteral("SELECT note FROM runs WHERE id <= 3")))
                while (query.next())
                    notes << query.value(0).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("notes"));
        // One pass turns 'none' into "none+"; a step applied by two writers would give "none++".
        EXPECT_EQ(notes, (QStringList{"none+", "none+", "none+"}));
        CPracticeHistory reader;
        reader.AppendMigration({kAddNote});
        reader.AppendMigration({QStringLiteral("UPDATE runs SET note = note || '+'")});
        ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened);
        EXPECT_EQ(reader.Runs({}, {}).size(), std::size_t(3 + kWriters));
        if (HasFailure())
            break;
    }
}

// The fixture brought to this program's own version, for a step of the test's own to be the
// first one of an upgrade.
QString UpgradedFixture(const QTemporaryDir& dir) {
    const QString path = FixtureCopy(dir);
    CPracticeHistory writer;
    // An empty path reports that the upgrade failed. The writer is destroyed on return, so the
    // caller gets a file that nobody holds open.
    return writer.Open(path) == CPracticeHistory::EOpen::Opened ? path : QString();
}

// An upgrade that fails leaves the file at the last version committed: as it was when the
// first step failed, and with the copy of it as it was kept beside it when a later one did.
TEST(PracticeHistory, AFailedUpgradeKeepsTheHistory) {
    constexpr int kOwn = CPracticeHistory::kSchemaVersion;
    // The three cases differ in what was committed before the failure. In the first, the column is
    // added in the same step as the bad statement and has to be undone with it. In the second the
    // program's own steps are committed and then the first added step fails; in the third one
    // added step more is committed.
    const struct {
        const char* name;
        bool fromOwn; // the file is at this program's version, not at version 1
        std::vector<QStringList> migrations;
        int version;   // the file's after the failed Open
        bool copyKept; // the file as it was is kept beside it
    } kCases[] = {
        {"the first step", true, {{kAddNote, QStringLiteral("NOT A STATEMENT")}}, kOwn, false},
        {"a step after the program's own",
         false,
         {{QStringLiteral("NOT A STATEMENT")}},
         kOwn,
         true},
        {"the second step after them",
         false,
         {{kAddNote}, {QStringLiteral("NOT A STATEMENT")}},
         kOwn + 1,
         true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = c.fromOwn ? UpgradedFixture(dir) : FixtureCopy(dir);
        ASSERT_FALSE(path.isEmpty());
        // The version the file had before Open. It appears in the name of the copy kept beside the
        // file, for example history.sqlite.version-1-... for the two cases that begin at version
        // 1.
        const int from = c.fromOwn ? kOwn : 1;
        const QByteArray before = ReadFileBytes(path);
        {
            CPracticeHistory writer;
            for (const QStringList& migration : c.migrations)
                writer.AppendMigration(migration);
            ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Failed);
            const QString message = writer.LastMessage();
            // The message has both the general failure and the reason SQLite gave. Where a copy
            // was kept it names that file too, for this is how the learner gets to know of it.
            EXPECT_TRUE(message.contains(QLatin1String("could not be written")) &&
                        message.contains(QLatin1String("syntax error")))
                << message.toStdString();
            const QStringList copies =
                QDir(dir.path())
                    .entryList({QStringLiteral("history.sqlite.version-%1-*").arg(from)});
            ASSERT_EQ(copies.size(), c.copyKept ? 1 : 0) << copies.join(' ').toStdString();
            if (c.copyKept) {
                EXPECT_TRUE(message.contains(dir.filePath(copies.front())))
                    << message.toStdString();
                // The copy must be the file from before the first step, not the state after the
                // steps that were committed.
                EXPECT_EQ(ReadFileBytes(dir.filePath(copies.front())), before);
            }
        }
        EXPECT_EQ(UserVersion(path), c.version);
        // Holds in the first case alone. In the others the steps committed before the failure have
        // rightly changed the file, and the untouched bytes are in the copy.
        if (c.version == from) {
            EXPECT_EQ(ReadFileBytes(path), before) << "nothing of the failed step is kept";
        }
        // A program of the version the file is at now opens it as it is.
        CPracticeHistory history;
        // Gives the program just the steps that were committed. At kOwn the loop adds none; at
        // kOwn + 1 it adds the first of the case, which leaves the failing one out. The file is
        // then exactly at the version the program knows.
        for (int i = kOwn; i < c.version; ++i)
            history.AppendMigration(c.migrations[std::size_t(i - kOwn)]);
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened)
            << history.LastMessage().toStdString();
        ExpectFixtureRuns(history);
    }
}

} // namespace

namespace {

// Builds a drill whose counts follow from its answers, so the two cannot disagree. The lesson and
// the characters fit as well: the course begins with two characters and gains one with each
// lesson, which makes eleven at lesson 10.
SRecognitionRun MakeRecognitionRun(const QDateTime& start,
                                   std::vector<SRecognitionAnswer> answers) {
    SRecognitionRun run;
    run.start = start;
    run.source = QStringLiteral("koch");
    run.lesson = 10;
    run.characters = QStringLiteral("KMURESNAPTL");
    run.startWpm = 20;
    run.endWpm = 24;
    run.seconds = 300.5;
    run.items = int(answers.size());
    // Counted before the answers are moved into the run; after the move the vector could not be
    // relied on to hold them.
    run.correct = int(std::count_if(answers.begin(), answers.end(),
                                    [](const SRecognitionAnswer& a) { return a.right; }));
    run.answers = std::move(answers);
    return run;
}

// The answers are compared in every case. Unlike the lists of the other kinds of run, the list of
// drills brings them along, so there is no flag for leaving them out.
void ExpectRecognitionRun(const SRecognitionRun& back, const SRecognitionRun& want) {
    EXPECT_EQ(back.start, want.start);
    EXPECT_EQ(back.source, want.source);
    EXPECT_EQ(back.lesson, want.lesson);
    EXPECT_EQ(back.characters, want.characters);
    EXPECT_EQ(back.startWpm, want.startWpm);
    EXPECT_EQ(back.endWpm, want.endWpm);
    EXPECT_EQ(back.seconds, want.seconds);
    EXPECT_EQ(back.items, want.items);
    EXPECT_EQ(back.correct, want.correct);
    EXPECT_EQ(back.answers, want.answers);
}

} // namespace

// A drill comes back with its answers in order, alone in its range of time, and the
// items' figures gather every drill's answers; the copy and sending figures know nothing
// of it.
TEST(PracticeHistory, ARecognitionDrillIsReadBackWithItsAnswers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    // K comes twice in the first drill and once more in the second, so the figures per item have
    // to join answers across runs. The item beyond ASCII checks that items are kept as text.
    const SRecognitionRun first = MakeRecognitionRun(
        Utc(17, 9), {{"K", true, 420}, {"M", false, 0}, {"K", true, 910}, {"\u00c4", true, 300}});
    const SRecognitionRun second =
        MakeRecognitionRun(Utc(18, 9), {{"M", true, 650}, {"K", false, 1200}});
    qint64 firstId = 0;
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        firstId = history.AddRecognitionRun(first);
        ASSERT_GT(firstId, 0) << history.LastMessage().toStdString();
        ASSERT_GT(history.AddRecognitionRun(second), 0) << history.LastMessage().toStdString();
        // A copy of a valid drill with the start taken away, so the refusal can be due to nothing
        // else. The counts of two runs below show that it left no row.
        SRecognitionRun undated = second;
        undated.start = QDateTime();
        EXPECT_EQ(history.AddRecognitionRun(undated), 0);
    }
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    const std::optional<SRecognitionRun> back = reader.RecognitionRun(firstId);
    ASSERT_TRUE(back.has_value());
    ExpectRecognitionRun(*back, first);
    // The two drills have taken firstId and the id after it, so this one belongs to no run.
    EXPECT_FALSE(reader.RecognitionRun(firstId + 2).has_value());

    const std::vector<SRecognitionRun> all = reader.RecognitionRuns();
    ASSERT_EQ(all.size(), 2u);
    ExpectRecognitionRun(all[0], first);
    ExpectRecognitionRun(all[1], second);
    const std::vector<SRecognitionRun> later = reader.RecognitionRuns(Utc(18, 0), Utc(19, 0));
    ASSERT_EQ(later.size(), 1u);
    ExpectRecognitionRun(later[0], second);

    // The argument is the limit in milliseconds for a quick answer. K was answered right in 420
    // and 910 and wrong in 1200: two correct of three attempts, and only the first is quick. The
    // times list holds the right answers alone, while right and quick have one entry for every
    // attempt in order.
    const std::vector<SRecognitionItem> items = reader.RecognitionItems(500);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item, "K");
    EXPECT_EQ(items[0].attempts, 3);
    EXPECT_EQ(items[0].correct, 2);
    EXPECT_EQ(items[0].rightMs, (std::vector<double>{420, 910}));
    EXPECT_EQ(items[0].right, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(items[0].quick, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(items[1].item, "M");
    // M was missed once with a time of 0 and answered right once in 650. The miss is not quick in
    // spite of its low time, and the right answer is above the limit.
    EXPECT_EQ(items[1].quick, (std::vector<bool>{false, false}));
    EXPECT_EQ(items[2].item, "\u00c4");

    const SRecognitionSummary summary = reader.RecognitionSummary();
    EXPECT_EQ(summary.runs, 2);
    // Two drills of 300.5 seconds make 601. The six items are the four and two answers, of which
    // three and one were right.
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 601.0 / 60);
    EXPECT_EQ(summary.first, first.start);
    EXPECT_EQ(summary.last, second.start);
    EXPECT_EQ(summary.items, 6);
    EXPECT_EQ(summary.correct, 4);
    EXPECT_EQ(reader.Summary().runs, 0);
    EXPECT_EQ(reader.SendingSummary().runs, 0);
}

// The file of version 2 as that version wrote it: the three copy runs of version 1 and one
// sending run.
QString Version2Copy(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    WriteFileBytes(path, ReadFileBytes(QString::fromLocal8Bit(QUILLON_HISTORY_VERSION_2)));
    return path;
}

// Builds on the check for version 1, as the kept files build on each other: a file of a later
// version holds the runs of the one before and one more kind. It expects exactly one sending run,
// so call it before a test stores another.
void ExpectVersion2Runs(const CPracticeHistory& history) {
    ExpectFixtureRuns(history);
    const std::vector<SSendingRun> sending = history.SendingRuns();
    ASSERT_EQ(sending.size(), 1u);
    const std::optional<SSendingRun> run = history.SendingRun(1);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->start, Utc(18, 21, 40));
    EXPECT_EQ(run->text, "KMUR");
    EXPECT_EQ(run->decoded, "KMUE");
    EXPECT_EQ(run->score.nCorrect, 3);
    EXPECT_EQ(run->score.characters.size(), 4u);
    // KMUR was decoded as KMUE, so the one confusion is R taken for E, and three of the four
    // characters are correct.
    EXPECT_EQ(run->score.confusions, (std::vector<SConfusion>{{'R', 'E', 1}}));
    EXPECT_EQ(run->wpm, 17.5);
    // The text is a single word and so has no gap between words. The figure has to stay missing
    // through the upgrade and not turn into 0.
    EXPECT_TRUE(std::isnan(run->wordGap));
}

// A history of version 2 is read as it is, without drills, and upgraded with every copy
// and sending run kept; drills are stored in it from then on.
TEST(PracticeHistory, AHistoryOfVersion2UpgradesKeepingEveryRun) {
    QTemporaryDir dir;
    const QString path = Version2Copy(dir);
    // Makes sure that the kept file really is of version 2. A file upgraded by accident would let
    // this test pass without an upgrade taking place.
    ASSERT_EQ(UserVersion(path), 2);
    const QByteArray before = ReadFileBytes(path);
    {
        CPracticeHistory reader;
        ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened)
            << reader.LastMessage().toStdString();
        ExpectVersion2Runs(reader);
        EXPECT_TRUE(reader.RecognitionRuns().empty());
        // The file has no tables for drills yet, and a reader may not add them, so the missing
        // tables have to read as no drills rather than as an error.
        EXPECT_EQ(reader.RecognitionSummary().runs, 0);
    }
    EXPECT_EQ(ReadFileBytes(path), before) << "a reader changes nothing";
    const SRecognitionRun drill = MakeRecognitionRun(Utc(19, 7), {{"R", true, 380}});
    {
        CPracticeHistory writer;
        ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Opened)
            << writer.LastMessage().toStdString();
        ExpectVersion2Runs(writer);
        EXPECT_GT(writer.AddRecognitionRun(drill), 0) << writer.LastMessage().toStdString();
    }
    EXPECT_EQ(UserVersion(path), CPracticeHistory::kSchemaVersion);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"});
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    // The full check can be repeated after the upgrade because the writer has stored only a drill,
    // which does not count among the copy and sending runs.
    ExpectVersion2Runs(reader);
    const std::vector<SRecognitionRun> drills = reader.RecognitionRuns();
    ASSERT_EQ(drills.size(), 1u);
    ExpectRecognitionRun(drills[0], drill);
}

namespace {

// The score is set by the caller and does not follow from the answers, so a ranking can be tested
// with runs that have no calls at all. The calls and the correct ones are counted here from the
// answers.
SCallSignRun MakeCallSignRun(const QDateTime& start, int score,
                             std::vector<SCallSignAnswer> answers = {}) {
    SCallSignRun run;
    run.start = start;
    run.source = QStringLiteral("world");
    run.startWpm = 22;
    run.topWpm = 30;
    run.score = score;
    run.seconds = 185.25;
    run.calls = int(answers.size());
    // Whether an answer is right is decided by the answer's own Right, and the count is taken
    // before the answers are moved into the run.
    run.correct = int(std::count_if(answers.begin(), answers.end(),
                                    [](const SCallSignAnswer& a) { return a.Right(); }));
    run.answers = std::move(answers);
    return run;
}

// The flag tells a run read by its id, which has its calls, from one out of a list, which must
// come without them even though the counts are there.
void ExpectCallSignRun(const SCallSignRun& back, const SCallSignRun& want, bool withCalls) {
    EXPECT_EQ(back.start, want.start);
    EXPECT_EQ(back.source, want.source);
    EXPECT_EQ(back.startWpm, want.startWpm);
    EXPECT_EQ(back.topWpm, want.topWpm);
    EXPECT_EQ(back.calls, want.calls);
    EXPECT_EQ(back.correct, want.correct);
    EXPECT_EQ(back.score, want.score);
    EXPECT_EQ(back.seconds, want.seconds);
    EXPECT_EQ(back.answers, withCalls ? want.answers : std::vector<SCallSignAnswer>());
}

} // namespace

// A call-sign test comes back with its calls in order; the top scores are the highest
// first, the earlier of equal ones first, and the summary has the best of them.
TEST(PracticeHistory, CallSignTestsAreReadBackAndRankedByScore) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    // One call copied in full, one with its last letter missing and one with no answer at all, so
    // that one of the three is correct. The empty answer has to come back as an empty text in its
    // place in the order.
    const std::vector<SCallSignAnswer> calls = {{"DL1ABC", "DL1ABC", 22, false, 132},
                                                {"VK2/G4XYZ", "VK2/G4XY", 24, true, 54},
                                                {"JA1QRZ", "", 22, false, 0}};
    // The score of 1200 appears twice, on the 11th and the 13th, to settle the order of equal
    // scores. The scores are not in order of time, so a list sorted by start cannot pass for a
    // ranking.
    const std::vector<int> scores = {400, 1200, 90, 1200, 700};
    std::vector<qint64> ids;
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            ids.push_back(history.AddCallSignRun(MakeCallSignRun(
                Utc(10 + int(i), 9), scores[i], i == 1 ? calls : std::vector<SCallSignAnswer>())));
            ASSERT_GT(ids.back(), 0) << history.LastMessage().toStdString();
        }
        // Its score of 5000 would be the best of all, so a row stored in spite of the missing
        // start would also upset the ranking and the summary.
        SCallSignRun undated = MakeCallSignRun(QDateTime(), 5000);
        EXPECT_EQ(history.AddCallSignRun(undated), 0);
    }
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    const std::optional<SCallSignRun> back = reader.CallSignRun(ids[1]);
    ASSERT_TRUE(back.has_value());
    ExpectCallSignRun(*back, MakeCallSignRun(Utc(11, 9), 1200, calls), true);
    EXPECT_EQ(back->correct, 1);
    EXPECT_FALSE(reader.CallSignRun(ids.back() + 1).has_value());

    const std::vector<SCallSignRun> all = reader.CallSignRuns();
    ASSERT_EQ(all.size(), scores.size());
    EXPECT_EQ(all[2].id, ids[2]);
    ExpectCallSignRun(all[1], MakeCallSignRun(Utc(11, 9), 1200, calls), false);
    // The range covers the 12th alone, on which the third test was stored at 9 o'clock.
    EXPECT_EQ(reader.CallSignRuns(Utc(12, 0), Utc(13, 0)).size(), 1u);

    std::vector<qint64> ranked;
    for (const SCallSignRun& run : reader.CallSignTopScores(4))
        ranked.push_back(run.id);
    // The two scores of 1200 come first, the 11th before the 13th, then 700 and 400. The limit of
    // four cuts off the 90.
    EXPECT_EQ(ranked, (std::vector<qint64>{ids[1], ids[3], ids[4], ids[0]}));
    EXPECT_EQ(reader.CallSignTopScores().size(), scores.size());

    const SCallSignSummary summary = reader.CallSignSummary();
    EXPECT_EQ(summary.runs, 5);
    EXPECT_EQ(summary.bestScore, 1200);
    EXPECT_EQ(summary.topWpm, 30);
    EXPECT_EQ(summary.first, Utc(10, 9));
    EXPECT_EQ(summary.last, Utc(14, 9));
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 5 * 185.25 / 60);
    // The other kinds of run stay empty, as for drills and sending runs: the new tables feed no
    // other figure.
    EXPECT_TRUE(reader.RecognitionRuns().empty());
    EXPECT_EQ(reader.Summary().runs, 0);
}

// The file of version 3 as that version wrote it: the runs of version 2 and one drill.
QString Version3Copy(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    WriteFileBytes(path, ReadFileBytes(QString::fromLocal8Bit(QUILLON_HISTORY_VERSION_3)));
    return path;
}

// Continues the chain: the check for version 2, and with it the one for version 1, then the single
// drill. It holds only until a test stores another drill or another run of an earlier kind.
void ExpectVersion3Runs(const CPracticeHistory& history) {
    ExpectVersion2Runs(history);
    const std::vector<SRecognitionRun> drills = history.RecognitionRuns();
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].start, QDateTime(QDate(2026, 12, 18), QTime(21, 50, 5), Qt::UTC));
    EXPECT_EQ(drills[0].characters, "KMU");
    EXPECT_EQ(drills[0].correct, 2);
    EXPECT_EQ(drills[0].answers, (std::vector<SRecognitionAnswer>{
                                     {"K", true, 420}, {"U", false, 0}, {"M", true, 655.5}}));
}

// A history of version 3 is read as it is, without call-sign tests, and upgraded with every
// copy run, sending run and drill kept; call-sign tests are stored in it from then on.
TEST(PracticeHistory, AHistoryOfVersion3UpgradesKeepingEveryRun) {
    QTemporaryDir dir;
    const QString path = Version3Copy(dir);
    ASSERT_EQ(UserVersion(path), 3);
    const QByteArray before = ReadFileBytes(path);
    {
        CPracticeHistory reader;
        ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened)
            << reader.LastMessage().toStdString();
        ExpectVersion3Runs(reader);
        EXPECT_TRUE(reader.CallSignRuns().empty());
        EXPECT_TRUE(reader.CallSignTopScores().empty());
        // Version 3 has no table for call-sign tests. The list, the ranking and the summary all
        // have to cope with that, since each asks for the table in its own way.
        EXPECT_EQ(reader.CallSignSummary().runs, 0);
    }
    EXPECT_EQ(ReadFileBytes(path), before) << "a reader changes nothing";
    const SCallSignRun test =
        MakeCallSignRun(Utc(19, 8), 660, {{"G4XYZ", "G4XYZ", 22, false, 110}});
    {
        CPracticeHistory writer;
        ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Opened)
            << writer.LastMessage().toStdString();
        ExpectVersion3Runs(writer);
        EXPECT_GT(writer.AddCallSignRun(test), 0) << writer.LastMessage().toStdString();
        // A drill stored after the upgrade shows that the tables of the earlier version still take
        // runs, beside the new ones.
        EXPECT_GT(writer.AddRecognitionRun(MakeRecognitionRun(Utc(19, 9), {{"R", true, 380}})), 0)
            << writer.LastMessage().toStdString();
    }
    EXPECT_EQ(UserVersion(path), CPracticeHistory::kSchemaVersion);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"});
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    // The check for version 3 would fail here, for it expects a single drill and the writer has
    // stored a second. So the older runs are checked through version 2 and the drills are counted
    // apart.
    ExpectVersion2Runs(reader);
    EXPECT_EQ(reader.RecognitionRuns().size(), 2u);
    const std::vector<SCallSignRun> tests = reader.CallSignRuns();
    ASSERT_EQ(tests.size(), 1u);
    ASSERT_TRUE(reader.CallSignRun(tests[0].id).has_value());
    // Read again by its id because the list comes without the calls.
    ExpectCallSignRun(*reader.CallSignRun(tests[0].id), test, true);
}

namespace {

// Builds a pile-up run with set figures. The claimed and verified contacts are counted from the
// list, but the points and the error counts are independent of it, so the run need not make sense
// as a score.
SPileupRun MakePileupRun(const QDateTime& start, int points,
                         std::vector<SPileupContact> contacts = {}) {
    SPileupRun run;
    run.start = start;
    run.minutes = 10;
    run.seconds = 412.5;
    run.mode = QStringLiteral("wpx");
    run.activity = 5;
    // A seed of the upper half, which SQLite's signed integers hold only as its twin.
    run.seed = 0xFEDCBA9876543210ULL;
    run.myCall = QStringLiteral("DL2ABC");
    run.wpm = 28;
    run.band = QStringLiteral("noisy");
    run.claimed = int(contacts.size());
    run.verified = int(std::count_if(contacts.begin(), contacts.end(),
                                     [](const SPileupContact& c) { return c.status == "ok"; }));
    run.points = points;
    run.ratePerHour = 17.45;
    // The four counts differ from one another, so two columns exchanged in storing or reading
    // would show in the comparison.
    run.bustedCalls = 1;
    run.notInLog = 2;
    run.dups = 3;
    run.bustedExchanges = 4;
    run.contacts = std::move(contacts);
    return run;
}

// Compares the runs field by field and does not look at the id, since a run just built has none
// from the history. The tests that know the id check it themselves.
void ExpectPileupRun(const SPileupRun& back, const SPileupRun& want, bool withContacts) {
    EXPECT_EQ(back.start, want.start);
    EXPECT_EQ(back.minutes, want.minutes);
    EXPECT_EQ(back.seconds, want.seconds);
    EXPECT_EQ(back.mode, want.mode);
    EXPECT_EQ(back.activity, want.activity);
    EXPECT_EQ(back.seed, want.seed);
    EXPECT_EQ(back.myCall, want.myCall);
    EXPECT_EQ(back.wpm, want.wpm);
    EXPECT_EQ(back.band, want.band);
    EXPECT_EQ(back.claimed, want.claimed);
    EXPECT_EQ(back.verified, want.verified);
    EXPECT_EQ(back.points, want.points);
    EXPECT_EQ(back.ratePerHour, want.ratePerHour);
    EXPECT_EQ(back.bustedCalls, want.bustedCalls);
    EXPECT_EQ(back.bustedExchanges, want.bustedExchanges);
    EXPECT_EQ(back.notInLog, want.notInLog);
    EXPECT_EQ(back.dups, want.dups);
    // With the flag off the contacts have to be empty, as in the lists, whatever the stored run
    // had.
    EXPECT_EQ(back.contacts, withContacts ? want.contacts : std::vector<SPileupContact>());
}

} // namespace

// A pile-up run comes back with every figure and its contacts in order; the top runs are
// the most points first, the earlier of equal ones first, and the summary has the best.
TEST(PracticeHistory, PileupRunsAreReadBackAndRankedByPoints) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    // One contact of each of three outcomes, of which one is "ok", so the run has 3 claimed and 1
    // verified. The last has empty texts, which must come back as such.
    const std::vector<SPileupContact> contacts = {
        {12.25, "DL1ABC", "DL1ABC", "599 001", "5NN 1", "ok"},
        {40.5, "JA7QRX", "JA7QRZ", "599 14", "599 14", "busted_call"},
        {77, "K9ZZZ", "", "599 3", "", "not_in_log"}};
    // The 30 points are given twice, to the runs of the 11th and the 13th, so the order of equal
    // runs can be checked. The contacts go with the first of these two.
    const std::vector<int> points = {12, 30, 7, 30, 18};
    std::vector<qint64> ids;
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ids.push_back(history.AddPileupRun(
                MakePileupRun(Utc(10 + int(i), 9), points[i],
                              i == 1 ? contacts : std::vector<SPileupContact>())));
            ASSERT_GT(ids.back(), 0) << history.LastMessage().toStdString();
        }
        EXPECT_EQ(history.AddPileupRun(MakePileupRun(QDateTime(), 99)), 0);
        EXPECT_FALSE(history.LastMessage().isEmpty());
    }
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    const std::optional<SPileupRun> back = reader.PileupRun(ids[1]);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, ids[1]);
    ExpectPileupRun(*back, MakePileupRun(Utc(11, 9), 30, contacts), true);
    EXPECT_FALSE(reader.PileupRun(ids.back() + 1).has_value());
    EXPECT_EQ(reader.AddPileupRun(MakePileupRun(Utc(20, 9), 5)), 0) << "a reader stores nothing";

    const std::vector<SPileupRun> all = reader.PileupRuns();
    ASSERT_EQ(all.size(), points.size());
    EXPECT_EQ(all[2].id, ids[2]);
    ExpectPileupRun(all[1], MakePileupRun(Utc(11, 9), 30, contacts), false);
    EXPECT_EQ(reader.PileupRuns(Utc(12, 0), Utc(13, 0)).size(), 1u);

    // Covers a limit below the number of runs, one above it, which gives all five, and the
    // smallest ones. Here 0 means no runs at all, unlike the totals of the copy runs, where it
    // means all of them. With a limit of 1 the earlier of the two equal runs wins.
    const struct {
        int count;
        std::vector<qint64> want;
    } tops[] = {{4, {ids[1], ids[3], ids[4], ids[0]}},
                {10, {ids[1], ids[3], ids[4], ids[0], ids[2]}},
                {1, {ids[1]}},
                {0, {}}};
    for (const auto& top : tops) {
        std::vector<qint64> ranked;
        for (const SPileupRun& run : reader.PileupTopRuns(top.count))
            ranked.push_back(run.id);
        EXPECT_EQ(ranked, top.want) << "the top " << top.count;
    }

    const SPileupSummary summary = reader.PileupSummary();
    EXPECT_EQ(summary.runs, 5);
    EXPECT_EQ(summary.bestPoints, 30);
    EXPECT_EQ(summary.first, Utc(10, 9));
    EXPECT_EQ(summary.last, Utc(14, 9));
    // Five runs of 412.5 seconds are 2062.5 seconds, or 34.375 minutes. The time is the one
    // actually run and not the planned 10 minutes that are stored beside it.
    EXPECT_DOUBLE_EQ(summary.totalMinutes, 5 * 412.5 / 60);
    EXPECT_TRUE(reader.CallSignRuns().empty());
    EXPECT_EQ(reader.Summary().runs, 0);
}

// The file of version 4 as that version wrote it: the file of version 3 opened by the tutor
// of version 4, which upgraded it, and one call-sign test of three calls stored in it by
// AddCallSignRun (started 2026-12-19 09:40:12 UTC, score 318).
QString Version4Copy(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    WriteFileBytes(path, ReadFileBytes(QString::fromLocal8Bit(QUILLON_HISTORY_VERSION_4)));
    return path;
}

// The last link of the chain: everything version 3 held, then the one call-sign test. The test is
// found through the list and then read by its id, since only that way brings its calls.
void ExpectVersion4Runs(const CPracticeHistory& history) {
    ExpectVersion3Runs(history);
    const std::vector<SCallSignRun> tests = history.CallSignRuns();
    ASSERT_EQ(tests.size(), 1u);
    const std::optional<SCallSignRun> test = history.CallSignRun(tests[0].id);
    ASSERT_TRUE(test.has_value());
    EXPECT_EQ(test->start, QDateTime(QDate(2026, 12, 19), QTime(9, 40, 12), Qt::UTC));
    EXPECT_EQ(test->score, 318);
    // The second call was copied without its last letter and has 0 at the end. The other two have
    // 120 and 198, which together make the score of 318.
    EXPECT_EQ(test->answers,
              (std::vector<SCallSignAnswer>{{"DL1ABC", "DL1ABC", 20, false, 120},
                                            {"JA7QRZ", "JA7QR", 22, true, 0},
                                            {"VK2/G4XYZ", "VK2/G4XYZ", 22, false, 198}}));
}

// A history of version 4 is read as it is, without pile-up runs, and upgraded with every run
// of every kind kept; pile-up runs are stored in it from then on.
TEST(PracticeHistory, AHistoryOfVersion4UpgradesKeepingEveryRun) {
    QTemporaryDir dir;
    const QString path = Version4Copy(dir);
    ASSERT_EQ(UserVersion(path), 4);
    const QByteArray before = ReadFileBytes(path);
    {
        CPracticeHistory reader;
        ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened)
            << reader.LastMessage().toStdString();
        ExpectVersion4Runs(reader);
        EXPECT_TRUE(reader.PileupRuns().empty());
        EXPECT_TRUE(reader.PileupTopRuns().empty());
        // A file of version 4 knows no pile-up runs, and the list, the ranking and the summary
        // must each answer with nothing instead of failing on the missing table.
        EXPECT_EQ(reader.PileupSummary().runs, 0);
    }
    EXPECT_EQ(ReadFileBytes(path), before) << "a reader changes nothing";
    const SPileupRun run =
        MakePileupRun(Utc(19, 11), 9, {{3, "G4XYZ", "G4XYZ", "599 1", "599 1", "ok"}});
    {
        CPracticeHistory writer;
        ASSERT_EQ(writer.Open(path), CPracticeHistory::EOpen::Opened)
            << writer.LastMessage().toStdString();
        ExpectVersion4Runs(writer);
        EXPECT_GT(writer.AddPileupRun(run), 0) << writer.LastMessage().toStdString();
        // Adds a run of the kind that was newest in the old file, so the upgraded tables are
        // written to as well as the new ones.
        EXPECT_GT(writer.AddCallSignRun(MakeCallSignRun(Utc(19, 12), 40)), 0)
            << writer.LastMessage().toStdString();
    }
    EXPECT_EQ(UserVersion(path), CPracticeHistory::kSchemaVersion);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.sqlite"});
    CPracticeHistory reader;
    ASSERT_EQ(reader.Open(path, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    // The writer has added a call-sign test, so the check for version 4, which expects exactly
    // one, no longer fits. The runs up to version 3 are checked in full and the tests by their
    // number.
    ExpectVersion3Runs(reader);
    EXPECT_EQ(reader.CallSignRuns().size(), 2u);
    const std::vector<SPileupRun> runs = reader.PileupRuns();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(reader.PileupRun(runs[0].id).has_value());
    // Read by its id to get the contact, which the list leaves out. The comparison includes the
    // seed, which has to survive the signed integers of SQLite.
    ExpectPileupRun(*reader.PileupRun(runs[0].id), run, true);
}
