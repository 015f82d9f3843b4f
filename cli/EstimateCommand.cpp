/*
 * Works out a sending time in two steps: the text becomes a number of units, and the length of one
 * dot turns that number into seconds.
 */
#include "cli/EstimateCommand.h"

#include "cli/CliContext.h"
#include "sound/keying/CodeTiming.h"

#include <ostream>

CEstimateCommand::CEstimateCommand(const CCliContext& context) : CCliCommand(context, "estimate") {
    SetAbout("Print the time TEXT takes to send as HH:MM:SS; the hours go on past a day.\n");
    Add(CCliOption::Whole("--wpm", "N", 1, 999, "speed in words per minute, 1 to 999 (default 15)",
                          [this](int value) { m_nWpm = value; }));
    Add(CCliOption::Whole("--farnsworth", "F", 0, 99, "Farnsworth factor, 0 to 99 (default 0)",
                          [this](int value) { m_nFarnsworth = value; }));
    Add(CCliOption::Flag("--units", "also print the unit count on a second line",
                         [this] { m_bUnits = true; }));
    AddToSynopsis("[TEXT]...");
}

int CEstimateCommand::Run() {
    std::string text;
    if (!m_cli.TakeText(Words(), text))
        return 1;
    // The text is put in capitals before it is counted. The Farnsworth factor enters here and the
    // speed only in the next step, so the count printed by --units changes with --farnsworth but
    // not with --wpm.
    const std::uint32_t units =
        CCodeTiming::CountUnits(CCodeTiming::UpperCase(text), m_nFarnsworth);
    const double seconds = CCodeTiming::GetPlayTime(CCodeTiming::GetDotSeconds(m_nWpm), units);
    m_cli.Out() << CCodeTiming::FormatTotalTime(seconds) << "\n";
    if (m_bUnits)
        m_cli.Out() << units << "\n";
    return 0;
}
