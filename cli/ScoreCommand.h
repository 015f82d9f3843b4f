#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct SAlignedCopy;
struct SCopyScore;

// quillon-cli score: a copy scored against the text that was sent. Each of the two values
// is the text of the file it names when such a file exists, else the text itself; both are
// UTF-8, and scored as the characters they hold.
class CScoreCommand {
public:
    // The most a file may hold, as for an exercise; a longer one (or a device without end)
    // is refused.
    static constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;
    static constexpr const char* kMaxTextText = "4 MB";

    CScoreCommand(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // 0 on success, 1 when a named file cannot be read or a text is too long to score, 2 on
    // a usage error.
    int Run(const std::optional<std::string>& sent, const std::optional<std::string>& copied,
            bool json, const std::vector<std::string>& words);

    // {"sent": N, ..., "accuracy": X, "confusions": [...]} on one line.
    static std::string FormatJson(const SCopyScore& score);
    // The counts, the accuracy in percent, the confusions, and the texts one above the
    // other with the marks under them.
    static std::string FormatSummary(const SCopyScore& score, const SAlignedCopy& aligned);

private:
    // The characters a value stands for; false after saying why a file that exists could
    // not be read or why the text cannot be scored.
    bool TakeValue(const char* option, const std::string& value, std::u32string& text);
    int Usage(const std::string& message);

    std::ostream& m_out;
    std::ostream& m_err;
};
