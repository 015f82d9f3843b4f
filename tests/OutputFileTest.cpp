/*
 * Writes real files, links, a FIFO, a device and pipes through COutputFile, then checks the bytes,
 * the modes and the directory listing that remain. A write goes open, write, Commit; leaving out
 * the last step must leave the old state. The parameterized tests run twice, with a process-wide
 * switch choosing unnamed or named temporary files, and the listing is what shows a temporary file
 * left behind. The CFileName cases check that names survive decoding and encoding byte for byte.
 */
#include "files/OutputFile.h"

#include "TestSupport.h"
#include "files/FileName.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class OutputFileTest : public testing::Test {
protected:
    QByteArray Native(const char* name) const { return QFile::encodeName(m_dir.filePath(name)); }
    // Hidden and System are needed: without them a temporary file with a leading dot, a FIFO or a
    // dangling link would be missing from the list, and a leftover could go unnoticed.
    QStringList Entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Stops at the first step that fails, so Commit is not reached after a short write and
    // errorString still belongs to the failing step.
    static bool WriteWhole(COutputFile& file, const QByteArray& bytes) {
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
               file.Commit();
    }
    QTemporaryDir m_dir;
};

// A regular file is written through a file without a name where the file system has them,
// and through a named temporary file where it has not: both ways, the same behaviour.
class ReplacedFileTest : public OutputFileTest, public testing::WithParamInterface<bool> {
protected:
    // The switch is static and outlives the fixture, so TearDown turns it on again for whatever
    // test runs next in the process.
    void SetUp() override { COutputFile::SetUnnamedAllowed(Unnamed()); }
    void TearDown() override { COutputFile::SetUnnamedAllowed(true); }
    static bool Unnamed() { return GetParam(); }
    // The files in the folder while one is written beside others.
    static qsizetype WhileWriting(qsizetype others) { return others + (Unnamed() ? 0 : 1); }
};

INSTANTIATE_TEST_SUITE_P(BothWays, ReplacedFileTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unnamed" : "Named";
                         });

// Uses lstat so that a symbolic link reports itself and not its target. If the call fails, the
// failure is recorded and the zeroed mode is returned.
mode_t ModeOf(const QByteArray& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.constData(), &status), 0) << path.constData();
    return status.st_mode;
}

TEST_P(ReplacedFileTest, ARegularFileIsReplacedWholeAndKeepsItsPermissions) {
    // An ordinary user cannot open a 0444 file for writing, so that round succeeds only if the old
    // file is replaced and not written into.
    for (const mode_t mode : {0600, 0640, 0755, 0444}) {
        SCOPED_TRACE(mode);
        const QByteArray path = Native("take.wav");
        // The old content is the longer one so that, if it were overwritten without being
        // truncated, its tail would show after the new bytes.
        WriteFileBytes(m_dir.filePath("take.wav"), "older bytes, longer than the new ones");
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        COutputFile file(path);
        ASSERT_TRUE(WriteWhole(file, "new")) << file.errorString().toStdString();
        EXPECT_EQ(file.Kind(), COutputFile::EKind::Replaced);
        EXPECT_EQ(ReadFileBytes(m_dir.filePath("take.wav")), "new");
        EXPECT_EQ(ModeOf(path) & 07777, mode);
        EXPECT_EQ(Entries(), QStringList{"take.wav"});
    }
}

TEST_P(ReplacedFileTest, ANewFileGetsTheModeTheUmaskLeaves) {
    // The umask belongs to the whole process, so the result is held in a variable and the mask put
    // back before an assertion can leave the test. A file asked for with 0666 under mask 027 gets
    // 0640.
    const mode_t old = ::umask(027);
    COutputFile file(m_dir.filePath("new.code"));
    const bool written = WriteWhole(file, "E");
    ::umask(old);
    ASSERT_TRUE(written) << file.errorString().toStdString();
    EXPECT_EQ(ModeOf(Native("new.code")) & 07777, 0640u);
}

