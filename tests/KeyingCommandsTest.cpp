/*
 * Runs the two commands that work on key logs: keying turns key changes into text and timing
 * figures, and keyer turns paddle presses into key changes. All but the last test call the command
 * line in process through RunCli, with string streams in place of the standard ones, and compare
 * exit status, output and errors. The last one starts the real program, because it needs a
 * standard output that refuses to be written. Logs for keying come from a simulated hand whose
 * timing is known, so the figures in the report can be checked against it.
 */
#include "cli/QuillonCli.h"

#include "KeyingHand.h"
#include "TestSupport.h"
#include "sending/KeyEventLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The two streams are kept apart so that a test can ask for an error that leaves the output empty.
struct SOutcome {
    int status;
    std::string out;
    std::string err;
};

// The input plays the part of standard input, which the commands read when no file is named.
SOutcome RunCli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CQuillonCli cli(in, out, err);
    const int status = cli.Run(args);
    return {status, out.str(), err.str()};
}

std::string Log(const std::string& text) {
    SKeyingHand hand;
    hand.dJitter = 0.05;
    return CKeyEventLog::Format(hand.Key(text));
}

TEST(KeyingCommand, PrintsTheTextAndTheReport) {
    const SOutcome outcome = RunCli({"keying"}, Log("PARIS PARIS"));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // rfind from position 0 can only match at the very start, so this tests a prefix.
    EXPECT_EQ(outcome.out.rfind("Text: PARIS PARIS\nSpeed: ", 0), 0u) << outcome.out;
    for (const char* line :
         {"Dah:dit ratio: ", "Weight: ", "Element gap: ", "Letter gap: ", "Word gap: "})
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line;
    EXPECT_EQ(outcome.err, "");
}

TEST(KeyingCommand, JsonHasTheFigures) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("run.log").toStdString();
    WriteFileBytes(QString::fromStdString(path), QByteArray::fromStdString(Log("CQ DE K1ABC")));
    // The option has to work both before and after the file name.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"keying", "--json", path}, {"keying", path, "--json"}}) {
        const SOutcome outcome = RunCli(args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        ASSERT_EQ(outcome.out.back(), '\n');
        QJsonParseError error;
        const QJsonObject object =
            QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << outcome.out;
        EXPECT_EQ(object["text"].toString(), "CQ DE K1ABC");
        // These figures are the hand's own settings, and the tolerances leave room for its jitter.
        EXPECT_NEAR(object["wpm"].toDouble(), 20, 1);
        EXPECT_NEAR(object["dah_dit_ratio"].toDouble(), 3, 0.2);
        EXPECT_NEAR(object["weight"].toDouble(), 50, 3);
        EXPECT_NEAR(object["element_gap_units"].toDouble(), 1, 0.1);
        // The tutor's own timing leaves two units between letters and seven between words.
        EXPECT_NEAR(object["letter_gap_units"].toDouble(), 2, 0.2);
        EXPECT_NEAR(object["word_gap_units"].toDouble(), 7, 0.3);
        EXPECT_TRUE(object["worst"].isArray());
        EXPECT_TRUE(object["remarks"].isArray());
    }
}

TEST(KeyerCommand, PrintsTheKeyEventsOfEachMode) {
    const std::string squeeze = "0 dit down\n0 dah down\n150 dit up\n150 dah up\n";
    // At 20 wpm the dit lasts from 0 to 60 and the dah from 120 to 300, so the squeeze is let go
    // inside the dah; only B then adds a dit. The cases without --wpm rely on 20 being the
    // default. In the last, weight 60 makes the dit 72 and its gap 48, and ratio 3.5 makes the dah
    // 222, so it ends at 342. A lone "-" stands for standard input.
    const struct {
        std::vector<std::string> args;
        const char* pszOut;
    } kCases[] = {
        {{"keyer", "--mode", "iambic-a", "--wpm", "20"}, "0 down\n60 up\n120 down\n300 up\n"},
        {{"keyer", "--mode", "iambic-b"}, "0 down\n60 up\n120 down\n300 up\n360 down\n420 up\n"},
        // Ultimatic adds nothing once the squeeze is let go.
        {{"keyer", "--mode=ultimatic", "--wpm=40", "-"}, "0 down\n30 up\n60 down\n150 up\n"},
        {{"keyer", "--mode", "straight"}, "0 down\n150 up\n"},
        {{"keyer", "--mode", "iambic-a", "--weight", "60", "--ratio", "3.5"},
         "0 down\n72 up\n120 down\n342 up\n"},
    };
    for (const auto& c : kCases) {
        SOutcome outcome = RunCli(c.args, squeeze);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.pszOut);
    }
    // Paddles still held at the end are let go there.
    EXPECT_EQ(RunCli({"keyer", "--mode", "iambic-b"}, "0 dit down\n100 dah down\n").out,
              "0 down\n60 up\n120 down\n300 up\n");
}

