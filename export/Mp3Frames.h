#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The parts of MPEG audio Layer III that joining separately encoded pieces of one sound
// needs: frame lengths from their headers, the MPEG tables of rates and bitrates, and the
// Info frame that tells a decoder how many frames there are and how many samples of the
// first and the last to drop, so that it gives back exactly the samples encoded.
class CMp3Frames {
public:
    // The MPEG rates, in their three versions; any other rate cannot be written.
    static bool TakesRate(int sampleRate);
    static const std::vector<int>& Rates();
    // The constant bitrates the rate's MPEG version has, lowest first; empty for a rate
    // that is not an MPEG rate.
    static std::vector<int> Bitrates(int sampleRate);
    // 1152 samples a frame for MPEG-1 (32000 Hz and above), 576 for the lower rates.
    static int SamplesPerFrame(int sampleRate);

    // The length of the Layer III frame whose header is at pHeader, 0 when these four
    // bytes are no such header.
    static std::size_t FrameBytes(const std::uint8_t* pHeader);
    // The offsets at which each frame of the bytes starts; false when the bytes are not
    // whole frames from the first to the last.
    static bool Split(const std::vector<std::uint8_t>& bytes, std::vector<std::size_t>& starts);

    // The CRC-16 (polynomial 0x8005, reflected) that the Info frame keeps of the audio
    // and of itself.
    static std::uint16_t Crc16(std::uint16_t crc, const std::uint8_t* pData, std::size_t size);

    // What a stream's Info frame says about it.
    struct SInfo {
        std::uint32_t nFrames = 0;     // the audio frames, not counting the Info frame
        std::uint32_t nBytes = 0;      // the whole stream, the Info frame included
        std::uint32_t nDelay = 0;      // the encoder's samples before the sound
        std::uint32_t nPadding = 0;    // the samples after it in the last frame
        std::uint16_t nMusicCrc = 0;   // the CRC-16 of the audio frames
        std::vector<std::uint8_t> toc; // 100 steps: where each percent of the time begins,
                                       // in 256ths of nBytes
    };
    // Rewrites the counts of an Info frame as LAME makes it (its version, filter and
    // flags stay) and its own CRC; false when the frame is not one.
    static bool FillInfo(std::vector<std::uint8_t>& frame, const SInfo& info);
    // Sets the bitrate an Info frame states for the stream, which may be lower than its
    // own frame's; false when the frame is not one.
    static bool SetStatedBitrate(std::vector<std::uint8_t>& frame, int bitrateKbps);
    // The counts of an Info frame; false when it is not one.
    static bool ReadInfo(const std::vector<std::uint8_t>& frame, SInfo& info);
};
