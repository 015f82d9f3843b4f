#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// quillon-cli: encode, decode, estimate, wav, render, play and the practice texts from the
// command line, on the tutor's own classes. Exit status 0 on success, 1 on failures (a read
// or write error on a standard stream included), 2 on usage errors, 128 + the signal's
// number when a signal ended play.
struct SKeyingOptions;
struct SBandConditions;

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
    struct SOptions;

    int RunCommand(const std::vector<std::string>& args);

    int Encode(SOptions& options);
    int Decode(SOptions& options);
    int Estimate(SOptions& options);
    int Wav(SOptions& options);
    int Play(SOptions& options);
    int Render(SOptions& options);
    int Groups(SOptions& options);
    int Calls(SOptions& options);

    bool ParseOptions(const std::string& command, const std::vector<std::string>& args,
                      SOptions& options);
    // --timing, --effective-wpm, --rise-ms and --lead-in-ms of render and play.
    bool ParseKeyingOption(const std::string& arg,
                           const std::function<bool(std::string&)>& takeValue, SOptions& options);
    // --band and the options of the band conditions of render.
    bool ParseBandOption(const std::string& arg, const std::function<bool(std::string&)>& takeValue,
                         SOptions& options);
    // The band conditions the options ask for: nothing when none changes the sound; false
    // after a usage message when a value is outside its range or does not apply.
    bool TakeBand(const SOptions& options, std::optional<SBandConditions>& band);
    // The keyed sound the options ask for; false after a usage message when they do not go
    // together or a value is outside its range.
    bool TakeKeying(const SOptions& options, int sampleRate, SKeyingOptions& keying);
    // False, after saying why, when standard input cannot be read.
    bool TakeText(const SOptions& options, std::string& text);
    int Usage(const std::string& message);
    int Fail(const std::string& message);
    // The status once standard output has been flushed: 1 when it could not be written.
    int FinishOutput(int status);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    SInterrupt* m_pInterrupt = nullptr;
    bool m_bProgressTerminal = false;
};
