#pragma once

#include "sound/WaveFormat.h"
#include "sound/wave/WaveBuffer.h"

#include <QString>
#include <memory>

class QIODevice;

// A recording: samples with their format, kept and exchanged as a canonical WAV file
// (44-byte header, 16-byte format chunk). File errors raise CWaveFileError.
class CWave {
public:
    CWave() = default;
    virtual ~CWave();
    CWave(CWave&&) noexcept = default;
    CWave& operator=(CWave&&) noexcept = default;

    // Sets a PCM format and empties the buffer.
    void BuildFormat(std::uint16_t channels, std::uint32_t samplesPerSec,
                     std::uint16_t bitsPerSample);
    // Copies the data, or takes ownership of it when copy is false. False when the
    // samples could not be allocated; the wave is then empty.
    bool SetBuffer(std::unique_ptr<std::uint8_t[]> pData, std::uint32_t count);
    bool SetBuffer(const void* pData, std::uint32_t count);

    const SWaveFormat& GetFormat() const { return m_format; }
    std::uint8_t* GetBuffer() const { return m_buffer.GetBuffer(); }
    std::uint32_t GetNumSamples() const { return m_buffer.GetNumSamples(); }
    std::uint64_t GetBufferLength() const;

    void Save(const QString& path) const;
    void Load(const QString& path);
    // The same layout on an open device; name is the file to name in errors.
    void SaveTo(QIODevice& device, const QString& name) const;
    void LoadFrom(QIODevice& device, const QString& name);

private:
    CWaveBuffer m_buffer;
    SWaveFormat m_format;
};
