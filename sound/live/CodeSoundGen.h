#pragma once

#include "sound/band/BandConditions.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"
#include "sound/live/SonnelSyncPlay.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class INotifyTarget;
class IProgressStep;

// The live code player: plays a text as Morse code on a worker thread of its own and
// tells the notify target as it goes (next character, key down, key up, the end).
// Every operation is called on the user-interface thread; the worker reads the dot
// length, Farnsworth value and tone afresh for every element, so changes made during a
// playback apply from the next element on.
class CCodeSoundGen {
public:
    explicit CCodeSoundGen(IAudioOutput* pOutput);
    virtual ~CCodeSoundGen();
    CCodeSoundGen(const CCodeSoundGen&) = delete;
    CCodeSoundGen& operator=(const CCodeSoundGen&) = delete;

    // The registered message posted at the end of every playback, before kPlayFinished.
    static unsigned WorkFinishedMessage();

    void SetText(std::string_view text);
    void SetWPM(int wordsPerMinute) { m_nWPM = wordsPerMinute; }
    void SetTone(int hz) { m_nTone = hz; }
    void SetFarnsworth(int farnsworth) { m_nFarnsworth = farnsworth; }
    void SetProgress(IProgressStep* pProgress) { m_pProgress = pProgress; }
    void SetNotifyWnd(INotifyTarget* pNotify);
    // The timing, effective speed, edges and lead-in of the next playbacks, taken when
    // Toggle starts one. The speed, Farnsworth factor and tone stay those of the setters
    // above, and the stream's rate is always 96000 Hz. The tutor's timing with hard edges
    // and no lead-in (the default) plays the tutor's own tones; any other keying is
    // rendered with its edges, and the key messages are told when the element's sound
    // begins and ends (with shaped edges half a rise around the nominal edges). The
    // tutor's timing takes a change of speed from the next element, the standard timing
    // from the next character.
    void SetKeying(const SKeyingOptions& options) { m_keying = options; }
    // The band conditions of the next playbacks, taken when Toggle starts one. Enabled, the
    // code is heard on the air: the keyed tone through the band's noise, filter, fading,
    // other stations, static, drift and hand, the same samples a render of the same seed
    // gives at the stream's rate; the key messages are told where the hand sent each element.
    void SetBand(const SBandConditions& conditions) { m_band = conditions; }
    // The seed the last playback on the air was drawn with, to repeat it.
    std::uint64_t LastBandSeed() const { return m_nLastBandSeed.load(); }

    // Starts a playback (1, or 0 when no worker could be started; an empty text starts
    // nothing and gives 1), or stops the one that runs (0). After a stop no further tone
    // starts: the element being heard ends, what is queued after it is dropped, nothing
    // more is waited, and the messages still due arrive in order before the end.
    int Toggle();
    bool IsRunning() const { return m_nRunning.load() != 0; }

    std::uint32_t CountUnits() const;
    // Stores the dot length of the current speed and returns the text's duration in seconds.
    double GetPlayTime();

    const CSonnelSyncPlay& GetPlayer() const { return m_player; }

private:
    void Work(std::shared_ptr<std::thread> previous, std::string text, std::uint64_t generation,
              SKeyingOptions keying, SBandConditions band);
    void Play(std::string text, std::uint64_t generation, const std::function<bool()>& stopped);
    // Opens the player unless the caller has (and found it without a device).
    void PlayKeyed(std::string text, std::uint64_t generation, const std::function<bool()>& stopped,
                   SKeyingOptions keying, bool opened = false);
    void PlayElement(const SKeyingEvent& keyDown, const CKeyedToneRenderer::SSpan& span,
                     std::uint64_t from, std::vector<std::uint8_t>& samples);
    void StepProgress(std::uint64_t generation);
    void PlayOnAir(std::string text, std::uint64_t generation, const std::function<bool()>& stopped,
                   SKeyingOptions keying, const SBandConditions& band);
    SKeyingOptions LiveKeying(SKeyingOptions keying) const;

    std::atomic<int> m_nStop{0};
    std::atomic<int> m_nRunning{0};
    std::atomic<bool> m_bQuit{false}; // the player is being destroyed
    CSonnelSyncPlay m_player;
    std::atomic<float> m_fDot{0.1f};
    std::atomic<int> m_nFarnsworth{0};
    std::string m_strText;
    std::atomic<IProgressStep*> m_pProgress{nullptr};
    std::atomic<int> m_nTone{750};
    int m_nWPM = 12;
    SKeyingOptions m_keying;
    SBandConditions m_band;
    std::atomic<std::uint64_t> m_nLastBandSeed{0};

    std::thread m_worker;    // the newest worker; it joins the one before it
    std::mutex m_stateMutex; // a start and a worker's end agree on which playback is current
    // Which playback is current: a worker whose playback was replaced stops at once, even
    // when the stop flag was cleared again by the start that replaced it.
    std::atomic<std::uint64_t> m_nGeneration{0};
};
