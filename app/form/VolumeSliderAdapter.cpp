#include "app/form/VolumeSliderAdapter.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <limits>

namespace {

int ToPosition(std::uint32_t value) {
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

void CVolumeSliderAdapter::SetRange(std::uint32_t minimum, std::uint32_t maximum) {
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setRange(ToPosition(minimum), ToPosition(maximum));
    // Keys, the wheel and clicks in the groove move the volume in steps a listener
    // hears: a hundredth of the range, and a fifth for a page.
    const int span = m_pSlider->maximum() - m_pSlider->minimum();
    m_pSlider->setSingleStep(std::max(1, span / 100));
    m_pSlider->setPageStep(std::max(1, span / 5));
}

void CVolumeSliderAdapter::SetPosition(std::uint32_t position) {
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue(ToPosition(position));
}

void CVolumeSliderAdapter::Enable(bool enable) {
    m_pSlider->setEnabled(enable);
}
