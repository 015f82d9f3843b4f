#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

struct lame_global_struct;

// One LAME encoder over one stretch of sound: mono at a constant bitrate, at the sample
// rate it is given (an MPEG rate), with the bit reservoir off so that every frame holds
// its own bits and frames of different encoders can follow one another. Its bytes are
// whole frames, appended to the vector the caller gives.
class CLameStream {
public:
    CLameStream() = default;
    ~CLameStream();
    CLameStream(const CLameStream&) = delete;
    CLameStream& operator=(const CLameStream&) = delete;

    // False, with ErrorString, when LAME does not take the rate and bitrate.
    bool Open(int sampleRate, int bitrateKbps);
    bool Encode(const std::int16_t* pSamples, std::size_t frames, std::vector<std::uint8_t>& out);
    // Encodes what LAME still holds, padded with silence to a whole frame.
    bool Flush(std::vector<std::uint8_t>& out);
    QString ErrorString() const { return m_strError; }

    // The samples LAME puts before the first sample of the sound.
    static constexpr int kEncoderDelay = 576;
    // The Info frame LAME makes for a stream of this rate and bitrate, with its counts
    // still to be filled in; empty when LAME makes none.
    static std::vector<std::uint8_t> InfoFrame(int sampleRate, int bitrateKbps);

private:
    bool Fail(const QString& why);
    bool Append(int bytes, std::vector<std::uint8_t>& out);

    lame_global_struct* m_pLame = nullptr;
    std::vector<std::uint8_t> m_encoded;
    QString m_strError;
};
