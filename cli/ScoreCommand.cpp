#include "cli/ScoreCommand.h"

#include "model/CopyScorer.h"

#include <QString>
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

std::string Utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::string Utf8(char32_t ch) {
    return Utf8(std::u32string_view(&ch, 1));
}

std::string JsonString(const std::string& utf8) {
    std::string escaped = "\"";
    for (const char ch : utf8) {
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

// The file's bytes, or the reason they cannot be had. Reading stops past the limit, so a
// device or pipe without end is refused too.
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
        if (bytes.size() > CScoreCommand::kMaxTextBytes) {
            why = std::string("it is longer than the ") + CScoreCommand::kMaxTextText +
                  " a text may hold";
            ::close(fd);
            return false;
        }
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

bool CScoreCommand::TakeValue(const char* option, const std::string& value, std::u32string& text) {
    struct stat status {};
    std::string bytes = value;
    if (!value.empty() && ::stat(value.c_str(), &status) == 0) {
        bytes.clear();
        std::string why;
        if (!ReadFile(value, bytes, why)) {
            m_err << kProgram << ": " << value << ": " << why << "\n" << std::flush;
            return false;
        }
    }
    text = CCopyScorer::Characters(
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (CCopyScorer::CountScored(text) > CCopyScorer::kMaxCharacters) {
        m_err << kProgram << ": " << option << ": the text has more than the "
              << CCopyScorer::kMaxCharactersText
              << " characters (blanks not counted) that are scored\n"
              << std::flush;
        return false;
    }
    return true;
}

int CScoreCommand::Run(const std::optional<std::string>& sent,
                       const std::optional<std::string>& copied, bool json,
                       const std::vector<std::string>& words) {
    if (!words.empty())
        return Usage("score takes its texts with --sent and --copied, not '" + words.front() + "'");
    if (!sent || !copied)
        return Usage(std::string("score needs ") + (sent ? "--copied" : "--sent"));
    std::u32string sentText;
    std::u32string copiedText;
    if (!TakeValue("--sent", *sent, sentText) || !TakeValue("--copied", *copied, copiedText))
        return 1;
    const std::optional<SAlignedCopy> aligned = CCopyScorer::Align(sentText, copiedText);
    if (!aligned)
        return 1; // beyond the limit, which TakeValue has said
    const SCopyScore score = CCopyScorer::Tally(*aligned);
    m_out << (json ? FormatJson(score) : FormatSummary(score, *aligned));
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
        json += "{\"sent\": " + JsonString(Utf8(confusion.chSent)) +
                ", \"copied\": " + JsonString(Utf8(confusion.chCopied)) +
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
        summary += (i > 0 ? ", " : " ") + Utf8(confusion.chSent) + " as " +
                   Utf8(confusion.chCopied) + " " + std::to_string(confusion.nCount) + "x";
    }
    summary += "\n\n";
    summary += TrimEnd("sent:   " + Utf8(aligned.strSent)) + "\n";
    summary += TrimEnd("copied: " + Utf8(aligned.strCopied)) + "\n";
    summary += TrimEnd("        " + aligned.strMarks) + "\n";
    return summary;
}
