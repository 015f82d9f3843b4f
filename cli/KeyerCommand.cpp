/*
 * Replays a paddle log against the keyer on the log's own clock and prints the key events that
 * result. The whole log is read first and completed with releases for paddles still down. Run then
 * alternates between advancing the keyer to its next change and giving it the next paddle event.
 * New key events gather in one list, which is printed and emptied after each step, so a long hold
 * does not pile up in memory.
 */
#include "cli/KeyerCommand.h"

#include "cli/CliContext.h"
#include "cli/KeyLogInput.h"
#include "sending/KeyEventLog.h"
#include "sending/Keyer.h"

#include <charconv>
#include <ostream>

namespace {

std::string Plain(double number) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

// A number from low to high, or why not.
std::string TakeNumber(const std::string& value, double low, double high, const char* what,
                       double& target) {
    double number = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value has to be used up, so "50%" is refused at the "%". The range test is written
    // as a negation because from_chars also reads "nan", for which both comparisons are false.
    if (result.ec != std::errc() || result.ptr != value.data() + value.size() ||
        !(number >= low && number <= high))
        return std::string(what) + " takes a number from " + Plain(low) + " to " + Plain(high) +
               ", not '" + value + "'";
    // Written only for an accepted number; the empty string returned next tells the option that
    // there is no error.
    target = number;
    return {};
}

} // namespace

CKeyerCommand::CKeyerCommand(const CCliContext& context) : CCliCommand(context, "keyer") {
    SetAbout("Run a log of paddle events through the tutor's keyer and print the key events\n"
             "it makes, one a line, 'MS down' or 'MS up'. The log has one event a line,\n"
             "'MS dit down', 'MS dah up' and so on, MS in milliseconds (fractions allowed);\n"
             "'MS down' and 'MS up' are a straight key. '#' begins a comment. It is read\n"
             "from FILE, or from standard input without one or for '-'. Paddles still held\n"
             "at the end are let go there.\n");
    AddToSynopsis("[FILE|-]");
    Add(CCliOption::Value("--mode", "MODE",
                          "straight, iambic-a, iambic-b (the default),\n"
                          "ultimatic or bug",
                          [this](const std::string& value) {
                              const auto mode = ParseKeyerMode(value);
                              if (!mode)
                                  return "--mode takes straight, iambic-a, iambic-b, ultimatic "
                                         "or bug, not '" +
                                         value + "'";
                              m_options.mode = *mode;
                              return std::string();
                          })
            .ShownAs("straight|iambic-a|iambic-b|ultimatic|bug"));
    Add(CCliOption::Whole("--wpm", "N", SKeyerOptions::kMinWpm, SKeyerOptions::kMaxWpm,
                          "the speed in words a minute (default 20)",
                          [this](int wpm) { m_options.nWpm = wpm; }));
    Add(CCliOption::Value("--weight", "P",
                          "the percent of a dit and its gap the dit is\n"
                          "down, 25 to 75 (default 50)",
                          [this](const std::string& value) {
                              return TakeNumber(value, SKeyerOptions::kMinWeight,
                                                SKeyerOptions::kMaxWeight, "--weight",
                                                m_options.dWeight);
                          }));
    Add(CCliOption::Value("--ratio", "R", "a dah's length over a dit's, 2 to 4.5 (default 3)",
                          [this](const std::string& value) {
                              return TakeNumber(value, SKeyerOptions::kMinRatio,
                                                SKeyerOptions::kMaxRatio, "--ratio",
                                                m_options.dRatio);
                          }));
    Add(CCliOption::Flag("--no-memory", "forget a paddle pressed during an element",
                         [this] { m_options.bMemory = false; }));
}

int CKeyerCommand::Run() {
    if (Words().size() > 1)
        return m_cli.Usage("keyer reads one log, not '" + Words()[1] + "' as well");
    std::vector<SKeyEvent> paddles;
    if (!CKeyLogInput::Read(m_cli, Words(), true, paddles))
        return 1;
    // Taken before the releases are added below, and used again for the final run of the keyer.
    const double endMs = paddles.empty() ? 0 : paddles.back().dTimeMs;
    // Indexed by the value of the key line, so Straight, Dit and Dah must stay within 0 to 2.
    // Later events overwrite earlier ones, which leaves the last state of each line.
    bool held[3] = {false, false, false};
    for (const SKeyEvent& event : paddles)
        held[static_cast<int>(event.line)] = event.bDown;
    // With "0 dit down" and "500 dah down" as the whole log, both lines are still held, so a dit
    // release and then a dah release are added at 500. Without them the keyer would go on
    // repeating in the final run.
    for (EKeyLine line : {EKeyLine::Straight, EKeyLine::Dit, EKeyLine::Dah}) {
        if (held[static_cast<int>(line)])
            paddles.push_back({endMs, line, false});
    }

    CKeyer keyer(m_options);
    std::vector<SKeyEvent> made;
    long count = 0;
    // Prints what has gathered and empties the list, so that no event is printed twice. False
    // tells the loops to stop, either because the count has passed kMaxEvents or because the
    // output no longer takes data. The count is tested after printing, so the batch that passes
    // the limit is still written.
    const auto write = [&] {
        for (const SKeyEvent& event : made)
            m_cli.Out() << CKeyEventLog::FormatEvent(event) << '\n';
        count += static_cast<long>(made.size());
        made.clear();
        return count <= kMaxEvents && m_cli.Out().good();
    };
    bool going = true;
    for (std::size_t i = 0; going && i < paddles.size(); ++i) {
        // Held paddles repeat up to each event, a change at a time.
        for (double atMs = keyer.NextChangeMs(); going && atMs < paddles[i].dTimeMs;
             atMs = keyer.NextChangeMs()) {
            // Advancing to one change at a time lets write stop the run in the middle of a long
            // hold. A change due exactly at the time of the paddle event is not taken here, as the
            // loop condition is a strict less-than.
            keyer.Advance(atMs, made);
            going = write();
        }
        keyer.OnPaddle(paddles[i]);
        going = going && write();
    }
    // Once every paddle is up only remembered elements are left.
    if (going) {
        // One minute past the last event gives the remembered elements time to finish.
        keyer.Advance(endMs + 60'000, made);
        write();
    }
    if (count > kMaxEvents)
        return m_cli.Fail("the keyer made more than 10,000,000 key events; the log holds a "
                          "paddle down too long");
    return 0;
}
