/*
 * Until an Open has succeeded, reads and writes both fail, and a failed read leaves the caller's
 * value untouched.
 */
#include "fakes/FakeVolumeControl.h"

bool CFakeVolumeControl::Open(std::uint32_t& minimum, std::uint32_t& maximum) {
    if (!m_bAvailable)
        return false;
    m_bOpen = true;
    minimum = m_nMinimum;
    maximum = m_nMaximum;
    return true;
}

bool CFakeVolumeControl::GetVolume(std::uint32_t& value) {
    if (!m_bOpen || m_bFailReads)
        return false;
    value = m_nValue;
    return true;
}

bool CFakeVolumeControl::SetVolume(std::uint32_t value) {
    if (!m_bOpen)
        return false;
    // Not clamped to the range, so a test sees exactly what was written.
    m_nValue = value;
    m_writes.push_back(value);
    return true;
}
