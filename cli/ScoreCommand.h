#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct SAlignedCopy;
struct SCopyScore;

// quillon-cli score: a copy scored against the text that was sent. Each of the two values
// is the text of the file it names when such a file exists, else the text itself; both are
// UTF-8.
class CScoreCommand {
public:
    CScoreCommand(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // 0 on success, 1 when a named file cannot be read, 2 on a usage error.
    int Run(const std::optional<std::string>& sent, const std::optional<std::string>& copied,
            bool json, const std::vector<std::string>& words);

    // {"sent": N, ..., "accuracy": X, "confusions": [...]} on one line.
    static std::string FormatJson(const SCopyScore& score);
    // The counts, the accuracy in percent, the confusions, and the texts one above the
    // other with the marks under them.
    static std::string FormatSummary(const SCopyScore& score, const SAlignedCopy& aligned);

private:
    // The text a value stands for, in the code page; false after saying why a file that
    // exists could not be read.
    bool TakeValue(const std::string& value, std::string& text);
    int Usage(const std::string& message);

    std::ostream& m_out;
    std::ostream& m_err;
};
