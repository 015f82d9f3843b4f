/*
 * Encodes 16-bit mono samples to MP3 with LAME and passes the bytes to an output that the caller
 * owns and must keep alive. Open sets LAME up and must succeed first, Write may then be called
 * repeatedly, and Finish drains the encoder and, on a seekable output, fills in the tag frame. The
 * three share one buffer, and encoded bytes go out through WriteEncoded, which also turns LAME's
 * negative results into errors.
 */
#include "files/LameEncoder.h"

#include "files/EncoderOutput.h"

#include <array>
#include <lame/lame.h>

namespace {

// Kept in ascending order: EncodedRate takes the first that is high enough.
constexpr std::array<int, 9> kMpegRates{8000,  11025, 12000, 16000, 22050,
                                        24000, 32000, 44100, 48000};

// What LAME may give back from one call: 1.25 times the samples and 7200 bytes more.
std::size_t EncodedRoom(std::size_t frames) {
    // 1152 samples give 1152 + 288 + 7200 = 8640 bytes; a flush, with no new samples, gets 7200.
    return frames + frames / 4 + 7200;
}

} // namespace

CLameEncoder::CLameEncoder() = default;

CLameEncoder::~CLameEncoder() {
    if (m_pLame)
        lame_close(m_pLame);
}

int CLameEncoder::EncodedRate(int sampleRate) {
    // 22000 Hz gives 22050; 96000 Hz passes every entry and gives 48000.
    for (const int rate : kMpegRates) {
        if (rate >= sampleRate)
            return rate;
    }
    return kMpegRates.back();
}

bool CLameEncoder::Fail(const QString& why) {
    m_strError = why;
    return false;
}

bool CLameEncoder::Open(CEncoderOutput& output, const SEncoderSettings& settings) {
    m_pOutput = &output;
    if (settings.nBitrateKbps < SEncoderSettings::kMinBitrateKbps ||
        settings.nBitrateKbps > SEncoderSettings::kMaxBitrateKbps)
        return Fail(QStringLiteral("An MP3 bitrate of %1 kbps is outside %2 to %3 kbps.")
                        .arg(settings.nBitrateKbps)
                        .arg(SEncoderSettings::kMinBitrateKbps)
                        .arg(SEncoderSettings::kMaxBitrateKbps));
    m_pLame = lame_init();
    if (!m_pLame)
        return Fail(QStringLiteral("The MP3 encoder could not be started."));
    // The tag frame is written over the first frame at the end, which a stream cannot take.
    m_bInfoTag = output.CanSeek();
    lame_set_num_channels(m_pLame, 1);
    lame_set_mode(m_pLame, MONO);
    lame_set_in_samplerate(m_pLame, settings.nSampleRate);
    lame_set_out_samplerate(m_pLame, EncodedRate(settings.nSampleRate));
    lame_set_VBR(m_pLame, vbr_off);
    lame_set_brate(m_pLame, settings.nBitrateKbps);
    lame_set_quality(m_pLame, 5);
    lame_set_bWriteVbrTag(m_pLame, m_bInfoTag ? 1 : 0);
    // LAME checks and applies the settings together here, so they must all be set before this
    // call.
    if (lame_init_params(m_pLame) < 0)
        return Fail(QStringLiteral("The MP3 encoder does not take %1 Hz at %2 kbps.")
                        .arg(settings.nSampleRate)
                        .arg(settings.nBitrateKbps));
    return true;
}

// Zero bytes is no error: LAME holds samples back until it has a frame to give.
bool CLameEncoder::WriteEncoded(int bytes) {
    if (bytes < 0)
        return Fail(QStringLiteral("The MP3 encoder failed (%1).").arg(bytes));
    if (!m_pOutput->Write(m_encoded.data(), bytes))
        return Fail(m_pOutput->ErrorString());
    return true;
}

bool CLameEncoder::Write(const std::int16_t* pSamples, std::size_t frames) {
    if (!m_pLame)
        return Fail(QStringLiteral("The encoder is not open."));
    m_encoded.resize(EncodedRoom(frames));
    // One channel: LAME reads the left buffer only.
    const int bytes = lame_encode_buffer(m_pLame, pSamples, pSamples, int(frames), m_encoded.data(),
                                         int(m_encoded.size()));
    return WriteEncoded(bytes);
}

bool CLameEncoder::Finish() {
    if (!m_pLame)
        return Fail(QStringLiteral("The encoder is not open."));
    m_encoded.resize(EncodedRoom(0));
    // The last frames must be out before the tag is asked for, as it describes the whole stream.
    if (!WriteEncoded(lame_encode_flush(m_pLame, m_encoded.data(), int(m_encoded.size()))))
        return false;
    if (m_bInfoTag) {
        const std::size_t tag = lame_get_lametag_frame(m_pLame, m_encoded.data(), m_encoded.size());
        // A result larger than the buffer is the size LAME needed, and no tag was copied.
        if (tag > m_encoded.size())
            return Fail(QStringLiteral("The MP3 encoder's tag frame does not fit."));
        if (tag > 0) {
            // The tag replaces the frame at offset 0; then the position goes back to the end of
            // the sound.
            const std::int64_t end = m_pOutput->Position();
            if (!m_pOutput->Seek(0) || !WriteEncoded(int(tag)) || !m_pOutput->Seek(end))
                return Fail(m_pOutput->ErrorString());
        }
    }
    lame_close(m_pLame);
    // A null handle makes later calls fail as not open and keeps the destructor from closing LAME
    // twice.
    m_pLame = nullptr;
    return true;
}
