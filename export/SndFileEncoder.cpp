/*
 * Writes mono 16-bit samples as WAV, FLAC or Ogg Vorbis, with libsndfile doing its file operations
 * through callbacks onto a CEncoderOutput. Open picks the format and opens the library's handle,
 * Write passes samples on and counts them, and Finish closes the handle, which completes the file.
 * A WAV to an output that cannot seek takes another path: Open writes the header itself from the
 * promised frame count, libsndfile then writes bare samples, and Finish fills any shortfall with
 * silence. For Vorbis, the level is found by opening trial encoders on a memory buffer and reading
 * the bitrate their headers state.
 */
#include "export/SndFileEncoder.h"

#include "export/EncoderOutput.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// libsndfile's file operations onto an encoder's output. Reading is never needed, since
// the files are only written.
sf_count_t OutputLength(void* user) {
    return static_cast<CEncoderOutput*>(user)->Length();
}

sf_count_t OutputSeek(sf_count_t offset, int whence, void* user) {
    auto* output = static_cast<CEncoderOutput*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target += output->Position();
    else if (whence == SEEK_END)
        target += output->Length();
    // libsndfile expects the new position from the start of the file, or -1 on failure.
    return output->Seek(target) ? target : -1;
}

sf_count_t OutputRead(void*, sf_count_t, void*) {
    return 0;
}

sf_count_t OutputWrite(const void* data, sf_count_t count, void* user) {
    // A failed write is reported as 0 bytes, so that the library sees a short write; the reason
    // stays with the output, where FailFromLibrary looks for it.
    return static_cast<CEncoderOutput*>(user)->Write(data, count) ? count : 0;
}

sf_count_t OutputTell(void* user) {
    return static_cast<CEncoderOutput*>(user)->Position();
}

// The order of the five is that of the library's struct: length, seek, read, write, tell.
SF_VIRTUAL_IO g_outputIo{OutputLength, OutputSeek, OutputRead, OutputWrite, OutputTell};

// A growing byte array, to look at the headers Vorbis writes for a level.
struct SMemory {
    QByteArray bytes;
    sf_count_t nPosition = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<SMemory*>(user)->bytes.size();
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* memory = static_cast<SMemory*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target += memory->nPosition;
    else if (whence == SEEK_END)
        target += memory->bytes.size();
    if (target < 0)
        return -1;
    memory->nPosition = target;
    return target;
}

sf_count_t MemoryWrite(const void* data, sf_count_t count, void* user) {
    auto* memory = static_cast<SMemory*>(user);
    const sf_count_t end = memory->nPosition + count;
    // Writing inside the array replaces bytes, and it grows just by what reaches past the end: 20
    // bytes at position 50 of 58 make it 70.
    if (end > memory->bytes.size())
        memory->bytes.resize(qsizetype(end));
    std::memcpy(memory->bytes.data() + memory->nPosition, data, std::size_t(count));
    memory->nPosition = end;
    return count;
}

sf_count_t MemoryTell(void* user) {
    return static_cast<SMemory*>(user)->nPosition;
}

SF_VIRTUAL_IO g_memoryIo{MemoryLength, MemorySeek, OutputRead, MemoryWrite, MemoryTell};

std::uint32_t ReadLittle32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
           std::uint32_t(u[3]) << 24;
}

void PutLittle(char* p, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        p[i] = char((value >> (8 * i)) & 0xFF);
}

int FormatCode(EAudioFormat format) {
    switch (format) {
    case EAudioFormat::Wav:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case EAudioFormat::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case EAudioFormat::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case EAudioFormat::Mp3:
        break;
    }
    // 0 stands for a format this encoder does not write, which Open turns into an error.
    return 0;
}

constexpr double kVorbisMiddleLevel = 0.6; // quality 0.4

} // namespace

CSndFileEncoder::CSndFileEncoder(EAudioFormat format) : m_eFormat(format) {}

CSndFileEncoder::~CSndFileEncoder() {
    if (m_pFile)
        sf_close(m_pFile);
}

bool CSndFileEncoder::Fail(const QString& why) {
    m_strError = why;
    return false;
}

bool CSndFileEncoder::FailFromLibrary() {
    // A failed write below the library is the system's reason; the library's own is vaguer.
    if (m_pOutput && m_pOutput->Failed())
        return Fail(m_pOutput->ErrorString());
    // When opening failed, m_pFile is null, and sf_strerror then gives the reason of the last
    // failed open.
    return Fail(QString::fromLocal8Bit(sf_strerror(m_pFile)));
}

