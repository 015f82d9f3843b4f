/*
 * Pairs a device number with a format query and passes a wave's format to it; with no query given,
 * CAcceptAnyFormat answers instead.
 */
#include "sound/wave/WaveDevice.h"

#include "sound/AcceptAnyFormat.h"
#include "sound/wave/Wave.h"

CWaveDevice::CWaveDevice(std::uint32_t deviceNumber, IWaveFormatQuery* pQuery)
    : m_nDevice(deviceNumber), m_pQuery(pQuery ? pQuery : &CAcceptAnyFormat::Instance()) {}

CWaveDevice::~CWaveDevice() = default;

bool CWaveDevice::IsInputFormat(const CWave& wave) const {
    return m_pQuery->IsInputFormat(m_nDevice, wave.GetFormat());
}
