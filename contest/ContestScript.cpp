/*
 * Reads, writes and replays the operator's actions as text, one action to a line: a time, an
 * action's name and any text it takes. Parse checks the lines and builds the list, Play steps an
 * engine to each action's time and hands it to Apply, and Format writes a list back in the form
 * Parse reads. CommandLine builds the words that describe a run's settings and band, to go with
 * such a script.
 */
#include "contest/ContestScript.h"

#include "contest/ContestEngine.h"
#include "contest/ContestSettings.h"
#include "sound/band/BandConditions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

// An action's name as scripts spell it, and whether text after it is refused, required or free to
// be left out.
struct SActionName {
    const char* pszName;
    enum class EText { None, Needed, Optional } text;
};

// Parse accepts just these names. Apply has its own chain of the same names, and Parse's error
// message lists them too, so a new action has to be added in all three places.
constexpr SActionName kActions[] = {
    {"cq", SActionName::EText::None},
    {"call", SActionName::EText::Optional},     // empty: the field is cleared
    {"exchange", SActionName::EText::Optional}, // likewise
    {"send-exchange", SActionName::EText::None},
    {"tu", SActionName::EText::None},
    {"agn", SActionName::EText::None},
    {"qrs", SActionName::EText::None},
    {"my-call", SActionName::EText::None},
    {"his-call", SActionName::EText::None},
    {"send", SActionName::EText::Needed},
    {"keying", SActionName::EText::None},
    {"keyed", SActionName::EText::Needed}, // BEGIN END TEXT
};

// The pointer is into the constant table, so it stays valid and nobody frees it; null means the
// name is unknown. Case matters.
const SActionName* FindAction(const std::string& name) {
    for (const SActionName& action : kActions) {
        if (name == action.pszName)
            return &action;
    }
    return nullptr;
}

std::string Trimmed(const std::string& text) {
    // The carriage return counts as blank, so lines ending in CR LF read the same as those ending
    // in LF.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A time in seconds, or nothing when the word is none.
std::optional<double> SecondsOf(const std::string& word) {
    char* end = nullptr;
    const double time = std::strtod(word.c_str(), &end);
    // An empty word needs its own test, as strtod stops at once on the terminator and would pass
    // it as 0. The test on end refuses trailing characters, as in "12x", and isfinite refuses
    // "inf" and "nan", which strtod accepts.
    if (word.empty() || *end != '\0' || !std::isfinite(time) || time < 0)
        return std::nullopt;
    return time;
}

// The shortest text that reads back as the same number, so a replay takes each action at
// the very time it was taken.
std::string Exact(double seconds) {
    char text[32];
    // to_chars writes no terminating null, so the string is cut at the pointer it returns.
    const auto result = std::to_chars(std::begin(text), std::end(text), seconds);
    return std::string(text, result.ptr);
}

// Reads "BEGIN END TEXT" of a keyed message into the action; false with the reason.
bool ParseKeyed(CContestScript::SAction& action, std::string& reason) {
    std::istringstream words(action.strText);
    std::string begin;
    std::string end;
    // From "12.5 14 CQ TEST" this takes 12.5 and 14, and the rest of the line becomes the text "CQ
    // TEST". A missing word stays empty and is refused by SecondsOf.
    words >> begin >> end;
    const std::optional<double> from = SecondsOf(begin);
    const std::optional<double> to = SecondsOf(end);
    std::string text;
    std::getline(words, text);
    text = Trimmed(text);
    // The action is changed only after this check, so a refused one keeps its text as it was.
    // Equal begin and end times are allowed.
    if (!from || !to || *to < *from || text.empty()) {
        reason = "keyed takes the times the keying began and ended and the text keyed";
        return false;
    }
    action.dBegin = *from;
    action.dEnd = *to;
    action.strText = text;
    return true;
}

} // namespace

// Stops at the first bad line with its number in the error; actions then still holds the lines
// read before it, so the list is to be used only when the result is true.
bool CContestScript::Parse(const std::string& text, std::vector<SAction>& actions,
                           std::string& error) {
    actions.clear();
    std::istringstream lines(text);
    int number = 0;
    double last = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments are counted too, so the number matches what an editor shows.
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string seconds;
        std::string name;
        words >> seconds >> name;
        const std::optional<double> at = SecondsOf(seconds);
        if (!at) {
            error = where + "'" + seconds + "' is not a time in seconds";
            return false;
        }
        const double time = *at;
        // Play relies on this order. Equal times are allowed, and such actions keep the order of
        // their lines.
        if (time < last) {
            error = where + "the time " + seconds + " comes before the line above";
            return false;
        }
        const SActionName* action = FindAction(name);
        if (!action) {
            error = where +
                    (name.empty() ? "an action is needed after the time"
                                  : "unknown action '" + name + "'") +
                    " (cq, call, exchange, send-exchange, tu, agn, qrs, my-call, his-call, "
                    "send, keying or keyed)";
            return false;
        }
        std::string rest;
        std::getline(words, rest);
        rest = Trimmed(rest);
        if (action->text == SActionName::EText::None && !rest.empty()) {
            error = where + name + " takes no text";
            return false;
        }
        if (action->text == SActionName::EText::Needed && rest.empty()) {
            error = where + name + " needs the text to send";
            return false;
        }
        SAction parsed{time, name, rest, number};
        std::string reason;
        // The text is known not to be empty here; ParseKeyed splits it into the two times and what
        // was keyed.
        if (name == "keyed" && !ParseKeyed(parsed, reason)) {
            error = where + reason;
            return false;
        }
        last = time;
        actions.push_back(std::move(parsed));
    }
    return true;
}

