#pragma once

#include "sound/AudioOutput.h"
#include "sound/WaveFormat.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

class INotifyTarget;

// The tone player of a live playback: renders tones and silences into one continuous
// output stream and posts key-down and key-up when the tone's first and last samples
// are heard. Every call but SetNotifyWnd and Cut comes from the playback's worker thread.
class CSonnelSyncPlay : public IMarkSink {
public:
    // Without an output (null) every Open fails, as on a machine without a sound device.
    explicit CSonnelSyncPlay(IAudioOutput* pOutput);
    ~CSonnelSyncPlay() override;

    void Open();
    // 0 when the device is not usable (no message, no time taken); else 1 once the tone
    // is queued, at most about a tenth of a second ahead of what is heard.
    int PlayTone(double hz, double seconds);
    // Silence in the stream, written in short pieces so that any length takes little
    // memory; a real wait when the device is not usable. Either ends early once stopped()
    // is true (it is asked between pieces, and again whenever Cut wakes the wait).
    void PlaySilence(int milliseconds, const std::function<bool()>& stopped);
    // The same for a silence counted in samples.
    void PlaySilenceFrames(std::uint64_t frames, const std::function<bool()>& stopped);
    // Queues samples already made as one element (a keyed tone with its edges), with no
    // message: the caller marks its edges. 0 when the device is not usable, else 1.
    int PlaySamples(const std::uint8_t* pSamples, std::size_t count);
    // Posts the message when everything queued so far has been heard (at once without a device).
    void PostWhenPlayed(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // Returns when everything queued has been heard.
    void Drain();
    void Close();
    // From any thread, after the owner has raised its stop: nothing queued beyond the
    // element being heard is played, and a silence being waited wakes to ask stopped().
    void Cut();

    int GetLastResult() const { return m_nLastResult; }
    std::string GetLastErrorText() const;
    const SWaveFormat& GetFormat() const { return m_format; }
    // Set by the owner; may change while a worker plays (a closing form leaves first).
    void SetNotifyWnd(INotifyTarget* pNotify);
    // Posts a message to the notify target at once.
    void Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    void OnMarkPlayed(std::uint64_t token) override;

private:
    struct SPending {
        std::uint64_t token;
        unsigned nMessage;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    void Fail();

    SWaveFormat m_format{1, 1, 96000, 96000, 1, 8, 0};
    int m_nLastResult = 0;
    std::mutex m_notifyMutex; // the owner may detach the target while the worker posts
    INotifyTarget* m_pNotify = nullptr;
    IAudioOutput* m_pOutput;
    bool m_bOpen = false;
    double m_dDuration = 0;
    double m_dFrequency = 0;
    int m_nSampleRate = 96000;

    std::mutex m_wakeMutex; // a waited silence and Cut
    std::condition_variable m_wake;

    std::mutex m_pendingMutex; // the worker adds, the output's thread delivers
    std::deque<SPending> m_pending;
    std::uint64_t m_nNextToken = 0;
};
