#pragma once

#include "cli/CliCommand.h"

// quillon-cli wav: the tutor's own WAV file of a text, 11025 Hz and 16-bit mono.
class CWavCommand : public CCliCommand {
public:
    explicit CWavCommand(const CCliContext& context);
    int Run() override;

    // The highest speed at which a sound file still has a block for a dot.
    static int MaxWordsPerMinute();

private:
    std::string m_strOutput;
    int m_nWpm = 15;
    int m_nFarnsworth = 0;
};
