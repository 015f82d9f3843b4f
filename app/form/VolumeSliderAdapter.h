#pragma once

#include "sound/VolumeSlider.h"

class QSlider;

// The form's volume slider as the mixer sets it up; what the mixer sets is not reported
// back as a move of the slider.
class CVolumeSliderAdapter : public IVolumeSlider {
public:
    explicit CVolumeSliderAdapter(QSlider* pSlider) : m_pSlider(pSlider) {}
    void SetRange(std::uint32_t minimum, std::uint32_t maximum) override;
    void SetPosition(std::uint32_t position) override;
    void Enable(bool enable) override;

private:
    QSlider* m_pSlider;
};
