#pragma once

#include <string>

// The manual page quillon-cli(1), in the man macros, made from the command table and each
// command's option rows, so that the page lists what the parser understands.
class CManPage {
public:
    static std::string QuillonCli(const std::string& version);
    // Text escaped for roff: backslashes and dashes kept, no line taken for a request.
    static std::string Escape(const std::string& text);
};
