#include "cli/QuillonCli.h"

#include <QCoreApplication>
#include <csignal>
#include <iostream>

namespace {
std::atomic<bool> g_bInterrupted{false};
extern "C" void OnInterrupt(int) {
    g_bInterrupted = true;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    std::vector<std::string> args(argv + 1, argv + argc);
    CQuillonCli cli(std::cin, std::cout, std::cerr);
    cli.SetInterruptFlag(&g_bInterrupted);
    return cli.Run(args);
}
