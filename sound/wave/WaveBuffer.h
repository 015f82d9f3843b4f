#pragma once

#include <cstdint>
#include <memory>

// Sample frames of a recording: count x frame size bytes, owned.
class CWaveBuffer {
public:
    CWaveBuffer() = default;
    virtual ~CWaveBuffer();
    CWaveBuffer(const CWaveBuffer&) = delete;
    CWaveBuffer& operator=(const CWaveBuffer&) = delete;
    CWaveBuffer(CWaveBuffer&&) noexcept = default;
    CWaveBuffer& operator=(CWaveBuffer&&) noexcept = default;

    // Each returns false and leaves the buffer empty when the bytes cannot be had.
    bool Allocate(std::uint32_t count, std::uint32_t sampleSize);
    bool CopyFrom(const void* pData, std::uint32_t count, std::uint32_t sampleSize);
    void Attach(std::unique_ptr<std::uint8_t[]> pData, std::uint32_t count,
                std::uint32_t sampleSize);
    void Clear(std::uint32_t sampleSize);

    std::uint8_t* GetBuffer() const { return m_pData.get(); }
    std::uint32_t GetNumSamples() const { return m_nSamples; }
    std::uint32_t GetSampleSize() const { return m_nSampleSize; }
    std::uint64_t GetByteCount() const { return std::uint64_t(m_nSamples) * m_nSampleSize; }

private:
    std::uint32_t m_nSampleSize = 0;
    std::unique_ptr<std::uint8_t[]> m_pData;
    std::uint32_t m_nSamples = 0;
};
