#include "cli/ScoreCommand.h"

#include "model/AnsiCodePage.h"
#include "model/CopyScorer.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kProgram = "quillon-cli";

std::string JsonString(std::string_view ansi) {
    std::string escaped = "\"";
    for (const char ch : CAnsiCodePage::ToUtf8(ansi)) {
        if (ch == '"' || ch == '\\') {
            escaped += '\\';
            escaped += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(ch));
            escaped += code;
        } else {
            escaped += ch;
        }
    }
    return escaped + "\"";
}

// Shortest text that reads back as the same number, whatever the locale.
std::string JsonNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Percent(double fraction) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, fraction * 100, std::chars_format::fixed, 1);
    return std::string(text, result.ptr) + "%";
}

std::string TrimEnd(std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The file's bytes, or the reason they cannot be had.
bool ReadFile(const std::string& name, std::string& bytes, std::string& why) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        why = std::strerror(EISDIR);
        return false;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

} // namespace

int CScoreCommand::Usage(const std::string& message) {
    m_err << kProgram << ": " << message << "\n";
    m_err << "Try 'quillon-cli --help' for more information.\n";
    return 2;
}

bool CScoreCommand::TakeValue(const std::string& value, std::string& text) {
    struct stat status {};
    if (value.empty() || ::stat(value.c_str(), &status) != 0) {
        text = CAnsiCodePage::FromUtf8(value);
        return true;
    }
    std::string bytes;
    std::string why;
    if (!ReadFile(value, bytes, why)) {
        m_err << kProgram << ": " << value << ": " << why << "\n" << std::flush;
        return false;
    }
    text = CAnsiCodePage::FromUtf8(bytes);
    return true;
}

int CScoreCommand::Run(const std::optional<std::string>& sent,
                       const std::optional<std::string>& copied, bool json,
                       const std::vector<std::string>& words) {
    if (!words.empty())
        return Usage("score takes its texts with --sent and --copied, not '" + words.front() + "'");
    if (!sent || !copied)
        return Usage(std::string("score needs ") + (sent ? "--copied" : "--sent"));
    std::string sentText;
    std::string copiedText;
    if (!TakeValue(*sent, sentText) || !TakeValue(*copied, copiedText))
        return 1;
    const SAlignedCopy aligned = CCopyScorer::Align(sentText, copiedText);
    const SCopyScore score = CCopyScorer::Tally(aligned);
    m_out << (json ? FormatJson(score) : FormatSummary(score, aligned));
    return 0;
}

std::string CScoreCommand::FormatJson(const SCopyScore& score) {
    std::string json = "{\"sent\": " + std::to_string(score.nSent) +
                       ", \"correct\": " + std::to_string(score.nCorrect) +
                       ", \"substituted\": " + std::to_string(score.nSubstituted) +
                       ", \"dropped\": " + std::to_string(score.nDropped) +
                       ", \"inserted\": " + std::to_string(score.nInserted) +
                       ", \"accuracy\": " + JsonNumber(score.dAccuracy) + ", \"confusions\": [";
    for (std::size_t i = 0; i < score.confusions.size(); ++i) {
        const SConfusion& confusion = score.confusions[i];
        if (i > 0)
            json += ", ";
        json += "{\"sent\": " + JsonString(std::string(1, confusion.chSent)) +
                ", \"copied\": " + JsonString(std::string(1, confusion.chCopied)) +
                ", \"count\": " + std::to_string(confusion.nCount) + "}";
    }
    return json + "]}\n";
}

std::string CScoreCommand::FormatSummary(const SCopyScore& score, const SAlignedCopy& aligned) {
    std::string summary =
        "sent " + std::to_string(score.nSent) + ", correct " + std::to_string(score.nCorrect) +
        ", substituted " + std::to_string(score.nSubstituted) + ", dropped " +
        std::to_string(score.nDropped) + ", inserted " + std::to_string(score.nInserted) + "\n";
    summary += "accuracy " + Percent(score.dAccuracy) + "\n";
    summary += "confusions:";
    if (score.confusions.empty())
        summary += " none";
    for (std::size_t i = 0; i < score.confusions.size(); ++i) {
        const SConfusion& confusion = score.confusions[i];
        summary += (i > 0 ? ", " : " ") + CAnsiCodePage::ToUtf8(std::string(1, confusion.chSent)) +
                   " as " + CAnsiCodePage::ToUtf8(std::string(1, confusion.chCopied)) + " " +
                   std::to_string(confusion.nCount) + "x";
    }
    summary += "\n\n";
    summary += TrimEnd("sent:   " + CAnsiCodePage::ToUtf8(aligned.strSent)) + "\n";
    summary += TrimEnd("copied: " + CAnsiCodePage::ToUtf8(aligned.strCopied)) + "\n";
    summary += TrimEnd("        " + aligned.strMarks) + "\n";
    return summary;
}
