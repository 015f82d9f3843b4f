#pragma once

#include <functional>
#include <string>
#include <vector>

// One option of a command: its names, the value it takes, and its own lines of help. The
// parser and the help are both made from these, so what is listed is what is understood.
class CCliOption {
public:
    // Takes the value as given; returns why it is refused, empty when it is taken.
    using FTake = std::function<std::string(const std::string& value)>;

    // An option without a value; a value given with '=' is ignored.
    static CCliOption Flag(std::string longName, std::string help, std::function<void()> set);
    // An option with a value, which take checks and keeps.
    static CCliOption Value(std::string longName, std::string valueName, std::string help,
                            FTake take);
    // A whole number from low to high. The refusal names the range when stated is true,
    // followed by rangeNote.
    static CCliOption Whole(std::string longName, std::string valueName, int low, int high,
                            std::string help, std::function<void(int)> set, bool stated = true,
                            std::string rangeNote = {});
    // Lines of help between the options, printed as they are; nothing is parsed for them.
    static CCliOption Note(std::string text);

    // A short name such as "-o" as well.
    CCliOption& Short(std::string shortName);
    // The synopsis gives it without brackets: the command needs it.
    CCliOption& Required();
    // The synopsis names the value so, where the help has a shorter name.
    CCliOption& ShownAs(std::string value);
    // Left out of the synopsis, which names it among others.
    CCliOption& NotInSynopsis();
    // Given instead of the next option, so the synopsis offers the two as one choice.
    CCliOption& OrNext();
    // The values it takes, where they are a few names, for the completion to offer.
    CCliOption& Choices(std::vector<std::string> values);

    bool Matches(const std::string& name) const;
    bool IsNote() const { return m_strLong.empty(); }
    bool TakesValue() const { return static_cast<bool>(m_take); }
    const std::string& LongName() const { return m_strLong; }
    const std::string& ShortName() const { return m_strShort; }
    const std::string& ValueName() const { return m_strValueName; }
    // The help as written, its lines joined by line feeds; a note's whole text.
    const std::string& Help() const { return m_strHelp; }
    const std::vector<std::string>& ChoiceValues() const { return m_choices; }
    // "--name VALUE", or "--name" for a flag.
    std::string NameAndValue() const;
    bool InSynopsis() const { return !IsNote() && m_bInSynopsis; }
    bool IsRequired() const { return m_bRequired; }
    bool IsOrNext() const { return m_bOrNext; }
    // The option as the synopsis shows it, without its brackets: "-o FILE", "--qrn".
    std::string SynopsisText() const;
    std::string Take(const std::string& value) const { return m_take(value); }
    void Set() const { m_set(); }
    // The option's lines of help: its names and value at the left, the help in a column;
    // nothing for an option whose help is empty, as when a note speaks for it.
    std::string HelpText() const;

private:
    std::string m_strLong;
    std::string m_strShort;
    std::string m_strValueName;
    std::string m_strHelp; // lines after the first are continued in the column
    std::string m_strShownAs;
    bool m_bRequired = false;
    bool m_bInSynopsis = true;
    bool m_bOrNext = false;
    std::vector<std::string> m_choices;
    FTake m_take;
    std::function<void()> m_set;
};
