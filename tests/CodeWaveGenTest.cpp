/*
 * Tests the writer of Morse WAV files down to the single byte. BuildFile returns the file in
 * memory, and the helpers turn its data into a string of 't' and '.' blocks, so that a schedule
 * can be read and compared. Generate goes further: it asks the format query, writes to folder plus
 * name, steps the progress and posts a message to the notify target. The tests of Generate each
 * work in a temporary folder of their own.
 */
#include "sound/wave/CodeWaveGen.h"

#include "TestSupport.h"
#include "sound/PlayerMessages.h"
#include "sound/WaveFormatQuery.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 12 bytes of RIFF and WAVE, 8 for the head of the fmt chunk, 18 of format and 8 for the head of
// the data chunk.
constexpr int kHeader = 46;

QByteArray ToneBlock() {
    // 32 samples of 16 bits make the 64 bytes of one block. Tone blocks are compared with this one
    // pattern, so the wave has to start at -10032 again in each of them.
    const std::int16_t samples[32] = {
        -10032, 5114,  18536, 25711, 24219, 14564, 0,      -14564, -24219, -25711, -18536,
        -5114,  10032, 21796, 26214, 21796, 10032, -5114,  -18536, -25711, -24219, -14564,
        0,      14564, 24219, 25711, 18536, 5114,  -10032, -21796, -26214, -21796};
    QByteArray block;
    for (std::int16_t s : samples) {
        // Low byte first, as WAV stores samples, whatever the byte order of the machine.
        block.append(static_cast<char>(s & 0xFF));
        block.append(static_cast<char>((s >> 8) & 0xFF));
    }
    return block;
}

// The blocks of the data as a run string: 't' for a tone block, '.' for a silent one.
std::string Blocks(const QByteArray& file) {
    const QByteArray tone = ToneBlock(), silent(64, '\0');
    std::string runs;
    for (qsizetype at = kHeader; at < file.size(); at += 64) {
        // If the data is not a whole number of blocks, mid() returns a shorter last piece, which
        // matches neither pattern and shows as '?'.
        const QByteArray block = file.mid(at, 64);
        runs += block == tone ? 't' : block == silent ? '.' : '?';
    }
    return runs;
}

std::string Blocks(char kind, int count) {
    return std::string(std::size_t(count), kind);
}

QByteArray Build(const char* text, int wpm = 12, int farnsworth = 0) {
    CCodeWaveGen generator;
    generator.SetText(text);
    generator.SetWPM(wpm);
    generator.SetFarnsworth(farnsworth);
    return generator.BuildFile();
}

std::uint32_t Field(const QByteArray& file, int offset) {
    // Little-endian, read from the top byte down: 26 15 00 00 gives 0x1526 = 5414. The cast to
    // unsigned char keeps a byte above 0x7F from being sign-extended over the others.
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(file[offset + i]);
    return value;
}

TEST(CodeWaveGen, WritesTheEighteenByteFormatHeader) {
    const QByteArray file = Build("E");
    // E at 12 wpm is 21 tone and 63 silent blocks: 84 x 64 = 5376 bytes of data, 5422 with the
    // header. The RIFF size leaves out the first 8 bytes, hence 5414 below.
    ASSERT_EQ(file.size(), 5422);
    EXPECT_EQ(file.left(kHeader), QByteArray("RIFF") + Hex("26 15 00 00") + "WAVEfmt " +
                                      Hex("12 00 00 00") +
                                      Hex("01 00 01 00 11 2B 00 00 22 56 00 00 02 00 10 00 00 00") +
                                      "data" + Hex("00 15 00 00"));
    EXPECT_EQ(Field(file, 4), 5414u);
    EXPECT_EQ(Field(file, 42), 5376u);
    EXPECT_EQ(Build("").size(), kHeader);
    EXPECT_EQ(Field(Build(""), 42), 0u);
}

TEST(CodeWaveGen, BlockScheduleOfEachCharacter) {
    const struct {
        const char* text;
        int wpm;
        int farnsworth;
        std::string blocks;
    } kCases[] = {
        {"E", 12, 0, Blocks('t', 21) + Blocks('.', 63)},
        {"T", 12, 0, Blocks('t', 63) + Blocks('.', 63)},
        {" ", 12, 0, Blocks('.', 126)},
        {"\n", 12, 0, Blocks('.', 42)},
        {"<", 12, 3, Blocks('.', 42 + 32)},
        {"E", 12, 3, Blocks('t', 21) + Blocks('.', 21 + 42 + 32)},
        {" ", 12, 3, Blocks('.', 63 + 63 + 21 + 42 + 32)},
        {"EEE", 12, 0,
         Blocks('t', 21) + Blocks('.', 63) + Blocks('t', 21) + Blocks('.', 63) + Blocks('t', 21) +
             Blocks('.', 63)},
        {"A", 99, 0, Blocks('t', 2) + Blocks('.', 2) + Blocks('t', 6) + Blocks('.', 2 + 4)},
    };
    // A dot is 21 blocks at 12 wpm. Each element is followed by one dot of silence and each
    // character by two more, so E ends in 21 + 42 = 63 silent blocks; a Farnsworth value of 3 adds
    // 32 to that. At 99 wpm a dot is 2 blocks, and A becomes 2 on, 2 off, 6 on, 2 + 4 off.
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << c.text << "\" " << c.wpm << " wpm F=" << c.farnsworth);
        const QByteArray file = Build(c.text, c.wpm, c.farnsworth);
        EXPECT_EQ(Blocks(file), c.blocks);
        EXPECT_EQ(Field(file, 42), c.blocks.size() * 64);
    }
    EXPECT_EQ(CCodeWaveGen::GetBlocksPerDot(0.100000001f), 21);
    EXPECT_EQ(CCodeWaveGen::GetBlocksPerDot(0.0121212117f), 2);
}

