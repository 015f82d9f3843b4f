#include "cli/QuillonCli.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    CQuillonCli cli(std::cin, std::cout, std::cerr);
    return cli.Run(args);
}
