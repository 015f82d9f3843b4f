/*
 * Makes the option rows and writes their share of the synopsis and the help. Flag, Value, Whole
 * and Note each fill in the fields their kind needs, and the setters after them return the same
 * row so that they can be chained. A value goes through a callback that answers with an empty
 * string, or with the words of its refusal.
 */
#include "cli/CliOption.h"

#include <charconv>
#include <utility>

namespace {

// Where the help of every option begins.
constexpr std::size_t kHelpColumn = 23;

// The text must be the number and nothing else: "20x" stops before the end, an empty text or a
// leading plus or blank is no number, and one too large for an int is an error. On a refusal value
// is left as it was.
bool ParseWhole(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

} // namespace

CCliOption CCliOption::Flag(std::string longName, std::string help, std::function<void()> set) {
    CCliOption option;
    option.m_strLong = std::move(longName);
    option.m_strHelp = std::move(help);
    option.m_set = std::move(set);
    return option;
}

CCliOption CCliOption::Value(std::string longName, std::string valueName, std::string help,
                             FTake take) {
    CCliOption option;
    option.m_strLong = std::move(longName);
    option.m_strValueName = std::move(valueName);
    option.m_strHelp = std::move(help);
    option.m_take = std::move(take);
    return option;
}

CCliOption CCliOption::Whole(std::string longName, std::string valueName, int low, int high,
                             std::string help, std::function<void(int)> set, bool stated,
                             std::string rangeNote) {
    // Copied before longName is moved from below, as the callback needs the name for its message.
    const std::string name = longName;
    const std::string range =
        stated ? " from " + std::to_string(low) + " to " + std::to_string(high) + rangeNote : "";
    return Value(std::move(longName), std::move(valueName), std::move(help),
                 [=](const std::string& text) {
                     // With a stated range of 1 to 9, "12" for --size is refused as "--size takes
                     // a whole number from 1 to 9, not '12'". The range is checked before set is
                     // called, so set gets no number outside it.
                     int value = 0;
                     if (!ParseWhole(text, low, high, value))
                         return name + " takes a whole number" + range + ", not '" + text + "'";
                     set(value);
                     return std::string();
                 });
}

CCliOption CCliOption::Note(std::string text) {
    CCliOption option;
    option.m_strHelp = std::move(text);
    return option;
}

CCliOption& CCliOption::Short(std::string shortName) {
    m_strShort = std::move(shortName);
    return *this;
}

CCliOption& CCliOption::Required() {
    m_bRequired = true;
    return *this;
}

CCliOption& CCliOption::ShownAs(std::string value) {
    m_strShownAs = std::move(value);
    return *this;
}

CCliOption& CCliOption::NotInSynopsis() {
    m_bInSynopsis = false;
    return *this;
}

CCliOption& CCliOption::OrNext() {
    m_bOrNext = true;
    return *this;
}

CCliOption& CCliOption::Choices(std::vector<std::string> values) {
    m_choices = std::move(values);
    return *this;
}

// The synopsis prefers the short name and the ShownAs text, while the help line built by
// NameAndValue gives the long name and the plain value name.
std::string CCliOption::SynopsisText() const {
    const std::string value = m_strShownAs.empty() ? m_strValueName : m_strShownAs;
    const std::string& name = m_strShort.empty() ? m_strLong : m_strShort;
    return value.empty() ? name : name + " " + value;
}

// An empty short name means there is none and must not match an empty argument name.
bool CCliOption::Matches(const std::string& name) const {
    return !IsNote() && (name == m_strLong || (!m_strShort.empty() && name == m_strShort));
}

std::string CCliOption::NameAndValue() const {
    return m_strValueName.empty() ? m_strLong : m_strLong + " " + m_strValueName;
}

std::string CCliOption::HelpText() const {
    if (IsNote())
        return m_strHelp;
    // An option without help text still parses but has no line in the help.
    if (m_strHelp.empty())
        return {};
    // Six blanks stand in for "  -o, ", so long names line up with or without a short one.
    std::string head = (m_strShort.empty() ? "      " : "  " + m_strShort + ", ") + NameAndValue();
    // At least two blanks part name and help. "      --count N" is 15 characters and gets 8
    // blanks; a head of 22 or more gets two, and its first line starts further right.
    head += head.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - head.size(), ' ') : "  ";
    std::string text;
    std::size_t start = 0;
    // Each line of the help after the first is indented to the same column. For "a\nb" start goes
    // 0, 2, 4, and 4 is past the size of 3, which ends the loop.
    while (start <= m_strHelp.size()) {
        const std::size_t end = std::min(m_strHelp.find('\n', start), m_strHelp.size());
        text += (start == 0 ? head : std::string(kHelpColumn, ' ')) +
                m_strHelp.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return text;
}
