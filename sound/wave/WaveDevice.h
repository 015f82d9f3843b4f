#pragma once

#include "sound/WaveFormatQuery.h"

#include <cstdint>

class CWave;

// Names a wave input device and asks it whether it accepts a wave's format.
class CWaveDevice {
public:
    explicit CWaveDevice(std::uint32_t deviceNumber = IWaveFormatQuery::kWaveMapper,
                         IWaveFormatQuery* pQuery = nullptr);
    virtual ~CWaveDevice();

    bool IsInputFormat(const CWave& wave) const;
    std::uint32_t GetDevice() const { return m_nDevice; }

private:
    std::uint32_t m_nDevice;
    IWaveFormatQuery* m_pQuery;
};