TEST(CodeWaveGen, LowerCaseAndPitchDoNotChangeTheFileButSpeedDoes) {
    const QByteArray reference = Build("Paris 73");
    CCodeWaveGen generator;
    generator.SetText("paris 73");
    generator.SetWPM(12);
    generator.SetTone(440);
    EXPECT_EQ(generator.BuildFile(), reference);
    EXPECT_NE(Build("Paris 73", 13), reference);
    EXPECT_NE(Build("Paris 73", 12, 1), reference);
}

TEST(CodeWaveGen, GenerateWritesTheFileStepsProgressAndPostsTheEnd) {
    QTemporaryDir dir;
    CCodeWaveGen generator;
    CRecordingNotifyTarget notify;
    CCountingProgress progress;
    generator.SetText("EEE");
    generator.SetFolder(dir.path() + "/");
    generator.SetFileName("eee.wav");
    generator.SetNotifyWnd(&notify);
    generator.SetProgress(&progress);
    WriteFileBytes(dir.filePath("eee.wav"), "an older file that is replaced");
    ASSERT_EQ(generator.Generate(), CCodeWaveGen::EResult::Written);
    const QByteArray file = ReadFileBytes(dir.filePath("eee.wav"));
    // Three characters of 84 blocks: 3 x 84 x 64 = 16128. The progress moves once for each
    // character, not for each block.
    EXPECT_EQ(file.size(), kHeader + 16128);
    EXPECT_EQ(progress.m_nSteps, 3);
    ASSERT_EQ(notify.m_messages.size(), 1u);
    EXPECT_EQ(notify.m_messages[0].nMessage, QuillonMessage::kPlayFinished);
    EXPECT_EQ(notify.m_messages[0].wParam, 1u);
    EXPECT_EQ(notify.m_messages[0].lParam, 1);
}

TEST(CodeWaveGen, AFolderIsJoinedToTheNameAsItIs) {
    QTemporaryDir dir;
    CCodeWaveGen generator;
    generator.SetText("E");
    // No separator is added: "take" and "one.wav" become takeone.wav, so a caller who means a
    // folder has to end it with a slash.
    generator.SetFolder(dir.filePath("take"));
    generator.SetFileName("one.wav");
    ASSERT_EQ(generator.Generate(), CCodeWaveGen::EResult::Written);
    EXPECT_TRUE(QFile::exists(dir.filePath("takeone.wav")));
}

TEST(CodeWaveGen, AFileThatCannotBeWrittenIsReportedNotClaimed) {
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath("plain"), "a file, not a folder");
    CCodeWaveGen generator;
    CRecordingNotifyTarget notify;
    generator.SetNotifyWnd(&notify);
    generator.SetText("E");
    // "plain" is a file, so no path below it can be opened, whatever rights the user running the
    // test has.
    generator.SetFolder(dir.filePath("plain/"));
    generator.SetFileName("code.wav");
    EXPECT_EQ(generator.Generate(), CCodeWaveGen::EResult::WriteFailed);
    EXPECT_TRUE(generator.GetLastError().contains("code.wav"))
        << generator.GetLastError().toStdString();
    // The form still goes back to its idle look.
    EXPECT_EQ(notify.m_messages.size(), 1u);
}

// Refuses each format it is asked about and keeps the last question, so that the test can check
// device and format once Generate has returned.
class CRefusingQuery : public IWaveFormatQuery {
public:
    bool IsInputFormat(std::uint32_t device, const SWaveFormat& format) override {
        m_nDevice = device;
        m_format = format;
        return false;
    }
    std::uint32_t m_nDevice = 0;
    SWaveFormat m_format;
};

TEST(CodeWaveGen, ARefusedFormatWritesNothingAndPostsNothing) {
    QTemporaryDir dir;
    CCodeWaveGen generator;
    CRefusingQuery query;
    CRecordingNotifyTarget notify;
    generator.SetFormatQuery(&query);
    generator.SetNotifyWnd(&notify);
    generator.SetText("E");
    generator.SetFolder(dir.path() + "/");
    // A refusal leaves the folder empty and posts no message, unlike a failed write, which still
    // posts one. A caller that waits for the message has to look at the result too.
    EXPECT_EQ(generator.Generate(), CCodeWaveGen::EResult::FormatRefused);
    EXPECT_EQ(query.m_nDevice, IWaveFormatQuery::kWaveMapper);
    EXPECT_EQ(query.m_format, (SWaveFormat{1, 1, 11025, 22050, 2, 16, 0}));
    EXPECT_TRUE(notify.m_messages.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
