#pragma once

#include <cstdint>
#include <string>

// The master output volume: a range and a value, the same on every channel when set.
// Called from one thread, the user interface's.
class IVolumeControl {
public:
    virtual ~IVolumeControl() = default;

    // Finds the control; false when there is none, with ErrorText() saying why.
    virtual bool Open(std::uint32_t& minimum, std::uint32_t& maximum) = 0;
    virtual bool GetVolume(std::uint32_t& value) = 0;
    virtual bool SetVolume(std::uint32_t value) = 0;
    virtual std::string ErrorText() const = 0;
};
