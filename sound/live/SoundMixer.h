#pragma once

#include "sound/VolumeControl.h"
#include "sound/VolumeSlider.h"

#include <cstdint>
#include <memory>

// Binds the form's volume slider to the master output volume: the slider gets the
// control's range and value when the form opens, and each move of it is written back.
// The volume is read only then; changes made elsewhere later do not move the slider.
// Everything runs on the user-interface thread.
class CSoundMixer {
public:
    explicit CSoundMixer(std::unique_ptr<IVolumeControl> pControl);
    virtual ~CSoundMixer();

    void SetSlider(IVolumeSlider* pSlider) { m_pSlider = pSlider; }
    // Finds the control and sets up the slider; without one the slider is disabled.
    void Init();
    // False without a control or when the control refuses the value.
    bool SetVolume(std::uint32_t value);

    bool IsOpen() const { return m_bOpen; }
    std::uint32_t GetMinimum() const { return m_nMinimum; }
    std::uint32_t GetMaximum() const { return m_nMaximum; }

private:
    std::unique_ptr<IVolumeControl> m_pControl;
    bool m_bOpen = false;
    std::uint32_t m_nMinimum = 0;
    std::uint32_t m_nMaximum = 0;
    IVolumeSlider* m_pSlider = nullptr;
};
