/*
 * Parses a command's arguments and writes its synopsis and help, both from the option rows that
 * the derived class adds in its constructor. Parse hands each value to the callback of its option
 * and keeps the other arguments as words, which Run can then use or refuse through NoWords. Parse
 * has to come before Run, as the callbacks are what fill in the settings.
 */
#include "cli/CliCommand.h"

#include "cli/CliContext.h"

bool CCliCommand::Parse(const std::vector<std::string>& args) {
    bool onlyWords = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Code such as "-.-" or "--" (M) looks like an option: such a command takes only
        // --help.
        const bool asWord = m_bAllWords && arg != "-h" && arg != "--help";
        // A lone "-" is shorter than two characters and so counts as a word.
        if (onlyWords || asWord || arg.size() < 2 || arg[0] != '-') {
            m_words.push_back(arg);
            continue;
        }
        std::string value;
        bool hasValue = false;
        // Only a name with two dashes is split: "--count=5" gives --count and 5, while "-o=x"
        // stays whole and is looked up as it is. hasValue keeps "--count=", an empty value, apart
        // from no value at all.
        if (const auto equals = arg.find('=');
            arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            hasValue = true;
        }
        if (arg == "--") {
            onlyWords = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            m_bHelp = true;
            // Parsing goes on after a request for help, so a mistake further on is still a usage
            // error.
            continue;
        }
        const CCliOption* option = Find(arg);
        if (!option) {
            m_cli.Usage("unknown option '" + arg + "' for " + m_strName);
            return false;
        }
        if (!option->TakesValue()) {
            option->Set();
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                m_cli.Usage("option '" + arg + "' needs a value");
                return false;
            }
            // The next argument is the value even if it begins with a dash, and moving i on keeps
            // it from being read again.
            value = args[++i];
        }
        // An empty string from Take means the value was accepted.
        if (const std::string refusal = option->Take(value); !refusal.empty()) {
            m_cli.Usage(refusal);
            return false;
        }
    }
    return true;
}

namespace {

// The widest a line of the synopsis is.
constexpr std::size_t kSynopsisWidth = 82;

} // namespace

std::vector<std::string> CCliCommand::SynopsisItems() const {
    std::vector<std::string> items;
    bool joinNext = false;
    for (const CCliOption& option : m_options) {
        if (!option.InSynopsis())
            continue;
        const std::string text = option.SynopsisText();
        // The alternative goes in before the closing bracket of the item above: "[-a X]" becomes
        // "[-a X | -b Y]".
        if (joinNext)
            items.back().insert(items.back().size() - 1, " | " + text);
        else
            items.push_back(option.IsRequired() ? text : "[" + text + "]");
        joinNext = option.IsOrNext();
    }
    items.insert(items.end(), m_synopsisTail.begin(), m_synopsisTail.end());
    return items;
}

std::string CCliCommand::Synopsis() const {
    const std::string start =
        "Usage: " + std::string(CCliContext::kProgram) + " " + m_strName + " ";
    std::string synopsis;
    std::string line = start;
    for (const std::string& item : SynopsisItems()) {
        // The first test keeps an item too wide for any line from leaving an empty line before it.
        // The 1 is the blank between items. For calls the start is 25 characters long, so further
        // lines are indented by 25.
        if (line.size() > start.size() && line.size() + 1 + item.size() > kSynopsisWidth) {
            synopsis += line + "\n";
            line = std::string(start.size(), ' ');
        } else if (line.size() > start.size()) {
            line += ' ';
        }
        line += item;
    }
    return synopsis + line + "\n";
}

std::string CCliCommand::Help() const {
    std::string help = Synopsis() + m_strAbout + "\n";
    for (const CCliOption& option : m_options)
        help += option.HelpText();
    return help + "  -h, --help           show this help and exit\n";
}

CCliOption& CCliCommand::Add(CCliOption option) {
    // The reference points into the vector, and a later Add may move the rows. It is for chaining
    // setters at once, not for keeping.
    m_options.push_back(std::move(option));
    return m_options.back();
}

bool CCliCommand::NoWords(int& status) const {
    if (m_words.empty())
        return true;
    status = m_cli.Usage(m_strName + " takes no text: '" + m_words.front() + "'");
    return false;
}

const CCliOption* CCliCommand::Find(const std::string& name) const {
    for (const CCliOption& option : m_options) {
        if (option.Matches(name))
            return &option;
    }
    return nullptr;
}
