#pragma once

#include <optional>
#include <string>

// The MIDI outputs of the ALSA sequencer: every port another program can send to.
class CMidiOutputQuery {
public:
    // 0 when there is no sequencer.
    static int CountOutputDevices();
    // Nothing when the device answers; else the system's error text.
    static std::optional<std::string> QueryCapabilities(int device);
};
