/*
 * Turns tones, silences and ready-made samples into writes to one output stream and ties notify
 * messages to points in it. A message waits in a queue under a token, the output is marked with
 * that token, and the message is posted when the output reports the mark. Open must come first.
 * While the last result is nonzero nothing is written: tones and samples return 0, silences become
 * real waits and messages go out at once.
 */
#include "sound/live/SonnelSyncPlay.h"

#include "sound/NotifyTarget.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/ToneSynthesis.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
constexpr int kNoDevice = 2;      // the code of a machine without an output device
constexpr int kStreamFailed = 11; // the stream broke during the playback
} // namespace

CSonnelSyncPlay::CSonnelSyncPlay(IAudioOutput* pOutput) : m_pOutput(pOutput) {}

CSonnelSyncPlay::~CSonnelSyncPlay() {
    Close();
}

void CSonnelSyncPlay::Open() {
    m_nLastResult = m_pOutput ? m_pOutput->Open(this) : kNoDevice;
    // Stays true when the stream breaks later, so Close still closes the output.
    m_bOpen = m_nLastResult == 0;
}

std::string CSonnelSyncPlay::GetLastErrorText() const {
    if (m_nLastResult == 0)
        return {};
    return m_pOutput ? m_pOutput->ErrorText() : "no sound output";
}

void CSonnelSyncPlay::SetNotifyWnd(INotifyTarget* pNotify) {
    // Waits out a Post in progress, so once this returns the old target is called no more.
    std::lock_guard lock(m_notifyMutex);
    m_pNotify = pNotify;
}

void CSonnelSyncPlay::Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    std::lock_guard lock(m_notifyMutex);
    if (m_pNotify)
        m_pNotify->PostNotify(message, wParam, lParam);
}

void CSonnelSyncPlay::Fail() {
    m_nLastResult = kStreamFailed;
    // Marks of a broken stream are never heard: hand their messages over now, in order.
    std::deque<SPending> pending;
    {
        // Swapped out under the lock and posted after it, so the target is not called with the
        // queue locked.
        std::lock_guard lock(m_pendingMutex);
        pending.swap(m_pending);
    }
    for (const SPending& p : pending)
        Post(p.nMessage, p.wParam, p.lParam);
}

int CSonnelSyncPlay::PlayTone(double hz, double seconds) {
    m_dFrequency = hz;
    m_dDuration = seconds;
    if (m_nLastResult != 0)
        return 0;
    const std::vector<std::uint8_t> samples = CToneSynthesis::SynthesizeTone(hz, seconds);
    PostWhenPlayed(QuillonMessage::kToneOn, 1, 1);
    const bool written = m_pOutput->Write(samples.data(), samples.size());
    if (!written) {
        Fail();
        // Fail has just handed over the pending key-down, so this key-up follows it.
        Post(QuillonMessage::kToneOff, 1, 1);
        return 1;
    }
    PostWhenPlayed(QuillonMessage::kToneOff, 1, 1);
    return 1;
}

void CSonnelSyncPlay::PlaySilence(int milliseconds, const std::function<bool()>& stopped) {
    if (milliseconds <= 0)
        return;
    // At 96 samples a millisecond, 250 ms are 24000 frames. Widening first matters: an int product
    // would overflow after about 6.2 hours.
    PlaySilenceFrames(std::uint64_t(milliseconds) * std::uint64_t(m_nSampleRate / 1000), stopped);
}

void CSonnelSyncPlay::PlaySilenceFrames(std::uint64_t frames,
                                        const std::function<bool()>& stopped) {
    if (frames == 0)
        return;
    if (m_nLastResult != 0) {
        std::unique_lock lock(m_wakeMutex);
        const auto microseconds = frames * 1000000 / std::uint64_t(m_nSampleRate);
        m_wake.wait_for(lock, std::chrono::microseconds(microseconds), stopped);
        return;
    }
    // Ten milliseconds a piece: a Farnsworth pause of hours is no more than a loop.
    static const std::vector<std::uint8_t> piece(std::size_t(IAudioOutput::kSampleRate / 100),
                                                 CToneSynthesis::kSilence);
    std::uint64_t remaining = frames;
    while (remaining > 0 && !stopped()) {
        // With pieces of 960 samples, 2000 frames go out as 960, 960 and 80.
        const std::size_t count = std::size_t(std::min<std::uint64_t>(remaining, piece.size()));
        if (!m_pOutput->Write(piece.data(), count)) {
            Fail();
            return;
        }
        remaining -= count;
    }
}

int CSonnelSyncPlay::PlaySamples(const std::uint8_t* pSamples, std::size_t count) {
    if (m_nLastResult != 0)
        return 0;
    // A write that breaks here still gives 1; the next call sees the stored result and gives 0.
    if (count > 0 && !m_pOutput->Write(pSamples, count))
        Fail();
    return 1;
}

void CSonnelSyncPlay::PostWhenPlayed(unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
    if (m_nLastResult != 0) {
        Post(message, wParam, lParam);
        return;
    }
    std::uint64_t token;
    {
        // Queued before the output is marked, as the mark may be reported at once and OnMarkPlayed
        // ignores a token that is not at the front.
        std::lock_guard lock(m_pendingMutex);
        token = m_nNextToken++;
        m_pending.push_back({token, message, wParam, lParam});
    }
    m_pOutput->Mark(token);
}

void CSonnelSyncPlay::OnMarkPlayed(std::uint64_t token) {
    SPending due{};
    {
        std::lock_guard lock(m_pendingMutex);
        if (m_pending.empty() || m_pending.front().token != token)
            return;
        due = m_pending.front();
        m_pending.pop_front();
    }
    Post(due.nMessage, due.wParam, due.lParam);
}

void CSonnelSyncPlay::Drain() {
    if (m_bOpen && m_nLastResult == 0)
        m_pOutput->Drain();
}

void CSonnelSyncPlay::Cut() {
    if (m_pOutput)
        m_pOutput->Discard();
    // The stop was raised before the lock is taken, so a wait that has just asked
    // stopped() cannot miss this wake.
    std::lock_guard lock(m_wakeMutex);
    m_wake.notify_all();
}

void CSonnelSyncPlay::Close() {
    // A failed Open keeps its result and error text through Close; a break during playback is
    // cleared below, so it must be read before.
    if (!m_bOpen)
        return;
    m_pOutput->Close();
    m_bOpen = false;
    Fail(); // whatever was never heard is still told, so the form never keeps its key down
    m_nLastResult = 0;
}
