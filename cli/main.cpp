#include "cli/DescriptorStreamBuf.h"
#include "cli/QuillonCli.h"
#include "files/OutputFile.h"
#include "files/StandardDescriptors.h"
#include "settings/QSettingsStore.h"

#include <QCoreApplication>
#include <csignal>
#include <iostream>
#include <istream>
#include <ostream>
#include <unistd.h>

namespace {

CQuillonCli::SInterrupt g_interrupt;

// Ends the command as a shell expects of a signal (128 + its number), with no
// half-written file; a playing play is only asked to stop, and a second signal ends it.
extern "C" void OnSignal(int signal) {
    int none = 0;
    if (g_interrupt.bDeferred.load() && g_interrupt.nSignal.compare_exchange_strong(none, signal))
        return;
    COutputFile::RemoveUnfinished();
    ::_exit(128 + signal);
}

void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    CStandardDescriptors::HoldClosed("quillon-cli");
    CatchSignals();
    QCoreApplication application(argc, argv);
    // The window's names, so that the command line finds the tutor's own data files.
    QCoreApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QCoreApplication::setApplicationName(CQSettingsStore::kApplication);
    // The arguments as the bytes they are: file names need not be UTF-8.
    std::vector<std::string> args(argv + 1, argv + argc);
    CDescriptorStreamBuf inBuffer(STDIN_FILENO), outBuffer(STDOUT_FILENO);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    CQuillonCli cli(in, out, std::cerr);
    cli.SetInterrupt(&g_interrupt);
    cli.SetProgressTerminal(::isatty(STDERR_FILENO) == 1);
    return cli.Run(args);
}
