/*
 * Owns a block of sample frames and keeps the frame count in step with it, so the count is 0
 * whenever there is no block. Allocate empties the buffer first, and CopyFrom builds on it.
 */
#include "sound/wave/WaveBuffer.h"

#include <cstring>
#include <new>

CWaveBuffer::~CWaveBuffer() = default;

void CWaveBuffer::Clear(std::uint32_t sampleSize) {
    m_pData.reset();
    m_nSamples = 0;
    m_nSampleSize = sampleSize;
}

bool CWaveBuffer::Allocate(std::uint32_t count, std::uint32_t sampleSize) {
    Clear(sampleSize);
    // Widened first, because the product of two 32-bit values can pass 32 bits.
    const std::uint64_t bytes = std::uint64_t(count) * sampleSize;
    if (bytes == 0)
        return true;
    m_pData.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!m_pData)
        return false;
    m_nSamples = count;
    return true;
}

bool CWaveBuffer::CopyFrom(const void* pData, std::uint32_t count, std::uint32_t sampleSize) {
    if (!Allocate(count, sampleSize))
        return false;
    if (m_pData)
        std::memcpy(m_pData.get(), pData, GetByteCount());
    return true;
}

// The caller must make sure that pData holds count x sampleSize bytes.
void CWaveBuffer::Attach(std::unique_ptr<std::uint8_t[]> pData, std::uint32_t count,
                         std::uint32_t sampleSize) {
    m_pData = std::move(pData);
    m_nSamples = m_pData ? count : 0;
    m_nSampleSize = sampleSize;
}
