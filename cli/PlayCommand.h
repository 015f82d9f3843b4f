#pragma once

#include "cli/CliCommand.h"
#include "cli/KeyingArguments.h"

#include <string>

// quillon-cli play: a text on the sound server's default output, returning once heard;
// a signal stops it after the element that is playing.
class CPlayCommand : public CCliCommand {
public:
    explicit CPlayCommand(const CCliContext& context);
    int Run() override;

    // A message of the player as --events prints it.
    static std::string DescribeMessage(unsigned message);

private:
    CKeyingArguments m_keying;
    bool m_bEvents = false;
};
