#pragma once

#include "files/AudioEncoder.h"

#include <vector>

struct lame_global_struct;

// MP3 through LAME: one channel at a constant bitrate (64 kbps unless asked otherwise,
// from 8 to 320 kbps; LAME takes the nearest that the MPEG version of the rate allows).
//
// The MPEG rates (8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 and 48000 Hz)
// are encoded as they are. Another rate is resampled by LAME to the lowest MPEG rate above
// it, and a rate above 48000 Hz to 48000 Hz: a keyed tone lies far below either rate's
// upper limit, so nothing that is heard is lost.
//
// In a file the first frame carries the encoder's delay and padding (the Info tag), so that
// a decoder gives back exactly the samples written. A stream (standard output, a FIFO) has
// no such frame, and its decoder gives LAME's delay of 1105 samples of silence before the
// sound and up to one frame (1152 samples) after it.
class CLameEncoder : public IAudioEncoder {
public:
    CLameEncoder();
    ~CLameEncoder() override;
    CLameEncoder(const CLameEncoder&) = delete;
    CLameEncoder& operator=(const CLameEncoder&) = delete;

    bool Open(CEncoderOutput& output, const SEncoderSettings& settings) override;
    bool Write(const std::int16_t* pSamples, std::size_t frames) override;
    bool Finish() override;
    QString ErrorString() const override { return m_strError; }
    bool NeedsSeekableOutput() const override { return false; }

    // The rate that a source's rate is encoded at, as described above.
    static int EncodedRate(int sampleRate);

private:
    bool Fail(const QString& why);
    bool WriteEncoded(int bytes);

    lame_global_struct* m_pLame = nullptr;
    CEncoderOutput* m_pOutput = nullptr;
    bool m_bInfoTag = false;
    std::vector<unsigned char> m_encoded;
    QString m_strError;
};