TEST(KeyingCommands, UsageErrorsAndFailures) {
    // Status 2 is for a command line that makes no sense, 1 for a log that cannot be read or
    // parsed. The text is only a part of the expected message.
    const struct {
        std::vector<std::string> args;
        const char* pszInput;
        int nStatus;
        const char* pszErr;
    } kCases[] = {
        {{"keyer", "--mode", "iambic"},
         "",
         2,
         "--mode takes straight, iambic-a, iambic-b, ultimatic or bug, not 'iambic'"},
        {{"keyer", "--wpm", "4"}, "", 2, "--wpm"},
        {{"keyer", "--weight", "80"}, "", 2, "--weight takes a number from 25 to 75, not '80'"},
        {{"keyer", "--ratio", "x"}, "", 2, "--ratio takes a number from 2 to 4.5, not 'x'"},
        {{"keyer", "a.log", "b.log"}, "", 2, "keyer reads one log, not 'b.log' as well"},
        {{"keying", "--fast"}, "", 2, "--fast"},
        {{"keying", "a.log", "b.log"}, "", 2, "keying reads one log, not 'b.log' as well"},
        {{"keying", "/nonexistent/run.log"},
         "",
         1,
         "/nonexistent/run.log: No such file or directory"},
        {{"keying", "/"}, "", 1, "/: Is a directory"},
        {{"keying"}, "0 down\n10 dit up\n", 1, "standard input: line 2: expected 'MS down'"},
        {{"keyer"},
         "0 dit down\n5 dit sideways\n",
         1,
         "standard input: line 2: 'sideways' is not down or up"},
    };
    for (const auto& c : kCases) {
        const SOutcome outcome = RunCli(c.args, c.pszInput);
        // Some cases consist of the command name alone, so the second argument is looked at only
        // if there is one.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        EXPECT_EQ(outcome.status, c.nStatus);
        EXPECT_NE(outcome.err.find(c.pszErr), std::string::npos) << outcome.err;
        // Nothing may reach the output on failure, even where the first line of the log was good
        // and only the second is wrong.
        EXPECT_EQ(outcome.out, "");
    }
    // An empty log is no error: nothing was keyed.
    EXPECT_EQ(RunCli({"keyer"}, "# nothing\n").status, 0);
    const SOutcome empty = RunCli({"keying", "--json"}, "");
    EXPECT_EQ(empty.status, 0);
    // The text is still present as an empty string and not left out, so a reader of the JSON can
    // count on the key.
    EXPECT_NE(empty.out.find("\"text\":\"\""), std::string::npos);
}

TEST(KeyingCommands, HelpFromTheOptionRows) {
    const SOutcome keyer = RunCli({"keyer", "--help"});
    EXPECT_EQ(keyer.status, 0);
    EXPECT_EQ(keyer.out.rfind("Usage: quillon-cli keyer", 0), 0u);
    for (const char* option : {"--mode", "--wpm", "--weight", "--ratio", "--no-memory"})
        EXPECT_NE(keyer.out.find(option), std::string::npos) << option;
    const SOutcome keying = RunCli({"keying", "--help"});
    EXPECT_EQ(keying.out.rfind("Usage: quillon-cli keying", 0), 0u);
    EXPECT_NE(keying.out.find("--json"), std::string::npos);
    const std::string main = RunCli({"--help"}).out;
    // The blanks around the name match its row in the list of commands, not the word somewhere in
    // a sentence.
    EXPECT_NE(main.find("  keying "), std::string::npos);
    EXPECT_NE(main.find("  keyer "), std::string::npos);
}

// A write error on standard output is a failure, as for every command.
TEST(KeyingCommands, AFullStandardOutputFails) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString paddles = folder.filePath("paddles.log");
    WriteFileBytes(paddles, "0 dit down\n10000 dit up\n");
    const QString keys = folder.filePath("keys.log");
    WriteFileBytes(keys, QByteArray::fromStdString(Log("PARIS")));
    for (const QStringList& args : {QStringList{"keyer", paddles}, QStringList{"keying", keys}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QProcess cli;
        // Every write to this Linux device fails for want of space. It has to be a real file of a
        // real process, as a string stream cannot fail that way.
        cli.setStandardOutputFile("/dev/full");
        cli.start(QUILLON_CLI_PATH, args);
        // The exit code means nothing until the process has ended, so the test stops here on a
        // timeout.
        ASSERT_TRUE(cli.waitForFinished(30000)) << "quillon-cli did not end within 30 s";
        EXPECT_EQ(cli.exitCode(), 1);
        EXPECT_TRUE(
            cli.readAllStandardError().contains("standard output: No space left on device"));
    }
}

} // namespace
