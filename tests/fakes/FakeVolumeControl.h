/*
 * Lets code that moves a master volume run against plain members. The constructor fixes the range
 * and the starting value, Open hands out the range, and SetVolume logs each value it accepts for
 * the test to check.
 */
#pragma once

#include "sound/VolumeControl.h"

#include <vector>

// A master volume held in memory; without one (available false) it cannot be opened.
class CFakeVolumeControl : public IVolumeControl {
public:
    explicit CFakeVolumeControl(bool available = true, std::uint32_t minimum = 0,
                                std::uint32_t maximum = 65536, std::uint32_t value = 65536)
        : m_bAvailable(available), m_nMinimum(minimum), m_nMaximum(maximum), m_nValue(value) {}

    bool Open(std::uint32_t& minimum, std::uint32_t& maximum) override;
    bool GetVolume(std::uint32_t& value) override;
    bool SetVolume(std::uint32_t value) override;
    std::string ErrorText() const override { return m_bAvailable ? "" : "no master volume"; }

    // Affects GetVolume alone; writes still succeed and are logged.
    void FailReads(bool fail) { m_bFailReads = fail; }
    // Readable without Open, unlike GetVolume.
    std::uint32_t Value() const { return m_nValue; }
    // In call order with repeats; the starting value is not among them.
    const std::vector<std::uint32_t>& Writes() const { return m_writes; }

private:
    bool m_bAvailable;
    std::uint32_t m_nMinimum;
    std::uint32_t m_nMaximum;
    std::uint32_t m_nValue;
    bool m_bOpen = false;
    bool m_bFailReads = false;
    std::vector<std::uint32_t> m_writes;
};