TEST_P(ReplacedFileTest, WithoutACommitTheOldFileStaysAndNoTemporaryIsLeft) {
    WriteFileBytes(m_dir.filePath("lesson.code"), "kept");
    {
        // Two ways of giving up are tried: here the destructor runs with no Commit, and below
        // Discard is called outright. The scopes end both objects before the folder is checked.
        COutputFile file(m_dir.filePath("lesson.code"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("half"), 4);
        EXPECT_EQ(Entries().size(), WhileWriting(1));
    }
    {
        COutputFile file(m_dir.filePath("new.code"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.Discard();
    }
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("lesson.code")), "kept");
    EXPECT_EQ(Entries(), QStringList{"lesson.code"});
}

// What a signal handler does before the program ends: the half-written file goes.
TEST_P(ReplacedFileTest, RemoveUnfinishedTakesAwayTemporaryFiles) {
    WriteFileBytes(m_dir.filePath("old.wav"), "kept");
    COutputFile replacing(m_dir.filePath("old.wav"));
    COutputFile creating(m_dir.filePath("new.wav"));
    ASSERT_TRUE(replacing.open(QIODevice::WriteOnly));
    ASSERT_TRUE(creating.open(QIODevice::WriteOnly));
    ASSERT_EQ(creating.write("part"), 4);
    ASSERT_EQ(Entries().size(), Unnamed() ? 1 : 3); // named: both temporary files
    COutputFile::RemoveUnfinished();
    EXPECT_EQ(Entries(), QStringList{"old.wav"});
    // With the named temporary file deleted, Commit has nothing to move into place, so it must
    // fail and must not create new.wav.
    if (!Unnamed()) {
        EXPECT_FALSE(creating.Commit());
        EXPECT_EQ(Entries(), QStringList{"old.wav"});
    }
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("old.wav")), "kept");
}

// Nothing is left of a file that was being written when the program was killed, and the
// old file stays as it was.
TEST_P(ReplacedFileTest, AKilledWriterLeavesNothingWhereTheFileSystemHasUnnamedFiles) {
    // SIGKILL cannot be caught, so the writer gets no chance to tidy up. An unnamed file goes
    // anyway, because the kernel frees it when its last descriptor closes.
    if (!Unnamed())
        GTEST_SKIP() << "a named temporary file outlives SIGKILL";
    WriteFileBytes(m_dir.filePath("big.flac"), "kept");
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test framework. Both files stay open while it pauses, and
    // _exit would skip their destructors, which could otherwise do the cleaning up this test says
    // is not needed.
    if (child == 0) {
        COutputFile file(m_dir.filePath("big.flac"));
        COutputFile fresh(m_dir.filePath("new.flac"));
        const bool opened = file.open(QIODevice::WriteOnly) && fresh.open(QIODevice::WriteOnly) &&
                            file.write("half") == 4;
        (void)!::write(ready[1], opened ? "y" : "n", 1);
        ::pause(); // killed here
        ::_exit(0);
    }
    ::close(ready[1]);
    // The wait is bounded so that a stuck child fails the test instead of hanging it. The parent
    // has closed its own write end, so a child that dies early gives end of file and told becomes
    // false.
    pollfd wait{ready[0], POLLIN, 0};
    char opened = 0;
    const bool told = ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &opened, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    // The child is killed and reaped before told is asserted, so a failure here leaves no process
    // behind.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(told) << "the writer did not say within 10 s that it had opened its files";
    ASSERT_EQ(opened, 'y');
    EXPECT_EQ(Entries(), QStringList{"big.flac"});
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("big.flac")), "kept");
}

