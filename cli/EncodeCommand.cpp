/*
 * Passes the words of the command line, as one text, through an exercise document created for this
 * single run.
 */
#include "cli/EncodeCommand.h"

#include "cli/CliContext.h"
#include "exercise/ExerciseDocument.h"
#include "settings/MemorySettingsStore.h"

#include <ostream>

CEncodeCommand::CEncodeCommand(const CCliContext& context) : CCliCommand(context, "encode") {
    SetAbout("Print the dot-dash notation of TEXT: \" .-\" for A, \" /\" for a space.\n");
    Add(CCliOption::Flag("--double-space", "one more blank after every character",
                         [this] { m_bDoubleSpace = true; }));
    AddToSynopsis("[TEXT]...");
}

int CEncodeCommand::Run() {
    CMemorySettingsStore store;
    CExerciseDocument document(store);
    // Set on the document before TranslateText is called on it.
    document.Settings().SetDblSpace(m_bDoubleSpace ? 1 : 0);
    std::string text;
    // A text that cannot be taken ends the run with 1 before anything is printed.
    if (!m_cli.TakeText(Words(), text))
        return 1;
    m_cli.Out() << document.TranslateText(text) << "\n";
    return 0;
}
