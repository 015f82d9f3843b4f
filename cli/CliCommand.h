#pragma once

#include "cli/CliOption.h"

#include <string>
#include <vector>

class CCliContext;

// A command of quillon-cli: its synopsis, what it does, its options and how it runs. The
// arguments are parsed and the help is written from the same option rows.
class CCliCommand {
public:
    virtual ~CCliCommand() = default;

    // The arguments after the command's name, as the bytes they are: options, '--x=v', '--'
    // and the words. False after a usage message.
    bool Parse(const std::vector<std::string>& args);
    bool HelpAsked() const { return m_bHelp; }
    // "Usage: ..." with the synopsis, the text about the command and every option's help.
    std::string Help() const;
    // The status: 0, 1 on a failure, 2 on a usage error.
    virtual int Run() = 0;

    // What the manual page and the completion are made from.
    const std::string& Name() const { return m_strName; }
    const std::string& About() const { return m_strAbout; }
    const std::vector<CCliOption>& Options() const { return m_options; }
    // The synopsis's items in their order: "-o FILE", "[--wpm N]", then "[TEXT]...".
    std::vector<std::string> SynopsisItems() const;
    // What the synopsis names after the options: "[TEXT]...", "FILE".
    const std::vector<std::string>& SynopsisTail() const { return m_synopsisTail; }

protected:
    CCliCommand(const CCliContext& context, std::string name)
        : m_cli(context), m_strName(std::move(name)) {}

    // What the synopsis names after the options: "[TEXT]...", or a word for what others
    // stand for.
    void AddToSynopsis(std::string text) { m_synopsisTail.push_back(std::move(text)); }
    // The paragraphs above the options, each line ending in a line feed.
    void SetAbout(std::string about) { m_strAbout = std::move(about); }
    CCliOption& Add(CCliOption option);
    // Every argument but --help is a word, however it begins.
    void TakeEverythingAsWords() { m_bAllWords = true; }
    const std::vector<std::string>& Words() const { return m_words; }
    // Refuses words for a command that takes none; true when there are none.
    bool NoWords(int& status) const;

    const CCliContext& m_cli;
    const std::string m_strName;

private:
    const CCliOption* Find(const std::string& name) const;

    // The synopsis: the options in their order, then the tail, wrapped.
    std::string Synopsis() const;

    std::vector<std::string> m_synopsisTail;
    std::string m_strAbout;
    std::vector<CCliOption> m_options;
    std::vector<std::string> m_words;
    bool m_bAllWords = false;
    bool m_bHelp = false;
};