TEST_P(ReplacedFileTest, ASymbolicLinkIsFollowedAndStaysALink) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("real"));
    WriteFileBytes(m_dir.filePath("real/lesson.code"), "old");
    ASSERT_EQ(::chmod(Native("real/lesson.code").constData(), 0604), 0);
    ASSERT_EQ(::symlink("real/lesson.code", Native("relative.code").constData()), 0);
    // This makes two hops: absolute.code leads to relative.code, which leads to real/lesson.code.
    // The relative target counts from the link's own folder, not from the current directory.
    ASSERT_EQ(::symlink(Native("relative.code").constData(), Native("absolute.code").constData()),
              0);
    // The target is missing but its folder exists, so writing through the link has to create the
    // file there and keep the link.
    ASSERT_EQ(::symlink("real/missing.code", Native("dangling.code").constData()), 0);
    for (const char* link : {"relative.code", "absolute.code"}) {
        SCOPED_TRACE(link);
        COutputFile file(m_dir.filePath(link));
        // Each round writes the link's own name, so content left by the round before cannot pass
        // for this one's.
        ASSERT_TRUE(WriteWhole(file, link)) << file.errorString().toStdString();
        EXPECT_TRUE(S_ISLNK(ModeOf(Native(link))));
        EXPECT_EQ(ReadFileBytes(m_dir.filePath("real/lesson.code")), link);
        EXPECT_EQ(ModeOf(Native("real/lesson.code")) & 07777, 0604u);
    }
    COutputFile file(m_dir.filePath("dangling.code"));
    ASSERT_TRUE(WriteWhole(file, "made")) << file.errorString().toStdString();
    EXPECT_TRUE(S_ISLNK(ModeOf(Native("dangling.code"))));
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("real/missing.code")), "made");
    // The target's folder is listed too, since a temporary file left beside the target would not
    // show in the top folder.
    EXPECT_EQ(QDir(m_dir.filePath("real")).entryList(QDir::Files),
              (QStringList{"lesson.code", "missing.code"}));
}

TEST_F(OutputFileTest, AFifoIsWrittenInPlace) {
    const QByteArray fifo = Native("out.fifo");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reader is there first, so the writer's open does not wait for one.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    COutputFile file(fifo);
    // Eight bytes fit in the FIFO's buffer, so the write finishes although nothing has been read
    // yet; they stay readable after the writer closes as long as the reader is open.
    ASSERT_TRUE(WriteWhole(file, "RIFF....")) << file.errorString().toStdString();
    EXPECT_EQ(file.Kind(), COutputFile::EKind::InPlace);
    QByteArray received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls in slices of 100 ms so that the deadline is looked at again; a timeout tries once
    // more, while end of file or a read error ends the loop and leaves the comparison to fail.
    while (received.size() < 8 && std::chrono::steady_clock::now() < deadline) {
        pollfd poll{reader, POLLIN, 0};
        if (::poll(&poll, 1, 100) <= 0)
            continue;
        char buffer[16];
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n <= 0)
            break;
        received.append(buffer, n);
    }
    ::close(reader);
    EXPECT_EQ(received, "RIFF....") << "waited 10 s for the FIFO's bytes";
    // Had the FIFO been replaced, a regular file would now stand under its name.
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(Entries(), QStringList{"out.fifo"});
}

TEST_F(OutputFileTest, ErrorsGiveTheSystemsReason) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    const struct {
        QByteArray path;
        const char* reason;
    } kCases[] = {
        {Native("folder"), "Is a directory"},
        {Native("no/such/take.wav"), "No such file or directory"},
        {"/dev/full", "No space left on device"}, // a device: written in place, and full
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.path.constData());
        COutputFile file(c.path);
        // The failure may come from open, write or Commit, as WriteWhole joins all three; what
        // matters is that the system's reason is still in errorString afterwards.
        EXPECT_FALSE(WriteWhole(file, QByteArray(70000, 'x')));
        EXPECT_EQ(file.errorString(), c.reason);
    }
    // A failed write must not have put a regular file in place of the device or the folder.
    EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
    EXPECT_TRUE(S_ISDIR(ModeOf(Native("folder"))));
    EXPECT_EQ(Entries(), QStringList{"folder"});
}

