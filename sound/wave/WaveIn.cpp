/*
 * Records from an audio input into a list of fixed-size buffers and joins them into one wave on
 * request. Open, Record and Close are called in that order; OnCaptured takes in the bytes
 * meanwhile, and GetWave copies the finished buffers together. m_mutex guards the buffers and the
 * partly filled m_current, while m_bStop decides whether captured bytes are accepted.
 */
#include "sound/wave/WaveIn.h"

#include "sound/wave/WaveDevice.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

CWaveIn::CWaveIn(std::unique_ptr<IAudioInput> pInput) : m_pInput(std::move(pInput)) {}

CWaveIn::~CWaveIn() {
    Close();
}

void CWaveIn::SetWaveFormat(const SWaveFormat& format) {
    m_wave.BuildFormat(format.nChannels, format.nSamplesPerSec, format.wBitsPerSample);
}

void CWaveIn::SetDevice(const CWaveDevice& device) {
    m_nDevice = device.GetDevice();
}

// Keeps the outcome of an input call for GetError; 0 is success.
bool CWaveIn::Result(int result) {
    m_nLastResult = result;
    m_strError = result ? m_pInput->ErrorText() : std::string();
    return result == 0;
}

bool CWaveIn::Open() {
    Close();
    m_bOpen = Result(m_pInput->Open(m_nDevice, m_wave.GetFormat(), this));
    return m_bOpen;
}

bool CWaveIn::StopCapture() {
    if (m_bStop)
        return true;
    // The input hands over its last piece before Stop returns, so nothing is cut off.
    const bool stopped = Result(m_pInput->Stop());
    // Set only after Stop has returned, because OnCaptured drops everything once it is set. The
    // lock is taken later still, since OnCaptured needs it for the last piece.
    m_bStop = true;
    std::lock_guard lock(m_mutex);
    FinishBuffer();
    return stopped;
}

bool CWaveIn::Record(std::uint32_t bufferSize) {
    if (m_bOpen && !StopCapture())
        return false;
    const SWaveFormat format = m_wave.GetFormat();
    {
        std::lock_guard lock(m_mutex);
        m_buffers.clear();
        m_current.clear();
        m_wave.BuildFormat(format.nChannels, format.nSamplesPerSec, format.wBitsPerSample);
        // A request for 1001 bytes with 2-byte frames gives buffers of 1000.
        m_nBlockAlign = format.nBlockAlign;
        // Whole sample frames in every buffer.
        m_nBufferSize = m_nBlockAlign ? bufferSize - bufferSize % m_nBlockAlign : 0;
    }
    // With a buffer size of 0 the loop in OnCaptured would never take a byte and never end, so it
    // is refused before Start.
    if (!m_bOpen || m_nBufferSize == 0) {
        m_nLastResult = -1;
        m_strError = m_bOpen ? "The capture buffers are smaller than one sample."
                             : "The input device is not open.";
        return false;
    }
    // Cleared before Start, so that bytes arriving while it runs are kept.
    m_bStop = false;
    if (!Result(m_pInput->Start())) {
        m_bStop = true;
        return false;
    }
    return true;
}

void CWaveIn::OnCaptured(const std::uint8_t* pData, std::size_t bytes) {
    if (m_bStop)
        return;
    std::lock_guard lock(m_mutex);
    while (bytes > 0) {
        // One piece may span buffers: with 4096-byte buffers and 3000 bytes held, 2000 new bytes
        // finish one with 1096 and start the next with 904.
        const std::size_t take = std::min<std::size_t>(bytes, m_nBufferSize - m_current.size());
        m_current.insert(m_current.end(), pData, pData + take);
        pData += take;
        bytes -= take;
        if (m_current.size() == m_nBufferSize)
            FinishBuffer();
    }
}

// Called with m_mutex held. Keeps whole frames only: 5 bytes left at a stop with 2-byte frames
// become 2 frames.
void CWaveIn::FinishBuffer() {
    const std::uint32_t samples = m_nBlockAlign ? m_current.size() / m_nBlockAlign : 0;
    if (samples > 0) {
        auto pBuffer = std::make_unique<CWaveBuffer>();
        if (pBuffer->CopyFrom(m_current.data(), samples, m_nBlockAlign))
            m_buffers.push_back(std::move(pBuffer));
    }
    m_current.clear();
}

bool CWaveIn::Close() {
    if (!m_bOpen)
        return true;
    const bool stopped = StopCapture();
    m_pInput->Close();
    m_bOpen = false;
    return stopped;
}

// Bytes still in m_current are left out until their buffer is finished. The buffers are kept, so a
// later call builds the wave anew; the reference is to m_wave, which Record empties.
CWave& CWaveIn::GetWave() {
    std::lock_guard lock(m_mutex);
    const std::uint32_t blockAlign = m_wave.GetFormat().nBlockAlign;
    std::uint64_t total = 0;
    for (const auto& pBuffer : m_buffers)
        total += pBuffer->GetNumSamples();
    // A WAV file counts its bytes in 32 bits; sound beyond that is left out.
    if (blockAlign > 0)
        total = std::min<std::uint64_t>(total, (0xFFFFFFFFull - 36) / blockAlign);
    std::unique_ptr<std::uint8_t[]> pData;
    if (total > 0)
        pData.reset(new (std::nothrow) std::uint8_t[total * blockAlign]);
    if (!pData) {
        // No sound, or no memory for it: an empty wave.
        m_wave.SetBuffer(std::unique_ptr<std::uint8_t[]>(), 0);
        return m_wave;
    }
    std::uint64_t offset = 0;
    for (const auto& pBuffer : m_buffers) {
        // The cap on total can fall inside a buffer; the buffers after it then copy 0 bytes.
        const std::uint64_t bytes = std::min(pBuffer->GetByteCount(), total * blockAlign - offset);
        if (bytes > 0)
            std::memcpy(pData.get() + offset, pBuffer->GetBuffer(), bytes);
        offset += bytes;
    }
    m_wave.SetBuffer(std::move(pData), static_cast<std::uint32_t>(total));
    return m_wave;
}

std::string CWaveIn::GetError() const {
    return m_nLastResult ? m_strError : std::string();
}

std::size_t CWaveIn::GetBufferCount() const {
    std::lock_guard lock(m_mutex);
    return m_buffers.size();
}
