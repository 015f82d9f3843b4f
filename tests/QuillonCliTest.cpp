#include "cli/QuillonCli.h"

#include "TestSupport.h"
#include "sound/CodeWaveGen.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

struct SOutcome {
    int status;
    std::string out;
    std::string err;
};

SOutcome RunCli(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CQuillonCli cli(in, out, err);
    const int status = cli.Run(args);
    return {status, out.str(), err.str()};
}

TEST(QuillonCli, CommandsPrintTheirResult) {
    const struct {
        std::vector<std::string> args;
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
    };
    for (const auto& args : kCases) {
        const SOutcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_EQ(outcome.err.rfind("quillon-cli: ", 0), 0u) << outcome.err;
    }
}

TEST(QuillonCli, HelpForEveryCommand) {
    for (const char* command : {"encode", "decode", "estimate", "wav", "groups", "calls"}) {
        const SOutcome outcome = RunCli({command, "--help"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out.rfind(std::string("Usage: quillon-cli ") + command, 0), 0u);
    }
    EXPECT_NE(RunCli({"--help"}).out.find("estimate"), std::string::npos);
    EXPECT_NE(RunCli({"--help"}).out.find("calls"), std::string::npos);
}

TEST(QuillonCli, GroupsAndCallsPrintPracticeTexts) {
    const struct {
        std::vector<std::string> args;
        std::size_t words;
        const char* chars; // of every group; none for call signs
        std::size_t shortest;
        std::size_t longest;
    } kCases[] = {
        {{"groups"}, 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, 5},
        {{"groups", "--count", "7", "--size", "1", "--chars", "e"}, 7, "E", 1, 1},
        {{"groups", "--count=300", "--size=0", "--chars", "E"}, 300, "E", 0, 1},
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
        ASSERT_TRUE(outcome.out.ends_with(" \n"));
        const std::vector<std::string> words =
            PracticeWords(outcome.out.substr(0, outcome.out.size() - 1));
        EXPECT_EQ(words.size(), c.words);
        std::set<std::size_t> lengths;
        for (std::size_t i = 0; i < words.size(); ++i) {
            lengths.insert(words[i].size());
            if (c.chars) {
                EXPECT_EQ(words[i].find_first_not_of(c.chars), std::string::npos) << words[i];
                continue;
            }
            EXPECT_TRUE(IsCallSignShape(CallSignShape(words[i]))) << words[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_EQ(words[j].find(words[i]), std::string::npos) << words[i];
        }
        EXPECT_GE(*lengths.begin(), c.shortest);
        EXPECT_LE(*lengths.rbegin(), c.longest);
        if (c.chars) {
            EXPECT_EQ(*lengths.begin(), c.shortest);
            EXPECT_EQ(*lengths.rbegin(), c.longest);
        }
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
    EXPECT_EQ(ReadFileBytes(QString::fromStdString(path)), generator.BuildFile());

    const SOutcome failed =
        RunCli({"wav", "-o", dir.filePath("no/such/folder.wav").toStdString(), "E"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("folder.wav"), std::string::npos) << failed.err;
}

TEST(QuillonCli, TheProgramReadsStandardInputWhole) {
    QProcess cli;
    cli.start(QUILLON_CLI_PATH, {"encode"});
    ASSERT_TRUE(cli.waitForStarted());
    cli.write("SOS\r\nSOS");
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(cli.readAllStandardOutput(), " ... --- ... ... --- ...\n");

    cli.start(QUILLON_CLI_PATH, {"estimate", "--bogus"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2);
}

// Without a sound server the playback still runs, silently and in real time.
QProcessEnvironment WithoutSoundServer() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", "unix:/nonexistent/quillon/native");
    return environment;
}

TEST(QuillonCli, PlayWithoutASoundServerSaysSoOnceAndPlaysSilently) {
    QProcess cli;
    cli.setProcessEnvironment(WithoutSoundServer());
    cli.start(QUILLON_CLI_PATH, {"play", "--events", "--wpm", "60", "ee"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0);
    const QString err = cli.readAllStandardError();
    EXPECT_EQ(err.count("no sound server"), 1) << err.toStdString();
    QStringList events;
    for (const QString& line : QString(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        events << line.section(' ', 1);
    EXPECT_EQ(events, (QStringList{"WM_APP+2 next character", "WM_APP+2 next character",
                                   "CCodeSoundGen_WM_WORK_FINISHED", "WM_APP+1 play finished"}));
}

TEST(QuillonCli, InterruptingPlayStopsAfterTheCurrentCharacter) {
    QProcess cli;
    cli.setProcessEnvironment(WithoutSoundServer());
    cli.start(QUILLON_CLI_PATH, {"play", "--events", std::string(100, 'S').c_str()});
    ASSERT_TRUE(cli.waitForReadyRead(30000)); // the first character has begun
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0);
    const QString out = cli.readAllStandardOutput();
    EXPECT_TRUE(out.endsWith("WM_APP+1 play finished\n")) << out.toStdString();
    EXPECT_LT(out.count("next character"), 5);
}

} // namespace
