#pragma once

#include "export/AudioEncoder.h"
#include "export/Mp3Frames.h"

#include <cstdint>
#include <deque>
#include <future>
#include <vector>

// How an MP3's sound is cut, in MP3 frames: each piece is at least nLeastFrames long and
// ends at the quietest boundary of the nSearchFrames after that.
struct SMp3Pieces {
    std::size_t nLeastFrames = 256;
    std::size_t nSearchFrames = 256;
};

// MP3 through LAME: one channel at a constant bitrate (64 kbps unless asked otherwise), at
// an MPEG rate (8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100 or 48000 Hz) and a
// bitrate of its MPEG version (see CMp3Frames::Bitrates); CAudioExport refuses the others.
//
// The sound is encoded in pieces at once, one a core. A piece ends at a frame boundary
// chosen where the sound is quietest (a word gap in Morse code) within a stretch that
// lies a fixed number of frames after the piece's start, so that the pieces, and the
// file, depend on the samples alone and not on the number of cores. Each piece's encoder
// starts a few frames early and runs a few frames on, and only its own frames are kept:
// with the bit reservoir off every frame holds its own bits, so the frames follow one
// another as one encoder's would, the transform's overlap being of the same sound on both
// sides of a join. The decoder gives back every sample in its place, without a gap or a
// click at the joins.
//
// In a file the first frame is an Info frame with the encoder's delay and padding, so that
// a decoder gives back exactly the samples written. A stream (standard output, a FIFO) has
// no such frame, and its decoder gives LAME's delay of 1105 samples of silence before the
// sound and up to one frame (1152 samples) after it.
class CLameEncoder : public IAudioEncoder {
public:
    using SPieces = SMp3Pieces;
    // threads 0: as many as the cores the process may run on.
    explicit CLameEncoder(unsigned threads = 0, SPieces pieces = {});
    ~CLameEncoder() override;
    CLameEncoder(const CLameEncoder&) = delete;
    CLameEncoder& operator=(const CLameEncoder&) = delete;

    bool Open(CEncoderOutput& output, const SEncoderSettings& settings) override;
    bool Write(const std::int16_t* pSamples, std::size_t frames) override;
    bool Finish() override;
    QString ErrorString() const override { return m_strError; }
    bool NeedsSeekableOutput() const override { return false; }

    // The samples a piece's encoder takes before its own and after them.
    static constexpr std::size_t kLeadSamples = 3456;
    static constexpr std::size_t kTrailSamples = 2304;

private:
    struct SPiece {
        std::vector<std::uint8_t> bytes;
        std::uint32_t nFrames = 0;
        QString strError; // empty when encoded
    };
    // The samples of one piece with its lead and trail: skip the lead's frames, keep
    // keep of them (all for the last piece).
    struct SJob {
        std::vector<std::int16_t> samples;
        std::size_t nSkipFrames = 0;
        std::size_t nKeepFrames = 0;
        bool bLast = false;
    };

    bool Fail(const QString& why);
    bool CutPieces();
    std::uint64_t QuietestBoundary(std::uint64_t first, std::uint64_t last) const;
    bool Start(std::uint64_t end, bool last);
    static SPiece EncodePiece(const SJob& job, int sampleRate, int bitrateKbps);
    bool WritePiece(SPiece piece);
    bool WriteReady(std::size_t mostInFlight);
    bool WriteInfo();

    unsigned m_nThreads;
    SPieces m_pieces;
    CEncoderOutput* m_pOutput = nullptr;
    int m_nRate = 0;
    int m_nKbps = 0;
    std::size_t m_nFrameSamples = 1152;
    bool m_bOpen = false;
    // The samples not yet handed to a piece, the lead of the next included, and where the
    // first of them and the next piece's own begin in the whole sound.
    std::vector<std::int16_t> m_pending;
    std::uint64_t m_nPendingStart = 0;
    std::uint64_t m_nPieceStart = 0;
    std::uint64_t m_nSamples = 0;
    std::deque<std::future<SPiece>> m_inFlight;
    // The Info frame (empty on a stream) and the counts it takes.
    std::vector<std::uint8_t> m_info;
    std::uint64_t m_nAudioFrames = 0;
    std::uint64_t m_nAudioBytes = 0;
    std::uint16_t m_nMusicCrc = 0;
    QString m_strError;
};
