/*
 * Opens a volume control, gives its range and current value to a slider, and passes new values
 * back while the control is open.
 */
#include "sound/live/SoundMixer.h"

CSoundMixer::CSoundMixer(std::unique_ptr<IVolumeControl> pControl)
    : m_pControl(std::move(pControl)) {}

CSoundMixer::~CSoundMixer() = default;

void CSoundMixer::Init() {
    m_nMinimum = m_nMaximum = 0;
    m_bOpen = m_pControl && m_pControl->Open(m_nMinimum, m_nMaximum);
    // Without a slider the control may still open, and SetVolume then works.
    if (!m_pSlider)
        return;
    if (!m_bOpen) {
        m_pSlider->Enable(false);
        return;
    }
    m_pSlider->Enable(true);
    m_pSlider->SetRange(m_nMinimum, m_nMaximum);
    // A failed read leaves the slider where it was within the range.
    if (std::uint32_t value = 0; m_pControl->GetVolume(value))
        m_pSlider->SetPosition(value);
}

bool CSoundMixer::SetVolume(std::uint32_t value) {
    return m_bOpen && m_pControl->SetVolume(value);
}
