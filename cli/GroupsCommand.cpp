/*
 * Checks the request for random groups as a whole, then hands it to the text generator. The option
 * handlers only store their values. Run first tests count and size together, then turns the wanted
 * characters into the one-byte capitals that the code table knows, and only then seeds the
 * generator and prints. A refused request therefore prints no groups.
 */
#include "cli/GroupsCommand.h"

#include "cli/CliContext.h"
#include "cli/TimeSeed.h"
#include "model/AnsiCodePage.h"
#include "model/CodeTable.h"
#include "model/PracticeTextGenerator.h"
#include "sound/keying/CodeTiming.h"

#include <QList>
#include <QString>
#include <ostream>

CGroupsCommand::CGroupsCommand(const CCliContext& context) : CCliCommand(context, "groups") {
    SetAbout("Print N random groups of S characters each, every group followed by one blank,\n"
             "as the tutor's Random button makes them. Each character is drawn from SET.\n");
    Add(CCliOption::Whole("--count", "N", 1, CPracticeTextGenerator::kMaxWordCount,
                          "how many groups, 1 to 10000 (default 20)",
                          [this](int value) { m_nCount = value; }));
    Add(CCliOption::Whole("--size", "S", 0, CPracticeTextGenerator::kMaxGroupCharacters,
                          "characters in a group, 0 to 200000 (default 5); 0 gives\n"
                          "groups of at most one character. All groups together\n"
                          "hold at most 200000 characters",
                          [this](int value) { m_nSize = value; }));
    // The handler accepts any text, even an empty one; the characters are checked in Run.
    Add(CCliOption::Value("--chars", "SET",
                          "the characters to draw from, any that Quillon sends\n"
                          "(letters, digits, punctuation; default the letters A-Z)",
                          [this](const std::string& value) {
                              m_strChars = value;
                              return std::string();
                          }));
}

int CGroupsCommand::Run() {
    if (int status = 0; !NoWords(status))
        return status;
    // Each number is within its own range by now, but together they can still ask for too much. A
    // size that the generator would change is refused, so the user does not get shorter groups
    // than were asked for.
    if (CPracticeTextGenerator::LimitWordSize(m_nCount, m_nSize) != m_nSize)
        return m_cli.Usage("--count " + std::to_string(m_nCount) + " --size " +
                           std::to_string(m_nSize) + " asks for more than 200000 characters");
    // The set as the tutor's buttons hold it: capitals, and only characters it sends.
    std::string selection;
    // Going by code points keeps a character that UTF-16 stores as a surrogate pair in one piece,
    // so the message below can show it whole.
    for (const char32_t codePoint : QString::fromStdString(m_strChars).toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // The code page writes "?" for what it cannot hold; only a real "?" is one.
        const std::string ansi = CCodeTiming::UpperCase(CAnsiCodePage::FromUnicode(character));
        // An empty result would have no front, so it gets a zero byte; the size test on the next
        // line refuses it.
        const char ch = ansi.empty() ? '\0' : ansi.front();
        if (ansi.size() != 1 || (ch == '?' && character != u'?') || !CCodeTable::FindRow(ch))
            return m_cli.Usage("--chars: '" + character.toStdString() +
                               "' is not a character Quillon sends");
        // Repeats are kept: "aab" becomes "AAB".
        selection += ch;
    }
    // Reached with an empty set when --chars was given an empty value, as the loop above then has
    // nothing to refuse.
    if (selection.empty())
        return m_cli.Usage("--chars needs at least one character");
    CPracticeTextGenerator generator;
    generator.Seed(TimeSeed());
    m_cli.Out() << generator.MakeGroups(m_nCount, m_nSize, selection) << "\n";
    return 0;
}
