#include "contest/ContestScript.h"

#include "contest/ContestEngine.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

struct SActionName {
    const char* pszName;
    enum class EText { None, Needed, Optional } text;
};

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
};

const SActionName* FindAction(const std::string& name) {
    for (const SActionName& action : kActions) {
        if (name == action.pszName)
            return &action;
    }
    return nullptr;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool CContestScript::Parse(const std::string& text, std::vector<SAction>& actions,
                           std::string& error) {
    actions.clear();
    std::istringstream lines(text);
    int number = 0;
    double last = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string seconds;
        std::string name;
        words >> seconds >> name;
        char* end = nullptr;
        const double time = std::strtod(seconds.c_str(), &end);
        if (seconds.empty() || *end != '\0' || !std::isfinite(time) || time < 0) {
            error = where + "'" + seconds + "' is not a time in seconds";
            return false;
        }
        if (time < last) {
            error = where + "the time " + seconds + " comes before the line above";
            return false;
        }
        const SActionName* action = FindAction(name);
        if (!action) {
            error = where +
                    (name.empty() ? "an action is needed after the time"
                                  : "unknown action '" + name + "'") +
                    " (cq, call, exchange, send-exchange, tu, agn, qrs, my-call, his-call or "
                    "send)";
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
        last = time;
        actions.push_back({time, name, rest, number});
    }
    return true;
}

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
}

void CContestScript::Play(const std::vector<SAction>& actions, CContestEngine& engine) {
    for (const SAction& action : actions) {
        if (action.dSeconds >= engine.EndSeconds())
            break;
        engine.AdvanceTo(action.dSeconds);
        Apply(action, engine);
    }
    engine.AdvanceTo(engine.EndSeconds());
}
