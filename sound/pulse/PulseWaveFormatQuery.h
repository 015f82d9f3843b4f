#pragma once

#include "sound/WaveFormatQuery.h"

#include <string>

// Asks the PulseAudio server whether an input can deliver a format: the source must
// exist and the server must be able to record in that format (it converts the rate and
// channels itself). No server, or one that does not answer, says no.
class CPulseWaveFormatQuery : public IWaveFormatQuery {
public:
    explicit CPulseWaveFormatQuery(std::string applicationName = "Quillon");
    bool IsInputFormat(std::uint32_t deviceNumber, const SWaveFormat& format) override;
    // Why the last answer was no; empty after a yes.
    const std::string& ErrorText() const { return m_strError; }

private:
    std::string m_strApplication;
    std::string m_strError;
};
