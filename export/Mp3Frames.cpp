/*
 * Reads and rewrites MPEG Layer III frames as bytes, without decoding the sound. VersionOf maps a
 * sample rate to its MPEG version, on which the bitrates and the samples per frame depend.
 * FrameBytes works out a frame's length from its header; Split walks a stream with it, and
 * InfoOffset uses it to check that a vector is exactly one frame. FillInfo, SetStatedBitrate and
 * ReadInfo find their fields through InfoOffset and return false when it gives 0. SetStatedBitrate
 * has to come before FillInfo, whose CRC covers the stated bitrate.
 */
#include "export/Mp3Frames.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array<int, 15> kMpeg1Kbps{0,   32,  40,  48,  56,  64,  80, 96,
                                         112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kMpeg2Kbps{0,  8,  16, 24,  32,  40,  48, 56,
                                         64, 80, 96, 112, 128, 144, 160};
// MPEG-2.5 has MPEG-2's table, of which LAME writes up to 64 kbps.
constexpr int kMpeg25HighestKbps = 64;

// Version bits of the header: 0 MPEG-2.5, 2 MPEG-2, 3 MPEG-1 (1 is reserved).
constexpr std::array<std::array<int, 3>, 4> kRatesByVersion{
    {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}}};

enum class EVersion { Mpeg1, Mpeg2, Mpeg25, None };

EVersion VersionOf(int sampleRate) {
    for (int version = 0; version < 4; ++version) {
        for (const int rate : kRatesByVersion[std::size_t(version)]) {
            // Without the test for 0, a rate of 0 would match the reserved row and pass for
            // MPEG-2.5.
            if (rate != 0 && rate == sampleRate)
                return version == 3   ? EVersion::Mpeg1
                       : version == 2 ? EVersion::Mpeg2
                                      : EVersion::Mpeg25;
        }
    }
    return EVersion::None;
}

// The Info frame's fields, from the "Info" (or "Xing") word; the LAME part follows the
// Xing part's 120 bytes.
constexpr std::size_t kFlags = 4;
constexpr std::size_t kFrameCount = 8;
constexpr std::size_t kByteCount = 12;
constexpr std::size_t kToc = 16;
constexpr std::size_t kTocSize = 100;
// The TOC runs from 16 to 116, and the 4 bytes of the quality field fill the rest up to here.
constexpr std::size_t kLame = 120;
constexpr std::size_t kStatedBitrate = kLame + 20;
constexpr std::size_t kDelayPadding = kLame + 21;
constexpr std::size_t kMusicLength = kLame + 28;
constexpr std::size_t kMusicCrc = kLame + 32;
constexpr std::size_t kTagCrc = kLame + 34;
constexpr std::size_t kTagEnd = kLame + 36;
constexpr std::uint32_t kAllFields = 0x0F; // frames, bytes, TOC and quality

void PutBig(std::uint8_t* p, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        p[i] = std::uint8_t(value & 0xFF);
        value >>= 8;
    }
}

std::uint32_t ReadBig(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// Where "Info" or "Xing" starts in the frame: after the header and the side information
// of one channel (17 bytes for MPEG-1, 9 for the others). 0 when it is not there.
std::size_t InfoOffset(const std::vector<std::uint8_t>& frame) {
    // The length in the header must equal the vector's size, so a cut frame or several frames in a
    // row are refused. Since a real offset is at least 4 + 9 = 13, 0 is free to mean none.
    if (frame.size() < 4 || CMp3Frames::FrameBytes(frame.data()) != frame.size())
        return 0;
    const bool mpeg1 = ((frame[1] >> 3) & 3) == 3;
    const bool mono = (frame[3] >> 6) == 3;
    const std::size_t side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::size_t at = 4 + side;
    // For MPEG-1 mono the word is at 4 + 17 = 21, so the frame needs 21 + 156 = 177 bytes. At
    // 44100 Hz a 48 kbps frame has 156 and is too short, while one of 56 kbps has 182.
    if (frame.size() < at + kTagEnd)
        return 0;
    if (std::memcmp(&frame[at], "Info", 4) != 0 && std::memcmp(&frame[at], "Xing", 4) != 0)
        return 0;
    // A field whose flag is not set is left out and the later ones move up, so the fixed offsets
    // hold only when all four are there.
    if ((ReadBig(&frame[at + kFlags], 4) & kAllFields) != kAllFields)
        return 0;
    return at;
}

} // namespace

bool CMp3Frames::TakesRate(int sampleRate) {
    return VersionOf(sampleRate) != EVersion::None;
}

const std::vector<int>& CMp3Frames::Rates() {
    static const std::vector<int> rates{8000,  11025, 12000, 16000, 22050,
                                        24000, 32000, 44100, 48000};
    return rates;
}

std::vector<int> CMp3Frames::Bitrates(int sampleRate) {
    const EVersion version = VersionOf(sampleRate);
    std::vector<int> bitrates;
    if (version == EVersion::None)
        return bitrates;
    const auto& table = version == EVersion::Mpeg1 ? kMpeg1Kbps : kMpeg2Kbps;
    for (const int kbps : table) {
        if (kbps != 0 && (version != EVersion::Mpeg25 || kbps <= kMpeg25HighestKbps))
            bitrates.push_back(kbps);
    }
    return bitrates;
}

