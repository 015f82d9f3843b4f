#pragma once

#include "cli/CliCommand.h"
#include "cli/KeyingArguments.h"
#include "cli/SoundFileArguments.h"

#include <optional>
#include <string>

class CContestEngine;

// quillon-cli contest: a pile-up run without a window, the operator's actions read from a
// script, with its log, score and every message sent, and the run as heard if asked.
class CContestCommand : public CCliCommand {
public:
    explicit CContestCommand(const CCliContext& context);
    int Run() override;

    // The run as one JSON object: its score, its log and every message sent.
    static std::string FormatJson(const CContestEngine& engine);
    // The log a line a contact and the score.
    static std::string FormatText(const CContestEngine& engine);

private:
    int WriteAudio(const CContestEngine& engine, const std::optional<SBandConditions>& band,
                   const SExportOptions& exportOptions) const;

    CKeyingArguments m_keying;
    CSoundFileArguments m_sound;
    std::optional<std::uint64_t> m_nSeed;
    int m_nMinutes = 0;
    std::string m_strMode = "wpx";
    int m_nActivity = 5;
    std::string m_strMyCall = "N0CALL";
    int m_nWpm = 25;
    std::string m_strScript;
    std::string m_strCalls;
    bool m_bJson = false;
    std::string m_strOutput;      // also given to m_sound
    bool m_bSoundOptions = false; // --bitrate or --format given
    int m_nTone = 600;
    int m_nRate = 48000;
};
