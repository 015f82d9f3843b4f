#include "cli/DescriptorStreamBuf.h"
#include "cli/QuillonCli.h"
#include "files/OutputFile.h"
#include "settings/QSettingsStore.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

// A standard descriptor closed before the start would go to the next file opened, Qt's
// own, the history or an output file, and the command's output into that file. Each closed
// one is held by /dev/null opened the other way round, so that it stays taken and every
// use of it fails as that of a closed descriptor does (EBADF): a write to a closed
// standard output is an error, never output lost in silence.
void HoldClosedStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int flags = descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY;
        // The lowest free descriptor is this one: those below it are open by now.
        const int held = ::open("/dev/null", flags);
        if (held != descriptor) {
            // Without /dev/null there is nothing to hold the place with, and nothing safe
            // to write to.
            static constexpr char kMessage[] = "quillon-cli: /dev/null cannot be opened\n";
            [[maybe_unused]] const ssize_t written =
                ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
            ::_exit(1);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardDescriptors();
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