int CMp3Frames::SamplesPerFrame(int sampleRate) {
    // A rate that is no MPEG rate gives 576 too, so TakesRate has to be asked first where the rate
    // is in doubt.
    return VersionOf(sampleRate) == EVersion::Mpeg1 ? 1152 : 576;
}

std::size_t CMp3Frames::FrameBytes(const std::uint8_t* pHeader) {
    if (pHeader[0] != 0xFF || (pHeader[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (pHeader[1] >> 3) & 3;
    const int layer = (pHeader[1] >> 1) & 3;
    const int bitrateIndex = pHeader[2] >> 4;
    const int rateIndex = (pHeader[2] >> 2) & 3;
    const int padding = (pHeader[2] >> 1) & 1;
    // Layer bits of 1 mean Layer III. Bitrate index 0 is the free format, which states no bitrate
    // to work a length out from; index 15 and rate index 3 are not valid. Refusing version 1 and
    // rate index 3 also keeps the division below from a rate of 0 and the lookup inside its row.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    const int rate = kRatesByVersion[std::size_t(version)][std::size_t(rateIndex)];
    // 1152 samples are 144 bytes for each bit per sample, and kbps times 1000 makes 144000. At 128
    // kbps and 44100 Hz this is 18432000 / 44100 = 417 rounded down, or 418 with the padding byte.
    // The lower versions have half the samples, hence 72000.
    if (version == 3)
        return std::size_t(144000 * kMpeg1Kbps[std::size_t(bitrateIndex)] / rate + padding);
    return std::size_t(72000 * kMpeg2Kbps[std::size_t(bitrateIndex)] / rate + padding);
}

bool CMp3Frames::Split(const std::vector<std::uint8_t>& bytes, std::vector<std::size_t>& starts) {
    starts.clear();
    std::size_t at = 0;
    while (at < bytes.size()) {
        // With fewer than 4 bytes left there is no whole header to read, and the 0 ends the walk
        // as a failure. The starts found before it stay in the vector; empty input succeeds with
        // none.
        const std::size_t length = bytes.size() - at >= 4 ? FrameBytes(&bytes[at]) : 0;
        if (length == 0 || length > bytes.size() - at)
            return false;
        starts.push_back(at);
        at += length;
    }
    return true;
}

std::uint16_t CMp3Frames::Crc16(std::uint16_t crc, const std::uint8_t* pData, std::size_t size) {
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? (value >> 1) ^ 0xA001 : value >> 1;
            t[i] = std::uint16_t(value);
        }
        return t;
    }();
    // The result can be passed back in as crc to go on with the next piece, which gives the same
    // value as one call over both.
    for (std::size_t i = 0; i < size; ++i)
        crc = std::uint16_t((crc >> 8) ^ table[(crc ^ pData[i]) & 0xFF]);
    return crc;
}

bool CMp3Frames::FillInfo(std::vector<std::uint8_t>& frame, const SInfo& info) {
    const std::size_t at = InfoOffset(frame);
    if (at == 0 || info.toc.size() != kTocSize || info.nDelay > 0xFFF || info.nPadding > 0xFFF)
        return false;
    std::uint8_t* p = frame.data() + at;
    PutBig(p + kFrameCount, info.nFrames, 4);
    PutBig(p + kByteCount, info.nBytes, 4);
    std::copy(info.toc.begin(), info.toc.end(), p + kToc);
    // Delay and padding share 3 bytes, 12 bits each, which is why neither may exceed 0xFFF: 576
    // and 1000 become 0x2403E8.
    PutBig(p + kDelayPadding, info.nDelay << 12 | info.nPadding, 3);
    PutBig(p + kMusicLength, info.nBytes, 4);
    PutBig(p + kMusicCrc, info.nMusicCrc, 2);
    // This comes last, since the CRC covers everything from the frame's header up to the CRC field
    // itself, including the fields just written.
    PutBig(p + kTagCrc, Crc16(0, frame.data(), at + kTagCrc), 2);
    return true;
}

bool CMp3Frames::SetStatedBitrate(std::vector<std::uint8_t>& frame, int bitrateKbps) {
    const std::size_t at = InfoOffset(frame);
    if (at == 0)
        return false;
    // The field is one byte, so 320 kbps is stated as 255. The frame's CRC no longer matches after
    // this until FillInfo writes it anew.
    frame[at + kStatedBitrate] = std::uint8_t(std::min(bitrateKbps, 255));
    return true;
}

bool CMp3Frames::ReadInfo(const std::vector<std::uint8_t>& frame, SInfo& info) {
    const std::size_t at = InfoOffset(frame);
    if (at == 0)
        return false;
    const std::uint8_t* p = frame.data() + at;
    info.nFrames = ReadBig(p + kFrameCount, 4);
    info.nBytes = ReadBig(p + kByteCount, 4);
    info.toc.assign(p + kToc, p + kToc + kTocSize);
    const std::uint32_t delayPadding = ReadBig(p + kDelayPadding, 3);
    info.nDelay = delayPadding >> 12;
    info.nPadding = delayPadding & 0xFFF;
    info.nMusicCrc = std::uint16_t(ReadBig(p + kMusicCrc, 2));
    // The fields are already in info when the CRC is compared, so false can come with info
    // changed.
    return Crc16(0, frame.data(), at + kTagCrc) == ReadBig(p + kTagCrc, 2);
}
