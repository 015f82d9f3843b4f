#pragma once

#include "cli/CliCommand.h"
#include "cli/KeyingArguments.h"
#include "cli/SoundFileArguments.h"

#include <optional>
#include <string>

// quillon-cli drill-audio: for each item its code, the item spoken and its code again, into
// a WAV, FLAC, Ogg or MP3 file or standard output, to learn by ear away from the screen.
class CDrillAudioCommand : public CCliCommand {
public:
    explicit CDrillAudioCommand(const CCliContext& context);
    int Run() override;

private:
    // The items of --items or --koch; 0, or the exit code after the message.
    int TakeItems(std::vector<std::string>& items) const;

    CKeyingArguments m_keying;
    std::optional<std::string> m_strItems;
    int m_nKoch = 0;
    int m_nRepeat = 1;
    int m_nPauseMs;
    std::string m_strAnswer = "speech";
    std::string m_strVoice;
    int m_nRate = 48000;
    CSoundFileArguments m_file;
};