bool CSndFileEncoder::Open(CEncoderOutput& output, const SEncoderSettings& settings) {
    // Both this pointer and the library's handle keep using the output, so it has to live until
    // Finish or the destructor has closed the file.
    m_pOutput = &output;
    m_nRate = settings.nSampleRate;
    m_nPromised = settings.nTotalFrames;
    m_nWritten = 0;
    if (FormatCode(m_eFormat) == 0)
        return Fail(QStringLiteral("This encoder writes WAV, FLAC and Ogg Vorbis only."));
    if (NeedsSeekableOutput() && !output.CanSeek())
        return Fail(QStringLiteral("A FLAC file must be written to a file, not a stream."));
    SF_INFO info{};
    info.samplerate = settings.nSampleRate;
    info.channels = 1;
    info.format = FormatCode(m_eFormat);
    m_bWavStream = m_eFormat == EAudioFormat::Wav && !output.CanSeek();
    if (m_bWavStream) {
        if (!WriteWavStreamHeader(settings))
            return false;
        // As raw data the library adds no header of its own and has nothing to go back and
        // correct; the byte order is named because WAV samples are little-endian.
        info.format = SF_FORMAT_RAW | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE;
    }
    m_pFile = sf_open_virtual(&g_outputIo, SFM_WRITE, &info, &output);
    if (!m_pFile)
        return FailFromLibrary();
    if (m_eFormat == EAudioFormat::Ogg) {
        double level = VorbisCompressionLevel(settings.nSampleRate, settings.nBitrateKbps);
        // The level must be set before the first samples, since the Vorbis headers and the
        // encoder's setup depend on it.
        if (!sf_command(m_pFile, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level))
            return FailFromLibrary();
    }
    return true;
}

