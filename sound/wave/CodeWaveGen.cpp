/*
 * Turns text into Morse audio by laying blocks of tone and silence into a WAV image in memory.
 * Generate asks the format query first, then BuildFile goes over the text twice:
 * CountCharacterBlocks sizes the data and WriteCharacterBlocks fills it. The second pass relies on
 * the size found by the first, so both must follow the same timing. Both read the values current
 * at the call, so the setters come before Generate.
 */
#include "sound/wave/CodeWaveGen.h"

#include "files/OutputFile.h"
#include "sound/AcceptAnyFormat.h"
#include "sound/NotifyTarget.h"
#include "sound/PlayerMessages.h"
#include "sound/ProgressStep.h"
#include "sound/keying/CodeTiming.h"

#include <QDir>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Three periods of a sine of peak 26214 from phase -pi/8: 3/32 of the sample rate.
constexpr std::array<std::int16_t, 32> kToneBlock{
    -10032, 5114,  18536, 25711, 24219, 14564, 0,      -14564, -24219, -25711, -18536,
    -5114,  10032, 21796, 26214, 21796, 10032, -5114,  -18536, -25711, -24219, -14564,
    0,      14564, 24219, 25711, 18536, 5114,  -10032, -21796, -26214, -21796};

// Puts the low byte of each sample first, as WAV data needs on any host. The first sample, -10032,
// is 0xD8D0 as unsigned and becomes D0 D8.
std::array<std::uint8_t, CCodeWaveGen::kBlockBytes> ToneBlockBytes() {
    std::array<std::uint8_t, CCodeWaveGen::kBlockBytes> bytes{};
    for (std::size_t i = 0; i < kToneBlock.size(); ++i) {
        const auto sample = static_cast<std::uint16_t>(kToneBlock[i]);
        bytes[2 * i] = static_cast<std::uint8_t>(sample & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(sample >> 8);
    }
    return bytes;
}

// The closing Farnsworth gap: the smallest k with k >= F x n / 2.
std::int64_t FarnsworthTail(int farnsworth, int blocksPerDot) {
    // Rounds up, so a half block is kept: F = 3 and n = 5 give 7.5 and so 8 blocks.
    if (farnsworth <= 0)
        return 0;
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(farnsworth) * blocksPerDot / 2.0));
}

void AppendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

CCodeWaveGen::CCodeWaveGen(QString folder) : m_strFolder(std::move(folder)) {}

CCodeWaveGen::~CCodeWaveGen() = default;

void CCodeWaveGen::SetText(std::string_view text) {
    m_strText = CCodeTiming::UpperCase(text);
}

int CCodeWaveGen::GetBlocksPerDot(float dotSeconds) {
    // The fraction is dropped: a dot of 0.1 s gives 21.7 and so 21 blocks. A dot shorter than
    // 0.0046 s gives 0, and characters then take no blocks at all.
    return static_cast<int>(std::trunc(static_cast<double>(dotSeconds) / 0.0046));
}

// Each symbol is followed by one dot of silence and the character by two more. With n = 5 and no
// Farnsworth value, the code .- takes 5 + 5 + 15 + 5 + 10 = 40 blocks, or 2560 bytes; a Farnsworth
// value of 2 adds a tail of 5 blocks.
std::uint64_t CCodeWaveGen::CountCharacterBlocks(unsigned char c, int n, int farnsworth) {
    if (n <= 0)
        return 0;
    const std::int64_t dot = n;
    std::int64_t blocks = 0;
    for (char symbol : CCodeTiming::GetCharCode(c)) {
        if (symbol == '.')
            blocks += dot;
        else if (symbol == '-')
            blocks += 3 * dot;
        else if (symbol == ' ')
            blocks += 3 * dot + (farnsworth > 0 ? std::int64_t(farnsworth) * dot : 0);
        blocks += dot;
    }
    return static_cast<std::uint64_t>(blocks + 2 * dot + FarnsworthTail(farnsworth, n));
}

// Mirrors CountCharacterBlocks symbol by symbol. A change to one schedule needs the same change in
// the other, or the writes pass the end of the data or leave it part empty.
std::size_t CCodeWaveGen::WriteCharacterBlocks(std::uint8_t* pBuffer, std::size_t position,
                                               unsigned char c, int n) {
    static const auto toneBlock = ToneBlockBytes();
    // The buffer starts zeroed, so silent blocks only move the position.
    const auto silence = [&](std::int64_t count) {
        if (count > 0)
            position += static_cast<std::size_t>(count) * kBlockBytes;
    };
    const auto tone = [&](std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i, position += kBlockBytes)
            std::memcpy(pBuffer + position, toneBlock.data(), kBlockBytes);
    };
    for (char symbol : CCodeTiming::GetCharCode(c)) {
        if (symbol == '.')
            tone(n);
        else if (symbol == '-')
            tone(3 * std::int64_t(n));
        else if (symbol == ' ') {
            silence(3 * std::int64_t(n));
            if (m_nFarnsworth > 0)
                silence(std::int64_t(m_nFarnsworth) * n);
        }
        silence(n);
    }
    silence(2 * std::int64_t(n));
    if (m_pProgress)
        m_pProgress->StepIt();
    silence(FarnsworthTail(m_nFarnsworth, n));
    return position;
}

