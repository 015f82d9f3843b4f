#pragma once

#include "export/AudioEncoder.h"
#include "export/AudioFileFormat.h"

#include <sndfile.h>

// WAV (16-bit PCM), FLAC (16-bit) and Ogg Vorbis through libsndfile.
//
// WAV and FLAC complete their headers at the end by moving back in the file. A WAV
// stream (standard output, a FIFO) gets its header first, with the sizes that the total
// frame count gives, and the samples after it; should fewer come, silence makes up the
// rest so that the header stays true. FLAC needs a file it can move in.
//
// Vorbis has no constant bitrate here: the bitrate asked for picks the quality whose
// nominal bitrate, as the Vorbis encoder gives it for this rate and one channel, is
// nearest. The range a rate allows is narrow at low rates (about 14 to 42 kbps at
// 8000 Hz, 48 to 240 kbps at 44100 and 48000 Hz), so the nearest end is taken outside it.
// At 88200 Hz and above the encoder states no nominal bitrate, and the middle quality
// (0.4 on Vorbis's scale of 0 to 1) is taken.
class CSndFileEncoder : public IAudioEncoder {
public:
    // Wav, Flac or Ogg.
    explicit CSndFileEncoder(EAudioFormat format);
    ~CSndFileEncoder() override;
    CSndFileEncoder(const CSndFileEncoder&) = delete;
    CSndFileEncoder& operator=(const CSndFileEncoder&) = delete;

    bool Open(CEncoderOutput& output, const SEncoderSettings& settings) override;
    bool Write(const std::int16_t* pSamples, std::size_t frames) override;
    bool Finish() override;
    QString ErrorString() const override { return m_strError; }
    bool NeedsSeekableOutput() const override { return m_eFormat == EAudioFormat::Flac; }

    // The size of the header a WAV stream starts with.
    static constexpr int kWavHeaderBytes = 44;
    // The most 16-bit frames a WAV file holds: its RIFF size has 32 bits.
    static constexpr std::uint64_t kMaxWavFrames = (0xFFFFFFFFull - 36) / 2;
    // libsndfile's compression level (0 best to 1 smallest, the Vorbis quality reversed)
    // for a bitrate, as described above.
    static double VorbisCompressionLevel(int sampleRate, int bitrateKbps);
    // The nominal bitrate in bits per second that Vorbis states for a level, or -1.
    static int VorbisNominalBitrate(int sampleRate, double level);

private:
    bool Fail(const QString& why);
    bool FailFromLibrary();
    bool WriteWavStreamHeader(const SEncoderSettings& settings);
    bool WriteSamples(const std::int16_t* pSamples, std::size_t frames);
    bool WriteEmptyFlac(int sampleRate);

    EAudioFormat m_eFormat;
    CEncoderOutput* m_pOutput = nullptr;
    SNDFILE* m_pFile = nullptr;
    bool m_bWavStream = false;
    int m_nRate = 0;
    std::uint64_t m_nPromised = 0;
    std::uint64_t m_nWritten = 0;
    QString m_strError;
};
