/*
 * Prints one lesson's practice text after checking the options in two stages. The constructor
 * registers options whose callbacks fill the members during parsing, so Run must come after Parse.
 * The lesson, groups and size are given as whole numbers with a range, while the order and the
 * seed are kept as strings and judged in Run. Each check that fails there ends in a usage error
 * before any text is printed.
 */
#include "cli/KochCommand.h"

#include "cli/CliContext.h"
#include "cli/TimeSeed.h"
#include "model/KochCourse.h"
#include "model/PracticeTextGenerator.h"

#include <QList>
#include <QString>
#include <charconv>
#include <cstdint>
#include <ostream>

namespace {

// The whole string has to be digits: from_chars skips no blanks, takes no sign for an unsigned
// type and stops at the first other character, so "12x" leaves ptr short of end. 4294967296 does
// not fit 32 bits and comes back as an error.
bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The first character of the order that is not plain ASCII, whole, for the message.
QString ForeignCharacter(const std::string& order) {
    // Going by code points rather than bytes keeps a character of several UTF-8 bytes in one piece
    // when it is quoted back to the user.
    for (const char32_t codePoint : QString::fromStdString(order).toUcs4()) {
        if (codePoint > 127)
            return QString::fromUcs4(&codePoint, 1);
    }
    return {};
}

// Keeps the value as given; it is checked once every option is known.
CCliOption::FTake Keep(std::optional<std::string>& target) {
    // The callback holds a reference, so the target must live as long as the option; both targets
    // here are members of the command.
    return [&target](const std::string& value) {
        target = value;
        return std::string();
    };
}

} // namespace

CKochCommand::CKochCommand(const CCliContext& context) : CCliCommand(context, "koch") {
    SetAbout("Print the practice text of lesson N of a Koch course: G groups of S characters,\n"
             "every group followed by one blank. Lesson 1 has the first two characters of the\n"
             "order and each later lesson one more; the newest is drawn twice as often as each\n"
             "other one (for at most half of the draws). The common order fills lessons 1 to 40:\n"
             "K M U R E S N A P T L W I . J Z = F O Y , V G 5 / Q 9 2 H 3 8 B ? 4 7 C 1 D 6 0 X\n"
             "(\"=\" is the double dash); a shorter order reviews all of it in the lessons past\n"
             "its end. A lesson is passed with 90 % copied.\n");
    Add(CCliOption::Whole("--lesson", "N", 1, CKochCourse::kLessonCount, "the lesson, 1 to 40",
                          [this](int value) { m_nLesson = value; }))
        .Required();
    Add(CCliOption::Value("--order", "LETTERS",
                          "a course order of one's own: 2 to 41 characters that\n"
                          "Quillon sends, no two of one code (K and ^ sound alike)\n"
                          "(default the common order)",
                          Keep(m_strOrder)));
    Add(CCliOption::Whole("--groups", "G", 1, CPracticeTextGenerator::kMaxWordCount,
                          "how many groups, 1 to 10000 (default 50: a run of 5 minutes\n"
                          "at 10 wpm, a group and its blank counting as one word)",
                          [this](int value) { m_nGroups = value; }));
    Add(CCliOption::Whole("--size", "S", 1, CPracticeTextGenerator::kMaxGroupCharacters,
                          "characters in a group, 1 to 200000 (default 5); all groups\n"
                          "together hold at most 200000 characters",
                          [this](int value) { m_nSize = value; }));
    Add(CCliOption::Value("--seed", "X",
                          "the same seed, 0 to 4294967295, gives the same text\n"
                          "(default the time in seconds)",
                          Keep(m_strSeed)));
}

int CKochCommand::Run() {
    if (int status = 0; !NoWords(status))
        return status;
    if (m_nLesson == 0)
        return m_cli.Usage("koch needs a lesson: --lesson N (1 to 40)");
    std::uint32_t seed = 0;
    if (!m_strSeed)
        seed = TimeSeed();
    else if (!ParseSeed(*m_strSeed, seed))
        return m_cli.Usage("--seed takes a whole number from 0 to 4294967295, not '" + *m_strSeed +
                           "'");
    CKochCourse course;
    if (m_strOrder) {
        // This goes before FromOrder so that a character outside ASCII is named as the user typed
        // it.
        if (const QString foreign = ForeignCharacter(*m_strOrder); !foreign.isEmpty())
            return m_cli.Usage("--order: '" + foreign.toStdString() +
                               "' is not a character Quillon sends");
        std::string error;
        const auto own = CKochCourse::FromOrder(*m_strOrder, error);
        if (!own)
            return m_cli.Usage("--order: " + error);
        course = *own;
    }
    const int groups = m_nGroups < 0 ? CKochCourse::DefaultGroups() : m_nGroups;
    // A size that the limit would lower is refused instead of being shortened unseen. With the
    // limit of 200000 characters that the message names, 10000 groups of 20 just reach it and
    // 10000 groups of 21, 210000 characters, are too many.
    if (CPracticeTextGenerator::LimitWordSize(groups, m_nSize) != m_nSize)
        return m_cli.Usage(std::to_string(groups) + " groups of " + std::to_string(m_nSize) +
                           " are more than 200000 characters");
    m_cli.Out() << course.MakeText(m_nLesson, groups, m_nSize, seed) << "\n";
    return 0;
}
