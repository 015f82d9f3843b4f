#pragma once

#include "cli/QuillonCli.h"

#include <iosfwd>
#include <string>
#include <vector>

// What every command works with: the standard streams, the signal state, and the one way
// of telling a usage error or a failure.
class CCliContext {
public:
    CCliContext(std::istream& in, std::ostream& out, std::ostream& err,
                CQuillonCli::SInterrupt* pInterrupt, bool progressTerminal)
        : m_in(in), m_out(out), m_err(err), m_pInterrupt(pInterrupt),
          m_bProgressTerminal(progressTerminal) {}

    static constexpr const char* kProgram = "quillon-cli";

    std::istream& In() const { return m_in; }
    std::ostream& Out() const { return m_out; }
    std::ostream& Err() const { return m_err; }
    CQuillonCli::SInterrupt* Interrupt() const { return m_pInterrupt; }
    bool ProgressTerminal() const { return m_bProgressTerminal; }

    // The message on standard error with the pointer to the help; returns 2.
    int Usage(const std::string& message) const;
    // The message on standard error; returns 1.
    int Fail(const std::string& message) const;
    // The words joined by blanks, or else standard input whole, in the code page; false,
    // after saying why, when standard input cannot be read.
    bool TakeText(const std::vector<std::string>& words, std::string& text) const;

private:
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    CQuillonCli::SInterrupt* m_pInterrupt;
    bool m_bProgressTerminal;
};
