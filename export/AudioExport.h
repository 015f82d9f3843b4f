#pragma once

#include "export/AudioFileFormat.h"

#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class COutputFile;
class IAudioEncoder;
class ISampleSource;

struct SExportOptions {
    EAudioFormat eFormat = EAudioFormat::Wav;
    // For Ogg Vorbis and MP3; WAV and FLAC are lossless and ignore it.
    int nBitrateKbps = 64;
    // Told after each block, from the thread that exports.
    std::function<void(std::uint64_t framesDone, std::uint64_t totalFrames)> progress;
    // Raised from any thread to stop before the next block.
    const std::atomic<bool>* pCancel = nullptr;
};

struct SExportResult {
    enum class EStatus { Written, Cancelled, Failed };
    EStatus eStatus = EStatus::Failed;
    QString strMessage; // empty once written
    bool Ok() const { return eStatus == EStatus::Written; }
};

// Writes a sample source into a sound file a block at a time, so that memory stays the
// same whatever the sound's length. A file is written beside its target and put in place
// only once all of it is written: a failure or a cancel leaves no file and an older file
// of the same name as it was. To a stream (standard output, a FIFO) the bytes go as they
// are made, except FLAC's, which are made in a temporary file first, since its header is
// completed at the end; a failure or a cancel there stops the stream where it is.
class CAudioExport {
public:
    static constexpr std::size_t kBlockFrames = 4096;
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 96000;
    static constexpr int kDefaultBitrateKbps = 64;

    // To a file (followed through symbolic links; a FIFO is written as a stream).
    static SExportResult Export(ISampleSource& source, const QString& path,
                                const SExportOptions& options);
    // To a descriptor that is open for writing, such as standard output; it stays open.
    static SExportResult Export(ISampleSource& source, int descriptor,
                                const SExportOptions& options);

    static std::unique_ptr<IAudioEncoder> MakeEncoder(EAudioFormat format);
    // Why the source cannot be written in these options, before anything is opened; empty
    // when it can.
    static QString Refusal(const ISampleSource& source, const SExportOptions& options);
};
