#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

// quillon-cli: encode, decode, estimate, wav, render, play and the practice texts from the
// command line, on the tutor's own classes. Exit status 0 on success, 1 on failures (a read
// or write error on a standard stream included), 2 on usage errors, 128 + the signal's
// number when a signal ended play. The commands are the rows of CCliCommandTable; this only
// finds the command's row and runs it.
class CQuillonCli {
public:
    CQuillonCli(std::istream& in, std::ostream& out, std::ostream& err)
        : m_in(in), m_out(out), m_err(err) {}

    // Shared with the signal handler. Any other command ends at once on a signal.
    struct SInterrupt {
        std::atomic<int> nSignal{0};        // the signal that asked play to stop
        std::atomic<bool> bDeferred{false}; // while play plays, a signal only asks it to stop
    };

    int Run(const std::vector<std::string>& args);
    void SetInterrupt(SInterrupt* pInterrupt) { m_pInterrupt = pInterrupt; }
    // Whether standard error is a terminal, where render shows how far it is.
    void SetProgressTerminal(bool terminal) { m_bProgressTerminal = terminal; }
    // The highest speed at which a sound file still has a block for a dot.
    static int MaxWavWordsPerMinute();
    static std::string DescribeMessage(unsigned message);

private:
    int RunCommand(const std::vector<std::string>& args);
    // The status once standard output has been flushed: 1 when it could not be written.
    int FinishOutput(int status);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    SInterrupt* m_pInterrupt = nullptr;
    bool m_bProgressTerminal = false;
};
