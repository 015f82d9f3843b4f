/*
 * Runs the contest command of the command line program and checks its exit status, messages, JSON
 * and sound. RunCli calls CQuillonCli in this process with string streams; where a real standard
 * output or a signal is needed, the built program is started through QProcess. Status 0 is
 * success, 1 a script or list that cannot be used, 2 a usage error and 130 an interrupt. Settings,
 * seed and script decide a run completely, so a repeated run is compared message by message or
 * byte by byte.
 */
#include "cli/QuillonCli.h"
#include "contest/ContestAudio.h"
#include "contest/ContestEngine.h"
#include "contest/ContestScript.h"
#include "contest/ContestSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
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

SOutcome RunCli(std::vector<std::string> args) {
    // Standard input is an empty stream: a command that read from it would meet the end at once
    // and not block the test.
    std::istringstream in;
    std::ostringstream out, err;
    CQuillonCli cli(in, out, err);
    const int status = cli.Run(args);
    return {status, out.str(), err.str()};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT returns from this helper only: the calling test is marked as failed but goes
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so two missing files would compare equal. The
    // tests check a size before they compare contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Keys(const QJsonObject& object) {
    // Sorted, so the expected lists below have to be in alphabetical order. A field too many fails
    // the comparison just as a missing one does.
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Whether the process has its handler for Ctrl+C in place.
bool CatchesInterrupt(qint64 pid) {
    // Linux only: without /proc the file does not open and the answer is false.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line holds a hexadecimal mask in which bit n - 1 stands for signal n. SIGINT is 2,
        // so bit 1 is asked for: 4002 shifted right by one is 2001, whose lowest bit is 1.
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    }
    return false;
}

// Gives each test a fresh folder, which QTemporaryDir deletes with its contents when the test
// ends. Path only joins a name to the folder and creates nothing.
class ContestCli : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_folder.filePath(name).toStdString(); }
    QTemporaryDir m_folder;
};

