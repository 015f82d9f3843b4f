#include "cli/CliCommand.h"

#include "cli/CliContext.h"

bool CCliCommand::Parse(const std::vector<std::string>& args) {
    bool onlyWords = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Code such as "-.-" or "--" (M) looks like an option: such a command takes only
        // --help.
        const bool asWord = m_bAllWords && arg != "-h" && arg != "--help";
        if (onlyWords || asWord || arg.size() < 2 || arg[0] != '-') {
            m_words.push_back(arg);
            continue;
        }
        std::string value;
        bool hasValue = false;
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
            value = args[++i];
        }
        if (const std::string refusal = option->Take(value); !refusal.empty()) {
            m_cli.Usage(refusal);
            return false;
        }
    }
    return true;
}

std::string CCliCommand::Help() const {
    const std::string start =
        "Usage: " + std::string(CCliContext::kProgram) + " " + m_strName + " ";
    std::string help;
    for (std::size_t i = 0; i < m_synopsis.size(); ++i)
        help += (i == 0 ? start : std::string(start.size(), ' ')) + m_synopsis[i] + "\n";
    help += m_strAbout + "\n";
    for (const CCliOption& option : m_options)
        help += option.HelpText();
    return help + "  -h, --help           show this help and exit\n";
}

CCliOption& CCliCommand::Add(CCliOption option) {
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
