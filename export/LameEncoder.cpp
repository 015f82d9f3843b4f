/*
 * Encodes samples to MP3 in pieces, on several threads where it may, and joins their frames in
 * order. Write collects samples, CutPieces picks where pieces end, and Start copies a piece out
 * and has it encoded. Pieces on threads wait in a queue, and WritePiece takes them oldest first on
 * the calling thread and keeps the counts. Finish encodes the rest, empties the queue and has
 * WriteInfo complete the frame that Open put at the start of a seekable file. The calls go Open,
 * Write as often as needed, Finish.
 */
#include "export/LameEncoder.h"

#include "export/EncoderOutput.h"
#include "export/LameStream.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace {

// The cores this process may run on, which a user may have narrowed (taskset).
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return unsigned(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

CLameEncoder::CLameEncoder(unsigned threads, SPieces pieces)
    : m_nThreads(threads != 0 ? threads : UsableCores()), m_pieces(pieces) {
    // A boundary's quiet is measured over two frames on either side of it.
    m_pieces.nLeastFrames = std::max<std::size_t>(m_pieces.nLeastFrames, 2);
}

CLameEncoder::~CLameEncoder() = default; // the pieces in flight are waited for

bool CLameEncoder::Fail(const QString& why) {
    if (m_strError.isEmpty())
        m_strError = why;
    return false;
}

bool CLameEncoder::Open(CEncoderOutput& output, const SEncoderSettings& settings) {
    m_pOutput = &output;
    m_nRate = settings.nSampleRate;
    m_nKbps = settings.nBitrateKbps;
    if (!CMp3Frames::TakesRate(m_nRate))
        return Fail(QStringLiteral("MP3 has no rate of %1 Hz.").arg(m_nRate));
    const std::vector<int> bitrates = CMp3Frames::Bitrates(m_nRate);
    if (std::find(bitrates.begin(), bitrates.end(), m_nKbps) == bitrates.end())
        return Fail(
            QStringLiteral("MP3 has no bitrate of %1 kbps at %2 Hz.").arg(m_nKbps).arg(m_nRate));
    m_nFrameSamples = std::size_t(CMp3Frames::SamplesPerFrame(m_nRate));
    // The Info frame is written over its place at the end, which a stream cannot take.
    if (output.CanSeek()) {
        // Left empty, m_info also marks a stream, on which WriteInfo has nothing to do.
        m_info = CLameStream::InfoFrame(m_nRate, m_nKbps);
        if (m_info.empty())
            return Fail(QStringLiteral("The MP3 encoder made no Info frame."));
        if (!output.Write(m_info.data(), std::int64_t(m_info.size())))
            return Fail(output.ErrorString());
    }
    m_bOpen = true;
    return true;
}

bool CLameEncoder::Write(const std::int16_t* pSamples, std::size_t frames) {
    if (!m_bOpen)
        return Fail(QStringLiteral("The encoder is not open."));
    m_pending.insert(m_pending.end(), pSamples, pSamples + frames);
    m_nSamples += frames;
    return CutPieces();
}

// A cut waits until the whole search stretch and the trail after it are there, so it does not
// depend on how the caller divides its writes. By default, with frames of 1152 samples, the first
// piece ends between samples 294912 and 589824 and is cut once 592128 are in.
bool CLameEncoder::CutPieces() {
    const std::uint64_t frame = m_nFrameSamples;
    for (;;) {
        const std::uint64_t first = m_nPieceStart + m_pieces.nLeastFrames * frame;
        const std::uint64_t last = first + m_pieces.nSearchFrames * frame;
        const std::uint64_t needed = last + std::max<std::uint64_t>(2 * frame, kTrailSamples);
        if (m_nPendingStart + m_pending.size() < needed)
            return true;
        if (!Start(QuietestBoundary(first, last), false))
            return false;
    }
}

// Takes the boundary with the least energy in the four frames around it; on a tie, as in pure
// silence, the earliest wins.
std::uint64_t CLameEncoder::QuietestBoundary(std::uint64_t first, std::uint64_t last) const {
    const std::uint64_t frame = m_nFrameSamples;
    // The energy of each frame from two before the first boundary to two after the last.
    std::vector<std::uint64_t> energy;
    // The constructor's minimum puts first at least two frames after the piece's start, so neither
    // the subtraction nor the index into m_pending goes below zero.
    for (std::uint64_t at = first - 2 * frame; at < last + 2 * frame; at += frame) {
        std::uint64_t sum = 0;
        const std::int16_t* p = m_pending.data() + (at - m_nPendingStart);
        for (std::uint64_t i = 0; i < frame; ++i)
            sum += std::uint64_t(std::int64_t(p[i]) * p[i]);
        energy.push_back(sum);
    }
    std::uint64_t best = first;
    std::uint64_t quietest = UINT64_MAX;
    // Entry k is the frame two before boundary k, so k to k + 3 are the two on either side of it.
    // A search of 256 frames has 260 entries and 257 boundaries.
    for (std::size_t k = 0; k + 3 < energy.size(); ++k) {
        const std::uint64_t around = energy[k] + energy[k + 1] + energy[k + 2] + energy[k + 3];
        if (around < quietest) {
            quietest = around;
            best = first + k * frame;
        }
    }
    return best;
}

bool CLameEncoder::Start(std::uint64_t end, bool last) {
    const std::uint64_t frame = m_nFrameSamples;
    const std::uint64_t start = m_nPieceStart;
    // A full lead is a whole number of frames, 3 of 1152 or 6 of 576, so the frames to skip come
    // out exact. The first piece has no lead and skips none.
    const std::uint64_t lead = start >= kLeadSamples ? start - kLeadSamples : 0;
    const std::uint64_t available = m_nPendingStart + m_pending.size();
    const std::uint64_t trail = last ? available : std::min(available, end + kTrailSamples);
    SJob job;
    job.samples.assign(m_pending.begin() + std::ptrdiff_t(lead - m_nPendingStart),
                       m_pending.begin() + std::ptrdiff_t(trail - m_nPendingStart));
    job.nSkipFrames = std::size_t((start - lead) / frame);
    job.nKeepFrames = std::size_t((end - start) / frame);
    job.bLast = last;
    m_nPieceStart = end;
    // What the next piece needs: its lead and its own.
    const std::uint64_t kept = end >= kLeadSamples ? end - kLeadSamples : 0;
    m_pending.erase(m_pending.begin(),
                    m_pending.begin() +
                        std::ptrdiff_t(std::min(kept, available) - m_nPendingStart));
    m_nPendingStart = std::min(kept, available);
    if (m_nThreads <= 1)
        return WritePiece(EncodePiece(job, m_nRate, m_nKbps));
    m_inFlight.push_back(std::async(std::launch::async, &CLameEncoder::EncodePiece, std::move(job),
                                    m_nRate, m_nKbps));
    // The writing waits for the oldest piece only when every core has one.
    return WriteReady(m_nThreads);
}

// Uses nothing but its arguments and an encoder of its own, so pieces can run side by side. A
// failure travels back in strError and is reported by WritePiece.
CLameEncoder::SPiece CLameEncoder::EncodePiece(const SJob& job, int sampleRate, int bitrateKbps) {
    SPiece piece;
    CLameStream lame;
    std::vector<std::uint8_t>& bytes = piece.bytes;
    bytes.reserve(job.samples.size() / 4 + 8192);
    if (!lame.Open(sampleRate, bitrateKbps) ||
        !lame.Encode(job.samples.data(), job.samples.size(), bytes) || !lame.Flush(bytes)) {
        piece.strError = lame.ErrorString();
        return piece;
    }
    std::vector<std::size_t> starts;
    // The last piece keeps all that follows its lead, the flushed frames included, and needs at
    // least one. Another piece with 3 to skip and 300 to keep needs 303 frames and keeps 3 to 302,
    // counted from 0.
    const std::size_t wanted = job.bLast ? job.nSkipFrames + 1 : job.nSkipFrames + job.nKeepFrames;
    if (!CMp3Frames::Split(bytes, starts) || starts.size() < wanted) {
        piece.strError = QStringLiteral("The MP3 encoder gave frames that cannot be joined.");
        return piece;
    }
    const std::size_t end = job.bLast ? starts.size() : wanted;
    const std::size_t to = end < starts.size() ? starts[end] : bytes.size();
    // The tail goes first, as erasing the front would shift the offsets in starts.
    bytes.resize(to);
    bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(starts[job.nSkipFrames]));
    piece.nFrames = std::uint32_t(end - job.nSkipFrames);
    return piece;
}

