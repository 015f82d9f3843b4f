#pragma once

#include "cli/CliCommand.h"

#include <cstddef>
#include <optional>
#include <string>

struct SAlignedCopy;
struct SCopyScore;

// quillon-cli score: a copy scored against the text that was sent. Each of the two values
// is the text of the file it names when such a file exists, else the text itself; both are
// UTF-8, and scored as the characters they hold.
class CScoreCommand : public CCliCommand {
public:
    // The most a file may hold, as for an exercise; a longer one (or a device without end)
    // is refused.
    static constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;
    static constexpr const char* kMaxTextText = "4 MB";

    explicit CScoreCommand(const CCliContext& context);

    // 0 on success, 1 when a named file cannot be read or a text is too long to score, 2 on
    // a usage error.
    int Run() override;

    // {"sent": N, ..., "accuracy": X, "confusions": [...]} on one line.
    static std::string FormatJson(const SCopyScore& score);
    // The counts, the accuracy in percent, the confusions, and the texts one above the
    // other with the marks under them.
    static std::string FormatSummary(const SCopyScore& score, const SAlignedCopy& aligned);

private:
    // The characters a value stands for; false after saying why a file that exists could
    // not be read or why the text cannot be scored.
    bool TakeValue(const char* option, const std::string& value, std::u32string& text);

    std::optional<std::string> m_strSent;
    std::optional<std::string> m_strCopied;
    bool m_bJson = false;
};
