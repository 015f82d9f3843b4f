#include "cli/ScoreCommand.h"

#include "cli/CliContext.h"
#include "model/CopyScorer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

QString Text(char32_t ch) {
    return QString::fromUcs4(&ch, 1);
}

std::string Utf8(char32_t ch) {
    return Text(ch).toStdString();
}

// A value as Qt's JSON writes it.
std::string JsonValue(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// Qt's writer orders an object's keys by name, without blanks; the score keeps its fields
// in reading order, a blank after each colon and comma, as it has always printed them.
std::string JsonObject(const QJsonObject& object, std::initializer_list<const char*> keys,
                       const std::function<std::string(const QString& key)>& own = {}) {
    std::string text = "{";
    for (const char* key : keys) {
        if (text.size() > 1)
            text += ", ";
        const QString name = QString::fromLatin1(key);
        const std::string value = own ? own(name) : std::string();
        text += JsonValue(name) + ": " + (value.empty() ? JsonValue(object[name]) : value);
    }
    return text + "}";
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

CScoreCommand::CScoreCommand(const CCliContext& context) : CCliCommand(context, "score") {
    SetSynopsis({"--sent FILE|TEXT --copied FILE|TEXT [--json]"});
    SetAbout("Score a copy against the text that was sent: how many characters were copied\n"
             "right, substituted, dropped and inserted, the accuracy (1 less the errors per\n"
             "sent character, never below 0), and which characters were taken for which.\n"
             "Then the two texts one above the other in the groups of the sent text, with ^\n"
             "under every error and ~ where a side has no character. Blanks do not count and\n"
             "case is ignored; a missed or extra group costs only its own characters, and\n"
             "a missed character is marked in the group where the copy's blanks put it.\n"
             "A value that names an existing file (of at most 4 MB) stands for the file's\n"
             "text; any other value is the text itself. Both are read as UTF-8 and compared\n"
             "character for character, each side of at most 100,000 characters.\n");
    const auto keep = [](std::optional<std::string>& target) {
        return [&target](const std::string& value) {
            target = value;
            return std::string();
        };
    };
    Add(CCliOption::Value("--sent", "X", "the text that was sent: a file or the text",
                          keep(m_strSent)));
    Add(CCliOption::Value("--copied", "X", "what was copied: a file or the text",
                          keep(m_strCopied)));
    Add(CCliOption::Flag("--json",
                         "print the counts, the accuracy (0 to 1) and the\n"
                         "confusions as one JSON object",
                         [this] { m_bJson = true; }));
}

bool CScoreCommand::TakeValue(const char* option, const std::string& value, std::u32string& text) {
    struct stat status {};
    std::string bytes = value;
    if (!value.empty() && ::stat(value.c_str(), &status) == 0) {
        bytes.clear();
        std::string why;
        if (!ReadFile(value, bytes, why)) {
            m.Fail(value + ": " + why);
            return false;
        }
    }
    text = CCopyScorer::Characters(
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (CCopyScorer::CountScored(text) > CCopyScorer::kMaxCharacters) {
        m.Fail(std::string(option) + ": the text has more than the " +
               CCopyScorer::kMaxCharactersText +
               " characters (blanks not counted) that are scored");
        return false;
    }
    return true;
}

int CScoreCommand::Run() {
    const std::optional<std::string>& sent = m_strSent;
    const std::optional<std::string>& copied = m_strCopied;
    if (!Words().empty())
        return m.Usage("score takes its texts with --sent and --copied, not '" + Words().front() +
                       "'");
    if (!sent || !copied)
        return m.Usage(std::string("score needs ") + (sent ? "--copied" : "--sent"));
    std::u32string sentText;
    std::u32string copiedText;
    if (!TakeValue("--sent", *sent, sentText) || !TakeValue("--copied", *copied, copiedText))
        return 1;
    const std::optional<SAlignedCopy> aligned = CCopyScorer::Align(sentText, copiedText);
    if (!aligned)
        return 1; // beyond the limit, which TakeValue has said
    const SCopyScore score = CCopyScorer::Tally(*aligned);
    m.Out() << (m_bJson ? FormatJson(score) : FormatSummary(score, *aligned));
    return 0;
}

std::string CScoreCommand::FormatJson(const SCopyScore& score) {
    std::string confusions = "[";
    for (const SConfusion& confusion : score.confusions) {
        if (confusions.size() > 1)
            confusions += ", ";
        const QJsonObject object{{"sent", Text(confusion.chSent)},
                                 {"copied", Text(confusion.chCopied)},
                                 {"count", static_cast<qint64>(confusion.nCount)}};
        confusions += JsonObject(object, {"sent", "copied", "count"});
    }
    confusions += "]";
    const QJsonObject object{{"sent", static_cast<qint64>(score.nSent)},
                             {"correct", static_cast<qint64>(score.nCorrect)},
                             {"substituted", static_cast<qint64>(score.nSubstituted)},
                             {"dropped", static_cast<qint64>(score.nDropped)},
                             {"inserted", static_cast<qint64>(score.nInserted)}};
    // Qt writes a fraction such as 0.0005 in full where the shortest text is 5e-04; the
    // accuracy keeps its shortest text, and the confusions their one line.
    return JsonObject(
               object,
               {"sent", "correct", "substituted", "dropped", "inserted", "accuracy", "confusions"},
               [&](const QString& key) {
                   if (key == QLatin1String("accuracy"))
                       return JsonNumber(score.dAccuracy);
                   if (key == QLatin1String("confusions"))
                       return confusions;
                   return std::string();
               }) +
           "\n";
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