SWaveFormat CCodeWaveGen::BuildWaveFormat() {
    // Comes first because the byte rate uses it: 16 / 8 x 1 = 2 bytes, then 2 x 11025 = 22050
    // bytes a second.
    m_nBlockAlign = static_cast<std::uint16_t>((m_wBitsPerSample / 8) * m_nChannels);
    m_nAvgBytesPerSec = m_nBlockAlign * m_nSamplesPerSec;
    return {m_wFormatTag,
            m_nChannels,
            m_nSamplesPerSec,
            m_nAvgBytesPerSec,
            m_nBlockAlign,
            m_wBitsPerSample,
            0};
}

QByteArray CCodeWaveGen::BuildFile() {
    const SWaveFormat format = BuildWaveFormat();
    const int n = GetBlocksPerDot(CCodeTiming::GetDotSeconds(m_nWPM));
    std::uint64_t blocks = 0;
    for (char ch : m_strText)
        blocks += CountCharacterBlocks(static_cast<unsigned char>(ch), n, m_nFarnsworth);
    const std::uint64_t dataBytes = blocks * kBlockBytes;
    constexpr std::uint64_t kHeaderBytes = 46;
    // Checked in 64 bits before any narrowing, so neither size field below can wrap.
    if (dataBytes > 0xFFFFFFFFull - kHeaderBytes)
        throw std::length_error("the sound is longer than a WAV file can hold");

    QByteArray file;
    file.reserve(static_cast<qsizetype>(kHeaderBytes + dataBytes));
    file.append("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 46 - 8 = 38, plus the data.
    AppendLittleEndian(file, static_cast<std::uint32_t>(38 + dataBytes), 4);
    file.append("WAVEfmt ", 8);
    AppendLittleEndian(file, 18, 4);
    AppendLittleEndian(file, format.wFormatTag, 2);
    AppendLittleEndian(file, format.nChannels, 2);
    AppendLittleEndian(file, format.nSamplesPerSec, 4);
    AppendLittleEndian(file, format.nAvgBytesPerSec, 4);
    AppendLittleEndian(file, format.nBlockAlign, 2);
    AppendLittleEndian(file, format.wBitsPerSample, 2);
    AppendLittleEndian(file, format.cbSize, 2);
    file.append("data", 4);
    AppendLittleEndian(file, static_cast<std::uint32_t>(dataBytes), 4);
    // The zero fill is the silence that WriteCharacterBlocks only steps over.
    file.resize(static_cast<qsizetype>(kHeaderBytes + dataBytes), '\0');

    // Taken after the last resize, since growing the array may move its bytes.
    auto* pData = reinterpret_cast<std::uint8_t*>(file.data()) + kHeaderBytes;
    std::size_t position = 0;
    for (char ch : m_strText)
        position = WriteCharacterBlocks(pData, position, static_cast<unsigned char>(ch), n);
    return file;
}

CCodeWaveGen::EResult CCodeWaveGen::Generate() {
    m_strLastError.clear();
    IWaveFormatQuery& query = m_pFormatQuery ? *m_pFormatQuery : CAcceptAnyFormat::Instance();
    // A refusal ends here with an empty error text and no message posted.
    if (!query.IsInputFormat(IWaveFormatQuery::kWaveMapper, BuildWaveFormat()))
        return EResult::FormatRefused;

    const QString path = GetPath();
    EResult result = EResult::Written;
    try {
        const QByteArray bytes = BuildFile();
        COutputFile file(path);
        // The tests stop at the first failure, so Commit is reached only after a full write.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.Commit()) {
            m_strLastError = QStringLiteral("The sound file \"%1\" could not be written: %2.")
                                 .arg(QDir::toNativeSeparators(path), file.errorString());
            result = EResult::WriteFailed;
        }
    } catch (const std::exception& error) {
        m_strLastError = QStringLiteral("The sound file \"%1\" could not be made: %2.")
                             .arg(QDir::toNativeSeparators(path), QString::fromUtf8(error.what()));
        result = EResult::WriteFailed;
    }
    // Posted after a failed write too, so the receiver learns that the work has ended.
    if (m_pNotify)
        m_pNotify->PostNotify(QuillonMessage::kPlayFinished, 1, 1);
    return result;
}
