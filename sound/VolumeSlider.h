#pragma once

#include <cstdint>

// The slider that shows the master volume, as the mixer sees it. Setting its range or
// position does not report a move back to the mixer.
class IVolumeSlider {
public:
    virtual ~IVolumeSlider() = default;
    virtual void SetRange(std::uint32_t minimum, std::uint32_t maximum) = 0;
    virtual void SetPosition(std::uint32_t position) = 0;
    virtual void Enable(bool enable) = 0;
};