bool CLameEncoder::WritePiece(SPiece piece) {
    if (!piece.strError.isEmpty())
        return Fail(piece.strError);
    if (!m_pOutput->Write(piece.bytes.data(), std::int64_t(piece.bytes.size())))
        return Fail(m_pOutput->ErrorString());
    m_nAudioFrames += piece.nFrames;
    m_nAudioBytes += piece.bytes.size();
    // The checksum carries on from the piece before, so pieces have to be written in the order of
    // the sound.
    m_nMusicCrc = CMp3Frames::Crc16(m_nMusicCrc, piece.bytes.data(), piece.bytes.size());
    return true;
}

// Takes from the front alone, so a finished piece waits behind an older one. While more than
// mostInFlight are queued, get blocks; 0 therefore empties the queue.
bool CLameEncoder::WriteReady(std::size_t mostInFlight) {
    while (!m_inFlight.empty() &&
           (m_inFlight.size() > mostInFlight ||
            m_inFlight.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        SPiece piece = m_inFlight.front().get();
        m_inFlight.pop_front();
        if (!WritePiece(std::move(piece)))
            return false;
    }
    return true;
}

bool CLameEncoder::Finish() {
    if (!m_bOpen)
        return Fail(QStringLiteral("The encoder is not open."));
    // Closed first, so that a second Finish or a later Write is refused even if this one fails.
    m_bOpen = false;
    if (!Start(m_nSamples, true) || !WriteReady(0))
        return false;
    return WriteInfo();
}

bool CLameEncoder::WriteInfo() {
    if (m_info.empty())
        return true;
    const std::uint64_t decoded = m_nAudioFrames * m_nFrameSamples;
    const std::uint64_t total = m_info.size() + m_nAudioBytes;
    if (decoded < CLameStream::kEncoderDelay + m_nSamples || total > UINT32_MAX)
        return true; // too long for the Info frame's counts: the sound plays without it
    CMp3Frames::SInfo info;
    info.nFrames = std::uint32_t(m_nAudioFrames);
    info.nBytes = std::uint32_t(total);
    info.nDelay = CLameStream::kEncoderDelay;
    info.nPadding = std::uint32_t(decoded - CLameStream::kEncoderDelay - m_nSamples);
    info.nMusicCrc = m_nMusicCrc;
    // A constant bitrate: each percent of the time starts at that percent of the audio.
    for (int percent = 0; percent < 100; ++percent) {
        // With an Info frame of 200 bytes and 9800 of audio, 50 percent lies at byte 5100 of
        // 10000, and 256 * 0.51 is stored as 130. The limit of 255 keeps the entry within a byte.
        const double at = double(m_info.size()) + double(m_nAudioBytes) * percent / 100.0;
        info.toc.push_back(std::uint8_t(std::min(255.0, 256.0 * at / double(total))));
    }
    if (!CMp3Frames::FillInfo(m_info, info))
        return Fail(QStringLiteral("The MP3 encoder's Info frame cannot be completed."));
    // Kept so that the position is past the last audio byte again after the rewrite.
    const std::int64_t end = m_pOutput->Position();
    if (!m_pOutput->Seek(0) || !m_pOutput->Write(m_info.data(), std::int64_t(m_info.size())) ||
        !m_pOutput->Seek(end))
        return Fail(m_pOutput->ErrorString());
    return true;
}
