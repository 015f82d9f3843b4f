/*
 * Plays the part of a capture device by calling the sink on the caller's own thread. Open keeps
 * the sink, Start lets Feed through, and Stop hands over the tail before capture ends. All three
 * return through one helper, so a success clears the error text of an earlier failure.
 */
#include "fakes/FakeAudioInput.h"

#include <algorithm>

int CFakeAudioInput::Result(int result, const char* why) {
    m_strError = result ? why : "";
    return result;
}

int CFakeAudioInput::Open(std::uint32_t deviceNumber, const SWaveFormat& format,
                          IAudioInputSink* pSink) {
    if (m_nOpenResult)
        return Result(m_nOpenResult, "no such device");
    m_nDevice = deviceNumber;
    m_format = format;
    m_pSink = pSink;
    m_bOpen = true;
    return Result(0, "");
}

int CFakeAudioInput::Start() {
    ++m_nStarts;
    if (!m_bOpen)
        return Result(1, "not open");
    if (m_nStartResult)
        return Result(m_nStartResult, "the device would not start");
    m_bCapturing = true;
    return Result(0, "");
}

int CFakeAudioInput::Stop() {
    // The tail goes out at most once: it is cleared below even when nothing was capturing.
    if (m_bCapturing && !m_tail.empty())
        m_pSink->OnCaptured(m_tail.data(), m_tail.size());
    m_tail.clear();
    m_bCapturing = false;
    return Result(m_nStopResult, "the device would not stop");
}

void CFakeAudioInput::Close() {
    Stop();
    m_bOpen = false;
}

bool CFakeAudioInput::Feed(const std::vector<std::uint8_t>& bytes, std::size_t piece) {
    if (!m_bCapturing)
        return false;
    // Ten bytes in pieces of 4 arrive as 4, 4 and 2; piece must be above zero for the loop to
    // advance.
    for (std::size_t done = 0; done < bytes.size(); done += piece)
        m_pSink->OnCaptured(bytes.data() + done, std::min(piece, bytes.size() - done));
    return true;
}
