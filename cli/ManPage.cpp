/*
 * Builds the manual page as one string of roff source: a fixed head, a section for each row of the
 * command table, and a fixed tail. Each command is constructed just to be asked for its name,
 * synopsis, description and options; none is parsed or run. Help text passes through Joined, which
 * undoes its line breaks, and then through Escape, while the markup is added around the escaped
 * pieces. The fixed parts are written with their escapes already in place and must not go through
 * Escape.
 */
#include "cli/ManPage.h"

#include "cli/CliCommand.h"
#include "cli/CliCommandTable.h"
#include "cli/CliContext.h"

#include <cctype>
#include <memory>
#include <sstream>

namespace {

// The lines of a help text as one paragraph: the help is wrapped for a terminal of 80
// columns, the page is filled by man itself.
std::string Joined(const std::string& text) {
    // Leading blanks are cut and lines that are empty or all blanks are dropped, so "  one\n\n
    // two" becomes "one two".
    std::string joined;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += line.substr(start);
    }
    return joined;
}

// Paragraphs split at blank lines, each joined.
std::string Paragraphs(const std::string& text) {
    std::string page;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last paragraph has no blank line after it and runs to the end of the text; start
        // then lands past the size and ends the loop. Three line breaks in a row do no harm, as
        // the extra one becomes an empty line that Joined drops.
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos)
            end = text.size();
        // The text is joined before it is escaped, because joining changes which characters begin
        // a line. The .PP goes only between paragraphs; callers write the one before the first.
        if (const std::string paragraph = Joined(text.substr(start, end - start));
            !paragraph.empty())
            page += (page.empty() ? "" : ".PP\n") + CManPage::Escape(paragraph) + "\n";
        start = end + 2;
    }
    return page;
}

// The font changes stay outside Escape, which would turn their backslashes into printed ones. For
// --lesson with the value N and no short name the tag is \fB\-\-lesson\fR \fIN\fR.
std::string OptionTag(const CCliOption& option) {
    std::string tag;
    if (!option.ShortName().empty())
        tag = "\\fB" + CManPage::Escape(option.ShortName()) + "\\fR, ";
    tag += "\\fB" + CManPage::Escape(option.LongName()) + "\\fR";
    if (!option.ValueName().empty())
        tag += " \\fI" + CManPage::Escape(option.ValueName()) + "\\fR";
    return tag;
}

std::string CommandSection(const CCliCommand& command, const std::string& summary) {
    std::string sentence = summary;
    // An empty summary has no first character to raise. The cast is needed because toupper is
    // undefined for a negative char.
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    std::string page = ".SS " + command.Name() + "\n" + CManPage::Escape(sentence) + ".\n.PP\n";
    // Each synopsis item gets a source line of its own; man fills them into one running line after
    // the bold command name.
    page += ".B quillon\\-cli " + command.Name() + "\n";
    for (const std::string& item : command.SynopsisItems())
        page += CManPage::Escape(item) + "\n";
    page += ".PP\n" + Paragraphs(command.About());
    for (const CCliOption& option : command.Options()) {
        // A note belongs to no single option, so it becomes a plain paragraph instead of a tagged
        // entry.
        if (option.IsNote()) {
            page += ".PP\n" + Paragraphs(option.Help());
            continue;
        }
        // An option whose help a note gives is still listed, by name.
        page += ".TP\n" + OptionTag(option) + "\n" +
                (option.Help().empty() ? "See above.\n"
                                       : CManPage::Escape(Joined(option.Help())) + "\n");
    }
    return page + ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nShow the command's help and exit.\n";
}

} // namespace

// Must be applied once to any text: a second pass would escape the backslashes that the first one
// added.
std::string CManPage::Escape(const std::string& text) {
    std::string escaped;
    bool lineStart = true;
    for (const char c : text) {
        // A dot or an apostrophe at the start of a line would make roff read a request, so the
        // zero-width \& is put before it: ".5" becomes "\&.5". The flag starts out true because
        // the caller may place the text at the start of a line.
        if (lineStart && (c == '.' || c == '\''))
            escaped += "\\&";
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
        lineStart = c == '\n';
    }
    return escaped;
}

// The commands need a context to be constructed, so they get one on string streams whose contents
// are not used. The context has to outlive the commands made from it in the loop below.
std::string CManPage::QuillonCli(const std::string& version) {
    std::istringstream in;
    std::ostringstream out, err;
    const CCliContext context(in, out, err, nullptr, false);
    std::string page = ".TH QUILLON\\-CLI 1 \"\" \"Quillon " + Escape(version) +
                       "\" \"User Commands\"\n"
                       ".SH NAME\n"
                       "quillon\\-cli \\- Morse code from the command line\n"
                       ".SH SYNOPSIS\n"
                       ".B quillon\\-cli\n"
                       ".I COMMAND\n"
                       "[\\fIOPTION\\fR]... [\\fITEXT\\fR]...\n"
                       ".br\n"
                       ".B quillon\\-cli\n"
                       "\\fB\\-\\-help\\fR | \\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
                       ".SH DESCRIPTION\n"
                       "The commands of the Quillon Morse tutor, with its own timing: encode and "
                       "decode the dot\\-dash notation, write and play code, make practice "
                       "texts, score a copy and read the practice history.\n"
                       ".PP\n"
                       "Text comes from the arguments, joined by blanks, or else from standard "
                       "input, taken whole (line breaks are characters of the text). It is read "
                       "as UTF\\-8. Options take their value as the next argument or after "
                       "\\(lq=\\(rq; \\fB\\-\\-\\fR ends the options.\n"
                       ".SH COMMANDS\n";
    // The command made here is a temporary that lives to the end of this statement, long enough
    // for CommandSection to use the reference.
    for (const SCliCommandRow& row : CCliCommandTable::Rows())
        page += CommandSection(*row.make(context), row.pszSummary);
    page +=
        ".SH EXIT STATUS\n"
        ".TP\n0\nSuccess.\n"
        ".TP\n1\nA failure, a read or write error on a standard stream included.\n"
        ".TP\n2\nA usage error: an unknown command or option, or a value out of its "
        "range.\n"
        ".TP\n130, 143\nEnded by Ctrl+C or SIGTERM; no half\\-written file is left.\n"
        ".SH FILES\n"
        ".TP\n\\fI~/.local/share/Vellamark/Quillon/history.sqlite\\fR\n"
        "The practice history the tutor keeps, read by \\fBstats\\fR (another one with "
        "\\fB\\-\\-history\\fR).\n"
        ".TP\n\\fI~/.config/Vellamark/Quillon.conf\\fR\n"
        "The tutor's settings.\n"
        ".SH EXAMPLES\n"
        ".TP\n\\fBquillon\\-cli encode CQ DE W1AW\\fR\n"
        "Prints the dot\\-dash notation of the text.\n"
        ".TP\n\\fBquillon\\-cli render \\-o cq.mp3 \\-\\-wpm 20 \\-\\-band Contest CQ TEST\\fR\n"
        "Writes the code of the text as it is heard on a busy band into an MP3 file.\n"
        ".TP\n\\fBquillon\\-cli koch \\-\\-lesson 5 | quillon\\-cli play \\-\\-wpm 25\\fR\n"
        "Plays a practice text of the fifth lesson of the Koch course.\n"
        ".TP\n\\fBquillon\\-cli score \\-\\-sent sent.txt \\-\\-copied copy.txt\\fR\n"
        "Scores a copy against the text that was sent.\n"
        ".SH SEE ALSO\n"
        "\\fBquillon\\fR(1)\n";
    return page;
}
