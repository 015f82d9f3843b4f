/*
 * Exports a sound source to a path or an open descriptor as one audio file. Both Export calls
 * first ask Refusal whether format, rate, bitrate and length go together, then open the output and
 * leave the rest to Run. Run encodes straight into the output, or through a scratch file when the
 * encoder must seek and the output is not a replaced file, then commits on success and discards
 * otherwise. Encode is the loop that pulls blocks from the source, feeds the encoder and reports
 * progress. Cancelling takes effect between blocks, not within one.
 */
#include "export/AudioExport.h"

#include "export/AudioEncoder.h"
#include "export/EncoderOutput.h"
#include "export/LameEncoder.h"
#include "export/Mp3Frames.h"
#include "export/SndFileEncoder.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "sound/SampleSource.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr qint64 kCopyBytes = 64 * 1024;

using EStatus = SExportResult::EStatus;

SExportResult Result(EStatus status, const QString& message = {}) {
    return {status, message};
}

bool Cancelled(const SExportOptions& options) {
    return options.pCancel && options.pCancel->load();
}

// Whole minutes, rounded down: 12300 seconds give 3 h and 205 % 60 = 25 min. The lower limit of 1
// on the rate avoids a division by zero.
QString Duration(std::uint64_t frames, int sampleRate) {
    const std::uint64_t seconds = frames / std::uint64_t(std::max(sampleRate, 1));
    return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

// Needs at least one value, since takeLast cannot work on an empty list. 8, 16 and 24 become "8,
// 16 or 24".
QString Listed(const std::vector<int>& values) {
    QStringList names;
    for (const int value : values)
        names << QString::number(value);
    const QString lastName = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + lastName;
}

// MP3 has a few rates, and bitrates that depend on the rate.
QString Mp3Refusal(int rate, int kbps) {
    if (!CMp3Frames::TakesRate(rate))
        return QStringLiteral("An MP3 file cannot be written at %1 Hz: MP3 takes %2 Hz.")
            .arg(rate)
            .arg(Listed(CMp3Frames::Rates()));
    // Looked up only once the rate is known to be one MP3 takes, as the list depends on it.
    const std::vector<int> bitrates = CMp3Frames::Bitrates(rate);
    if (std::find(bitrates.begin(), bitrates.end(), kbps) == bitrates.end())
        return QStringLiteral("An MP3 file at %1 Hz cannot have a bitrate of %2 kbps: choose %3 "
                              "kbps.")
            .arg(rate)
            .arg(kbps)
            .arg(Listed(bitrates));
    return {};
}

// Writes the source into the file. The caller commits or discards.
SExportResult Encode(ISampleSource& source, COutputFile& file, const QString& name,
                     const SExportOptions& options) {
    // Read once, so the header settings, the loop's end and the progress total all use the same
    // number.
    const std::uint64_t total = source.TotalFrames();
    CEncoderOutput output(file);
    // Made after its output and so gone before it: an encoder left unfinished still writes
    // its last bytes when it is destroyed.
    const std::unique_ptr<IAudioEncoder> pEncoder = CAudioExport::MakeEncoder(options.eFormat);
    IAudioEncoder& encoder = *pEncoder;
    SEncoderSettings settings;
    settings.nSampleRate = source.SampleRate();
    settings.nBitrateKbps = options.nBitrateKbps;
    settings.nTotalFrames = total;
    const auto failure = [&name](const QString& why) {
        return Result(EStatus::Failed, QStringLiteral("Cannot write %1: %2").arg(name, why));
    };
    if (!encoder.Open(output, settings))
        return failure(encoder.ErrorString());
    std::vector<std::int16_t> block(CAudioExport::kBlockFrames);
    std::uint64_t done = 0;
    while (done < total) {
        if (Cancelled(options))
            return Result(EStatus::Cancelled, QStringLiteral("The export was cancelled."));
        // The last block asks only for what is left, so no more than the announced total is
        // written. The outer min on the next line keeps a source that reports more than it was
        // asked for from making the encoder read past the rendered samples.
        const std::size_t asked = std::size_t(std::min<std::uint64_t>(block.size(), total - done));
        const std::size_t frames = std::min(source.Render(block.data(), asked), asked);
        if (frames == 0)
            break; // a source shorter than it said: the file holds what it gave
        if (!encoder.Write(block.data(), frames))
            return failure(encoder.ErrorString());
        done += frames;
        if (options.progress)
            options.progress(done, total);
    }
    // Asked again because the cancel may come during the last progress call, after the loop's own
    // check. Finish is then not called, and Run discards the output.
    if (Cancelled(options))
        return Result(EStatus::Cancelled, QStringLiteral("The export was cancelled."));
    if (!encoder.Finish())
        return failure(encoder.ErrorString());
    return Result(EStatus::Written);
}

SExportResult Commit(COutputFile& file, const QString& name) {
    if (!file.Commit())
        return Result(EStatus::Failed,
                      QStringLiteral("Cannot write %1: %2").arg(name, file.errorString()));
    return Result(EStatus::Written);
}

// FLAC completes its header at the end: to a stream it is made in a scratch file without
// a name, which nothing outlives, then copied out a piece at a time.
SExportResult EncodeThroughTemporary(ISampleSource& source, COutputFile& stream,
                                     const QString& name, const SExportOptions& options) {
    COutputFile scratch{QByteArray()};
    if (!scratch.OpenScratch())
        return Result(EStatus::Failed, QStringLiteral("Cannot write a temporary file for %1: %2")
                                           .arg(name, scratch.errorString()));
    // The stream gets its first byte only after the whole encoding has succeeded, so an encoder
    // failure or a cancel during encoding sends nothing to it.
    const SExportResult result = Encode(source, scratch, name, options);
    if (!result.Ok())
        return result;
    std::vector<char> piece(kCopyBytes);
    qint64 offset = 0;
    for (;;) {
        if (Cancelled(options))
            return Result(EStatus::Cancelled, QStringLiteral("The export was cancelled."));
        // Reads at an explicit offset that moves on by the bytes actually got, so a short read
        // loses nothing. Zero marks the end and a negative count an error.
        const qint64 got = scratch.ReadAt(offset, piece.data(), qint64(piece.size()));
        if (got < 0)
            return Result(EStatus::Failed,
                          QStringLiteral("Cannot read the temporary file for %1: %2")
                              .arg(name, scratch.errorString()));
        if (got == 0)
            return Result(EStatus::Written);
        if (stream.write(piece.data(), got) != got)
            return Result(EStatus::Failed,
                          QStringLiteral("Cannot write %1: %2").arg(name, stream.errorString()));
        offset += got;
    }
}

SExportResult Run(ISampleSource& source, COutputFile& file, const QString& name,
                  const SExportOptions& options) {
    // This encoder is made just to be asked and is dropped at once; Encode makes its own. An
    // output of kind Replaced takes a seeking encoder directly, and other kinds need the scratch
    // file.
    const bool throughTemporary =
        CAudioExport::MakeEncoder(options.eFormat)->NeedsSeekableOutput() &&
        file.Kind() != COutputFile::EKind::Replaced;
    SExportResult result = throughTemporary ? EncodeThroughTemporary(source, file, name, options)
                                            : Encode(source, file, name, options);
    // A cancel counts as not Ok too, so it also ends in Discard. Commit is reached only with a
    // fully encoded output.
    if (!result.Ok()) {
        file.Discard();
        return result;
    }
    return Commit(file, name);
}

} // namespace

