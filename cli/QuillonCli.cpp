/*
 * Turns an argument list into an exit status. The first word finds a row of the command table, the
 * row makes the command, and the command parses the remaining words before it shows its help or
 * runs. Run sends the status of every such path through FinishOutput, so that help or results that
 * never reached standard output do not count as success.
 */
#include "cli/QuillonCli.h"

#include "cli/CliCommand.h"
#include "cli/CliCommandTable.h"
#include "cli/CliContext.h"
#include "cli/DescriptorStreamBuf.h"
#include "cli/PlayCommand.h"
#include "cli/WavCommand.h"

#include <ostream>

int CQuillonCli::MaxWavWordsPerMinute() {
    return CWavCommand::MaxWordsPerMinute();
}

std::string CQuillonCli::DescribeMessage(unsigned message) {
    return CPlayCommand::DescribeMessage(message);
}

int CQuillonCli::Run(const std::vector<std::string>& args) {
    return FinishOutput(RunCommand(args));
}

int CQuillonCli::RunCommand(const std::vector<std::string>& args) {
    const CCliContext context(m_in, m_out, m_err, m_pInterrupt, m_bProgressTerminal);
    if (args.empty())
        return context.Usage("a command is needed: " + CCliCommandTable::Names());
    const std::string& name = args.front();
    if (name == "-h" || name == "--help") {
        m_out << CCliCommandTable::MainHelp();
        return 0;
    }
    const SCliCommandRow* row = CCliCommandTable::Find(name);
    if (!row)
        return context.Usage("unknown command '" + name + "'");
    const std::unique_ptr<CCliCommand> command = row->make(context);
    if (!command->Parse(std::vector<std::string>(args.begin() + 1, args.end())))
        return 2;
    if (command->HelpAsked()) {
        m_out << command->Help();
        return 0;
    }
    return command->Run();
}

int CQuillonCli::FinishOutput(int status) {
    m_out.flush();
    if (m_out)
        return status;
    const std::string why = CDescriptorStreamBuf::ErrorTextOf(m_out);
    m_err << CCliContext::kProgram
          << ": standard output: " << (why.empty() ? std::string("write error") : why) << "\n"
          << std::flush;
    // Only a success is turned into 1; a status that already tells of something else, such as 130
    // after a signal, is kept.
    return status == 0 ? 1 : status;
}
