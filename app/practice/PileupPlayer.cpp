/*
 * Feeds a sound output from a thread of its own: Start opens the output and launches Play, which
 * renders 16-bit samples, narrows them to bytes and writes them until a stop is asked, the sound
 * ends or a write fails.
 */
#include "app/practice/PileupPlayer.h"

#include "sound/AudioOutput.h"

#include <algorithm>
#include <array>
#include <cstdint>

CPileupPlayer::CPileupPlayer(std::unique_ptr<IAudioOutput> pOutput,
                             std::unique_ptr<CContestLiveAudio> pSound)
    : m_pOutput(std::move(pOutput)), m_pSound(std::move(pSound)) {}

CPileupPlayer::~CPileupPlayer() {
    Stop();
}

bool CPileupPlayer::Start() {
    if (m_thread.joinable())
        return true;
    if (!m_pOutput || m_pOutput->Open(nullptr) != 0) {
        m_strError = m_pOutput ? m_pOutput->ErrorText() : std::string("no sound output");
        return false;
    }
    m_thread = std::jthread([this](std::stop_token stop) { Play(stop); });
    return true;
}

void CPileupPlayer::Stop() {
    if (!m_thread.joinable())
        return;
    // The stop is asked before the discard, so that the loop sees it once Write returns. Closing
    // waits for the join, since Play uses the output until then.
    m_thread.request_stop();
    m_pOutput->Discard(); // a blocked Write returns soon
    m_thread.join();
    m_pOutput->Close();
}

void CPileupPlayer::Play(std::stop_token stop) {
    std::array<std::int16_t, kWriteFrames> samples{};
    std::array<std::uint8_t, kWriteFrames> bytes{};
    while (!stop.stop_requested()) {
        const std::size_t count = m_pSound->Render(samples.data(), samples.size());
        if (count == 0)
            break;
        // Keeps the high byte and shifts it to unsigned: -32768 gives 0, 0 gives 128 and 32767
        // gives 255.
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<std::uint8_t>((samples[i] >> 8) + 128);
        if (!m_pOutput->Write(bytes.data(), count)) {
            m_bFailed = true;
            break;
        }
    }
}
