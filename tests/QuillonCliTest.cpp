/*
 * Checks the command-line program in two ways. Where arguments, texts and the status are enough,
 * RunCli runs the command inside the test process over string streams; where descriptors, signals,
 * pipes or a possible hang matter, the built program runs as a child process with a deadline. The
 * status tells the outcomes apart: 0 is success, 1 a failure with files, streams or data, 2
 * refused arguments, and 128 plus the signal's number an interrupted run. Sound is compared with
 * the generators' own results or read back through libsndfile, and statistics are checked against
 * histories that the tests fill first and close before the command opens them.
 */
#include "cli/QuillonCli.h"

#include "TestSupport.h"
#include "history/PracticeHistory.h"
#include "model/CopyScorer.h"
#include "model/KochCourse.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/wave/CodeWaveGen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <sndfile.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Standard output and standard error are kept apart, so that a test can demand that a refused
// command printed nothing where a result would go.
struct SOutcome {
    int status;
    std::string out;
    std::string err;
};

// The arguments leave out the program's name. With no input given, the command finds the end of
// its standard input at once, which is how the tests give it an empty text.
SOutcome RunCli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CQuillonCli cli(in, out, err);
    const int status = cli.Run(args);
    return {status, out.str(), err.str()};
}

TEST(QuillonCli, CommandsPrintTheirResult) {
    // Times are cut to whole seconds, not rounded: EEE is 9 units, at 12 words per minute a unit
    // is 0.1 s, and the 0.9 s are printed as 00:00:00. With --units the count follows on a second
    // line, and there the 9 can be seen.
    const struct {
        // In encode, "--" ends the options, so the "--double-space" after it is encoded as text.
        // In decode it is the code of M, and "--" with "---" gives MO.
        std::vector<std::string> args;
        // Used when the arguments hold no text. An estimate of empty input is 0 units and no
        // error.
        const char* input;
        const char* out;
    } kCases[] = {
        {{"encode", "AB", "C"}, "", " .- -... / -.-.\n"},
        {{"encode", "--double-space", "AB C"}, "", " .-  -...  /  -.-. \n"},
        {{"encode"}, "hi\n", " .... ..\n"}, // standard input whole: the line feed has no code
        {{"encode", "--double-space"}, "E\n", " .  \n"},
        {{"encode", "caf\xc3\xa9"}, "", " -.-. .- ..-.\n"},
        {{"encode", "--", "--double-space"},
         "",
         " -....- -....- -.. --- ..- -... .-.. . -....- ... .--. .- -.-. .\n"},
        {{"decode", " .... . .-.. .-.. ---"}, "", "HELLO\n"},
        {{"decode", "--", "---"}, "", "MO\n"},
        {{"decode", "-.-", "/", "-.-."}, "", "K C\n"},
        {{"decode"}, ".-.-.-\n", ".\n"},
        {{"estimate", "--wpm", "12", "A B"}, "", "00:00:02\n"},
        {{"estimate", "--wpm=12", "--units", "EEE"}, "", "00:00:00\n9\n"},
        {{"estimate", "--units", "--farnsworth", "3", " "}, "", "00:00:00\n12\n"},
        {{"estimate", "--units"}, "", "00:00:00\n0\n"},
        // 41 units a "PARIS" and 8 a space: 56.88 s at 5 wpm.
        {{"estimate", "--wpm", "5", "--units", "PARIS PARIS PARIS PARIS PARIS"},
         "",
         "00:00:56\n237\n"},
    };
    for (const auto& c : kCases) {
        // Brackets around each argument keep a blank or an empty one visible in the trace.
        std::string label;
        for (const std::string& arg : c.args)
            label += "[" + arg + "]";
        SCOPED_TRACE(label);
        const SOutcome outcome = RunCli(c.args, c.input);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
    }
}

TEST(QuillonCli, UsageErrorsExitWithTwo) {
    // Many cases lie one step outside a range: 10001 groups, lesson 41, 261 words per minute, a
    // seed of 4294967296. Others are well formed one by one and clash together, such as
    // --farnsworth with --effective-wpm. In the cases of 10000 groups of 21, each number is
    // possible and only the product, 210000 characters, is too large.
    const std::vector<std::vector<std::string>> kCases = {
        {},
        {"play-it"},
        {"encode", "--wpm", "12"},
        {"estimate", "--wpm"},
        {"estimate", "--wpm", "0"},
        {"estimate", "--wpm", "12x"},
        {"estimate", "--farnsworth", "-1"},
        {"estimate", "--farnsworth", "100"},
        {"wav", "E"},
        {"wav", "--units", "-o", "x.wav"},
        {"groups", "--count", "0"},
        {"groups", "--count", "10001"},
        {"groups", "--count"},
        {"groups", "--size", "-1"},
        {"groups", "--count", "10000", "--size", "21"}, // more than 200000 characters
        {"groups", "--chars", ""},
        {"groups", "--chars", "AB<"},
        {"groups", "--chars", "A B"},
        {"groups", "--chars", "A\xD0\xB6"}, // a Cyrillic letter the code page writes as "?"
        {"groups", "ABC"},
        {"calls", "--size", "5"},
        {"calls", "--chars", "A"},
        {"calls", "K1ABC"},
        {"render", "E"}, // no output
        {"render", "-o", "x.wav", "--rise-ms", "11", "E"},
        {"render", "-o", "x.wav", "--rise-ms", "0.5", "E"},
        {"render", "-o", "x.wav", "--timing", "fast", "E"},
        {"render", "-o", "x.wav", "--rate", "7999", "E"},
        {"render", "-o", "x.wav", "--tone", "50", "E"},
        {"render", "-o", "x.wav", "--wpm", "261", "E"},
        {"render", "-o", "x.wav", "--lead-in-ms", "1001", "E"},
        {"render", "-o", "x.mp3", "--bitrate", "4", "E"},
        {"render", "-o", "x.txt", "E"},
        {"render", "-o", "x.wav", "--format", "mp3", "E"}, // a file names its own format
        {"render", "-o", "-", "--format", "aiff", "E"},
        {"render", "-o", "x.wav", "--farnsworth", "2", "--effective-wpm", "10", "E"},
        {"render", "-o", "x.wav", "--farnsworth", "2", "--timing", "standard", "E"},
        {"render", "-o", "x.wav", "--effective-wpm", "10", "--timing", "tutor", "E"},
        {"render", "-o", "x.wav", "--snr", "31", "E"},
        {"render", "-o", "x.wav", "--snr", "loud", "E"},
        {"render", "-o", "x.wav", "--filter", "50", "E"},
        {"render", "-o", "x.wav", "--qrm", "6", "E"},
        {"render", "-o", "x.wav", "--qrm", "1.5", "E"},
        {"render", "-o", "x.wav", "--qsb", "medium", "E"},
        {"render", "-o", "x.wav", "--band", "Stormy", "E"},
        {"render", "-o", "x.wav", "--seed", "-3", "E"},
        // What does not apply is refused, not dropped.
        {"render", "-o", "x.wav", "--bitrate", "64", "E"},
        {"render", "-o", "x.flac", "--bitrate", "64", "E"},
        {"render", "-o", "x.wav", "--wpm", "15", "--effective-wpm", "20", "E"},
        {"render", "-o", "x.wav", "--bandwidth", "800", "E"}, // no noise to count
        {"render", "-o", "x.wav", "--band", "Clean", "--bandwidth", "800", "E"},
        {"play", "--wpm", "15", "--effective-wpm", "20", "E"},
        {"play", "--snr", "31", "E"},
        {"play", "--band", "Stormy", "E"},
        {"play", "--lead-in-ms", "1001", "E"},
        {"play", "--rate", "8000", "E"}, // the live stream has its own rate
        {"wav", "-o", "x.wav", "--timing", "standard", "E"},
        {"score", "--sent", "A"},
        {"score", "--copied", "A"},
        {"score", "--sent"},
        {"score", "--sent", "A", "--copied", "B", "C"},
        {"score", "--sent", "A", "--copied", "B", "--wpm", "5"},
        {"encode", "--json", "A"},
        {"koch"}, // no lesson
        {"koch", "--lesson"},
        {"koch", "--lesson", "0"},
        {"koch", "--lesson", "41"},
        {"koch", "--lesson", "1", "KM"},
        {"koch", "--lesson", "1", "--order", "K"},
        {"koch", "--lesson", "1", "--order", "KMk"},
        {"koch", "--lesson", "1", "--order", "KM<"},
        {"koch", "--lesson", "1", "--order", "KM\xD0\xB6"},
        {"koch", "--lesson", "1", "--seed", "-1"},
        {"koch", "--lesson", "1", "--seed", "4294967296"},
        {"koch", "--lesson", "1", "--groups", "0"},
        {"koch", "--lesson", "1", "--size", "0"},
        {"koch", "--lesson", "1", "--groups", "10000", "--size", "21"},
        {"koch", "--lesson", "1", "--chars", "KM"},
        {"stats", "--history"},
        {"stats", "--history", ""},
        {"stats", "--history="},
        {"stats", "--json", "now"},
        {"stats", "--wpm", "12"},
        {"receive"},
        {"receive", "a.wav", "b.wav"},
        {"receive", "--pitch", "50", "a.wav"},
        {"receive", "--wpm", "61", "a.wav"},
        {"receive", "--snr", "a.wav"},
    };
    for (const auto& args : kCases) {
        const SOutcome outcome = RunCli(args);
        // The first case has no arguments, and back() must not be called on an empty vector.
        EXPECT_EQ(outcome.status, 2) << (args.empty() ? "" : args.back());
        // A refusal leaves standard output empty, so a command further along a pipe receives no
        // half result.
        EXPECT_TRUE(outcome.out.empty());
        // rfind with position 0 looks only at the start of the text, so this asks whether the
        // message begins with the program's name.
        EXPECT_EQ(outcome.err.rfind("quillon-cli: ", 0), 0u) << outcome.err;
    }
}

TEST(QuillonCli, HelpForEveryCommand) {
    for (const char* command : {"encode", "decode", "estimate", "wav", "render", "play", "groups",
                                "calls", "score", "koch", "stats", "receive"}) {
        const SOutcome outcome = RunCli({command, "--help"});
        EXPECT_EQ(outcome.status, 0);
        // Help that was asked for is a result: it goes to standard output with status 0, whereas a
        // usage error goes to standard error with 2.
        EXPECT_EQ(outcome.out.rfind(std::string("Usage: quillon-cli ") + command, 0), 0u);
    }
    EXPECT_NE(RunCli({"--help"}).out.find("estimate"), std::string::npos);
    EXPECT_NE(RunCli({"--help"}).out.find("calls"), std::string::npos);
    EXPECT_NE(RunCli({"--help"}).out.find("score"), std::string::npos);
}

