#pragma once

#include <string>
#include <vector>

class CContestEngine;
struct SBandConditions;
struct SContestSettings;

// The operator's actions for a run without a window, one a line: "SECONDS ACTION [TEXT]",
// where ACTION is cq, call TEXT, exchange TEXT, send-exchange, tu, agn, qrs, my-call,
// his-call, send TEXT, keying (the operator has begun keying by hand) or keyed BEGIN END
// TEXT (a message keyed by hand between two times, taken when it was read from the key). Blank
// lines and lines beginning with '#' are skipped; the times never go back.
class CContestScript {
public:
    struct SAction {
        double dSeconds = 0;
        std::string strAction;
        std::string strText;
        int nLine = 0;
        double dBegin = 0; // keyed: when the keying began and ended
        double dEnd = 0;
    };

    // The actions in their order; false with a message naming the first line that is not
    // an action.
    static bool Parse(const std::string& text, std::vector<SAction>& actions, std::string& error);
    // The actions as lines Parse reads back to the same actions, each time exact, after the
    // header's lines as comments.
    static std::string Format(const std::vector<SAction>& actions, const std::string& header);
    // The words of the command line that runs these settings, heard through the band at
    // the tone, with a script: "contest --seed N ... --script" and the script's name to
    // follow. The band's weighting has no word and is left out.
    static std::vector<std::string> CommandLine(const SContestSettings& settings,
                                                const SBandConditions& band, int toneHz);
    // Runs the actions on the engine, each at its time, and the engine on to its end.
    static void Play(const std::vector<SAction>& actions, CContestEngine& engine);
    // One action, now.
    static void Apply(const SAction& action, CContestEngine& engine);
};