TEST_F(ContestCli, UsageErrorsExitWithTwo) {
    // A complete command to which the cases that are not bare add their words, so that just the
    // added option is at fault. A bare case starts from "contest" alone and brings its own --seed
    // and --minutes or leaves one out.
    const std::vector<std::string> run{"contest", "--seed", "1", "--minutes", "1"};
    const struct {
        std::vector<std::string> extra;
        const char* message;
        bool bare; // without --seed and --minutes
    } kCases[] = {
        {{}, "contest needs --seed N and --minutes M", true},
        {{"--seed", "4"}, "contest needs --seed N and --minutes M", true},
        {{"--minutes", "2"}, "contest needs --seed N and --minutes M", true},
        {{"--seed", "x", "--minutes", "1"}, "--seed takes a whole number", true},
        {{"--minutes", "0"}, "--minutes", false},
        {{"--mode", "ragchew"},
         "--mode takes wpx, cqww, sprint, single or qso, not 'ragchew'",
         false},
        {{"--activity", "10"}, "--activity", false},
        {{"--wpm", "61"}, "--wpm", false},
        {{"--my-call", "NO CALL!"}, "--my-call takes one call sign", false},
        {{"--json", "-o", "-"}, "--json and -o - both write to standard output", false},
        {{"--bitrate", "64"}, "--bitrate and --format are for the sound", false},
        {{"-o", "x.txt"}, "x.txt", false},
        {{"-o", "x.wav", "--bitrate", "64"}, "--bitrate is for Ogg and MP3", false},
        {{"--snr", "40"}, "between -10 and 30 dB", false},
        {{"--seed", "1", "--minutes", "1", "extra"}, "extra", true},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = c.bare ? std::vector<std::string>{"contest"} : run;
        // x.txt and x.wav become paths in the temporary folder, so that a file created before the
        // arguments were refused is found by the check after the loop.
        for (const std::string& word : c.extra)
            args.push_back(word == "x.txt" || word == "x.wav" ? Path(word.c_str()) : word);
        SCOPED_TRACE(testing::PrintToString(args));
        const SOutcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        // The message goes to the error stream alone, so a program reading standard output never
        // takes it for a result.
        EXPECT_TRUE(outcome.out.empty());
    }
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

TEST_F(ContestCli, ABadScriptOrListFailsNamingItsLine) {
    WriteFile(m_folder.filePath("bad.txt"), "0 cq\n# fine so far\n7 dance\n");
    WriteFile(m_folder.filePath("calls.txt"), "DL1ABC\nnot a call\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } kCases[] = {
        {{"--script", Path("bad.txt")}, Path("bad.txt") + ": line 3: unknown action 'dance'"},
        {{"--script", Path("none.txt")}, Path("none.txt") + ": "},
        {{"--calls", Path("calls.txt")}, Path("calls.txt") + ": line 2 is not a call sign"},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args{"contest", "--seed",       "1", "--minutes", "1",
                                      "-o",      Path("run.wav")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(args));
        const SOutcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        // The output name is valid, yet a run that cannot start must not leave a sound file
        // behind.
        EXPECT_FALSE(QFile::exists(m_folder.filePath("run.wav")));
    }
}

// One object of the score, the log and the events, each with its fields; the events in the
// order they begin, the operator's CQ first.
TEST_F(ContestCli, JsonHoldsTheScoreTheLogAndTheEvents) {
    WriteFile(m_folder.filePath("calls.txt"), "# the callers\nDL1ABC\nK7XYZ\n");
    // Each line is a time in seconds and an action. Lines with the same time run in the order
    // written: at 22 the exchange has to be entered before tu logs the contact.
    WriteFile(m_folder.filePath("script.txt"), "0 cq\n"
                                               "14 call DL1ABC\n"
                                               "14 send-exchange\n"
                                               "22 exchange 5nn 1\n"
                                               "22 tu\n"
                                               "26 call K7XYZ\n"
                                               "26 tu\n");
    const SOutcome outcome = RunCli({"contest", "--seed", "9", "--minutes", "1", "--activity", "2",
                                     "--json", "--my-call", "dl0qq", "--calls", Path("calls.txt"),
                                     "--script", Path("script.txt")});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << outcome.out;
    const QJsonObject run = document.object();
    EXPECT_EQ(Keys(run), (QStringList{"events", "log", "score"}));
    EXPECT_EQ(Keys(run["score"].toObject()),
              (QStringList{"claimed", "points", "rate_per_hour", "verified"}));
    // Each tu logs one contact, and the second counts as claimed although no exchange was typed
    // for it. Two contacts in one minute make a rate of 120 per hour.
    EXPECT_EQ(run["score"]["claimed"].toInt(), 2);
    EXPECT_DOUBLE_EQ(run["score"]["rate_per_hour"].toDouble(), 120);
    const QJsonArray log = run["log"].toArray();
    ASSERT_EQ(log.size(), 2);
    const std::set<QString> statuses{"ok", "busted_call", "busted_exchange", "not_in_log", "dup"};
    for (const QJsonValue& contact : log) {
        EXPECT_EQ(Keys(contact.toObject()), (QStringList{"call", "exchange", "status", "time",
                                                         "true_call", "true_exchange"}));
        EXPECT_TRUE(statuses.count(contact["status"].toString()));
    }
    EXPECT_EQ(log[0]["call"].toString(), "DL1ABC");
    // Typed as "5nn 1" but logged in capitals. The time is that of the tu at 22 s, not of the call
    // entered at 14 s.
    EXPECT_EQ(log[0]["exchange"].toString(), "5NN 1");
    EXPECT_EQ(log[0]["time"].toDouble(), 22);
    const QJsonArray events = run["events"].toArray();
    ASSERT_GT(events.size(), 3);
    EXPECT_EQ(events[0]["station"].toString(), "DL0QQ");
    EXPECT_EQ(events[0]["sends"].toString(), "CQ TEST DL0QQ DL0QQ");
    EXPECT_EQ(events[0]["time"].toDouble(), 0);
    double last = 0;
    std::set<QString> stations;
    for (const QJsonValue& event : events) {
        EXPECT_EQ(Keys(event.toObject()), (QStringList{"sends", "station", "time"}));
        // Two messages may begin at the same moment, so equal times are in order as well.
        EXPECT_GE(event["time"].toDouble(), last);
        last = event["time"].toDouble();
        stations.insert(event["station"].toString());
    }
    EXPECT_TRUE(stations.count("DL1ABC")) << outcome.out;
    // K7XYZ need not be heard within the minute: the check also accepts a run in which DL0QQ and
    // DL1ABC are the only two stations.
    EXPECT_TRUE(stations.count("K7XYZ") || stations.size() == 2) << outcome.out;
}

// A run taken by hand in the window is saved as its script with the command line at the
// top; that command line, with the script, runs the very same run: every message at its
// time, through a band of every kind of effect.
TEST_F(ContestCli, ASavedRunsCommandLinePlaysItAgain) {
    // The fields set here and in the settings all have to pass through the command line as text.
    // One that got lost on the way could change the messages or the sound compared below. Values
    // such as -3.5 dB and 7.5 Hz need their fractions kept.
    SBandConditions band;
    band.bEnabled = true;
    band.dSnrDb = -3.5;
    band.nBandwidthHz = 2400;
    band.nFilterHz = 400;
    band.qsb = SBandConditions::EQsb::Fast;
    band.nQrmStations = 2;
    band.bQrn = true;
    band.dDriftHz = 7.5;
    band.dFistPercent = 12;
    SContestSettings settings;
    settings.mode = EContestMode::CqWw;
    settings.nActivity = 8;
    settings.strMyCall = "DL0QQ";
    settings.nWpm = 31;
    settings.dSeconds = 120;
    // Above the largest signed 64-bit value, so the seed has to be both printed and parsed as
    // unsigned.
    settings.nSeed = 18446744073709551557u;
    settings.dPassbandHz = SContestSettings::PassbandOf(band);
    CContestEngine taken(settings);
    // Moves the clock in steps of 0.05 s through the first 60 s of the 120 s run. An action falls
    // at block x 0.05: a CQ at 0 and 30 s, the partial call K? at 10 s.
    for (int block = 0; block * 0.05 <= 60; ++block) {
        taken.AdvanceTo(block * 0.05);
        if (block == 0 || block == 600)
            taken.Cq();
        if (block == 200) {
            taken.SetCallField("K?");
            taken.SendHisCall();
        }
        // The clock stands at 15.05 s here, so both times given to Keyed already lie behind it.
        // The saved script has to bring back this message at its own time too.
        if (block == 301)
            taken.Keyed("agn", 14.1, 15.02);
    }
    WriteFile(m_folder.filePath("run.txt"),
              QByteArray::fromStdString(CContestScript::Format(taken.Actions(), "a test run")));
    std::vector<std::string> args = CContestScript::CommandLine(settings, band, 650);
    // The command line ends with an option that still lacks its value, so the script's path has to
    // be the next word added; another word in between would be taken as the path.
    ASSERT_EQ(args.back(), "--script");
    args.push_back(Path("run.txt"));
    // --json and -o go together as long as the sound goes to a file: the events come on standard
    // output and the samples in run.wav.
    for (const char* word : {"--json", "--rate", "8000", "-o"})
        args.push_back(word);
    args.push_back(Path("run.wav"));
    const SOutcome outcome = RunCli(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonArray events =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out))["events"].toArray();
    // The loop stopped at 60 s, while the program played the run to its end. Without this step the
    // later messages would be missing from the comparison.
    taken.AdvanceTo(taken.EndSeconds());
    const std::vector<SContestTransmission> sent = taken.TransmissionsByTime();
    ASSERT_EQ(events.size(), qsizetype(sent.size())) << outcome.out;
    // Keeps two almost empty runs from passing as equal.
    ASSERT_GT(sent.size(), 6u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[qsizetype(i)]["station"].toString().toStdString(), sent[i].strStation);
        EXPECT_EQ(events[qsizetype(i)]["sends"].toString().toStdString(), sent[i].strText);
        EXPECT_NEAR(events[qsizetype(i)]["time"].toDouble(), sent[i].dBegin, 0.01);
    }
    // And it sounds the same: the band of the command line is the one the run was heard in.
    SKeyingOptions options;
    // Tone and rate repeat what the program was given, 650 through CommandLine and 8000 through
    // --rate. A different value on either side would change the samples.
    options.timing = ETiming::Standard;
    options.nToneHz = 650;
    options.nSampleRate = 8000;
    CContestAudio audio(taken, options, band);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(audio.TotalFrames()));
    std::size_t done = 0;
    // Render may return fewer samples than asked for, so it gets the rest of the buffer each time
    // until it returns 0. The sound has one channel, so a frame is one sample.
    while (std::size_t got = audio.Render(samples.data() + done, samples.size() - done))
        done += got;
    const QByteArray file = ReadFile(m_folder.filePath("run.wav"));
    const auto bytes = qsizetype(samples.size() * sizeof(std::int16_t));
    ASSERT_GT(file.size(), bytes);
    // Compares the tail of the file, so the length of the header does not matter. EXPECT_TRUE with
    // a message keeps a failure from printing both byte arrays.
    EXPECT_TRUE(file.right(bytes) ==
                QByteArray(reinterpret_cast<const char*>(samples.data()), bytes))
        << "the replayed run's sound differs from the run's own";
}

