/*
 * Holds one recording and converts it to and from a WAV file with a fixed 44-byte header.
 * BuildFormat or LoadFrom sets m_format, whose block align is the frame size of the sample buffer,
 * so the format must be set before SetBuffer. Save and Load only handle the file and leave the
 * layout to SaveTo and LoadFrom, which work on an open device.
 */
#include "sound/wave/Wave.h"

#include "files/OutputFile.h"
#include "sound/wave/WaveFileError.h"

#include <QFile>
#include <cstring>

namespace {

void AppendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Starts at the last byte, so 11 2B gives 0x2B11 = 11025. The cast to unsigned char keeps bytes
// from 0x80 up from being sign-extended.
std::uint32_t LittleEndian(const char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

} // namespace

CWave::~CWave() = default;

void CWave::BuildFormat(std::uint16_t channels, std::uint32_t samplesPerSec,
                        std::uint16_t bitsPerSample) {
    m_format.wFormatTag = 1;
    m_format.nChannels = channels;
    m_format.nSamplesPerSec = samplesPerSec;
    m_format.wBitsPerSample = bitsPerSample;
    // For 2 channels of 16 bits this is 2 x 16 / 8 = 4 bytes a frame.
    m_format.nBlockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    m_format.nAvgBytesPerSec =
        static_cast<std::uint32_t>(channels * bitsPerSample * samplesPerSec) / 8;
    // Old samples would be read with the wrong frame size, so they go with the old format.
    m_buffer.Clear(m_format.nBlockAlign);
}

// count is in frames, not bytes. A null pointer leaves the wave empty.
bool CWave::SetBuffer(std::unique_ptr<std::uint8_t[]> pData, std::uint32_t count) {
    m_buffer.Attach(std::move(pData), count, m_format.nBlockAlign);
    return true;
}

bool CWave::SetBuffer(const void* pData, std::uint32_t count) {
    return m_buffer.CopyFrom(pData, count, m_format.nBlockAlign);
}

std::uint64_t CWave::GetBufferLength() const {
    return std::uint64_t(m_buffer.GetNumSamples()) * m_format.nBlockAlign;
}

void CWave::SaveTo(QIODevice& device, const QString& name) const {
    const std::uint64_t length = GetBufferLength();
    // The limit leaves room for the 36 header bytes that the RIFF size counts besides the samples.
    if (length > 0xFFFFFFFFull - 36)
        throw CWaveFileError(name, QStringLiteral("the recording is too long for a WAV file"));
    QByteArray header;
    header.append("RIFF", 4);
    AppendLittleEndian(header, static_cast<std::uint32_t>(36 + length), 4);
    header.append("WAVEfmt ", 8);
    AppendLittleEndian(header, 16, 4);
    AppendLittleEndian(header, m_format.wFormatTag, 2);
    AppendLittleEndian(header, m_format.nChannels, 2);
    AppendLittleEndian(header, m_format.nSamplesPerSec, 4);
    AppendLittleEndian(header, m_format.nAvgBytesPerSec, 4);
    AppendLittleEndian(header, m_format.nBlockAlign, 2);
    AppendLittleEndian(header, m_format.wBitsPerSample, 2);
    header.append("data", 4);
    AppendLittleEndian(header, static_cast<std::uint32_t>(length), 4);
    const auto dataLength = static_cast<qint64>(length);
    if (device.write(header) != header.size() ||
        (dataLength > 0 &&
         device.write(reinterpret_cast<const char*>(GetBuffer()), dataLength) != dataLength))
        throw CWaveFileError(name, device.errorString());
}

void CWave::Save(const QString& path) const {
    COutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CWaveFileError(path, file.errorString());
    // An exception here leaves the function before Commit, so an incomplete file is not committed.
    SaveTo(file, path);
    if (!file.Commit())
        throw CWaveFileError(path, file.errorString());
}

void CWave::LoadFrom(QIODevice& device, const QString& name) {
    const auto invalid = [&](const QString& why) { return CWaveFileError(name, why); };
    char header[44];
    if (device.read(header, sizeof header) != qint64(sizeof header))
        throw invalid(QStringLiteral("the file is too short for a WAV header"));
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVEfmt ", 8) != 0)
        throw invalid(QStringLiteral("the file is not a RIFF wave file"));
    // Only the plain layout is read: with an 18-byte format chunk, as CCodeWaveGen writes, the
    // data tag sits at offset 38 and the file is refused.
    if (std::memcmp(header + 36, "data", 4) != 0)
        throw invalid(QStringLiteral("the data chunk does not follow a 16-byte format chunk"));
    SWaveFormat format;
    format.wFormatTag = static_cast<std::uint16_t>(LittleEndian(header + 20, 2));
    format.nChannels = static_cast<std::uint16_t>(LittleEndian(header + 22, 2));
    format.nSamplesPerSec = LittleEndian(header + 24, 4);
    format.nAvgBytesPerSec = LittleEndian(header + 28, 4);
    format.nBlockAlign = static_cast<std::uint16_t>(LittleEndian(header + 32, 2));
    format.wBitsPerSample = static_cast<std::uint16_t>(LittleEndian(header + 34, 2));
    format.cbSize = m_format.cbSize;
    // A block align of 0 would divide by zero when the frames are counted below.
    if (format.nBlockAlign == 0)
        throw invalid(QStringLiteral("the block alignment is 0"));
    const std::uint32_t dataSize = LittleEndian(header + 40, 4);
    const qint64 left =
        device.isSequential() ? device.bytesAvailable() : device.size() - device.pos();
    // Checked before allocating, so a damaged size field cannot ask for gigabytes.
    if (qint64(dataSize) > left)
        throw invalid(QStringLiteral("the data chunk is larger than the file"));

    // Rounds down to whole frames: 7 bytes with a block align of 2 give 3 frames, and the last
    // byte is not read.
    const std::uint32_t count = dataSize / format.nBlockAlign;
    const qint64 bytes = qint64(count) * format.nBlockAlign;
    // The samples go into a local buffer and the members change only after the full read, so a
    // failed load leaves the old recording and format intact.
    CWaveBuffer buffer;
    if (!buffer.Allocate(count, format.nBlockAlign))
        throw invalid(QStringLiteral("there is not enough memory for the samples"));
    if (bytes > 0 && device.read(reinterpret_cast<char*>(buffer.GetBuffer()), bytes) != bytes)
        throw invalid(QStringLiteral("the file ends inside its samples"));
    m_format = format;
    m_buffer = std::move(buffer);
}

void CWave::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CWaveFileError(path, file.errorString());
    LoadFrom(file, path);
}
