/*
 * Compares two texts character by character and prints the result as a summary or as one JSON
 * line. Run refuses stray words and missing options, then lets TakeValue turn each value into
 * characters, from a file or from the value itself. CCopyScorer aligns the two texts, and the
 * score is tallied from that alignment, so the counts and the printed lines describe the same
 * pairing. The formatting functions are static and work from the score and alignment alone.
 */
#include "cli/ScoreCommand.h"

#include "cli/BoundedFile.h"
#include "cli/CliContext.h"
#include "model/CopyScorer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Utf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// One character can take two UTF-16 units in the result, so the length of the QString is not a
// count of characters.
QString Text(char32_t ch) {
    return QString::fromUcs4(&ch, 1);
}

std::string Utf8(char32_t ch) {
    return Text(ch).toStdString();
}

// Qt's writer orders an object's keys by name and leaves out the blanks; the score keeps
// its fields in reading order with a blank after each colon and comma, as it has always
// printed them. The layout is made here and every name and value is Qt's own text.
const QStringList kKeyOrder{"sent",     "correct",    "substituted", "dropped", "inserted",
                            "accuracy", "confusions", "copied",      "count"};

// Recurses through arrays and objects and leaves the single values to Qt. An object
// {"count":2,"sent":"K"} comes out as {"sent": "K", "count": 2}.
std::string JsonText(const QJsonValue& value) {
    if (value.isArray()) {
        std::string text = "[";
        // A size above 1 means that something already follows the opening bracket, so the first
        // item gets no comma. The object branch below uses the same test.
        for (const QJsonValue& item : value.toArray())
            text += (text.size() > 1 ? ", " : "") + JsonText(item);
        return text + "]";
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QStringList keys;
        for (const QString& key : kKeyOrder) {
            if (object.contains(key))
                keys << key;
        }
        // Keys that kKeyOrder does not list follow the known ones, so a new field is still
        // printed; list it there to choose its place.
        for (const QString& key : object.keys()) {
            if (!keys.contains(key))
                keys << key;
        }
        std::string text = "{";
        for (const QString& key : keys)
            text += (text.size() > 1 ? ", " : "") + JsonText(key) + ": " + JsonText(object[key]);
        return text + "}";
    }
    // A QJsonDocument holds an array or an object, not a bare value, so the value is wrapped in an
    // array and the two brackets are cut off again: [0.95] gives 0.95.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// One decimal, with a point in whatever locale: 0.9567 gives 95.7%. An accuracy from 0 to 1 needs
// at most the five characters of 100.0, well within the buffer.
std::string Percent(double fraction) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, fraction * 100, std::chars_format::fixed, 1);
    return std::string(text, result.ptr) + "%";
}

std::string TrimEnd(std::string line) {
    // For a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

CScoreCommand::CScoreCommand(const CCliContext& context) : CCliCommand(context, "score") {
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
    // The returned function outlives the call of keep, but target refers to a member of the
    // command, so the reference holds as long as the command does.
    const auto keep = [](std::optional<std::string>& target) {
        return [&target](const std::string& value) {
            target = value;
            return std::string();
        };
    };
    Add(CCliOption::Value("--sent", "X", "the text that was sent: a file or the text",
                          keep(m_strSent)))
        .Required()
        .ShownAs("FILE|TEXT");
    Add(CCliOption::Value("--copied", "X", "what was copied: a file or the text",
                          keep(m_strCopied)))
        .Required()
        .ShownAs("FILE|TEXT");
    Add(CCliOption::Flag("--json",
                         "print the counts, the accuracy (0 to 1) and the\n"
                         "confusions as one JSON object",
                         [this] { m_bJson = true; }));
}

bool CScoreCommand::TakeValue(const char* option, const std::string& value, std::u32string& text) {
    struct stat status {};
    std::string bytes = value;
    // An existing name wins over the text: with a file called CQ in the current directory, the
    // value CQ means its contents. When stat fails for whatever reason the value is taken as text,
    // and an empty value is not looked up at all.
    if (!value.empty() && ::stat(value.c_str(), &status) == 0) {
        bytes.clear();
        std::string why;
        if (!CBoundedFile::Read(value, kMaxTextBytes,
                                std::string("it is longer than the ") + kMaxTextText +
                                    " a text may hold",
                                bytes, why)) {
            m_cli.Fail(value + ": " + why);
            return false;
        }
    }
    // The length is passed along, so a zero byte in a file does not end the text early. Bytes that
    // are not valid UTF-8 become replacement characters rather than an error.
    text = CCopyScorer::Characters(
        QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Checked here, before the alignment, so that the message can name the option whose text is
    // too long.
    if (CCopyScorer::CountScored(text) > CCopyScorer::kMaxCharacters) {
        m_cli.Fail(std::string(option) + ": the text has more than the " +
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
        return m_cli.Usage("score takes its texts with --sent and --copied, not '" +
                           Words().front() + "'");
    // Tests whether the options were given, not whether they hold something: an empty copy is a
    // valid value and goes on to be scored. With both missing, --sent is the one named.
    if (!sent || !copied)
        return m_cli.Usage(std::string("score needs ") + (sent ? "--copied" : "--sent"));
    std::u32string sentText;
    std::u32string copiedText;
    // The second value is not looked at when the first fails, so one message is printed.
    if (!TakeValue("--sent", *sent, sentText) || !TakeValue("--copied", *copied, copiedText))
        return 1;
    const std::optional<SAlignedCopy> aligned = CCopyScorer::Align(sentText, copiedText);
    if (!aligned)
        return 1; // beyond the limit, which TakeValue has said
    const SCopyScore score = CCopyScorer::Tally(*aligned);
    m_cli.Out() << (m_bJson ? FormatJson(score) : FormatSummary(score, *aligned));
    // A poor copy still exits with 0; the status tells whether the scoring worked, not how good
    // the copy was.
    return 0;
}

std::string CScoreCommand::FormatJson(const SCopyScore& score) {
    QJsonArray confusions;
    for (const SConfusion& confusion : score.confusions)
        confusions.append(QJsonObject{{"sent", Text(confusion.chSent)},
                                      {"copied", Text(confusion.chCopied)},
                                      {"count", confusion.nCount}});
    // The accuracy stays a fraction here, 0.95 for what the summary shows as 95.0%.
    const QJsonObject object{{"sent", score.nSent},
                             {"correct", score.nCorrect},
                             {"substituted", score.nSubstituted},
                             {"dropped", score.nDropped},
                             {"inserted", score.nInserted},
                             {"accuracy", score.dAccuracy},
                             {"confusions", confusions}};
    return JsonText(object) + "\n";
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
    // Gives, for example, "confusions: H as S 2x, K as R 1x"; the first entry takes a blank after
    // the colon where the others take a comma.
    for (std::size_t i = 0; i < score.confusions.size(); ++i) {
        const SConfusion& confusion = score.confusions[i];
        summary += (i > 0 ? ", " : " ") + Utf8(confusion.chSent) + " as " +
                   Utf8(confusion.chCopied) + " " + std::to_string(confusion.nCount) + "x";
    }
    summary += "\n\n";
    // The three prefixes are each eight characters wide, which keeps the marks under the
    // characters they belong to. A longer label needs the same change in the other two lines.
    summary += TrimEnd("sent:   " + Utf8(aligned.strSent)) + "\n";
    summary += TrimEnd("copied: " + Utf8(aligned.strCopied)) + "\n";
    summary += TrimEnd("        " + aligned.strMarks) + "\n";
    return summary;
}
