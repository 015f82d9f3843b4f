/*
 * Describes the calls command and prints what the generator makes; parsing sets m_nCount through
 * the option's callback before Run uses it.
 */
#include "cli/CallsCommand.h"

#include "cli/CliContext.h"
#include "cli/TimeSeed.h"
#include "model/PracticeTextGenerator.h"

#include <ostream>

CCallsCommand::CCallsCommand(const CCliContext& context) : CCliCommand(context, "calls") {
    SetAbout("Print N random US amateur call signs (K1ABC, WA2XYZ...), every one followed\n"
             "by one blank, as the tutor's US Call Signs command makes them. None repeats\n"
             "or is part of an earlier one.\n");
    // The callback holds this object's address, so the command must not be moved or copied once
    // made.
    Add(CCliOption::Whole("--count", "N", 1, CPracticeTextGenerator::kMaxWordCount,
                          "how many call signs, 1 to 10000 (default 20)",
                          [this](int value) { m_nCount = value; }));
}

int CCallsCommand::Run() {
    // Words end the run with status 2.
    if (int status = 0; !NoWords(status))
        return status;
    m_cli.Out() << CPracticeTextGenerator().MakeCallSigns(m_nCount, TimeSeed()) << "\n";
    return 0;
}
