#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCliCommand;
class CCliContext;

// The commands of quillon-cli, one row each: the name it is called by, the line the main
// help gives it, and how it is made.
struct SCliCommandRow {
    const char* pszName;
    const char* pszSummary;
    std::function<std::unique_ptr<CCliCommand>(const CCliContext&)> make;
};

class CCliCommandTable {
public:
    static const std::vector<SCliCommandRow>& Rows();
    // Nullptr for a name no command has.
    static const SCliCommandRow* Find(const std::string& name);
    // "encode, decode, ... or stats".
    static std::string Names();
    // quillon-cli --help: the commands with their summaries.
    static std::string MainHelp();
};
