#pragma once

#include "cli/CliCommand.h"

// quillon-cli encode: the dot-dash notation of a text, as the tutor writes it.
class CEncodeCommand : public CCliCommand {
public:
    explicit CEncodeCommand(const CCliContext& context);
    int Run() override;

private:
    bool m_bDoubleSpace = false;
};