TEST_F(OutputFileTest, AnOpenDescriptorIsWrittenAndLeftOpen) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    COutputFile file(QByteArray("-"));
    ASSERT_TRUE(file.OpenDescriptor(pipe[1]));
    ASSERT_EQ(file.write("code"), 4);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(::write(pipe[1], "!", 1), 1); // still open
    ::close(pipe[1]);
    char buffer[8] = {};
    // Five bytes are the four of "code" and the "!" written after Commit; the zeroed buffer of
    // eight ends the string.
    EXPECT_EQ(::read(pipe[0], buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "code!");
    ::close(pipe[0]);
    EXPECT_EQ(Entries(), QStringList{});
}

// Valid UTF-8 decodes as usual, and each byte that is not part of it becomes U+DC00 plus its
// value: 0xE9 gives U+DCE9. Valid UTF-8 never yields such a lone surrogate, so encoding can turn
// it back. That is also why the encoded surrogate ED A0 80 is kept as three separate bytes.
TEST(FileName, NamesComeBackAsTheSameBytes) {
    const struct {
        QByteArray bytes;
        QString decoded;
    } kCases[] = {
        {"plain.wav", QStringLiteral("plain.wav")},
        {"caf\xc3\xa9.code", QStringLiteral("caf\u00e9.code")},
        {"\xf0\x9f\x8e\xb5.wav", QString::fromUtf8("\xf0\x9f\x8e\xb5.wav")},
        {"lat\xe9.code", QStringLiteral("lat") + QChar(0xDCE9) + QStringLiteral(".code")},
        {"bad\xff", QStringLiteral("bad") + QChar(0xDCFF)},
        {"\xc3", QString(QChar(0xDCC3))},                                         // cut short
        {"\xc0\xaf", QString(QChar(0xDCC0)) + QChar(0xDCAF)},                     // overlong
        {"\xed\xa0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)}, // a surrogate
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bytes.toHex().constData());
        EXPECT_EQ(CFileName::Decode(c.bytes), c.decoded);
        EXPECT_EQ(CFileName::Encode(c.decoded), c.bytes);
    }
}

TEST_F(OutputFileTest, ANameThatIsNotUtf8ReachesTheFileSystemAsItsBytes) {
    // The name is joined as bytes, since 0xE9 followed by a dot is not UTF-8; ModeOf then looks
    // for exactly these bytes on disk.
    const QByteArray path = QFile::encodeName(m_dir.path()) + "/lat\xe9.code";
    COutputFile file(CFileName::Decode(path));
    ASSERT_TRUE(WriteWhole(file, "E")) << file.errorString().toStdString();
    EXPECT_TRUE(S_ISREG(ModeOf(path)));
    EXPECT_EQ(::unlink(path.constData()), 0); // QTemporaryDir cannot reach the name
}

// A header completed at the end: only the temporary file can be moved in, and a failed
// Seek on a stream leaves its writing unharmed.
TEST_F(OutputFileTest, OnlyAFileWrittenThroughATemporaryFileCanSeek) {
    COutputFile file(m_dir.filePath("take.wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("RIFF....data"), 12);
    ASSERT_TRUE(file.Seek(4));
    ASSERT_EQ(file.write("1234"), 4);
    // Going back to the end matters: after "1234" the position is 8, and "!" written there would
    // give "RIFF1234!ata".
    ASSERT_TRUE(file.Seek(12));
    ASSERT_EQ(file.write("!"), 1);
    ASSERT_TRUE(file.Commit()) << file.errorString().toStdString();
    EXPECT_EQ(ReadFileBytes(m_dir.filePath("take.wav")), "RIFF1234data!");

    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe(ends), 0);
    // The braces make this an object; with round brackets the line would declare a function.
    COutputFile stream{QByteArray()};
    ASSERT_TRUE(stream.OpenDescriptor(ends[1]));
    // A pipe has no position to move, so Seek must fail, and the write and Commit after it must
    // still succeed.
    EXPECT_FALSE(stream.Seek(0));
    EXPECT_EQ(stream.write("ab"), 2);
    EXPECT_TRUE(stream.Commit());
    ::close(ends[1]);
    char bytes[3] = {};
    EXPECT_EQ(::read(ends[0], bytes, 2), 2);
    EXPECT_STREQ(bytes, "ab");
    ::close(ends[0]);
}

} // namespace
