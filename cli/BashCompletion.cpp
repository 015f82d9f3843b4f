/*
 * Builds the completion script as one string from the command table. Script makes each command in
 * turn, just to read its options, and CommandArms turns those into an arm of the shell's case
 * statement. The fixed shell text around the arms splits the line being typed, runs the arm of the
 * command named there and then offers names, files or nothing. The arms work on the shell
 * variables option, options and words_are_files, so these names must agree in both halves.
 */
#include "cli/BashCompletion.h"

#include "cli/CliCommand.h"
#include "cli/CliCommandTable.h"
#include "cli/CliContext.h"

#include <sstream>

namespace {

// A word in single quotes for the script.
std::string Quoted(const std::string& text) {
    // A single quote cannot stand inside single quotes, so each one ends the quoting, adds an
    // escaped quote and starts again: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// One value a line with no line feed at the end, because the shell's reply function splits at line
// feeds alone. A value may hold blanks but no line feed.
std::string Lines(const std::vector<std::string>& values) {
    std::string lines;
    for (const std::string& value : values)
        lines += (lines.empty() ? "" : "\n") + value;
    return lines;
}

// "-o FILE", "--sent FILE|TEXT", "[FILE]".
bool TakesFile(const std::string& synopsis) {
    // The capital word in the synopsis decides this, so an option whose value is shown under
    // another word gets no file names.
    return synopsis.find("FILE") != std::string::npos;
}

// The case arms of one command: its options, and what each option's value completes to.
std::string CommandArms(const CCliCommand& command) {
    // Parse handles these two itself and they have no option row, so they are put in by hand.
    std::vector<std::string> names{"--help", "-h"};
    std::string values;
    for (const CCliOption& option : command.Options()) {
        // A note has no name to offer.
        if (option.IsNote())
            continue;
        names.push_back(option.LongName());
        if (!option.ShortName().empty())
            names.push_back(option.ShortName());
        // A flag gets no inner arm, so the word after it is completed as if the flag were not
        // there.
        if (!option.TakesValue())
            continue;
        // The two names become alternatives of one shell pattern, such as --output|-o.
        std::string pattern = option.LongName();
        if (!option.ShortName().empty())
            pattern += "|" + option.ShortName();
        // Fixed choices go before file names. Each arm returns, even the one that offers nothing,
        // or else the script would go on to offer options or files in place of the value.
        if (!option.ChoiceValues().empty())
            values += "            " + pattern + ") _quillon_cli_reply " +
                      Quoted(Lines(option.ChoiceValues())) + "; return ;;\n";
        else if (TakesFile(option.SynopsisText()))
            values += "            " + pattern + ") _quillon_cli_files; return ;;\n";
        else
            values += "            " + pattern + ") return ;;\n";
    }
    // One file item in the tail is enough to complete all plain words as files.
    bool wordsAreFiles = false;
    for (const std::string& item : command.SynopsisTail())
        wordsAreFiles = wordsAreFiles || TakesFile(item);
    // For calls, options holds --help, -h and --count on three lines, words_are_files is 0 and the
    // inner arm is "--count) return ;;".
    std::string arm = "    " + command.Name() + ")\n        options=" + Quoted(Lines(names)) +
                      "\n        words_are_files=" + (wordsAreFiles ? "1" : "0") +
                      "\n        case $option in\n" + values + "        esac\n        ;;\n";
    return arm;
}

} // namespace

std::string CBashCompletion::Script() {
    // A command cannot be made without a context, but none is run here, so empty string streams
    // and a null interrupt state will do. The context keeps references to the streams, so they are
    // declared before it.
    std::istringstream in;
    std::ostringstream out, err;
    const CCliContext context(in, out, err, nullptr, false);
    std::vector<std::string> commands;
    std::string arms;
    for (const SCliCommandRow& row : CCliCommandTable::Rows()) {
        commands.push_back(row.pszName);
        // The command lives until the end of this statement, long enough for CommandArms to copy
        // what it needs into its string.
        arms += CommandArms(*row.make(context));
    }
    // In "quillon-cli calls --count 5" the word at index 3 follows --count, so that becomes option
    // and the inner arm returns. At index 2 the word before is the command itself, so option stays
    // empty. The helper functions see the cur of _quillon_cli, since a bash local is visible to
    // the functions it calls.
    return "# bash completion for quillon-cli, made from its own table of commands and "
           "options.\n"
           "\n"
           "# Offers the lines of $1 that begin with $cur, each quoted for the shell.\n"
           "_quillon_cli_reply() {\n"
           "    local IFS=$'\\n' value\n"
           "    COMPREPLY=()\n"
           "    for value in $1; do\n"
           "        [[ $value == \"$cur\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$value\")\")\n"
           "    done\n"
           "}\n"
           "\n"
           "_quillon_cli_files() {\n"
           "    compopt -o filenames 2>/dev/null\n"
           "    local IFS=$'\\n'\n"
           "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "}\n"
           "\n"
           "_quillon_cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} option=\n"
           "    if ((COMP_CWORD == 1)); then\n"
           "        _quillon_cli_reply " +
           Quoted(Lines(commands) + "\n--help") +
           "\n"
           "        return\n"
           "    fi\n"
           "    # The value of an option: after it, or after '=' in the same word.\n"
           "    if [[ $cur == --*=* ]]; then\n"
           "        option=${cur%%=*}\n"
           "        cur=${cur#*=}\n"
           "    elif ((COMP_CWORD > 2)); then\n"
           "        option=${COMP_WORDS[COMP_CWORD - 1]}\n"
           "    fi\n"
           "    local options= words_are_files=0\n"
           "    case ${COMP_WORDS[1]} in\n" +
           arms +
           "    *) return ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        _quillon_cli_reply \"$options\"\n"
           "    elif ((words_are_files)); then\n"
           "        _quillon_cli_files\n"
           "    else\n"
           "        COMPREPLY=()\n"
           "    fi\n"
           "}\n"
           "complete -F _quillon_cli quillon-cli\n";
}
