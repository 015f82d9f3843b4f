/*
 * Pins down the byte format of exercise files: two strings, text then code, each behind a length
 * prefix that grows with the length. Store and Load run the format through memory buffers, so its
 * tests need no disk. The later tests use real files to check replacement, error messages that
 * name the file, and the refusal of anything that is not a regular file of permitted size.
 */
#include "exercise/ExerciseFile.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Store(const SExercise& exercise) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(CExerciseFile::Write(buffer, exercise));
    return buffer.data();
}

// The data is set before opening because QBuffer ignores setData while it is open.
CExerciseFile::SReadResult Load(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return CExerciseFile::Read(buffer);
}

TEST(ExerciseFile, StoresTheTwoStringsByteForByte) {
    EXPECT_EQ(Store({"", ""}), Hex("00 00"));
    EXPECT_EQ(Store({"E", " ."}), Hex("01 45 02 20 2E"));
    // One byte holds lengths up to 254. FF announces a 16-bit length, low byte first, so 300, or
    // 0x012C, is stored as FF 2C 01.
    EXPECT_TRUE(Store({std::string(300, 'A'), ""}).startsWith(Hex("FF 2C 01")));
    EXPECT_TRUE(Store({std::string(254, 'A'), ""}).startsWith(Hex("FE 41")));
    EXPECT_TRUE(Store({std::string(255, 'A'), ""}).startsWith(Hex("FF FF 00 41")));
    EXPECT_TRUE(Store({std::string(0xFFFD, 'A'), ""}).startsWith(Hex("FF FD FF 41")));
    // 0xFFFE in the 16-bit place marks a string of wide characters, so a text of just that length
    // has to take the 32-bit form, behind FF FF FF.
    EXPECT_TRUE(Store({std::string(0xFFFE, 'A'), ""}).startsWith(Hex("FF FF FF FE FF 00 00 41")));
    EXPECT_EQ(Store({"A\r\nB", ""}), Hex("04 41 0D 0A 42 00"));
}

// The lengths 300 and 70000 cover the 16-bit and 32-bit prefixes, and 0xE9 a character beyond
// ASCII.
TEST(ExerciseFile, ReadsBackWhatItStores) {
    for (const SExercise& exercise : {SExercise{"", ""}, SExercise{"E", " ."},
                                      SExercise{std::string(300, 'x'), std::string(70000, '-')},
                                      SExercise{"caf\xe9\r\n", " -.-. .- ..-. "}}) {
        const auto result = Load(Store(exercise));
        ASSERT_TRUE(result.exercise) << result.strError.toStdString();
        EXPECT_EQ(*result.exercise, exercise);
    }
}

