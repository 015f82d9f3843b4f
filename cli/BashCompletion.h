#pragma once

#include <string>

// The bash completion of quillon-cli, made from the command table and each command's
// option rows: the commands, their options, the values of options that take a few names,
// and file names where a file is taken.
class CBashCompletion {
public:
    static std::string Script();
};
