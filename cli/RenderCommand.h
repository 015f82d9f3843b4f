#pragma once

#include "cli/CliCommand.h"
#include "cli/KeyingArguments.h"
#include "cli/SoundFileArguments.h"

// quillon-cli render: the code as the live player sounds it, on the air if asked, into a
// WAV, FLAC, Ogg or MP3 file or standard output.
class CRenderCommand : public CCliCommand {
public:
    explicit CRenderCommand(const CCliContext& context);
    int Run() override;

private:
    CKeyingArguments m_keying;
    CSoundFileArguments m_file;
    int m_nRate = 48000;
};
