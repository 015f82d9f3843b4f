#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

// quillon-cli: encode, decode, estimate, wav, play and the practice texts from the
// command line, on the tutor's own classes. Exit status 0 on success, 1 on failures, 2 on usage
// errors.
class CQuillonCli {
public:
    CQuillonCli(std::istream& in, std::ostream& out, std::ostream& err)
        : m_in(in), m_out(out), m_err(err) {}

    int Run(const std::vector<std::string>& args);
    // Set from a signal handler: play stops as Stop does.
    void SetInterruptFlag(const std::atomic<bool>* pInterrupted) { m_pInterrupted = pInterrupted; }
    static std::string DescribeMessage(unsigned message);

private:
    struct SOptions;

    int Encode(SOptions& options);
    int Decode(SOptions& options);
    int Estimate(SOptions& options);
    int Wav(SOptions& options);
    int Play(SOptions& options);
    int Groups(SOptions& options);
    int Calls(SOptions& options);

    bool ParseOptions(const std::string& command, const std::vector<std::string>& args,
                      SOptions& options);
    std::string TakeText(const SOptions& options);
    int Usage(const std::string& message);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
    const std::atomic<bool>* m_pInterrupted = nullptr;
};