// Runs in a folder of its own: a text value that happened to name a file there would be
// read as that file.
class QuillonCliScore : public ::testing::Test {
protected:
    // The current folder belongs to the whole process, so the old one is noted before the change
    // and TearDown puts it back for the tests that follow.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is deleted.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QTemporaryDir m_folder;
    QString m_previous;
};

// Each test renders a text to a sound file and lets the receive command decode it, so the two
// halves of the program check each other. Full paths are used, and the current folder stays as it
// is.
class QuillonCliReceive : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return m_folder.filePath(QString::fromStdString(name)).toStdString();
    }
    // The tutor's render of the text into a file of the container its extension names.
    void Render(const std::string& name, const std::string& text) const {
        // The speed of 20 and the tone of 700 Hz are fixed here because the JSON test expects to
        // get the same figures back from the sound.
        const SOutcome outcome = RunCli({"render", "-o", Path(name), "--wpm", "20", "--tone", "700",
                                         "--timing", "standard", "--rise-ms", "5", text});
        // An ASSERT macro returns from the function it stands in, which is why this helper returns
        // nothing.
        ASSERT_EQ(outcome.status, 0) << outcome.err;
    }

    QTemporaryDir m_folder;
};

// Every container the export writes is read back, from a file and from standard input.
TEST_F(QuillonCliReceive, ReadsEveryContainerBack) {
    // Ogg and MP3 are lossy, so the decoded text is compared and not the samples.
    const std::string text = "CQ CQ DE W1AW K";
    for (const char* name : {"code.wav", "code.flac", "code.ogg", "code.mp3"}) {
        Render(name, text);
        // Neither pitch nor speed is given, so the command has to find both in the sound.
        const SOutcome outcome = RunCli({"receive", Path(name)});
        EXPECT_EQ(outcome.status, 0) << name << outcome.err;
        EXPECT_EQ(outcome.out, text + "\n") << name;
    }
    QFile file(QString::fromStdString(Path("code.flac")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The name "-" stands for standard input. The file's bytes go through a std::string, which
    // keeps zero bytes as well.
    const SOutcome piped = RunCli({"receive", "-"}, file.readAll().toStdString());
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, text + "\n");
}

TEST_F(QuillonCliReceive, JsonGivesTheTextPitchSpeedAndRatio) {
    Render("code.wav", "PARIS PARIS PARIS");
    // The speed given is 18 while the sound was made at 20. The expected 20, give or take 1, shows
    // that the result is measured and not the option repeated.
    const SOutcome outcome = RunCli({"receive", "--json", "--wpm", "18", Path("code.wav")});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    EXPECT_EQ(object.value("text").toString(), "PARIS PARIS PARIS");
    EXPECT_NEAR(object.value("pitch_hz").toDouble(), 700, 2);
    EXPECT_NEAR(object.value("wpm").toDouble(), 20, 1);
    EXPECT_GT(object.value("snr_db").toDouble(), 20);
    // Silence: no text and no figures.
    Render("quiet.wav", "");
    const SOutcome quiet = RunCli({"receive", "--json", Path("quiet.wav")});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    // Null tells a reader that there was nothing to measure, where a 0 could be taken for a
    // figure. The whole line is compared, so the order of the fields and the spacing are fixed
    // too.
    EXPECT_EQ(quiet.out, "{\"text\": \"\", \"pitch_hz\": null, \"wpm\": null, \"snr_db\": null}\n");
}

TEST_F(QuillonCliReceive, WhatIsNotSoundFailsWithOne) {
    QFile file(QString::fromStdString(Path("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a sound file\n");
    // Closed before the command reads it, so that the text has left the buffer.
    file.close();
    // Three kinds of failure are tried: a file that holds no sound, a name that does not exist,
    // and a folder. The message must begin with the name as it was given.
    for (const std::string& name :
         {Path("notes.txt"), Path("missing.wav"), m_folder.path().toStdString()}) {
        const SOutcome outcome = RunCli({"receive", name});
        EXPECT_EQ(outcome.status, 1) << name;
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_EQ(outcome.err.rfind("quillon-cli: " + name + ": ", 0), 0u) << outcome.err;
    }
    // Standard input has no file name, so the message says "standard input" in its place.
    const SOutcome piped = RunCli({"receive", "-"}, "not a sound either");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err.rfind("quillon-cli: standard input: ", 0), 0u) << piped.err;
}

TEST_F(QuillonCliScore, SummaryWithTheTextsAligned) {
    // The 18 characters sent are counted without blanks. The letters' case is ignored, so ABCDE
    // and KLMNO give 10 right; FGHIJ is missing and gives 5 dropped; 55 and S were copied as H and
    // give 3 substituted. 10 of 18 is 55.6 %.
    const SOutcome outcome =
        RunCli({"score", "--sent", "ABCDE FGHIJ KLMNO 55 S", "--copied", "abcde klmno hh h"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // In the aligned texts a "~" fills the place of a dropped character, and a "^" below marks
    // each place that differs. Confusions are listed with the more frequent one first.
    EXPECT_EQ(outcome.out, "sent 18, correct 10, substituted 3, dropped 5, inserted 0\n"
                           "accuracy 55.6%\n"
                           "confusions: 5 as H 2x, S as H 1x\n"
                           "\n"
                           "sent:   ABCDE FGHIJ KLMNO 55 S\n"
                           "copied: ABCDE ~~~~~ KLMNO HH H\n"
                           "              ^^^^^       ^^ ^\n");
}

TEST_F(QuillonCliScore, JsonFromAFileAndAText) {
    // The file is UTF-8; its e acute is taken as the capital, confused with E.
    WriteFileBytes(m_folder.filePath("sent.txt"), "CAF\xC3\xA9 \"Q\"\n");
    // The value of --sent names an existing file, so the file's content is scored; the value of
    // --copied names none and is taken as the text itself. Seven characters are sent and two are
    // copied wrongly, the accented E and the last quotation mark.
    const SOutcome outcome =
        RunCli({"score", "--json", "--sent", m_folder.filePath("sent.txt").toStdString(),
                "--copied", "CAFE \"Q\\"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The quotation mark and the backslash among the confusions need escaping in JSON, so the
    // output is run through a real parser and not only compared as text.
    ASSERT_TRUE(outcome.out.ends_with("}\n"));
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << outcome.out;
    const QJsonObject score = document.object();
    // QJsonObject sorts its keys, so the order in which the command writes the fields can be seen
    // only in the raw text.
    EXPECT_EQ(outcome.out.rfind("{\"sent\": 7, \"correct\": 5, \"substituted\": 2, "
                                "\"dropped\": 0, \"inserted\": 0, \"accuracy\": ",
                                0),
              0u)
        << outcome.out;
    EXPECT_EQ(score.keys(), QStringList({"accuracy", "confusions", "correct", "dropped", "inserted",
                                         "sent", "substituted"}));
    EXPECT_EQ(score["sent"].toInt(), 7);
    EXPECT_EQ(score["correct"].toInt(), 5);
    EXPECT_EQ(score["substituted"].toInt(), 2);
    EXPECT_EQ(score["dropped"].toInt(), 0);
    EXPECT_EQ(score["inserted"].toInt(), 0);
    // The JSON has the fraction itself, 5/7, where the summary for people has a rounded
    // percentage.
    EXPECT_DOUBLE_EQ(score["accuracy"].toDouble(), 5.0 / 7);
    const QJsonArray confusions = score["confusions"].toArray();
    // Both confusions occur once, and the quotation mark is listed before the accented letter. The
    // array is compared by position, so the order matters.
    ASSERT_EQ(confusions.size(), 2);
    EXPECT_EQ(confusions[0].toObject(),
              QJsonObject({{"sent", "\""}, {"copied", "\\"}, {"count", 1}}));
    EXPECT_EQ(
        confusions[1].toObject(),
        QJsonObject({{"sent", QString::fromUtf8("\xC3\x89")}, {"copied", "E"}, {"count", 1}}));
}

TEST_F(QuillonCliScore, CharactersAsTypedAndTheLearnersGroups) {
    // In the second case the copy has K for the second U and K for the M, and lacks the last K of
    // the middle group: 15 sent, 2 substituted, 1 dropped, 12 right, 80 %. The groups after it
    // must stay aligned in spite of the missing character.
    const struct {
        const char* sent;
        const char* copied;
        const char* out;
    } kCases[] = {
        // A Cyrillic letter is itself, in either case, and no question mark.
        {"\xD0\x96\xD0\x95 ?", "\xD0\xB6\xD0\xB5 \xD0\x96",
         "sent 3, correct 2, substituted 1, dropped 0, inserted 0\n"
         "accuracy 66.7%\n"
         "confusions: ? as \xD0\x96 1x\n"
         "\n"
         "sent:   \xD0\x96\xD0\x95 ?\n"
         "copied: \xD0\x96\xD0\x95 \xD0\x96\n"
         "           ^\n"},
        // The K missed at the end of the second group is marked there.
        {"UUUUM UUKUK KKKUU", "UKUUK UUKU KKKUU",
         "sent 15, correct 12, substituted 2, dropped 1, inserted 0\n"
         "accuracy 80.0%\n"
         "confusions: M as K 1x, U as K 1x\n"
         "\n"
         "sent:   UUUUM UUKUK KKKUU\n"
         "copied: UKUUK UUKU~ KKKUU\n"
         "         ^  ^     ^\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sent);
        const SOutcome outcome = RunCli({"score", "--sent", c.sent, "--copied", c.copied});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
    }
}

TEST_F(QuillonCliScore, TextsBeyondTheLimitsAreRefused) {
    // One character more than the limit, the smallest text that is refused for its length.
    WriteFileBytes(m_folder.filePath("long.txt"),
                   QByteArray(static_cast<qsizetype>(CCopyScorer::kMaxCharacters) + 1, 'E'));
    // The arguments are in order here and the texts are what cannot be used, so the status is 1
    // and not 2. The first text is refused by its size in bytes while it is read, the second by
    // its count of characters.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } kCases[] = {
        // A device without end is read no further than a text may hold.
        {{"score", "--sent", "/dev/zero", "--copied", "E"},
         "quillon-cli: /dev/zero: it is longer than the 4 MB a text may hold\n"},
        {{"score", "--sent", "E", "--copied", "long.txt"},
         "quillon-cli: --copied: the text has more than the 100,000 characters (blanks not "
         "counted) that are scored\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args[2]);
        const SOutcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_EQ(outcome.err, c.err);
    }
}

TEST_F(QuillonCliScore, AnExistingPathThatCannotBeReadFails) {
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder"));
    // "folder" exists but cannot be read as a file. The command must report that, and not fall
    // back on scoring the word "folder" as a text.
    const SOutcome outcome = RunCli({"score", "--sent", "folder", "--copied", "E"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.err.rfind("quillon-cli: folder: ", 0), 0u) << outcome.err;
}

TEST(QuillonCli, GroupsAndCallsPrintPracticeTexts) {
    // The bounds on length are those expected over the whole output. Characters are given in
    // either case and printed as capitals, as with "e".
    const struct {
        std::vector<std::string> args;
        std::size_t words;
        const char* chars; // of every group; none for call signs
        std::size_t shortest;
        std::size_t longest;
    } kCases[] = {
        {{"groups"}, 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, 5},
        {{"groups", "--count", "7", "--size", "1", "--chars", "e"}, 7, "E", 1, 1},
        // A group of size 0 holds E only when the first draw is E, one in 63: enough groups
        // that one has it, whatever the clock seeds.
        {{"groups", "--count=3000", "--size=0", "--chars", "E"}, 3000, "E", 0, 1},
        {{"groups", "--size", "3", "--chars", "0?/"}, 20, "0?/", 3, 3},
        {{"groups", "--count", "1", "--size", "200000", "--chars", "K"}, 1, "K", 200000, 200000},
        {{"calls"}, 20, nullptr, 3, 6},
        {{"calls", "--count", "500"}, 500, nullptr, 3, 6},
    };
    for (const auto& c : kCases) {
        std::string label;
        for (const std::string& arg : c.args)
            label += "[" + arg + "]";
        SCOPED_TRACE(label);
        const SOutcome outcome = RunCli(c.args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        // Each word is followed by a blank, the last one too, and the line feed ends the output.
        ASSERT_TRUE(outcome.out.ends_with(" \n"));
        // Only the line feed is taken off. The closing blank stays, because groups may be empty:
        // in the case of size 0, words without a character still count towards the 3000.
        const std::vector<std::string> words =
            PracticeWords(outcome.out.substr(0, outcome.out.size() - 1));
        EXPECT_EQ(words.size(), c.words);
        // A set is sorted, so its first element is the shortest length and its last the longest.
        std::set<std::size_t> lengths;
        for (std::size_t i = 0; i < words.size(); ++i) {
            lengths.insert(words[i].size());
            if (c.chars) {
                // No character outside the chosen ones may occur. An empty group passes, since
                // there is nothing in it to find.
                EXPECT_EQ(words[i].find_first_not_of(c.chars), std::string::npos) << words[i];
                continue;
            }
            EXPECT_TRUE(IsCallSignShape(CallSignShape(words[i]))) << words[i];
            // A call sign may not repeat an earlier one or be a part of it. The search goes
            // through the earlier words only, so no word is compared with itself.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_EQ(words[j].find(words[i]), std::string::npos) << words[i];
        }
        EXPECT_GE(*lengths.begin(), c.shortest);
        EXPECT_LE(*lengths.rbegin(), c.longest);
        // Groups must reach both bounds exactly. The lengths of call signs are drawn, so a run of
        // them need only stay inside the bounds.
        if (c.chars) {
            EXPECT_EQ(*lengths.begin(), c.shortest);
            EXPECT_EQ(*lengths.rbegin(), c.longest);
        }
    }
}

TEST(QuillonCli, KochPrintsALessonsGroups) {
    // A lesson covers one character more than its number: lesson 1 has K and M, lesson 3 has KMUR,
    // and lesson 2 of the order "eish" has EIS. Lesson 40 is the last and has the whole default
    // order. The seed 4294967295 is the largest that is taken.
    const struct {
        std::vector<std::string> args;
        std::size_t groups;
        std::size_t size;
        const char* chars;
    } kCases[] = {
        {{"koch", "--lesson", "1"}, 50, 5, "KM"}, // a default run: 5 minutes at 10 wpm
        {{"koch", "--lesson=3", "--groups", "7", "--size", "3", "--seed", "4294967295"},
         7,
         3,
         "KMUR"},
        {{"koch", "--lesson", "40", "--groups", "30"}, 30, 5, CKochCourse::kDefaultOrder.data()},
        {{"koch", "--lesson", "2", "--order", "eish", "--groups", "1", "--size", "200000"},
         1,
         200000,
         "EIS"},
    };
    for (const auto& c : kCases) {
        std::string label;
        for (const std::string& arg : c.args)
            label += "[" + arg + "]";
        SCOPED_TRACE(label);
        const SOutcome outcome = RunCli(c.args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        ASSERT_TRUE(outcome.out.ends_with(" \n"));
        // Takes off the line feed and keeps the blank after the last group, as for the practice
        // groups above.
        const std::vector<std::string> words =
            PracticeWords(outcome.out.substr(0, outcome.out.size() - 1));
        EXPECT_EQ(words.size(), c.groups);
        for (const std::string& word : words) {
            // ASSERT stops at the first bad group, which spares a long run of the same message.
            ASSERT_EQ(word.size(), c.size);
            ASSERT_EQ(word.find_first_not_of(c.chars), std::string::npos) << word;
        }
    }
    // No count or size is given, so the defaults of 50 groups of 5 apply. The same seed must give
    // the text that the course class makes by itself, with nothing but a line feed added.
    const std::vector<std::string> seeded = {"koch", "--lesson", "9", "--seed", "12"};
    EXPECT_EQ(RunCli(seeded).out, CKochCourse().MakeText(9, 50, 5, 12) + "\n");
}

// A given value is the learner's: an empty one is refused, never taken as the default.
TEST(QuillonCli, KochSaysWhichOrderOrSeedItRefuses) {
    // In the second case the order is refused because two of its characters sound alike: both are
    // sent as -.-, so a learner could not tell them apart. The fragment expected is looked for
    // anywhere in the message.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } kCases[] = {
        {{"koch", "--lesson", "1", "--order", ""}, "--order: the order is empty"},
        {{"koch", "--lesson", "1", "--order", "EK^"}, "--order: 'K' and '^' share the code -.-"},
        {{"koch", "--lesson", "1", "--seed", ""}, "--seed takes a whole number"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.err);
        const SOutcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    }
}

TEST(QuillonCli, WavWritesTheGeneratorsBytes) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("paris.wav").toStdString();
    const SOutcome outcome =
        RunCli({"wav", "-o", path, "--wpm", "20", "--farnsworth", "2", "paris"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    CCodeWaveGen generator;
    generator.SetText("PARIS");
    generator.SetWPM(20);
    generator.SetFarnsworth(2);
    // The command must add nothing of its own: the file equals, byte for byte, what the generator
    // builds from the same text, speed and spacing.
    EXPECT_EQ(ReadFileBytes(QString::fromStdString(path)), generator.BuildFile());

    // "-" is standard output; 260 words per minute is the fastest with a block for a dot.
    const SOutcome piped = RunCli({"wav", "-o", "-", "--wpm", "260", "E"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    generator.SetText("E");
    generator.SetWPM(260);
    // The generator keeps its settings between files, so the spacing of the first file has to be
    // set back to 0 for a command line that gives none.
    generator.SetFarnsworth(0);
    EXPECT_EQ(QByteArray::fromStdString(piped.out), generator.BuildFile());
    // The comparison alone would also pass if both sides were without sound, so the size is
    // checked too.
    EXPECT_GT(piped.out.size(), 46u);
    // One above the fastest speed is a usage error. The message and the help must name the same
    // range.
    const SOutcome tooFast = RunCli({"wav", "-o", "-", "--wpm", "261", "E"});
    EXPECT_EQ(tooFast.status, 2);
    EXPECT_NE(tooFast.err.find("1 to 260"), std::string::npos) << tooFast.err;
    EXPECT_NE(RunCli({"wav", "--help"}).out.find("1 to 260"), std::string::npos);

    // A name that is not UTF-8 reaches the file system as its own bytes.
    const std::string latin = QFile::encodeName(dir.path()).toStdString() + "/lat\xe9.wav";
    ASSERT_EQ(RunCli({"wav", "-o", latin, "E"}).status, 0);
    struct stat status {};
    EXPECT_EQ(::stat(latin.c_str(), &status), 0);
    ::unlink(latin.c_str()); // QTemporaryDir cannot reach the name

    // The missing folder is not made. The status is 1, as the arguments are valid and the file
    // system is what refuses, and the message has the system's reason.
    const SOutcome failed =
        RunCli({"wav", "-o", dir.filePath("no/such/folder.wav").toStdString(), "E"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("folder.wav: No such file or directory"), std::string::npos)
        << failed.err;
}

TEST(QuillonCli, EstimateCountsHoursPastADay) {
    // 3572 zeros of 21 units at 1.2 s a unit: 90014.4 s.
    const SOutcome outcome = RunCli({"estimate", "--wpm", "1", std::string(3572, '0')});
    EXPECT_EQ(outcome.out, "25:00:14\n");
    // 59.9 s stays below the minute, because the fraction is cut and not rounded up.
    EXPECT_EQ(CCodeTiming::FormatTotalTime(59.9), "00:00:59");
    // The field for the hours grows to three digits when it needs them.
    EXPECT_EQ(CCodeTiming::FormatTotalTime(100 * 3600.0 + 61), "100:01:01");
}

// The status stays -1 when the process had to be killed, which no expected status equals.
struct SProcessOutcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program to its end, or fails saying it did not end.
SProcessOutcome Finish(QProcess& cli, const char* what) {
    SProcessOutcome outcome;
    const bool finished = cli.waitForFinished(30000);
    EXPECT_TRUE(finished) << what << ": quillon-cli did not end within 30 s";
    if (!finished) {
        // The process is ended and collected here, so that the QProcess is not destroyed while its
        // program still runs.
        cli.kill();
        cli.waitForFinished(5000);
        return outcome;
    }
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << what;
    outcome.status = cli.exitCode();
    // The bytes are decoded as text here. Tests that compare sound read the process's output
    // themselves, since this conversion would not keep it.
    outcome.out = cli.readAllStandardOutput();
    outcome.err = cli.readAllStandardError();
    return outcome;
}

TEST(QuillonCli, StandardStreamErrorsExitWithOne) {
    // Every write to /dev/full fails as on a full disk. A short result can wait in a buffer until
    // the end, so the command has to notice a failure of the last flush too. Where the device is
    // given with -o, the message names it and not standard output.
    const struct {
        QStringList args;
        const char* reason;
    } kCases[] = {
        {{"encode", "hello"}, "standard output: No space left on device"},
        {{"decode", "..."}, "standard output: No space left on device"},
        {{"estimate", "E"}, "standard output: No space left on device"},
        {{"groups"}, "standard output: No space left on device"},
        {{"calls"}, "standard output: No space left on device"},
        {{"--help"}, "standard output: No space left on device"},
        {{"wav", "-o", "-", "E"}, "standard output: No space left on device"},
        {{"play", "--events", "--wpm", "60", "EEEEEEEEEE"},
         "standard output: No space left on device"},
        {{"wav", "-o", "/dev/full", "E"}, "/dev/full: No space left on device"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess cli;
        cli.setStandardOutputFile("/dev/full");
        cli.start(QUILLON_CLI_PATH, c.args);
        const SProcessOutcome outcome = Finish(cli, "a write to a full device");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.err.contains(c.reason)) << outcome.err.toStdString();
    }
    // A program that wrote to a temporary file and renamed it over the target would have left a
    // regular file in the place of the device.
    EXPECT_TRUE(QFileInfo("/dev/full").isFile() == false);

    QTemporaryDir folder;
    QProcess cli;
    cli.setStandardInputFile(folder.path()); // read() of a folder fails
    cli.start(QUILLON_CLI_PATH, {"encode"});
    // Opening a folder for reading works and only the read fails, so this reaches the command's
    // handling of a read error and not of a missing input.
    const SProcessOutcome outcome = Finish(cli, "a read of a folder");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.err.contains("standard input: Is a directory"))
        << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.isEmpty());
}

// A standard stream closed before the start, as a shell's ">&-" closes it: writing to it
// fails as a write error does, and no file the program opens takes its place.
TEST(QuillonCli, ClosedStandardStreamsAreErrorsWhenUsed) {
    QTemporaryDir dir;
    const QString wav = dir.filePath("e.wav");
    const char* const kOut = "standard output: Bad file descriptor";
    // A newly opened file gets the lowest free descriptor. With 0, 1 or 2 closed, a file that the
    // program opens for itself could land there, and output meant for a standard stream would go
    // into it.
    const struct {
        const char* name;
        // As an example, 0b010 closes descriptor 1, standard output, and 0b110 closes both output
        // and error.
        unsigned closed; // bit n: descriptor n
        QStringList args;
        // A closed stream is an error only when the command needs it: decode with its code among
        // the arguments does not read the closed input and still ends with 0.
        int status;
        const char* out;
        const char* err; // part of standard error; null: it is closed
    } kCases[] = {
        // "EEEEEEE\n" is the eight bytes that an event counter in the closed place takes.
        {"decode, output closed", 0b010, {"decode", ". . . . . . ."}, 1, "", kOut},
        {"help, output closed", 0b010, {"--help"}, 1, "", kOut},
        {"wav to the output, closed", 0b010, {"wav", "-o", "-", "E"}, 1, "", kOut},
        {"render to the output, closed", 0b010, {"render", "-o", "-", "E"}, 1, "", "Bad file"},
        {"encode, input closed", 0b001, {"encode"}, 1, "", "standard input: Bad file descriptor"},
        {"decode, input closed but not read", 0b001, {"decode", ".-"}, 0, "A\n", ""},
        {"decode, output and error closed", 0b110, {"decode", ".-"}, 1, "", nullptr},
        {"wav to a file, all closed", 0b111, {"wav", "-o", wav, "E"}, 0, "", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the file, so what is compared after the loop was written by the
        // last case, the one with all three streams closed.
        QFile::remove(wav);
        QProcess cli;
        const unsigned closed = c.closed;
        // The function runs in the child after Qt has set up its streams and before the program is
        // started, so the closes take effect on the new program only. After a fork just simple
        // system calls such as close are allowed there.
        cli.setChildProcessModifier([closed] {
            for (int descriptor = 0; descriptor < 3; ++descriptor) {
                if (closed & (1u << descriptor))
                    ::close(descriptor);
            }
        });
        cli.start(QUILLON_CLI_PATH, c.args);
        const SProcessOutcome outcome = Finish(cli, c.name);
        EXPECT_EQ(outcome.status, c.status) << outcome.err.toStdString();
        EXPECT_EQ(outcome.out.toStdString(), c.out);
        // With standard error closed there is no place for a message, and the exit status alone
        // reports the failure.
        if (c.err)
            EXPECT_TRUE(outcome.err.contains(c.err)) << outcome.err.toStdString();
        else
            EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    }
    // The file written with every stream closed is whole: nothing else went into it.
    const SOutcome open = RunCli({"wav", "-o", "-", "E"});
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(ReadFileBytes(wav).toStdString(), open.out);
}

// Whether the process has its handler for the signal in place (a signal before that would
// end it as the default does).
bool CatchesSignal(qint64 pid, int signal) {
    // The kernel's status file for the process has a line with the signals that are caught. When
    // it cannot be read, the answer is false and the caller asks again.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line holds a hexadecimal mask after its seven-character label, with signal n at bit
        // n - 1. A mask of 4002 has bits 1 and 14 set, which are SIGINT (2) and SIGTERM (15).
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// Sends the signal only when the program is ready for it; one sent earlier would end the process
// by default, with no exit status of its own. The process id can be used once waitForStarted has
// succeeded.
void SignalWhenCaught(QProcess& cli, int signal) {
    ASSERT_TRUE(cli.waitForStarted(30000)) << "quillon-cli did not start";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!CatchesSignal(cli.processId(), signal)) {
        // The limit keeps the test from hanging when the handler is not installed, for instance
        // because the program has already ended.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "waited 30 s for quillon-cli to catch signal " << signal;
        QThread::msleep(5);
    }
    ::kill(static_cast<pid_t>(cli.processId()), signal);
}

TEST(QuillonCli, ASignalEndsAWaitingCommandAndLeavesNoFile) {
    // The statuses follow the shell's custom of 128 plus the signal: 130 for SIGINT (2) and 143
    // for SIGTERM (15). Without a text the commands wait for standard input; with the pipe as
    // output, opening it for writing waits until someone reads.
    const struct {
        QStringList args;
        int signal;
        int status;
    } kCases[] = {
        {{"encode"}, SIGINT, 130}, // waiting for standard input
        {{"decode"}, SIGTERM, 143},
        {{"wav", "-o", "new.wav"}, SIGINT, 130},
        {{"wav", "-o", "old.wav"}, SIGTERM, 143},
        {{"wav", "-o", "out.fifo", "E"}, SIGTERM, 143}, // waiting for a reader
        {{"wav", "-o", "out.fifo", "E"}, SIGINT, 130},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QTemporaryDir dir;
        // An older file under the output's name must come through the interrupted command
        // unchanged.
        WriteFileBytes(dir.filePath("old.wav"), "older");
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("out.fifo")).constData(), 0600), 0);
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(QUILLON_CLI_PATH, c.args); // standard input stays open and empty
        SignalWhenCaught(cli, c.signal);
        const SProcessOutcome outcome = Finish(cli, "a signal");
        EXPECT_EQ(outcome.status, c.status);
        // Hidden entries are listed so that a leftover temporary file would show, and system
        // entries because Qt counts a pipe among them. "new.wav" must not appear.
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"old.wav", "out.fifo"}));
        EXPECT_EQ(ReadFileBytes(dir.filePath("old.wav")), "older");
        // The pipe must still be a pipe, not a regular file put in its place.
        EXPECT_FALSE(QFileInfo(dir.filePath("out.fifo")).isFile());
    }
}

// The sound as heard: standard PARIS PARIS at 20 words per minute is 96 units of 60 ms
// (the second word ends with a letter gap) and half a rise, as many frames at every rate; the range
// of a refused value is in its message.
TEST(QuillonCli, RenderWritesTheStandardScheduleInEveryContainer) {
    QTemporaryDir dir;
    // The sound must last equally long at each rate, so the rates differ as much as the containers
    // do.
    const struct {
        const char* name;
        int rate;
    } kCases[] = {{"paris.wav", 48000}, {"paris.flac", 8000}, {"paris.ogg", 44100}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(c.name).toStdString();
        const SOutcome outcome =
            RunCli({"render", "-o", path, "--timing", "standard", "--wpm", "20", "--rate",
                    std::to_string(c.rate), "--rise-ms", "5", "PARIS", "PARIS"});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(outcome.out.empty());
        // libsndfile wants the structure zeroed before a file is opened for reading, as it looks
        // at the format field.
        SF_INFO info{};
        SNDFILE* pFile = sf_open(path.c_str(), SFM_READ, &info);
        // With a null handle, sf_strerror tells why the last open failed.
        ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.samplerate, c.rate);
        EXPECT_EQ(info.channels, 1);
        // The first rise begins half a rise before the first key-down, at the start.
        EXPECT_EQ(info.frames, std::llround((96 * 0.060 + 0.0025) * c.rate));
        sf_close(pFile);
    }
    const SOutcome refused =
        RunCli({"render", "-o", dir.filePath("x.wav").toStdString(), "--rate", "100000", "E"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("8000 and 96000"), std::string::npos) << refused.err;
    // The rate is refused before any output file is made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.wav")));
}

// What a refusal says: the values that are possible.
TEST(QuillonCli, RenderRefusesWhatAContainerCannotHoldWithTheValuesItCan) {
    QTemporaryDir dir;
    const std::string mp3 = dir.filePath("x.mp3").toStdString();
    // The values offered depend on the other options. At 8000 Hz an MP3 goes no higher than 64
    // kbps, so 128 is answered with 56 or 64, and the upper bound of --effective-wpm is the --wpm
    // given with it.
    const struct {
        std::vector<std::string> args;
        const char* said;
    } kCases[] = {
        {{"render", "-o", mp3, "--rate", "96000", "E"}, "44100 or 48000 Hz"},
        {{"render", "-o", mp3, "--rate", "8000", "--bitrate", "128", "E"}, "56 or 64 kbps"},
        {{"render", "-o", mp3, "--bitrate", "8", "E"}, "choose 32, 40, 48"},
        {{"render", "-o", "x.wav", "--bitrate", "64", "E"}, "Ogg and MP3"},
        {{"render", "-o", "x.wav", "--wpm", "12", "--effective-wpm", "13", "E"}, "1 to --wpm 12"},
        {{"render", "-o", "x.wav", "--snr", "50", "--band", "Contest", "E"}, "-10 and 30 dB"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.said);
        const SOutcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
    }
    // A refused command leaves no file behind, not even an empty one.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Drill audio: the refusals and their exit codes, the code alone when no answer is asked
// (as long as its pieces), and the spoken answer in an MP3; a failure leaves no file.
TEST(QuillonCli, DrillAudioWritesEachItemsCodeAndAnswer) {
    QTemporaryDir dir;
    const std::string wav = dir.filePath("x.wav").toStdString();
    const QString list = dir.filePath("calls.txt");
    QFile listFile(list);
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write("# calls\nW1AW\nCQ DX\n");
    listFile.close();
    // Status 2 stands for a fault in the arguments themselves. A list file with a bad line, a
    // folder given as the list and an output folder that does not exist give 1, since there the
    // command line is valid and the files are not.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* said;
    } kCases[] = {
        {{"drill-audio", "--koch", "2"}, 2, "needs an output file"},
        {{"drill-audio", "-o", wav}, 2, "needs its items"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--items", "K"}, 2, "not both"},
        {{"drill-audio", "-o", wav, "--koch", "41"}, 2, "--koch"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--repeat", "11"}, 2, "--repeat"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--pause-ms", "50"}, 2, "--pause-ms"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--answer", "text"}, 2, "speech or none"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--voice", "no-such-voice"}, 2, "no-such-voice"},
        {{"drill-audio", "-o", wav, "--items", "K ~"}, 2, "'~' holds a character"},
        {{"drill-audio", "-o", wav, "--koch", "2", "PARIS"}, 2, "takes no text"},
        {{"drill-audio", "-o", wav, "--koch", "2", "--bitrate", "64"}, 2, "Ogg and MP3"},
        {{"drill-audio", "-o", dir.filePath("x.mp3").toStdString(), "--koch", "2", "--rate",
          "96000"},
         2,
         "44100 or 48000 Hz"},
        {{"drill-audio", "-o", wav, "--items", list.toStdString()}, 1, "line 3: 'CQ DX'"},
        {{"drill-audio", "-o", wav, "--items", dir.path().toStdString()}, 1, "Is a directory"},
        {{"drill-audio", "-o", dir.filePath("no/such/x.wav").toStdString(), "--koch", "2"},
         1,
         "No such file or directory"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.said);
        const SOutcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
    }
    // After all the refusals the folder has only the list that the test wrote.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calls.txt"});

    // The code alone: each item's code, the pause, its code twice more, twice the pause.
    const std::string flac = dir.filePath("none.flac").toStdString();
    // Small letters are given as items, and their length is compared below with that of the
    // capitals.
    SOutcome outcome =
        RunCli({"drill-audio", "-o", flac, "--items", "k m", "--answer", "none", "--repeat", "2",
                "--pause-ms", "500", "--wpm", "20", "--rate", "8000"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The renderer is asked with the speed and the rate of the command line, so that its frame
    // counts can be added up to the length of the whole file.
    SKeyingOptions keying;
    keying.nWpm = 20;
    keying.nToneHz = 1000;
    keying.nSampleRate = 8000;
    const std::uint64_t k = CKeyedToneRenderer::CountFrames("K", keying);
    const std::uint64_t m = CKeyedToneRenderer::CountFrames("M", keying);
    SF_INFO info{};
    SNDFILE* pFile = sf_open(flac.c_str(), SFM_READ, &info);
    ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.samplerate, 8000);
    // Each letter is heard three times, once and then twice more for --repeat 2. A pause of 500 ms
    // is 4000 frames at 8000 Hz; four of them and one of double length add 24000 frames, or 3 s.
    EXPECT_EQ(static_cast<std::uint64_t>(info.frames), 3 * k + 3 * m + 4 * 4000 + 8000);
    sf_close(pFile);

    // With the answer spoken, in an MP3 at the code's rate: longer by the speech and its
    // pauses.
    const std::string mp3 = dir.filePath("spoken.mp3").toStdString();
    // Lesson 1 gives the two items K and M. No --repeat is given, and each letter's code is then
    // heard twice.
    outcome = RunCli({"drill-audio", "-o", mp3, "--koch", "1", "--pause-ms", "500", "--wpm", "20",
                      "--rate", "22050", "--bitrate", "32"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    pFile = sf_open(mp3.c_str(), SFM_READ, &info);
    ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.samplerate, 22050);
    keying.nSampleRate = 22050;
    // At 22050 Hz the 500 ms pause is 11025 frames. The sum covers everything except the speech,
    // whose length is not known beforehand.
    const double codeAndPauses = 2.0 * CKeyedToneRenderer::CountFrames("K", keying) +
                                 2.0 * CKeyedToneRenderer::CountFrames("M", keying) + 4 * 11025 +
                                 22050;
    // Two short spoken letters, each well under a second.
    EXPECT_GT(static_cast<double>(info.frames), codeAndPauses + 2 * 0.1 * 22050);
    // The speech can only be bounded: the two letters together must add more than 0.2 s and less
    // than 2 s to the code and the pauses.
    EXPECT_LT(static_cast<double>(info.frames), codeAndPauses + 2 * 1.0 * 22050);
    sf_close(pFile);
}

// A sound without a single sample is still a file of its container, which replaces an
// older one, and reads back empty.
TEST(QuillonCli, AnEmptyTextGivesAnEmptySoundInEveryContainer) {
    QTemporaryDir dir;
    for (const char* name : {"empty.wav", "empty.flac", "empty.ogg", "empty.mp3"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.filePath(name).toStdString();
        // The older content makes sure that the command really writes the file: if it did nothing
        // for an empty text, these bytes would remain.
        WriteFileBytes(dir.filePath(name), "older");
        // No text stands among the arguments, so the empty standard input is the text.
        const SOutcome outcome = RunCli({"render", "-o", path}, "");
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(ReadFileBytes(dir.filePath(name)), "older");
        SF_INFO info{};
        SNDFILE* pFile = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(pFile, nullptr) << sf_strerror(nullptr);
        EXPECT_EQ(info.samplerate, 48000);
        EXPECT_EQ(info.channels, 1);
        short samples[64];
        // Asks for up to 64 frames and gets none. The container opens, names its rate and channel,
        // and ends at once.
        EXPECT_EQ(sf_readf_short(pFile, samples, 64), 0);
        sf_close(pFile);
    }
}

// Each condition is on only when asked for, the preset first and the named options over
// it wherever they stand.
TEST(QuillonCli, RenderOnTheAirHasWhatItsOptionsSayInAnyOrder) {
    QTemporaryDir dir;
    int count = 0;
    // Each call writes to a new file, numbered by the counter, and returns its bytes together with
    // what was said on standard error, where a drawn seed would be named.
    const auto render = [&dir, &count](std::vector<std::string> band) {
        const QString path = dir.filePath(QStringLiteral("%1.wav").arg(++count));
        std::vector<std::string> args{"render", "-o", path.toStdString(), "--wpm", "25"};
        args.insert(args.end(), band.begin(), band.end());
        args.push_back("CQ DE K1ABC");
        const SOutcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return std::pair{ReadFileBytes(path), outcome.err};
    };
    const auto plain = render({});
    const auto clean = render({"--band", "Clean"});
    EXPECT_EQ(clean.first, plain.first) << "the Clean preset is the plain sound";
    EXPECT_EQ(clean.second, "") << "nothing was drawn";
    // A hand without deviation uses no chance, so giving a seed changes nothing.
    EXPECT_EQ(render({"--fist", "0", "--seed", "4"}).first, plain.first);

    // A hand alone: the gaps stay silent, with no noise in them.
    const QByteArray fist = render({"--fist", "10", "--seed", "4"}).first;
    // The seed is fixed in both renders with this hand, so the difference found further down comes
    // from the noise and not from another draw.
    EXPECT_NE(fist, plain.first);
    qsizetype silent = 0;
    // The samples start after 44 bytes of header and take two bytes each, so a silent one is a
    // pair of zero bytes. Noise in the gaps would leave few of them.
    for (qsizetype at = 44; at + 1 < fist.size(); at += 2)
        silent += fist[at] == 0 && fist[at + 1] == 0;
    // The rest of the file has half as many samples as bytes, and more than a quarter of those
    // must be silent.
    EXPECT_GT(silent, (fist.size() - 44) / 2 / 4) << "of " << (fist.size() - 44) / 2;
    const QByteArray noisy = render({"--fist", "10", "--snr", "10", "--seed", "4"}).first;
    EXPECT_NE(noisy, fist);

    // The preset brings a noise level of its own, which --snr 0 has to change. If the options were
    // simply applied from left to right, a preset standing last would overwrite the --snr before
    // it, and the two orders would give different files.
    const QByteArray contest = render({"--band", "Contest", "--seed", "5"}).first;
    const QByteArray after = render({"--band", "Contest", "--snr", "0", "--seed", "5"}).first;
    const QByteArray before = render({"--snr", "0", "--seed", "5", "--band", "Contest"}).first;
    EXPECT_NE(after, contest);
    EXPECT_EQ(before, after);
}

// The same sound through a pipe as into a file.
// On the air: the same seed gives the same file, another seed another, and a render
// without a seed says the one it drew, which makes the same file again.
TEST(QuillonCli, RenderOnTheAirRepeatsByItsSeed) {
    QTemporaryDir dir;
    // The options under test are added after the preset and before the text. The outcome is
    // returned whole because one caller needs the message on standard error.
    const auto render = [&dir](const char* name, std::vector<std::string> band) {
        std::vector<std::string> args{"render", "-o",         dir.filePath(name).toStdString(),
                                      "--band", "Noisy band", "--wpm",
                                      "25"};
        args.insert(args.end(), band.begin(), band.end());
        args.push_back("CQ DE K1ABC");
        return RunCli(args);
    };
    ASSERT_EQ(render("a.wav", {"--seed", "7"}).status, 0);
    ASSERT_EQ(render("b.wav", {"--seed", "7"}).status, 0);
    ASSERT_EQ(render("c.wav", {"--seed", "8"}).status, 0);
    // Without --seed the command draws one itself and has to say which, or its sound could not be
    // made again.
    const SOutcome drawn = render("d.wav", {});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const std::string told = "--seed ";
    const auto at = drawn.err.find(told);
    ASSERT_NE(at, std::string::npos) << drawn.err;
    // Takes what stands between "--seed " and the end of that line, and gives it back to the
    // command as it was printed.
    const std::string seed =
        drawn.err.substr(at + told.size(), drawn.err.find('\n', at) - at - told.size());
    ASSERT_EQ(render("e.wav", {"--seed", seed}).status, 0);
    const QByteArray a = ReadFileBytes(dir.filePath("a.wav"));
    // More than the 44 bytes of a header, so the comparisons that follow are about sound and not
    // about two empty files.
    EXPECT_GT(a.size(), 44);
    EXPECT_EQ(a, ReadFileBytes(dir.filePath("b.wav")));
    EXPECT_NE(a, ReadFileBytes(dir.filePath("c.wav")));
    // The file made with the drawn seed and the one made again from the message must be equal.
    EXPECT_EQ(ReadFileBytes(dir.filePath("d.wav")), ReadFileBytes(dir.filePath("e.wav")));
}

TEST(QuillonCli, RenderStreamsTheSoundItWritesToAFile) {
    QTemporaryDir dir;
    // The same options are used for both runs and only the output differs, so any difference in
    // the bytes comes from the way the sound is written.
    const QStringList args{"--timing", "standard", "--wpm", "20", "PARIS", "PARIS"};
    QProcess toFile;
    toFile.setWorkingDirectory(dir.path());
    toFile.start(QUILLON_CLI_PATH, QStringList{"render", "-o", "paris.wav"} + args);
    ASSERT_EQ(Finish(toFile, "render to a file").status, 0);
    QProcess toPipe;
    toPipe.start(QUILLON_CLI_PATH, QStringList{"render", "-o", "-"} + args);
    // Finish is not used here, because it would turn the sound into text.
    ASSERT_TRUE(toPipe.waitForFinished(30000)) << "render to a pipe did not end within 30 s";
    EXPECT_EQ(toPipe.exitCode(), 0) << toPipe.readAllStandardError().toStdString();
    // A pipe cannot be wound back, so a length in the header cannot be corrected after the sound.
    // Equal bytes show that it is right from the beginning.
    EXPECT_EQ(toPipe.readAllStandardOutput(), ReadFileBytes(dir.filePath("paris.wav")));
}

// The same drill, answers spoken, to a file and to a pipe: the same bytes.
TEST(QuillonCli, DrillAudioStreamsTheSoundItWritesToAFile) {
    QTemporaryDir dir;
    // The two items are one argument. The second has several characters, so the spoken answer is
    // longer than a single letter.
    const QStringList args{"--items", "K W1AW", "--wpm",      "25",
                           "--rate",  "16000",  "--pause-ms", "300"};
    QProcess toFile;
    toFile.setWorkingDirectory(dir.path());
    toFile.start(QUILLON_CLI_PATH, QStringList{"drill-audio", "-o", "drill.wav"} + args);
    ASSERT_EQ(Finish(toFile, "drill-audio to a file").status, 0);
    QProcess toPipe;
    toPipe.start(QUILLON_CLI_PATH, QStringList{"drill-audio", "-o", "-"} + args);
    ASSERT_TRUE(toPipe.waitForFinished(30000)) << "drill-audio to a pipe did not end within 30 s";
    EXPECT_EQ(toPipe.exitCode(), 0) << toPipe.readAllStandardError().toStdString();
    const QByteArray written = ReadFileBytes(dir.filePath("drill.wav"));
    // At 16000 Hz a second of 16-bit sound is 32000 bytes. The drill must be longer than that, so
    // that two nearly empty outputs cannot pass as equal.
    EXPECT_GT(written.size(), 16000 * 2);
    EXPECT_EQ(toPipe.readAllStandardOutput(), written);
}

// Whether the process holds open a file without a name in the folder: a render writing.
bool WritesUnnamedFileIn(qint64 pid, const QString& folder) {
    const QByteArray fds = QByteArray("/proc/") + QByteArray::number(pid) + "/fd/";
    // The links show paths with symbolic links resolved, so the folder is resolved in the same
    // way. The slash at the end keeps out a neighbouring folder whose name merely begins alike.
    const QByteArray prefix = QFile::encodeName(QDir(folder).canonicalPath()) + "/";
    for (const QString& fd :
         QDir(QString::fromLatin1(fds))
             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink puts no zero byte at the end and returns the length, which is why the text is
        // built from both.
        const ssize_t length =
            ::readlink((fds + fd.toLatin1()).constData(), target, sizeof target - 1);
        // A descriptor can be closed between the listing and this call; it is then passed over.
        if (length <= 0)
            continue;
        const QByteArray link(target, length);
        if (link.startsWith(prefix) && link.endsWith(" (deleted)"))
            return true;
    }
    return false;
}

// Hours of code: the render is still writing when the signal comes. Whatever signal
// ends it, SIGKILL included, nothing is left beside the file, nor in the temporary
// folder where FLAC for standard output is made, and an older file stays as it was.
TEST(QuillonCli, AnInterruptedRenderLeavesNothing) {
    QString text;
    // 20000 words of six characters make 120000 bytes, long enough to render for a while and still
    // below the 128 KiB that Linux allows for one argument.
    for (int i = 0; i < 20000; ++i)
        text += "PARIS ";
    // SIGKILL cannot be caught, so no code of the program runs after it. The folder can stay clean
    // only because the unfinished file has no name that would need removing.
    const struct {
        const char* what;
        const char* output;
        int signal;
    } kCases[] = {{"Ctrl+C", "old.flac", SIGINT},
                  {"SIGKILL", "old.flac", SIGKILL},
                  {"SIGKILL of an MP3", "old.mp3", SIGKILL},
                  {"SIGTERM of FLAC to standard output", "-", SIGTERM},
                  {"SIGKILL of FLAC to standard output", "-", SIGKILL}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QTemporaryDir temporary;
        const bool toStream = std::string(c.output) == "-";
        if (!toStream)
            WriteFileBytes(dir.filePath(c.output), "older");
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A temporary folder of its own for each case, so that a leftover is noticed and files of
        // other programs are not mistaken for one.
        environment.insert("TMPDIR", temporary.path());
        cli.setProcessEnvironment(environment);
        // Standard output is thrown away as it comes, so that a stream never waits on it.
        cli.setStandardOutputFile(QProcess::nullDevice());
        QStringList args{"render", "-o", c.output, "--rate", "48000", text};
        // Standard output has no extension to tell the container, so the format is named.
        if (toStream)
            args << "--format"
                 << "flac";
        cli.start(QUILLON_CLI_PATH, args);
        ASSERT_TRUE(cli.waitForStarted(10000)) << "quillon-cli did not start within 10 s";
        // The folder where the unnamed file is expected: the temporary one for a stream, otherwise
        // the output's own.
        const QString writing = toStream ? temporary.path() : dir.path();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Waits until the render is really writing, and also stops when the process has ended,
        // which the check after the loop reports.
        while (!WritesUnnamedFileIn(cli.processId(), writing) &&
               cli.state() != QProcess::NotRunning) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "waited 30 s for the render to open its unnamed file";
            QThread::msleep(2);
        }
        // A render that had finished by itself would prove nothing about an interruption.
        ASSERT_NE(cli.state(), QProcess::NotRunning) << "the render ended before the signal";
        ::kill(static_cast<pid_t>(cli.processId()), c.signal);
        ASSERT_TRUE(cli.waitForFinished(30000)) << "the render did not end within 30 s";
        // Qt reports a process ended by a signal as crashed. For the other signals the program's
        // handler runs and leaves normally, with 128 plus the signal's number.
        if (c.signal == SIGKILL)
            EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
        else
            EXPECT_EQ(cli.exitCode(), 128 + c.signal);
        const QDir::Filters all =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        EXPECT_EQ(QDir(temporary.path()).entryList(all), QStringList{});
        if (toStream) {
            EXPECT_EQ(QDir(dir.path()).entryList(all), QStringList{});
        } else {
            // The old file must be the only entry, and its content must be the old one: the new
            // sound takes the name only when it is complete.
            EXPECT_EQ(QDir(dir.path()).entryList(all), QStringList{c.output});
            EXPECT_EQ(ReadFileBytes(dir.filePath(c.output)), "older");
        }
    }
}

// PULSE_SERVER overrides the usual search for a sound server. A socket path that does not exist
// keeps the program away from the server on which the other play tests rely.
QProcessEnvironment WithoutSoundServer() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", "unix:/nonexistent/quillon/native");
    return environment;
}

TEST(QuillonCli, PlayWithoutASoundServerFails) {
    QProcess cli;
    cli.setProcessEnvironment(WithoutSoundServer());
    cli.start(QUILLON_CLI_PATH, {"play", "--events", "--wpm", "60", "ee"});
    const SProcessOutcome outcome = Finish(cli, "play without a server");
    EXPECT_EQ(outcome.status, 1);
    // The text has two characters and the reason is given once, not for each of them.
    EXPECT_EQ(outcome.err.count("no sound server"), 1) << outcome.err.toStdString();
    // Events are asked for and none is printed, since nothing began to play.
    EXPECT_TRUE(outcome.out.isEmpty()) << outcome.out.toStdString();
}

// On the test command's sound server.
TEST(QuillonCli, InterruptingPlayStopsAfterTheCurrentCharacter) {
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(signal);
        QProcess cli;
        // A hundred characters take far longer to play than the test waits, so an early end can
        // only come from the signal.
        cli.start(QUILLON_CLI_PATH, {"play", "--events", std::string(100, 'S').c_str()});
        // The first event shows that playing has begun. Only then is the signal sent, so it
        // arrives in the middle of the text.
        ASSERT_TRUE(cli.waitForReadyRead(30000))
            << "waited 30 s for the first character: " << cli.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(cli.processId()), signal);
        const SProcessOutcome outcome = Finish(cli, "play after a signal");
        EXPECT_EQ(outcome.status, status) << outcome.err.toStdString();
        // The closing event comes last even when playing is cut short, so a reader of the events
        // can rely on it.
        EXPECT_TRUE(outcome.out.endsWith("WM_APP+1 play finished\n")) << outcome.out.toStdString();
        // Fewer than five of the hundred characters may have begun; the margin allows for the time
        // the signal needs to take effect.
        EXPECT_LT(outcome.out.count("next character"), 5);
    }
}

TEST(QuillonCli, StatsSummarisesTheHistory) {
    // The human text shows local times: UTC here, whatever the machine's zone.
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "UTC0");
    // Makes the C library read the zone again after the change of the variable.
    tzset();
    QTemporaryDir dir;
    const std::string path = dir.filePath("history.sqlite").toStdString();
    {
        // The block closes the history before the command opens the same file.
        CPracticeHistory history;
        ASSERT_EQ(history.Open(QString::fromStdString(path)), CPracticeHistory::EOpen::Opened);
        SPracticeRun run;
        run.start = QDateTime(QDate(2026, 12, 1), QTime(19, 30), Qt::UTC);
        run.source = "koch";
        run.lesson = 4;
        run.seconds = 300;
        run.score.nSent = 100;
        run.score.dAccuracy = 0.95;
        ASSERT_GT(history.AddRun(run), 0);
        // The same structure is used again, so the second run keeps what is not set anew, such as
        // its source and the 100 characters sent.
        run.start = run.start.addDays(1);
        run.lesson = 5;
        run.seconds = 330;
        run.score.dAccuracy = 0.8;
        ASSERT_GT(history.AddRun(run), 0);
    }
    // The copy runs' lines stand first, as they always have, and the sending runs' after.
    const std::string kLastLines = "Slowest characters: none\n"
                                   "Call-sign tests: 0\n"
                                   "Best call-sign score: none\n"
                                   "Pile-up runs: 0, best points: none\n";
    // 300 s and 330 s are 10.5 minutes, and 0.95 and 0.8 have the mean 87.5 %. Lesson 4 counts as
    // passed with 95 %, while lesson 5, with 80 %, does not.
    const std::string copyLines = "Runs: 2\n"
                                  "Minutes practised: 10.5\n"
                                  "First run: 2026-12-01 19:30\n"
                                  "Last run: 2026-12-02 19:30\n"
                                  "Accuracy of the last 2 runs: 87.5 %\n"
                                  "Koch lesson passed: 4\n";
    const SOutcome text = RunCli({"stats", "--history", path});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, copyLines +
                            "Sending runs: 0\n"
                            "Minutes sending: 0.0\n"
                            "First sending run: none\n"
                            "Last sending run: none\n"
                            "Sending accuracy of the last sending runs: none\n"
                            "Sending speed of the last sending runs: none\n"
                            "Recognition drills: 0\n" +
                            kLastLines);

    const SOutcome json = RunCli({"stats", "--json", "--history=" + path});
    EXPECT_EQ(json.status, 0) << json.err;
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(object["runs"].toInt(), 2);
    EXPECT_DOUBLE_EQ(object["total_minutes"].toDouble(), 10.5);
    // The JSON gives times in UTC, marked with Z, in the ISO 8601 form, whereas the text for
    // people has local time without a zone.
    EXPECT_EQ(object["first_run"].toString(), "2026-12-01T19:30:00Z");
    EXPECT_EQ(object["last_run"].toString(), "2026-12-02T19:30:00Z");
    EXPECT_EQ(object["recent_runs"].toInt(), 2);
    EXPECT_DOUBLE_EQ(object["recent_accuracy"].toDouble(), 0.875);
    EXPECT_EQ(object["koch_lesson_passed"].toInt(), 4);
    EXPECT_EQ(object["sending"].toObject()["runs"].toInt(), 0);

    // Sending runs change none of the copy runs' figures, and have their own.
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(QString::fromStdString(path)), CPracticeHistory::EOpen::Opened);
        // Two runs of 90 s are 3 minutes, their mean accuracy is 85 %, and the second begins 600 s
        // after the first, at 08:10.
        SSendingRun sending;
        sending.start = QDateTime(QDate(2026, 12, 3), QTime(8, 0), Qt::UTC);
        sending.seconds = 90;
        sending.score.dAccuracy = 0.9;
        sending.wpm = 17.4;
        ASSERT_GT(history.AddSendingRun(sending), 0);
        sending.start = sending.start.addSecs(600);
        sending.score.dAccuracy = 0.8;
        // A run without a measured speed is left out of the mean speed, which therefore stays at
        // the 17.4 of the first run, though both runs count for the accuracy.
        sending.wpm = SSendingRun::kNone;
        ASSERT_GT(history.AddSendingRun(sending), 0);
    }
    const SOutcome both = RunCli({"stats", "--history", path});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, copyLines +
                            "Sending runs: 2\n"
                            "Minutes sending: 3.0\n"
                            "First sending run: 2026-12-03 08:00\n"
                            "Last sending run: 2026-12-03 08:10\n"
                            "Sending accuracy of the last 2 sending runs: 85.0 %\n"
                            "Sending speed of the last sending runs: 17.4 wpm\n"
                            "Recognition drills: 0\n" +
                            kLastLines);
    const SOutcome bothJson = RunCli({"stats", "--json", "--history", path});
    EXPECT_EQ(bothJson.status, 0) << bothJson.err;
    // Each take() returns a field and removes it, so in the end only the copy runs' fields remain.
    // They are compared with the earlier output, from which the same fields have been removed.
    QJsonObject withSending =
        QJsonDocument::fromJson(QByteArray::fromStdString(bothJson.out)).object();
    const QJsonObject sending = withSending.take("sending").toObject();
    const QJsonObject kinds = withSending.take("runs_by_kind").toObject();
    QJsonObject copyFields = object;
    copyFields.remove("sending");
    copyFields.remove("runs_by_kind");
    copyFields.remove("best_callsign_score");
    copyFields.remove("best_pileup_points");
    copyFields.remove("slowest_characters");
    EXPECT_EQ(kinds,
              (QJsonObject{
                  {"copy", 2}, {"send", 2}, {"recognition", 0}, {"callsign", 0}, {"pileup", 0}}));
    EXPECT_TRUE(withSending.take("best_callsign_score").isNull());
    EXPECT_TRUE(withSending.take("best_pileup_points").isNull());
    EXPECT_EQ(withSending.take("slowest_characters").toArray(), QJsonArray());
    EXPECT_EQ(withSending, copyFields) << "the copy runs' fields stay as they were";
    EXPECT_EQ(sending["runs"].toInt(), 2);
    EXPECT_DOUBLE_EQ(sending["total_minutes"].toDouble(), 3);
    EXPECT_EQ(sending["first_run"].toString(), "2026-12-03T08:00:00Z");
    EXPECT_EQ(sending["last_run"].toString(), "2026-12-03T08:10:00Z");
    EXPECT_EQ(sending["recent_runs"].toInt(), 2);
    EXPECT_DOUBLE_EQ(sending["recent_accuracy"].toDouble(), 0.85);
    EXPECT_DOUBLE_EQ(sending["recent_wpm"].toDouble(), 17.4);

    // Recognition drills and call-sign tests are counted each of their kind, on lines after
    // the others; the slowest characters are those of the highest median of their right
    // answers (a word, or a character never answered right, has none), and the best score
    // is the highest of any test.
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(QString::fromStdString(path)), CPracticeHistory::EOpen::Opened);
        SRecognitionRun drill;
        drill.start = QDateTime(QDate(2026, 12, 4), QTime(7, 0), Qt::UTC);
        drill.seconds = 300;
        // K was right after 420 and 500 ms, so its median is 460, and M after 900 and 700, so 800.
        // The wrong K has no part in the median, Q was not answered right at all, and THE is a
        // word, so neither of those two is listed.
        drill.answers = {{"K", true, 420},    {"M", true, 900}, {"K", false, 0}, {"K", true, 500},
                         {"THE", true, 2000}, {"Q", false, 0},  {"M", true, 700}};
        ASSERT_GT(history.AddRecognitionRun(drill), 0);
        SCallSignRun test;
        test.start = QDateTime(QDate(2026, 12, 4), QTime(8, 0), Qt::UTC);
        test.score = 1450;
        ASSERT_GT(history.AddCallSignRun(test), 0);
        test.start = test.start.addDays(1);
        // The later test has the lower score, which shows that the best one is reported and not
        // the last.
        test.score = 800;
        ASSERT_GT(history.AddCallSignRun(test), 0);
    }
    const SOutcome drills = RunCli({"stats", "--history", path});
    EXPECT_EQ(drills.status, 0) << drills.err;
    // The length of the part that must not change: the earlier output without the line on
    // recognition drills and the lines after it.
    const std::size_t same =
        both.out.size() - kLastLines.size() - std::string("Recognition drills: 0\n").size();
    EXPECT_EQ(drills.out.substr(0, same), both.out.substr(0, same));
    EXPECT_EQ(drills.out.substr(same), "Recognition drills: 1\n"
                                       "Slowest characters: M 800 ms, K 460 ms\n"
                                       "Call-sign tests: 2\n"
                                       "Best call-sign score: 1450\n"
                                       "Pile-up runs: 0, best points: none\n");
    const SOutcome drillsJson = RunCli({"stats", "--json", "--history", path});
    EXPECT_EQ(drillsJson.status, 0) << drillsJson.err;
    const QJsonObject withDrills =
        QJsonDocument::fromJson(QByteArray::fromStdString(drillsJson.out)).object();
    EXPECT_EQ(withDrills["runs_by_kind"].toObject(),
              (QJsonObject{
                  {"copy", 2}, {"send", 2}, {"recognition", 1}, {"callsign", 2}, {"pileup", 0}}));
    // The -1 is returned when the field is missing or no number, so a missing score cannot be
    // taken for a 0.
    EXPECT_EQ(withDrills["best_callsign_score"].toInt(-1), 1450);
    // The slower character stands first. For K there are 3 answers and 2 right ones: a wrong
    // answer is counted, though its time is not used.
    EXPECT_EQ(
        withDrills["slowest_characters"].toArray(),
        (QJsonArray{
            QJsonObject{{"character", "M"}, {"median_ms", 800}, {"answers", 2}, {"right", 2}},
            QJsonObject{{"character", "K"}, {"median_ms", 460}, {"answers", 3}, {"right", 2}}}));

    // Pile-up runs are counted on the last line, with the most points of any run; a run of
    // none is still a run, and its 0 is a number.
    const struct {
        int points;
        std::string line;
        int best;
    } pileups[] = {{0, "Pile-up runs: 1, best points: 0\n", 0},
                   {37, "Pile-up runs: 2, best points: 37\n", 37},
                   {12, "Pile-up runs: 3, best points: 37\n", 37}};
    for (const auto& pileup : pileups) {
        {
            CPracticeHistory history;
            ASSERT_EQ(history.Open(QString::fromStdString(path)), CPracticeHistory::EOpen::Opened);
            SPileupRun run;
            // The points also serve as the minute, which gives the runs different starts: 09:00,
            // 09:37 and 09:12.
            run.start = QDateTime(QDate(2026, 12, 6), QTime(9, pileup.points), Qt::UTC);
            run.mode = "wpx";
            run.points = pileup.points;
            ASSERT_GT(history.AddPileupRun(run), 0) << history.LastMessage().toStdString();
        }
        const SOutcome withPileup = RunCli({"stats", "--history", path});
        EXPECT_EQ(withPileup.status, 0) << withPileup.err;
        // Everything before the last line must be as it was before there were pile-up runs.
        EXPECT_EQ(withPileup.out, drills.out.substr(0, drills.out.rfind("Pile-up")) + pileup.line);
        const SOutcome pileupJson = RunCli({"stats", "--json", "--history", path});
        const QJsonObject withRuns =
            QJsonDocument::fromJson(QByteArray::fromStdString(pileupJson.out)).object();
        // The element's place in the array, counted from 0, plus one is the number of runs added
        // so far.
        EXPECT_EQ(withRuns["runs_by_kind"].toObject()["pileup"].toInt(),
                  int(&pileup - pileups) + 1);
        EXPECT_EQ(withRuns["best_pileup_points"].toInt(-1), pileup.best) << pileup.line;
    }

    // A history not yet begun has no runs, and asking makes no file.
    const std::string missing = dir.filePath("none.sqlite").toStdString();
    const SOutcome empty = RunCli({"stats", "--json", "--history", missing});
    EXPECT_EQ(empty.status, 0) << empty.err;
    // Figures that cannot be given are null, while counts and sums are 0. Every field is present,
    // so a reader of the JSON need not handle a missing one.
    EXPECT_EQ(
        empty.out,
        "{\"best_callsign_score\":null,\"best_pileup_points\":null,\"first_run\":null,\"koch_"
        "lesson_passed\":0,"
        "\"last_run\":null,\"recent_accuracy\":null,\"recent_runs\":0,\"runs\":0,"
        "\"runs_by_kind\":{\"callsign\":0,\"copy\":0,\"pileup\":0,\"recognition\":0,\"send\":0},"
        "\"sending\":{\"first_run\":null,\"last_run\":null,"
        "\"recent_accuracy\":null,\"recent_runs\":0,\"recent_wpm\":null,"
        "\"runs\":0,\"total_minutes\":0},\"slowest_characters\":[],\"total_minutes\":0}\n");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));

    // A damaged file: said on standard error, kept aside, and a failure.
    const QString damaged = dir.filePath("damaged.sqlite");
    // Text where a database should be, repeated to make a file of some size, and kept in a
    // variable for the comparison below.
    const QByteArray garbage = QByteArray("no history here\n").repeated(64);
    WriteFileBytes(damaged, garbage);
    const SOutcome failed = RunCli({"stats", "--history", damaged.toStdString()});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.out.empty()) << failed.out;
    EXPECT_NE(failed.err.find("damaged"), std::string::npos) << failed.err;
    // The damaged file is moved to a name with a suffix added to its own, so it is looked for by a
    // pattern. There must be exactly one such copy, with the same bytes.
    const QStringList kept = QDir(dir.path()).entryList({"damaged.sqlite.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadFileBytes(dir.filePath(kept.front())), garbage);

    // The variable belongs to the whole process, so it is put back as it was, set or not set, for
    // the tests after this one.
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
}

// A history stats cannot use is a failure with the reason, and stats never waits on it:
// a pipe is not read, a crafted schema is not run, a path that leads nowhere says why.
// Each in a process of its own, so that one that waited ends at the deadline.
TEST(QuillonCli, StatsFailsOnAHistoryItCannotUseAndSaysWhy) {
    QTemporaryDir dir;
    const QString fifoPath = dir.filePath("fifo.sqlite");
    // The pipe has no other end open, so a command that opened it for reading would wait there.
    CTestFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Created());
    // A view that never ends in the place of the runs.
    const QString crafted = dir.filePath("crafted.sqlite");
    {
        // Opening the new path makes a genuine, empty history, which is then altered through SQL.
        // Everything in the file is right except for the runs.
        CPracticeHistory history;
        ASSERT_EQ(history.Open(crafted), CPracticeHistory::EOpen::Opened);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "crafted");
        db.setDatabaseName(crafted);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("ALTER TABLE runs RENAME TO old_runs"));
        // The recursive part counts up without an end, so any query that reads from this view does
        // not finish. The command therefore has to look at what "runs" is before it reads from it.
        ASSERT_TRUE(query.exec(
            "CREATE VIEW runs AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
            "SELECT r.* FROM n, old_runs r"));
        db.close();
    }
    // Qt wants a connection removed only when no database or query object uses it any more, which
    // is why the two live in a block of their own.
    QSqlDatabase::removeDatabase("crafted");
    const QString file = dir.filePath("file");
    WriteFileBytes(file, "a file, not a folder");
    const QString loop = dir.filePath("loop.sqlite");
    // The link points to itself, so following it fails with the system's error for too many links.
    ASSERT_TRUE(QFile::link("loop.sqlite", loop));
    // The two failing paths are expected with the system's own wording, taken from strerror for
    // the same error numbers.
    const struct {
        const char* name;
        QString path;
        const char* reason;
    } kCases[] = {
        {"a pipe", fifoPath, "not a regular file"},
        {"a crafted view", crafted, "not a practice history"},
        {"a folder that is a file", file + "/history.sqlite", std::strerror(ENOTDIR)},
        {"a link loop", loop, std::strerror(ELOOP)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QProcess cli;
        cli.start(QUILLON_CLI_PATH, {"stats", "--json", "--history", c.path});
        // The process is killed before the assertion, which leaves the test at once and must not
        // leave a hanging program behind.
        const bool finished = cli.waitForFinished(30000);
        if (!finished)
            cli.kill();
        ASSERT_TRUE(finished) << "stats did not end within 30 s";
        EXPECT_EQ(cli.exitCode(), 1);
        EXPECT_TRUE(cli.readAllStandardOutput().isEmpty());
        const QString err = QString::fromLocal8Bit(cli.readAllStandardError());
        // The message has to name both the path and the reason, so that the user knows which file
        // is meant.
        EXPECT_TRUE(err.contains(c.path) && err.contains(c.reason)) << err.toStdString();
    }
    EXPECT_FALSE(fifo.Released()) << "stats waited on the pipe";
    EXPECT_TRUE(fifo.IsFifo());
    // The altered database was moved aside once, under a name with "foreign" in it, unlike the
    // "damaged" of a file that is no database.
    EXPECT_EQ(QDir(dir.path()).entryList({"crafted.sqlite.foreign-*"}).size(), 1);
}

