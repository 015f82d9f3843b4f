#pragma once

#include "cli/CliCommand.h"

// quillon-cli decode: the text of a dot-dash notation. Every argument is code, however it
// begins.
class CDecodeCommand : public CCliCommand {
public:
    explicit CDecodeCommand(const CCliContext& context);
    int Run() override;
};
