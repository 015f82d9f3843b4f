#pragma once

#include "sound/AudioInput.h"

#include <vector>

// An input that captures what the test hands it: Feed passes bytes to the sink while
// capture runs, as a device's thread would. Results of Open, Start and Stop can be set.
class CFakeAudioInput : public IAudioInput {
public:
    int Open(std::uint32_t deviceNumber, const SWaveFormat& format,
             IAudioInputSink* pSink) override;
    int Start() override;
    int Stop() override;
    void Close() override;
    std::string ErrorText() const override { return m_strError; }

    // Hands bytes to the sink in pieces of the given size; false when not capturing.
    bool Feed(const std::vector<std::uint8_t>& bytes, std::size_t piece);
    // The bytes Stop hands over before it returns, as a device's last partial piece.
    void SetTail(std::vector<std::uint8_t> bytes) { m_tail = std::move(bytes); }
    void SetOpenResult(int result) { m_nOpenResult = result; }
    void SetStartResult(int result) { m_nStartResult = result; }
    void SetStopResult(int result) { m_nStopResult = result; }

    bool IsOpen() const { return m_bOpen; }
    bool IsCapturing() const { return m_bCapturing; }
    const SWaveFormat& Format() const { return m_format; }
    std::uint32_t Device() const { return m_nDevice; }
    int StartCount() const { return m_nStarts; }

private:
    int Result(int result, const char* why);

    IAudioInputSink* m_pSink = nullptr;
    SWaveFormat m_format;
    std::uint32_t m_nDevice = 0;
    std::vector<std::uint8_t> m_tail;
    std::string m_strError;
    int m_nOpenResult = 0;
    int m_nStartResult = 0;
    int m_nStopResult = 0;
    int m_nStarts = 0;
    bool m_bOpen = false;
    bool m_bCapturing = false;
};
