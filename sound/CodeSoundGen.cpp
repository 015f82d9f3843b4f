#include "sound/CodeSoundGen.h"

#include "sound/CodeTiming.h"
#include "sound/LiveSchedule.h"
#include "sound/NotifyTarget.h"
#include "sound/PlayerMessages.h"
#include "sound/ProgressStep.h"
#include "sound/RegisteredMessage.h"

#include <system_error>

CCodeSoundGen::CCodeSoundGen(IAudioOutput* pOutput) : m_player(pOutput) {}

CCodeSoundGen::~CCodeSoundGen() {
    // No more progress steps: the user-interface thread is busy here and cannot take them.
    m_pProgress = nullptr;
    // The program is closing: the element being heard is not waited for either.
    m_bQuit = true;
    m_nStop = 1;
    m_nRunning = 0;
    m_player.Cut();
    if (m_worker.joinable())
        m_worker.join();
}

unsigned CCodeSoundGen::WorkFinishedMessage() {
    static const unsigned number = CRegisteredMessage::Register(QuillonMessage::kWorkFinishedName);
    return number;
}

void CCodeSoundGen::SetText(std::string_view text) {
    m_strText = CCodeTiming::UpperCase(text);
}

void CCodeSoundGen::SetNotifyWnd(INotifyTarget* pNotify) {
    m_player.SetNotifyWnd(pNotify);
}

int CCodeSoundGen::Toggle() {
    if (m_nRunning.load()) {
        m_nStop = 1;
        m_nRunning = 0;
        m_player.Cut();
        return 0;
    }
    if (m_strText.empty())
        return 1;
    std::uint64_t generation;
    {
        std::lock_guard lock(m_stateMutex);
        m_nStop = 0;
        m_nRunning = 1;
        generation = ++m_nGeneration;
    }
    m_fDot = CCodeTiming::GetDotSeconds(m_nWPM);
    // A stopped worker may still be finishing its character: the new one waits for it
    // before it opens the player, so two workers never share it, and the user-interface
    // thread never blocks on a worker that may be waiting for its progress step.
    auto previous = std::make_shared<std::thread>(std::move(m_worker));
    try {
        m_worker = std::thread(&CCodeSoundGen::Work, this, previous, m_strText, generation);
    } catch (const std::system_error&) {
        m_worker = std::move(*previous);
        m_nRunning = 0;
        return 0;
    }
    return 1;
}

void CCodeSoundGen::Work(std::shared_ptr<std::thread> previous, std::string text,
                         std::uint64_t generation) {
    if (previous->joinable())
        previous->join();
    previous.reset();
    // Stopped, or replaced by a newer start, which clears the stop flag again.
    const std::function<bool()> stopped = [this, generation] {
        return m_nStop.load() != 0 || m_nGeneration.load() != generation;
    };
    // A playback stopped before it began opens nothing: quick toggles leave no queue of
    // streams for the next Listen to wait behind.
    if (!stopped())
        Play(std::move(text), generation, stopped);
    {
        // Idle before the end is told, so a Listen pressed on the end message starts a
        // new playback rather than stopping this one; only the newest playback may say so.
        std::lock_guard lock(m_stateMutex);
        if (m_nGeneration == generation)
            m_nRunning = 0;
    }
    m_player.Post(WorkFinishedMessage(), reinterpret_cast<std::uintptr_t>(this), 0);
    m_player.Post(QuillonMessage::kPlayFinished, 1, 1);
    m_player.Close();
}

void CCodeSoundGen::Play(std::string text, std::uint64_t generation,
                         const std::function<bool()>& stopped) {
    m_player.Open();
    CLiveSchedule schedule(std::move(text));
    for (;;) {
        const SLiveParams params{m_fDot.load(), m_nFarnsworth.load(), m_nTone.load()};
        const bool stop = stopped();
        const std::optional<SLiveElement> element = schedule.Next(params, stop);
        if (!element)
            break;
        switch (element->kind) {
        case SLiveElement::EKind::Announce:
            m_player.PostWhenPlayed(QuillonMessage::kNextChar, 1, 1);
            break;
        case SLiveElement::EKind::Tone:
            m_player.PlayTone(element->dToneHz, element->dSeconds);
            break;
        case SLiveElement::EKind::Silence:
            // After a stop the rest of the character is silence that no one hears.
            if (!stop)
                m_player.PlaySilence(element->nMilliseconds, stopped);
            break;
        case SLiveElement::EKind::Progress:
            // A newer playback has its own bar, which this one must not move.
            if (IProgressStep* pProgress = m_pProgress.load();
                pProgress && m_nGeneration.load() == generation)
                pProgress->StepIt();
            break;
        }
    }
    if (!m_bQuit)
        m_player.Drain();
}

std::uint32_t CCodeSoundGen::CountUnits() const {
    return CCodeTiming::CountUnits(m_strText, m_nFarnsworth.load());
}

double CCodeSoundGen::GetPlayTime() {
    const float dot = CCodeTiming::GetDotSeconds(m_nWPM);
    m_fDot = dot;
    return CCodeTiming::GetPlayTime(dot, CountUnits());
}