bool CSndFileEncoder::WriteWavStreamHeader(const SEncoderSettings& settings) {
    const std::uint64_t dataBytes = settings.nTotalFrames * 2;
    // At the limit of 2147483629 frames the data is 4294967258 bytes, and with the 36 more of the
    // header the RIFF size still fits 32 bits.
    if (settings.nTotalFrames > kMaxWavFrames)
        return Fail(QStringLiteral("The sound is too long for a WAV file, which holds 4 GB."));
    std::array<char, kWavHeaderBytes> header{};
    std::memcpy(header.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the header's 44 count: 1000 frames
    // give 2000 bytes of data and a size of 2036.
    PutLittle(header.data() + 4, std::uint32_t(36 + dataBytes), 4);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    PutLittle(header.data() + 16, 16, 4); // the format chunk's size
    PutLittle(header.data() + 20, 1, 2);  // PCM
    PutLittle(header.data() + 22, 1, 2);  // one channel
    PutLittle(header.data() + 24, std::uint32_t(settings.nSampleRate), 4);
    PutLittle(header.data() + 28, std::uint32_t(settings.nSampleRate) * 2, 4); // bytes a second
    PutLittle(header.data() + 32, 2, 2);                                       // block align
    PutLittle(header.data() + 34, 16, 2);                                      // bits
    std::memcpy(header.data() + 36, "data", 4);
    PutLittle(header.data() + 40, std::uint32_t(dataBytes), 4);
    if (!m_pOutput->Write(header.data(), kWavHeaderBytes))
        return Fail(m_pOutput->ErrorString());
    return true;
}

bool CSndFileEncoder::Write(const std::int16_t* pSamples, std::size_t frames) {
    if (!m_pFile)
        return Fail(QStringLiteral("The encoder is not open."));
    // The header is already out and cannot be changed, so samples beyond the promise are refused
    // whole. As this keeps m_nWritten within m_nPromised, the unsigned subtraction cannot wrap.
    // Other outputs are not held to the promise.
    if (m_bWavStream && frames > m_nPromised - m_nWritten)
        return Fail(QStringLiteral("More samples came than the WAV header gives room for."));
    return WriteSamples(pSamples, frames);
}

bool CSndFileEncoder::WriteSamples(const std::int16_t* pSamples, std::size_t frames) {
    // With one channel, the items that sf_write_short counts are the same as frames. A short write
    // is a failure, and m_nWritten is then left as it was.
    if (sf_write_short(m_pFile, pSamples, sf_count_t(frames)) != sf_count_t(frames))
        return FailFromLibrary();
    m_nWritten += frames;
    return true;
}

bool CSndFileEncoder::Finish() {
    if (!m_pFile)
        return Fail(QStringLiteral("The encoder is not open."));
    if (m_bWavStream) {
        static const std::array<std::int16_t, 4096> silence{};
        while (m_nWritten < m_nPromised) {
            // With 10000 frames promised and 1000 written, the rounds write 4096, 4096 and 808.
            const std::size_t frames =
                std::size_t(std::min<std::uint64_t>(silence.size(), m_nPromised - m_nWritten));
            if (!WriteSamples(silence.data(), frames))
                return false;
        }
    }
    SNDFILE* file = m_pFile;
    // Cleared before the close, so that the destructor does not close the handle a second time and
    // a later Write or Finish is refused.
    m_pFile = nullptr;
    const int result = sf_close(file);
    if (m_pOutput->Failed())
        return Fail(m_pOutput->ErrorString());
    // The handle is gone after sf_close, so the text comes from the error number it returned.
    if (result != 0)
        return Fail(QString::fromLocal8Bit(sf_error_number(result)));
    // libsndfile writes a FLAC file's header with its first samples: a sound without any
    // still needs one to be a FLAC file.
    if (m_eFormat == EAudioFormat::Flac && m_pOutput->Length() == 0)
        return WriteEmptyFlac(m_nRate);
    return true;
}

bool CSndFileEncoder::WriteEmptyFlac(int sampleRate) {
    // "fLaC" and the one metadata block, the last: the stream information, 34 bytes.
    std::array<std::uint8_t, 42> bytes{'f', 'L', 'a', 'C', 0x80, 0, 0, 34};
    std::uint8_t* info = bytes.data() + 8;
    constexpr int kBlockSize = 4096;
    // 4096 is 0x1000, stored high byte first as 0x10 and 0x00 in both fields.
    info[0] = info[2] = kBlockSize >> 8; // the least and the most samples in a block
    info[1] = info[3] = kBlockSize & 0xFF;
    // The frame sizes stay 0 (unknown). The rate in 20 bits, one channel (0 in 3 bits) and
    // 16 bits (15 in 5 bits), then 36 bits of total samples, 0; the MD5 sum stays 0 too.
    const auto rate = std::uint32_t(sampleRate);
    // The rate starts at byte 10, after 4 bytes of block sizes and 6 of frame sizes. 44100 is
    // 0x0AC44 in 20 bits, which gives 0x0A, 0xC4 and the high half of 0x40; the 15 for 16 bits
    // straddles the next two bytes and leaves 0xF0 in the second.
    info[10] = std::uint8_t(rate >> 12);
    info[11] = std::uint8_t(rate >> 4);
    info[12] = std::uint8_t((rate & 0x0F) << 4 | 0 << 1 | 15 >> 4);
    info[13] = std::uint8_t((15 & 0x0F) << 4);
    if (!m_pOutput->Write(bytes.data(), std::int64_t(bytes.size())))
        return Fail(m_pOutput->ErrorString());
    return true;
}

int CSndFileEncoder::VorbisNominalBitrate(int sampleRate, double level) {
    SMemory memory;
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open_virtual(&g_memoryIo, SFM_WRITE, &info, &memory);
    if (!file)
        return -1;
    // No samples are written, as the headers alone are wanted. The close completes them in memory,
    // so the search has to come after it.
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    sf_close(file);
    // The identification header: "\x01vorbis", version, channels, rate, then the maximum,
    // nominal and minimum bitrates.
    const qsizetype at = memory.bytes.indexOf(QByteArray("\x01vorbis", 7));
    if (at < 0 || memory.bytes.size() < at + 7 + 4 + 1 + 4 + 4 + 4)
        return -1;
    // The nominal bitrate follows 7 bytes of signature, 4 of version, 1 of channels, 4 of rate and
    // 4 of the maximum, which makes 20. The size test above reaches to its end at 24.
    const auto nominal = std::int32_t(ReadLittle32(memory.bytes.constData() + at + 20));
    return nominal > 0 ? nominal : -1;
}

double CSndFileEncoder::VorbisCompressionLevel(int sampleRate, int bitrateKbps) {
    // The search opens an encoder for every level it tries, up to 16 in one call: the two ends,
    // twelve steps and the two last candidates.
    const double wanted = bitrateKbps * 1000.0;
    double richest = 0.0; // the highest bitrate
    double leanest = 1.0;
    const int most = VorbisNominalBitrate(sampleRate, richest);
    const int least = VorbisNominalBitrate(sampleRate, leanest);
    if (most < 0 || least < 0)
        return kVorbisMiddleLevel;
    if (wanted >= most)
        return richest;
    if (wanted <= least)
        return leanest;
    // The nominal bitrate falls as the level rises; halving the interval a dozen times
    // comes within a thousandth of the level, finer than the encoder's own steps.
    for (int step = 0; step < 12; ++step) {
        const double middle = (richest + leanest) / 2;
        const int bitrate = VorbisNominalBitrate(sampleRate, middle);
        if (bitrate < 0)
            return kVorbisMiddleLevel;
        // Through the loop the bitrate at richest stays at or above the wanted one and that at
        // leanest below it, so the wanted bitrate remains between them. If level 0.5 gives too
        // little, leanest becomes 0.5 and 0.25 is tried next. After twelve halvings the interval
        // is 1/4096 wide.
        if (bitrate >= wanted)
            richest = middle;
        else
            leanest = middle;
    }
    const int atRichest = VorbisNominalBitrate(sampleRate, richest);
    const int atLeanest = VorbisNominalBitrate(sampleRate, leanest);
    // The encoder's bitrates may jump between the two levels, so the nearer one is taken, and on a
    // tie the richer.
    return std::abs(atRichest - wanted) <= std::abs(atLeanest - wanted) ? richest : leanest;
}
