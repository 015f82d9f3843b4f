/*
 * Holds the one list of commands, from which the lookup by name, the list of names and the main
 * help are made. A row carries a function that makes its command, so a command is built when asked
 * for and not when the table is. A new command needs its header, its class and a row here; the
 * texts made from the rows then follow by themselves.
 */
#include "cli/CliCommandTable.h"

#include "cli/CallsCommand.h"
#include "cli/ContestCommand.h"
#include "cli/DecodeCommand.h"
#include "cli/DrillAudioCommand.h"
#include "cli/EncodeCommand.h"
#include "cli/EstimateCommand.h"
#include "cli/GroupsCommand.h"
#include "cli/KeyerCommand.h"
#include "cli/KeyingCommand.h"
#include "cli/KochCommand.h"
#include "cli/PlayCommand.h"
#include "cli/ReceiveCommand.h"
#include "cli/RenderCommand.h"
#include "cli/ScoreCommand.h"
#include "cli/StatsCommand.h"
#include "cli/WavCommand.h"

namespace {

// Gives the constructors of all command classes one signature that a row can store. Each call
// makes a new command owned by the caller. The command keeps a reference to the context, which
// must therefore outlive it.
template <class TCommand> std::unique_ptr<CCliCommand> Make(const CCliContext& context) {
    return std::make_unique<TCommand>(context);
}

// Where the summaries begin in the main help.
constexpr std::size_t kSummaryColumn = 13;

} // namespace

const std::vector<SCliCommandRow>& CCliCommandTable::Rows() {
    // Built at the first call and kept until the program ends, so references from Rows and
    // pointers from Find stay valid. The order here is the order in the help, in Names and in the
    // completion script.
    static const std::vector<SCliCommandRow> rows{
        {"encode", "print the dot-dash notation of a text", Make<CEncodeCommand>},
        {"decode", "print the text of a dot-dash notation", Make<CDecodeCommand>},
        {"estimate", "print how long a text takes to send", Make<CEstimateCommand>},
        {"wav", "write the Morse code of a text into a WAV file", Make<CWavCommand>},
        {"render", "write the code of a text as it is heard into WAV, FLAC, Ogg or MP3",
         Make<CRenderCommand>},
        {"drill-audio", "write each item's code, its spoken answer and its code again",
         Make<CDrillAudioCommand>},
        {"play", "play a text as Morse code on the default sound output", Make<CPlayCommand>},
        {"receive", "read the Morse code in a sound file back as text", Make<CReceiveCommand>},
        {"groups", "print random groups of chosen characters for practice", Make<CGroupsCommand>},
        {"calls", "print random US amateur call signs for practice", Make<CCallsCommand>},
        {"score", "score a copy against the text that was sent", Make<CScoreCommand>},
        {"koch", "print the practice text of a lesson of a Koch course", Make<CKochCommand>},
        {"stats", "print a summary of the practice history", Make<CStatsCommand>},
        {"keying", "decode a log of key events and print the fist report", Make<CKeyingCommand>},
        {"keyer", "print the key events a keyer makes of paddle events", Make<CKeyerCommand>},
        {"contest", "run a pile-up from a script and print its log and score",
         Make<CContestCommand>},
    };
    return rows;
}

const SCliCommandRow* CCliCommandTable::Find(const std::string& name) {
    for (const SCliCommandRow& row : Rows()) {
        // The std::string on the left makes this a comparison of text, not of pointers. The name
        // must match in full and in case.
        if (name == row.pszName)
            return &row;
    }
    return nullptr;
}

std::string CCliCommandTable::Names() {
    const auto& rows = Rows();
    std::string names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The last name is joined by "or" and the ones between by commas, so the list ends in
        // "keyer or contest".
        if (i > 0)
            names += i + 1 == rows.size() ? " or " : ", ";
        names += rows[i].pszName;
    }
    return names;
}

std::string CCliCommandTable::MainHelp() {
    std::string help = "Usage: quillon-cli COMMAND [OPTION]... [TEXT]...\n"
                       "Morse code from the command line, with the Quillon tutor's own timing.\n"
                       "\n"
                       "Commands:\n";
    for (const SCliCommandRow& row : Rows()) {
        std::string line = "  " + std::string(row.pszName);
        // Short names are padded to the common column: "  encode" grows from 8 characters to 13. "
        // drill-audio" is 13 long already, so it grows to 15 and its summary starts two places
        // further right, rather than touching the name.
        line.resize(std::max(kSummaryColumn, line.size() + 2), ' ');
        help += line + row.pszSummary + "\n";
    }
    return help + "\n"
                  "Text comes from the arguments, joined by blanks, or else from standard input,\n"
                  "taken whole (line breaks are characters of the text). It is read as UTF-8.\n"
                  "Run 'quillon-cli COMMAND --help' for the options of a command.\n"
                  "\n"
                  "Exit status: 0 on success, 1 on a failure (a read or write error on a standard\n"
                  "stream included), 2 on a usage error, 130 after Ctrl+C and 143 after SIGTERM.\n";
}