// stats only reads: an empty file stays empty. A start that has no ISO 8601 text is null
// in JSON; a run whose accuracy cannot be right is named and left out of the figures.
TEST(QuillonCli, StatsReadsOnlyAndNamesWhatItCannotCount) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.sqlite");
    WriteFileBytes(empty, {});
    const SOutcome none = RunCli({"stats", "--history", empty.toStdString()});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out.rfind("Runs: 0\n", 0), 0u) << none.out;
    // Setting up tables would have made the file grow. A size of 0 shows that an empty history is
    // read as one without runs and left as it is.
    EXPECT_EQ(QFileInfo(empty).size(), 0);

    const QString path = dir.filePath("history.sqlite");
    {
        CPracticeHistory history;
        ASSERT_EQ(history.Open(path), CPracticeHistory::EOpen::Opened);
        SPracticeRun run;
        run.start = QDateTime(QDate(2026, 12, 1), QTime(19, 30), Qt::UTC);
        run.source = "text";
        run.seconds = 60;
        run.score.dAccuracy = 0.5;
        ASSERT_GT(history.AddRun(run), 0);
        // The same run is added a second time. In a new file the two get the ids 1 and 2, by which
        // they are altered below.
        ASSERT_GT(history.AddRun(run), 0);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "late");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The largest 64-bit number of milliseconds lies so far ahead that the date has no
        // four-digit year, which ISO 8601 text needs.
        ASSERT_TRUE(query.exec("UPDATE runs SET start_ms = 9223372036854775807 WHERE id = 1"));
        // 9e999 is beyond the range of a double and is stored as infinity, which cannot be an
        // accuracy.
        ASSERT_TRUE(query.exec("UPDATE runs SET accuracy = 9e999 WHERE id = 2"));
        db.close();
    }
    QSqlDatabase::removeDatabase("late");
    const SOutcome json = RunCli({"stats", "--json", "--history", path.toStdString()});
    // The figures are printed and the status is still 1, so a script learns that something was
    // left out of them.
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.err.find("damaged"), std::string::npos) << json.err;
    EXPECT_NE(json.err.find("run 2"), std::string::npos) << json.err;
    // Only run 1 is counted: one minute and an accuracy of 0.5. Its start cannot be written, so
    // the first and last run are null although there is a run.
    EXPECT_EQ(
        json.out,
        "{\"best_callsign_score\":null,\"best_pileup_points\":null,\"first_run\":null,\"koch_"
        "lesson_passed\":0,"
        "\"last_run\":null,\"recent_accuracy\":0.5,\"recent_runs\":1,\"runs\":1,"
        "\"runs_by_kind\":{\"callsign\":0,\"copy\":1,\"pileup\":0,\"recognition\":0,\"send\":0},"
        "\"sending\":{\"first_run\":null,\"last_run\":null,"
        "\"recent_accuracy\":null,\"recent_runs\":0,\"recent_wpm\":null,"
        "\"runs\":0,\"total_minutes\":0},\"slowest_characters\":[],\"total_minutes\":1}\n");
    const SOutcome text = RunCli({"stats", "--history", path.toStdString()});
    // The text for people behaves in the same way: it gives the count without the bad run and ends
    // with status 1.
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out.rfind("Runs: 1\n", 0), 0u) << text.out;
}

} // namespace
