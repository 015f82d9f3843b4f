#pragma once

#include "sound/AudioInput.h"
#include "sound/WaveFormatQuery.h"
#include "sound/wave/Wave.h"
#include "sound/wave/WaveBuffer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CWaveDevice;

// Records from an input device into memory: the sound arrives in pieces of any size and
// is cut into buffers of a fixed size, kept in arrival order, and joined into one wave
// when asked. The owner's thread (the user interface) makes every call; the input's
// thread only hands sound to OnCaptured.
class CWaveIn : private IAudioInputSink {
public:
    explicit CWaveIn(std::unique_ptr<IAudioInput> pInput);
    virtual ~CWaveIn();
    CWaveIn(const CWaveIn&) = delete;
    CWaveIn& operator=(const CWaveIn&) = delete;

    void SetWaveFormat(const SWaveFormat& format);
    void SetDevice(const CWaveDevice& device);
    bool Open();
    // (Re)starts capture into buffers of bufferSize bytes, forgetting what was recorded.
    bool Record(std::uint32_t bufferSize);
    // Stops capture, keeping what was recorded, and closes the device; true when nothing
    // is open.
    bool Close();
    // Joins the recorded buffers into the wave; the buffers stay until destruction.
    CWave& GetWave();
    // Why the last device operation failed, or empty.
    std::string GetError() const;

    std::size_t GetBufferCount() const;

private:
    void OnCaptured(const std::uint8_t* pData, std::size_t bytes) override;
    bool StopCapture();
    // With m_mutex held: the partly filled buffer joins the list.
    void FinishBuffer();
    bool Result(int result);

    std::atomic<bool> m_bStop{true}; // true while no capture is wanted
    std::unique_ptr<IAudioInput> m_pInput;
    bool m_bOpen = false;
    int m_nLastResult = 0;
    std::string m_strError;
    std::uint32_t m_nBufferSize = 0;
    std::uint32_t m_nBlockAlign = 0;
    // Shared with the input's thread.
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CWaveBuffer>> m_buffers;
    std::vector<std::uint8_t> m_current;
    CWave m_wave;
    std::uint32_t m_nDevice = IWaveFormatQuery::kWaveMapper;
};
