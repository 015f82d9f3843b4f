#pragma once

#include <string>
#include <vector>

class CContestEngine;

// The operator's actions for a run without a window, one a line: "SECONDS ACTION [TEXT]",
// where ACTION is cq, call TEXT, exchange TEXT, send-exchange, tu, agn, qrs, my-call,
// his-call or send TEXT. Blank lines and lines beginning with '#' are skipped; the times
// never go back.
class CContestScript {
public:
    struct SAction {
        double dSeconds = 0;
        std::string strAction;
        std::string strText;
        int nLine = 0;
    };

    // The actions in their order; false with a message naming the first line that is not
    // an action.
    static bool Parse(const std::string& text, std::vector<SAction>& actions, std::string& error);
    // Runs the actions on the engine, each at its time, and the engine on to its end.
    static void Play(const std::vector<SAction>& actions, CContestEngine& engine);
    // One action, now.
    static void Apply(const SAction& action, CContestEngine& engine);
};
