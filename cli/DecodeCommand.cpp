/*
 * Decodes dot-dash words into text and prints it as UTF-8 with a line feed, or returns 1 when
 * TakeText yields no code.
 */
#include "cli/DecodeCommand.h"

#include "cli/CliContext.h"
#include "model/AnsiCodePage.h"
#include "model/CodeNotation.h"

#include <ostream>

CDecodeCommand::CDecodeCommand(const CCliContext& context) : CCliCommand(context, "decode") {
    SetAbout("Print the text of a dot-dash notation; \"/\" stands for a space and pieces\n"
             "without a character are dropped.\n");
    // Code such as "-.-" begins like an option, so parsing must be off.
    TakeEverythingAsWords();
    AddToSynopsis("[CODE]...");
}

int CDecodeCommand::Run() {
    std::string code;
    if (!m_cli.TakeText(Words(), code))
        return 1;
    m_cli.Out() << CAnsiCodePage::ToUtf8(CCodeNotation::CodeToText(code)) << "\n";
    return 0;
}
