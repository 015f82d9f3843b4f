#pragma once

#include "sound/VolumeControl.h"
#include "sound/pulse/PulseConnection.h"

#include <cstdint>

// The volume of the PulseAudio server's default sink, from 0 to the normal volume
// (65536). The value read is that of the loudest channel; a value written goes to every
// channel. The connection stays open for the control's life.
class CPulseVolumeControl : public IVolumeControl {
public:
    static constexpr const char* kSink = "@DEFAULT_SINK@";

    explicit CPulseVolumeControl(std::string applicationName = "Quillon");

    bool Open(std::uint32_t& minimum, std::uint32_t& maximum) override;
    bool GetVolume(std::uint32_t& value) override;
    bool SetVolume(std::uint32_t value) override;
    std::string ErrorText() const override { return m_connection.ErrorText(); }

private:
    struct SSinkVolume {
        bool bFound = false;
        std::uint32_t nVolume = 0;
    };
    // With the connection locked.
    bool ReadSink(SSinkVolume& sink);

    CPulseConnection m_connection;
    bool m_bOpen = false; // the default output was found by Open
};
