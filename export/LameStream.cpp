/*
 * Turns 16-bit mono samples into MP3 frames through LAME, and makes the Info frame that can lead
 * such a stream. Both kinds of encoder are set up by Start. Open comes first, then Encode as often
 * as needed, then Flush, which closes the encoder, so that a further sound needs Open again.
 * Encode and Flush hand LAME's result to Append, which adds the bytes to the caller's vector or
 * turns a negative result into an error text. InfoFrame stands apart: it uses encoders of its own
 * and touches no stream's state.
 */
#include "export/LameStream.h"

#include "export/Mp3Frames.h"

#include <lame/lame.h>

namespace {

// What LAME may give back from one call: 1.25 times the samples and 7200 bytes more.
std::size_t EncodedRoom(std::size_t frames) {
    // For 1152 samples this is 1152 + 288 + 7200 = 8640 bytes; a flush, with 0 samples, gets 7200.
    return frames + frames / 4 + 7200;
}

lame_global_struct* Start(int sampleRate, int bitrateKbps, bool infoFrame) {
    lame_global_struct* lame = lame_init();
    if (!lame)
        return nullptr;
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, sampleRate);
    lame_set_out_samplerate(lame, sampleRate);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, bitrateKbps);
    lame_set_quality(lame, 7);
    lame_set_disable_reservoir(lame, 1);
    lame_set_bWriteVbrTag(lame, infoFrame ? 1 : 0);
    // LAME may settle on another bitrate or rate than the one set, so both are read back: a stream
    // at other values counts as a refusal.
    if (lame_init_params(lame) < 0 || lame_get_brate(lame) != bitrateKbps ||
        lame_get_out_samplerate(lame) != sampleRate) {
        lame_close(lame);
        return nullptr;
    }
    return lame;
}

} // namespace

CLameStream::~CLameStream() {
    if (m_pLame)
        lame_close(m_pLame);
}

bool CLameStream::Fail(const QString& why) {
    m_strError = why;
    return false;
}

bool CLameStream::Open(int sampleRate, int bitrateKbps) {
    if (m_pLame)
        lame_close(m_pLame);
    m_pLame = Start(sampleRate, bitrateKbps, false);
    if (!m_pLame)
        return Fail(QStringLiteral("The MP3 encoder does not take %1 Hz at %2 kbps.")
                        .arg(sampleRate)
                        .arg(bitrateKbps));
    return true;
}

bool CLameStream::Append(int bytes, std::vector<std::uint8_t>& out) {
    // A count of 0 is no error: LAME holds samples back until it has enough for a frame.
    if (bytes < 0)
        return Fail(QStringLiteral("The MP3 encoder failed (%1).").arg(bytes));
    out.insert(out.end(), m_encoded.begin(), m_encoded.begin() + bytes);
    return true;
}

bool CLameStream::Encode(const std::int16_t* pSamples, std::size_t frames,
                         std::vector<std::uint8_t>& out) {
    if (!m_pLame)
        return Fail(QStringLiteral("The encoder is not open."));
    m_encoded.resize(EncodedRoom(frames));
    // One channel: LAME reads the left buffer only.
    return Append(lame_encode_buffer(m_pLame, pSamples, pSamples, int(frames), m_encoded.data(),
                                     int(m_encoded.size())),
                  out);
}

bool CLameStream::Flush(std::vector<std::uint8_t>& out) {
    if (!m_pLame)
        return Fail(QStringLiteral("The encoder is not open."));
    m_encoded.resize(EncodedRoom(0));
    const bool flushed =
        Append(lame_encode_flush(m_pLame, m_encoded.data(), int(m_encoded.size())), out);
    // The encoder is closed even when the flush failed, and the pointer cleared so that neither
    // the destructor nor Open closes it again.
    lame_close(m_pLame);
    m_pLame = nullptr;
    return flushed;
}

std::vector<std::uint8_t> CLameStream::InfoFrame(int sampleRate, int bitrateKbps) {
    std::vector<std::uint8_t> frame;
    // A frame of a low bitrate is too small for the Info frame's counts: a frame of a
    // higher one takes them, which the decoder skips as it does any Info frame.
    for (const int kbps : CMp3Frames::Bitrates(sampleRate)) {
        if (kbps < bitrateKbps)
            continue;
        lame_global_struct* lame = Start(sampleRate, kbps, true);
        if (!lame)
            continue;
        std::vector<std::uint8_t> scratch(EncodedRoom(0));
        // With no sound encoded, the flush just brings LAME to the end of its stream; its bytes
        // are thrown away, as the tag frame is asked for separately.
        lame_encode_flush(lame, scratch.data(), int(scratch.size()));
        frame.resize(4096);
        const std::size_t size = lame_get_lametag_frame(lame, frame.data(), frame.size());
        // LAME returns the size it needs when the buffer is too small, so a size above 4096 means
        // nothing was written and counts as no frame.
        frame.resize(size <= frame.size() ? size : 0);
        lame_close(lame);
        if (!frame.empty()) {
            CMp3Frames::SetStatedBitrate(frame, bitrateKbps);
            break;
        }
    }
    return frame;
}