TEST(ExerciseFile, ReadsTheWideAndLongForms) {
    // After the wide marker a fresh length follows, counted in characters and not bytes: 03 stands
    // for 6 bytes. The euro sign becomes 0x80, and a character without a place in the code page
    // becomes a question mark. The 64-bit length comes after FF, FFFF and FFFFFFFF, each saying
    // that a wider one follows.
    const struct {
        const char* name;
        const char* hex;
        SExercise expected;
    } kCases[] = {
        // 0xFF 0xFFFE marks 16-bit characters; é and the euro sign land in the code page.
        {"wide", "FF FE FF 03 43 00 E9 00 AC 20  01 2E", {"C\xe9\x80", "."}},
        {"wide, unmappable", "FF FE FF 01 E5 65  00", {"?", ""}},
        {"wide, 16-bit length", "FF FE FF FF 01 00 41 00  00", {"A", ""}},
        {"32-bit length", "FF FF FF 02 00 00 00 41 42  00", {"AB", ""}},
        {"64-bit length", "FF FF FF FF FF FF FF 01 00 00 00 00 00 00 00 5A  00", {"Z", ""}},
        {"trailing bytes are ignored", "01 41 01 2E 99 99", {"A", "."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto result = Load(Hex(c.hex));
        ASSERT_TRUE(result.exercise) << result.strError.toStdString();
        EXPECT_EQ(*result.exercise, c.expected);
    }
}

TEST(ExerciseFile, RefusesDamagedFilesWithAReason) {
    // "length" means the prefix itself is cut off, "longer than" that it announces more than the
    // file still holds. The lengths 2^63 and 2^64-1 would turn negative as signed 64-bit numbers
    // and so slip past a signed comparison. In the cut wide string two characters need 4 bytes and
    // 3 are there.
    const struct {
        const char* name;
        const char* hex;
        const char* reason;
    } kCases[] = {
        {"empty file", "", "length"},
        {"no code string", "01 41", "length"},
        {"text ends early", "05 41 42", "longer than"},
        {"code ends early", "01 41 03 2E", "longer than"},
        {"16-bit length cut", "FF 2C", "length"},
        {"16-bit length past the end", "FF 2C 01 41", "longer than"},
        {"32-bit length past the end", "FF FF FF 00 00 00 10 41", "longer than"},
        {"64-bit length of 2^63", "FF FF FF FF FF FF FF 00 00 00 00 00 00 00 80", "longer than"},
        {"64-bit length of 2^64-1", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF", "longer than"},
        {"wide string cut in a unit", "FF FE FF 02 41 00 42", "longer than"},
        {"wide marker twice", "FF FE FF FF FE FF 01 41 00 00", "marker"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto result = Load(Hex(c.hex));
        EXPECT_FALSE(result.exercise);
        EXPECT_TRUE(result.strError.contains(c.reason)) << result.strError.toStdString();
    }
}

TEST(ExerciseFile, FilesAreWrittenWholeAndErrorsNameTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.code");
    QString error;
    ASSERT_TRUE(CExerciseFile::WriteFile(path, {"SOS", " ... --- ..."}, error));
    EXPECT_EQ(ReadFileBytes(path), Hex("03 53 4F 53 0C 20 2E 2E 2E 20 2D 2D 2D 20 2E 2E 2E"));
    // The second exercise takes 5 bytes where the first took 17, so any rest of the old content
    // would show.
    ASSERT_TRUE(CExerciseFile::WriteFile(path, {"E", " ."}, error));
    EXPECT_EQ(ReadFileBytes(path), Hex("01 45 02 20 2E"));
    // No temporary or backup file may stay behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.code"});

    const QString blocked = dir.filePath("lesson.code/inside.code");
    EXPECT_FALSE(CExerciseFile::WriteFile(blocked, {"E", " ."}, error));
    EXPECT_TRUE(error.contains("inside.code")) << error.toStdString();
    // The failed write had lesson.code in its path, which must come through unchanged.
    EXPECT_EQ(ReadFileBytes(path), Hex("01 45 02 20 2E"));

    WriteFileBytes(dir.filePath("cut.code"), Hex("05 41"));
    const auto damaged = CExerciseFile::ReadFile(dir.filePath("cut.code"));
    EXPECT_FALSE(damaged.exercise);
    EXPECT_TRUE(damaged.strError.contains("cut.code")) << damaged.strError.toStdString();
    const auto missing = CExerciseFile::ReadFile(dir.filePath("none.code"));
    EXPECT_FALSE(missing.exercise);
    EXPECT_TRUE(missing.strError.contains("none.code"));
}

// Only regular files of at most the stated size are read: a pipe or a folder is refused
// without waiting on it, and a file too large (a sparse one with a length prefix that
// fits it included) before anything of its size is allocated.
TEST(ExerciseFile, RefusesWhatIsNotARegularFileOfAnExercisesSize) {
    QTemporaryDir dir;
    const CTestFifo fifo(dir.filePath("pipe.code"));
    ASSERT_TRUE(fifo.Created());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.code"));
    const QString sparse = dir.filePath("sparse.code");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length bytes read 0x7FFFFF9C. With its 7-byte prefix the text would fit the 2^31
        // bytes set below, so the check against the remaining bytes would pass and only the size
        // limit can refuse the file.
        file.write(Hex("FF FF FF 9C FF FF 7F")); // a text of 2^31 - 100 bytes
        ASSERT_TRUE(file.resize(qint64(1) << 31));
    }
    constexpr qint64 kLimit = CExerciseFile::kMaxFileBytes;
    // The largest file that opens: a 7-byte prefix, the text, and an empty code.
    const QByteArray atLimit =
        Hex("FF FF FF F8 FF 3F 00") + QByteArray(kLimit - 8, 'E') + Hex("00");
    ASSERT_EQ(atLimit.size(), kLimit);
    WriteFileBytes(dir.filePath("limit.code"), atLimit);
    // The extra byte comes after a complete exercise, where trailing bytes are otherwise ignored,
    // so the size alone is what gets this file refused.
    WriteFileBytes(dir.filePath("over.code"), atLimit + "E");
    const struct {
        const char* name;
        const char* reason;
    } kCases[] = {
        {"pipe.code", "it is not a regular file"},
        {"folder.code", "it is not a regular file"},
        {"sparse.code", "it is larger than the 4 MB an exercise may hold"},
        {"over.code", "it is larger than the 4 MB an exercise may hold"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        QString checkError;
        EXPECT_FALSE(CExerciseFile::CheckFile(path, checkError));
        const auto result = CExerciseFile::ReadFile(path);
        EXPECT_FALSE(result.exercise);
        // CheckFile and ReadFile must give the same message, so a caller may check first and read
        // later.
        EXPECT_EQ(result.strError, checkError);
        EXPECT_EQ(result.strError,
                  QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(path, c.reason));
    }
    EXPECT_FALSE(fifo.Released()) << "reading waited for the pipe's other end";
    // The pipe must still be there afterwards, neither removed nor replaced.
    EXPECT_TRUE(fifo.IsFifo());
    QString error;
    EXPECT_TRUE(CExerciseFile::CheckFile(dir.filePath("limit.code"), error));
    const auto limit = CExerciseFile::ReadFile(dir.filePath("limit.code"));
    ASSERT_TRUE(limit.exercise) << limit.strError.toStdString();
    EXPECT_EQ(limit.exercise->strText.size(), std::size_t(kLimit - 8));
}

} // namespace
