#pragma once

#include "cli/CliCommand.h"

#include <string>

class CSoundFileReader;
struct SReceiveHints;

// quillon-cli receive: the Morse code in a sound file (or standard input) read back as
// text, with the pitch, the speed and the signal-to-noise ratio it was heard at. The file
// is read twice: first to find the pitch and speed, then to decode with them.
class CReceiveCommand : public CCliCommand {
public:
    explicit CReceiveCommand(const CCliContext& context);

    // 0 on success, 1 when the sound cannot be read, 2 on a usage error.
    int Run() override;

    struct SResult {
        std::string text;
        double dPitchHz = 0; // 0: no tone was heard
        double dWpm = 0;
        double dSnrDb = 0;
    };
    // {"text": "...", "pitch_hz": ..., "wpm": ..., "snr_db": ...} on one line; the figures
    // are null when no tone was heard.
    static std::string FormatJson(const SResult& result);

private:
    // Copies standard input into an unnamed file, which libsndfile can read twice; -1
    // after saying why not.
    int SpoolStandardInput();
    bool Decode(CSoundFileReader& reader, const std::string& name, SResult& result);
    bool ReadOnce(CSoundFileReader& reader, const std::string& name, const SReceiveHints& hints,
                  SReceiveHints* pNext, SResult& result);

    int m_nPitchHz = 0;
    int m_nWpm = 0;
    bool m_bJson = false;
};