std::string CContestScript::Format(const std::vector<SAction>& actions, const std::string& header) {
    std::string text;
    // Each header line gets its own "# ", so Parse skips a header of several lines as comments.
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);)
        text += "# " + line + "\n";
    for (const SAction& action : actions) {
        // A call typed at 12.5 s becomes "12.5 call K1A"; with the field cleared it is "12.5
        // call", which Parse reads back as empty text.
        text += Exact(action.dSeconds) + " " + action.strAction;
        if (action.strAction == "keyed")
            text += " " + Exact(action.dBegin) + " " + Exact(action.dEnd);
        std::string words = action.strText;
        // A line break inside the text would split the action into two script lines, so it becomes
        // a space.
        std::replace_if(
            words.begin(), words.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        if (!words.empty())
            text += " " + words;
        text += "\n";
    }
    return text;
}

// Acts at the engine's present time and ignores dSeconds, so the engine must be advanced first, as
// Play does. A name not in the chain does nothing.
void CContestScript::Apply(const SAction& action, CContestEngine& engine) {
    const std::string& name = action.strAction;
    if (name == "cq")
        engine.Cq();
    else if (name == "call")
        engine.SetCallField(action.strText);
    else if (name == "exchange")
        engine.SetExchangeField(action.strText);
    else if (name == "send-exchange")
        engine.SendExchange();
    else if (name == "tu")
        engine.Tu();
    else if (name == "agn")
        engine.Agn();
    else if (name == "qrs")
        engine.Qrs();
    else if (name == "my-call")
        engine.SendMyCall();
    else if (name == "his-call")
        engine.SendHisCall();
    else if (name == "send")
        engine.Send(action.strText);
    else if (name == "keying")
        engine.Keying();
    else if (name == "keyed")
        engine.Keyed(action.strText, action.dBegin, action.dEnd);
}

// Each option and each value is a word of its own, with no quoting. Minutes are written by Exact,
// so 90 s gives "1.5".
std::vector<std::string> CContestScript::CommandLine(const SContestSettings& settings,
                                                     const SBandConditions& band, int toneHz) {
    std::vector<std::string> words{"contest",
                                   "--seed",
                                   std::to_string(settings.nSeed),
                                   "--minutes",
                                   Exact(settings.dSeconds / 60),
                                   "--mode",
                                   std::string(CContestFormat(settings.mode).Name()),
                                   "--activity",
                                   std::to_string(settings.nActivity),
                                   "--my-call",
                                   settings.strMyCall,
                                   "--wpm",
                                   std::to_string(settings.nWpm),
                                   "--tone",
                                   std::to_string(toneHz)};
    // An empty value adds the option alone, as for --qrn and --script.
    const auto add = [&words](const char* pszOption, const std::string& value = {}) {
        words.emplace_back(pszOption);
        if (!value.empty())
            words.push_back(value);
    };
    // Band options are written only for a band that is on and alters the sound, and each effect
    // only when it is in use. The bandwidth goes with the noise and is left out without it.
    if (band.bEnabled && band.ChangesSound()) {
        if (band.bNoise) {
            add("--snr", Exact(band.dSnrDb));
            add("--bandwidth", std::to_string(band.nBandwidthHz));
        }
        if (band.nFilterHz > 0)
            add("--filter", std::to_string(band.nFilterHz));
        if (band.qsb != SBandConditions::EQsb::Off)
            add("--qsb", band.qsb == SBandConditions::EQsb::Slow ? "slow" : "fast");
        if (band.nQrmStations > 0)
            add("--qrm", std::to_string(band.nQrmStations));
        if (band.bQrn)
            add("--qrn");
        if (band.dDriftHz > 0)
            add("--drift", Exact(band.dDriftHz));
        if (band.dFistPercent > 0)
            add("--fist", Exact(band.dFistPercent));
    }
    // Comes last and without a value, so a word appended to the list follows it directly.
    add("--script");
    return words;
}

void CContestScript::Play(const std::vector<SAction>& actions, CContestEngine& engine) {
    for (const SAction& action : actions) {
        // The list is expected in time order, so the first action at or past the end means the
        // rest are too late as well: in a run of 600 s, an action at 600 is not played.
        if (action.dSeconds >= engine.EndSeconds())
            break;
        engine.AdvanceTo(action.dSeconds);
        Apply(action, engine);
    }
    // Runs out the time after the last action, so callers' answers still due before the end are
    // made.
    engine.AdvanceTo(engine.EndSeconds());
}
