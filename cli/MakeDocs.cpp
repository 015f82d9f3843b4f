// Writes what is made from the command table at build time: the manual page
// (quillon-cli-docs man VERSION) and the bash completion (quillon-cli-docs completion).
#include "cli/BashCompletion.h"
#include "cli/ManPage.h"

#include <cstring>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "man") == 0)
        std::cout << CManPage::QuillonCli(argv[2]);
    else if (argc == 2 && std::strcmp(argv[1], "completion") == 0)
        std::cout << CBashCompletion::Script();
    else {
        std::cerr << "usage: quillon-cli-docs man VERSION | completion\n";
        return 2;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
