#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

class CEncoderOutput;

struct SEncoderSettings {
    // The bitrates that Ogg Vorbis and MP3 take.
    static constexpr int kMinBitrateKbps = 8;
    static constexpr int kMaxBitrateKbps = 320;

    int nSampleRate = 0;
    // The bitrate of the lossy containers in kilobits per second; the lossless ignore it.
    int nBitrateKbps = 64;
    // Every frame that will be written, for a header that must be right from its first byte.
    std::uint64_t nTotalFrames = 0;
};

// Turns 16-bit mono samples into one container's bytes. Called from one thread, in the
// order Open, Write..., Finish; an encoder destroyed without Finish leaves whatever it
// wrote for its output to discard. On false, ErrorString says why.
class IAudioEncoder {
public:
    virtual ~IAudioEncoder() = default;
    virtual bool Open(CEncoderOutput& output, const SEncoderSettings& settings) = 0;
    virtual bool Write(const std::int16_t* pSamples, std::size_t frames) = 0;
    // Writes what the encoder still holds and completes the headers.
    virtual bool Finish() = 0;
    virtual QString ErrorString() const = 0;
    // Whether the output must be a file that can be moved in (see CEncoderOutput).
    virtual bool NeedsSeekableOutput() const = 0;
};
