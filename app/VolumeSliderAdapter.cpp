#include "app/VolumeSliderAdapter.h"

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
}

void CVolumeSliderAdapter::SetPosition(std::uint32_t position) {
    const QSignalBlocker blocker(m_pSlider);
    m_pSlider->setValue(ToPosition(position));
}

void CVolumeSliderAdapter::Enable(bool enable) {
    m_pSlider->setEnabled(enable);
}
