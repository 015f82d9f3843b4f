/*
 * Collects the options for the output file and drives the export of a sample source. The callbacks
 * of Output, Bitrate and Format store raw values, Take checks them against each other and settles
 * the format and target, and Write does the export. Take must succeed before Write, which relies
 * on the target that Take leaves in m_bToStream and m_strPath.
 */
#include "cli/SoundFileArguments.h"

#include "cli/CliContext.h"
#include "files/FileName.h"

#include <cstdint>
#include <ostream>
#include <unistd.h>

CSoundFileArguments::CSoundFileArguments(const CCliContext& context) : m_cli(context) {}

CCliOption CSoundFileArguments::Output() {
    return CCliOption::Value("--output", "FILE",
                             "the file to write; - for standard output (see --format)",
                             [this](const std::string& value) {
                                 m_strOutput = value;
                                 return std::string();
                             })
        .Short("-o")
        .Required();
}

// The flag is kept apart from the number because the number has a default: without it, a default
// rate typed out for a WAV file could not be told from no rate at all.
CCliOption CSoundFileArguments::Bitrate(std::string help) {
    return CCliOption::Whole(
        "--bitrate", "KBPS", 1, 1000000, std::move(help),
        [this](int value) {
            m_nBitrate = value;
            m_bBitrateGiven = true;
        },
        false);
}

CCliOption CSoundFileArguments::Format() {
    return CCliOption::Value("--format", "F",
                             "wav, flac, ogg or mp3 for standard output (default wav)",
                             [this](const std::string& value) {
                                 m_strFormat = value;
                                 return std::string();
                             })
        .Choices({"wav", "flac", "ogg", "mp3"});
}

int CSoundFileArguments::Take(const std::string& command, SExportOptions& options) {
    if (m_strOutput.empty())
        return m_cli.Usage(command + " needs an output file: -o FILE");
    // Just the single character counts as standard output; ./- names a file called -.
    m_bToStream = m_strOutput == "-";
    // The name's own bytes: it need not be UTF-8.
    m_strPath = CFileName::Decode(QByteArray::fromStdString(m_strOutput));
    QString error;
    if (m_bToStream) {
        const QString format = QString::fromStdString(m_strFormat.empty() ? "wav" : m_strFormat);
        if (!CAudioFileFormat::FromName(format, options.eFormat, error))
            return m_cli.Usage("--format: " + error.toStdString());
    } else {
        // Refused even when the two agree, as in -o a.wav --format wav, so a file has one source
        // for its format.
        if (!m_strFormat.empty())
            return m_cli.Usage(
                "--format is for standard output; a file's extension names its format");
        if (!CAudioFileFormat::FromPath(m_strPath, options.eFormat, error))
            return m_cli.Usage(error.toStdString());
    }
    const bool lossy = options.eFormat == EAudioFormat::Ogg || options.eFormat == EAudioFormat::Mp3;
    if (m_bBitrateGiven && !lossy)
        return m_cli.Usage("--bitrate is for Ogg and MP3: WAV and FLAC are lossless and keep every "
                           "sample");
    options.nBitrateKbps = m_nBitrate;
    return 0;
}

int CSoundFileArguments::Write(ISampleSource& source, SExportOptions options) const {
    // Asked before the export begins, so a sound that does not fit the format ends as a usage
    // error rather than as a failed write.
    if (const QString refusal = CAudioExport::Refusal(source, options); !refusal.isEmpty())
        return m_cli.Usage(refusal.toStdString());
    // -1 means that no progress was drawn yet. It lets 0% be shown, and tells the code after the
    // export whether a progress line needs ending.
    int shownPercent = -1;
    if (m_cli.ProgressTerminal()) {
        options.progress = [this, &shownPercent](std::uint64_t done, std::uint64_t total) {
            // With 12000 of 48000 samples done this gives 25. A total of zero counts as finished
            // and avoids a division by zero.
            const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            m_cli.Err() << "\r" << CCliContext::kProgram << ": rendering " << percent << "%"
                        << std::flush;
        };
    }
    SExportResult result;
    if (m_bToStream) {
        // What standard output holds already goes first: the sound follows it.
        m_cli.Out().flush();
        result = CAudioExport::Export(source, STDOUT_FILENO, options);
    } else {
        result = CAudioExport::Export(source, m_strPath, options);
    }
    // Ends the progress line after a failure too, so that the error message starts on a line of
    // its own.
    if (shownPercent >= 0)
        m_cli.Err() << "\n" << std::flush;
    if (!result.Ok())
        return m_cli.Fail(result.strMessage.toStdString());
    return 0;
}
