#pragma once

#include "sound/AudioInput.h"
#include "sound/pulse/PulseConnection.h"

#include <pulse/sample.h>

#include <cstdint>
#include <string>

struct pa_stream;

// Capture from a PulseAudio source on a record stream that the server fills in pieces of
// kFragmentBytes. The pieces go to the sink on the main loop's thread as they arrive;
// a hole the server reports (sound it lost) is handed over as silence, so the sound
// after it keeps its time. Stop waits, briefly, for the sound of the moment of the call
// still on its way, so the end of a recording is not cut off.
class CPulseAudioInput : public IAudioInput {
public:
    static constexpr std::uint32_t kFragmentBytes = 4096;

    explicit CPulseAudioInput(std::string applicationName = "Quillon");
    ~CPulseAudioInput() override;

    int Open(std::uint32_t deviceNumber, const SWaveFormat& format,
             IAudioInputSink* pSink) override;
    int Start() override;
    int Stop() override;
    void Close() override;
    std::string ErrorText() const override { return m_connection.ErrorText(); }

private:
    static void OnStreamRead(pa_stream* pStream, std::size_t bytes, void* pSelf);
    static void OnStreamState(pa_stream* pStream, void* pSelf);
    // With the connection locked.
    void ReleaseStream();

    CPulseConnection m_connection;
    IAudioInputSink* m_pSink = nullptr;
    pa_sample_spec m_spec{};
    std::string m_strSource;
    pa_stream* m_pStream = nullptr;
    // Written on the main loop's thread, read with its lock held.
    std::uint64_t m_nReceived = 0;
};
