/*
 * Turns the words of the command line into keyed Morse sound and writes the result as one WAV
 * image. The option callbacks only store values in the members; Run then reads them, gathers the
 * text and builds the whole file in memory before it opens the output. A text that cannot be built
 * into sound therefore leaves the named file untouched.
 */
#include "cli/WavCommand.h"

#include "cli/CliContext.h"
#include "files/OutputFile.h"
#include "sound/keying/CodeTiming.h"
#include "sound/wave/CodeWaveGen.h"

#include <ostream>

CWavCommand::CWavCommand(const CCliContext& context) : CCliCommand(context, "wav") {
    SetAbout("Write the Morse code of TEXT into FILE: 11025 Hz, 16-bit mono WAV.\n"
             "A regular FILE is replaced whole, keeping its permissions, or left as it was\n"
             "when the command fails or is interrupted; a FIFO or device is written in\n"
             "place, and a symbolic link is followed.\n");
    Add(CCliOption::Value("--output", "FILE", "the file to write; - for standard output",
                          [this](const std::string& value) {
                              m_strOutput = value;
                              return std::string();
                          }))
        .Short("-o")
        .Required();
    Add(CCliOption::Whole(
        "--wpm", "N", 1, MaxWordsPerMinute(),
        "speed in words per minute, 1 to 260 (default 15): above\n"
        "260 a dot is shorter than the file's tone block",
        [this](int value) { m_nWpm = value; }, true, " for a sound file"));
    Add(CCliOption::Whole("--farnsworth", "F", 0, 99, "Farnsworth factor, 0 to 99 (default 0)",
                          [this](int value) { m_nFarnsworth = value; }));
    AddToSynopsis("[TEXT]...");
}

int CWavCommand::MaxWordsPerMinute() {
    // Walks down from 999 until a dot fills at least one tone block, and stops at 1 if no higher
    // speed does; the static keeps the answer, so the search runs once.
    static const int highest = [] {
        int wpm = 999;
        while (wpm > 1 && CCodeWaveGen::GetBlocksPerDot(CCodeTiming::GetDotSeconds(wpm)) == 0)
            --wpm;
        return wpm;
    }();
    return highest;
}

int CWavCommand::Run() {
    // The callback for --output takes an empty value without complaint, so it is refused here,
    // before any text is read.
    if (m_strOutput.empty())
        return m_cli.Usage("wav needs an output file: -o FILE");
    std::string text;
    if (!m_cli.TakeText(Words(), text))
        return 1;
    CCodeWaveGen generator;
    generator.SetText(text);
    generator.SetWPM(m_nWpm);
    generator.SetFarnsworth(m_nFarnsworth);
    const std::string& name = m_strOutput;
    QByteArray bytes;
    try {
        bytes = generator.BuildFile();
    } catch (const std::exception& error) {
        return m_cli.Fail(name + ": " + error.what());
    }
    if (name == "-") {
        m_cli.Out().write(bytes.constData(), bytes.size());
        return 0; // a write error is told once the output is flushed
    }
    // The name's own bytes: it need not be UTF-8.
    COutputFile file(QByteArray::fromStdString(name));
    // The first step that fails skips the rest, so a short write is not committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        return m_cli.Fail(name + ": " + file.errorString().toStdString());
    return 0;
}