// The same seed and script sound the same, in a file and on standard output; the text
// summary names each contact's status.
TEST_F(ContestCli, TheSameSeedAndScriptSoundTheSame) {
    WriteFile(m_folder.filePath("script.txt"), "0 cq\n12 send W?\n20 agn\n");
    const auto render = [this](const char* name, const char* seed) {
        const SOutcome outcome =
            RunCli({"contest", "--seed", seed, "--minutes", "1", "--script", Path("script.txt"),
                    "--band", "Contest", "--rate", "8000", "-o", Path(name)});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The script has no tu, so no contact is logged whatever the seed brings.
        EXPECT_NE(outcome.out.find("claimed 0, verified 0"), std::string::npos) << outcome.out;
        return ReadFile(m_folder.filePath(name));
    };
    const QByteArray first = render("a.wav", "21");
    // One minute of 8000 samples of 2 bytes is 960,000 bytes, and the header puts the file above
    // that. A run that wrote nothing fails here, before the comparisons.
    EXPECT_GT(first.size(), 60 * 8000 * 2);
    EXPECT_EQ(first, render("b.wav", "21"));
    EXPECT_NE(first, render("c.wav", "22"));
    // Standard output is the program's own descriptor: the program runs on its own.
    QProcess cli;
    cli.start(QUILLON_CLI_PATH,
              {"contest", "--seed", "21", "--minutes", "1", "--script",
               m_folder.filePath("script.txt"), "--band", "Contest", "--rate", "8000", "-o", "-"});
    ASSERT_TRUE(cli.waitForFinished(30000)) << "quillon-cli did not end within 30 s";
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // A stream's header cannot know the length; the samples after it are the file's.
    const QByteArray streamed = cli.readAllStandardOutput();
    ASSERT_EQ(streamed.size(), first.size());
    EXPECT_TRUE(streamed.startsWith("RIFF"));
    // 44 bytes is the WAV header with a 16-byte format: 12 + 24 + 8.
    EXPECT_EQ(streamed.mid(44), first.mid(44));
}

