#pragma once

#include "cli/CliOption.h"
#include "export/AudioExport.h"

#include <QString>
#include <string>

class CCliContext;
class ISampleSource;

// The sound file a command writes: --output, --bitrate and --format, checked alike by every
// command that writes one, and the writing itself with its progress line on a terminal.
class CSoundFileArguments {
public:
    explicit CSoundFileArguments(const CCliContext& context);

    CCliOption Output();
    CCliOption Bitrate(std::string help);
    CCliOption Format();

    // The file's container and bit rate from the options; 0, or the exit code after the
    // usage message (the command's name begins the one for a missing file).
    int Take(const std::string& command, SExportOptions& options);
    // Writes the source into the file or standard output; 0, or the exit code after the
    // message. A sound the container cannot hold is a usage error.
    int Write(ISampleSource& source, SExportOptions options) const;

private:
    const CCliContext& m_cli;
    std::string m_strOutput;
    std::string m_strFormat;
    int m_nBitrate = CAudioExport::kDefaultBitrateKbps;
    bool m_bBitrateGiven = false;
    bool m_bToStream = false;
    QString m_strPath;
};