std::unique_ptr<IAudioEncoder> CAudioExport::MakeEncoder(EAudioFormat format) {
    // Every format other than Mp3 goes to the one libsndfile encoder, so a new format lands there
    // unless it gets a branch here.
    if (format == EAudioFormat::Mp3)
        return std::make_unique<CLameEncoder>();
    return std::make_unique<CSndFileEncoder>(format);
}

QString CAudioExport::Refusal(const ISampleSource& source, const SExportOptions& options) {
    const int rate = source.SampleRate();
    // The common rate limits come first, then each format's own. The first refusal found is
    // returned, and an empty string means the export may go ahead.
    if (rate < kMinSampleRate || rate > kMaxSampleRate)
        return QStringLiteral("A sample rate of %1 Hz cannot be written: sound files are "
                              "written at %2 to %3 Hz.")
            .arg(rate)
            .arg(kMinSampleRate)
            .arg(kMaxSampleRate);
    if (options.eFormat == EAudioFormat::Mp3) {
        if (const QString refusal = Mp3Refusal(rate, options.nBitrateKbps); !refusal.isEmpty())
            return refusal;
    }
    if (options.eFormat == EAudioFormat::Ogg &&
        (options.nBitrateKbps < SEncoderSettings::kMinBitrateKbps ||
         options.nBitrateKbps > SEncoderSettings::kMaxBitrateKbps))
        return QStringLiteral("A bitrate of %1 kbps cannot be written: choose %2 to %3 kbps.")
            .arg(options.nBitrateKbps)
            .arg(SEncoderSettings::kMinBitrateKbps)
            .arg(SEncoderSettings::kMaxBitrateKbps);
    const std::uint64_t frames = source.TotalFrames();
    // Counts frames because each takes two bytes, as 16-bit mono. In the message, 2500000000
    // frames at 44100 Hz read as 15 h 44 min and 5.0 GB.
    if (options.eFormat == EAudioFormat::Wav && frames > CSndFileEncoder::kMaxWavFrames)
        return QStringLiteral("The sound is too long for a WAV file: %1 at %2 Hz takes %3 GB, "
                              "and a WAV file holds at most 4 GB. Choose FLAC, Ogg or MP3.")
            .arg(Duration(frames, rate))
            .arg(rate)
            .arg(double(frames) * 2 / 1e9, 0, 'f', 1);
    return {};
}

SExportResult CAudioExport::Export(ISampleSource& source, const QString& path,
                                   const SExportOptions& options) {
    const QString name = QStringLiteral("\"%1\"").arg(CFileName::Display(path));
    // Asked before the output is opened, so a refused export leaves an existing file at the path
    // untouched.
    if (const QString refusal = Refusal(source, options); !refusal.isEmpty())
        return Result(EStatus::Failed, refusal);
    COutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result(EStatus::Failed,
                      QStringLiteral("Cannot write %1: %2").arg(name, file.errorString()));
    return Run(source, file, name, options);
}

SExportResult CAudioExport::Export(ISampleSource& source, int descriptor,
                                   const SExportOptions& options) {
    // Descriptor 1 is standard output by convention; others are named by number in the messages.
    const QString name = descriptor == 1 ? QStringLiteral("standard output")
                                         : QStringLiteral("descriptor %1").arg(descriptor);
    if (const QString refusal = Refusal(source, options); !refusal.isEmpty())
        return Result(EStatus::Failed, refusal);
    COutputFile file{QByteArray()};
    if (!file.OpenDescriptor(descriptor))
        return Result(EStatus::Failed,
                      QStringLiteral("Cannot write %1: %2").arg(name, file.errorString()));
    return Run(source, file, name, options);
}