// Ctrl+C while the run is written ends it with 130 and leaves no file.
TEST_F(ContestCli, CtrlCLeavesNoFile) {
    QProcess cli;
    cli.setWorkingDirectory(m_folder.path());
    // Two hours of sound take long enough to write for the signal to arrive in the middle. The
    // file name is relative, so the file belongs in the working directory set above, where the
    // last check looks.
    cli.start(QUILLON_CLI_PATH, {"contest", "--seed", "1", "--minutes", "120", "--activity", "9",
                                 "--band", "Contest", "-o", "long.flac"});
    ASSERT_TRUE(cli.waitForStarted(30000)) << "quillon-cli did not start";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Before the handler is in place, SIGINT would end the process by its default action, without
    // the exit code expected below. The loop asks every 5 ms and gives up after 30 s.
    while (!CatchesInterrupt(cli.processId())) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "waited 30 s for quillon-cli to catch Ctrl+C";
        QThread::msleep(5);
    }
    // Well into the writing: the run is decided in a fraction of that.
    QThread::msleep(1000);
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    // Kept in a variable so that a process that hangs is killed first: a failing ASSERT leaves the
    // test at once.
    const bool finished = cli.waitForFinished(30000);
    if (!finished)
        cli.kill();
    ASSERT_TRUE(finished) << "quillon-cli did not end within 30 s of Ctrl+C";
    // 128 + 2, the shell's convention for a program ended by SIGINT.
    EXPECT_EQ(cli.exitCode(), 130);
    // Hidden entries are listed too, so a partial file under a name with a leading dot also fails
    // the test.
    EXPECT_TRUE(QDir(m_folder.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace
