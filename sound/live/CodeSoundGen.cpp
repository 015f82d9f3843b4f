#include "sound/live/CodeSoundGen.h"

#include "sound/NotifyTarget.h"
#include "sound/PlayerMessages.h"
#include "sound/ProgressStep.h"
#include "sound/RegisteredMessage.h"
#include "sound/band/BandChannel.h"
#include "sound/band/KeyedSignal.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingSchedule.h"
#include "sound/keying/LiveSchedule.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace {

// The speed a dot length was made from (a dot is 1.2 / w seconds).
int WpmOfDot(float dotSeconds) {
    if (!(dotSeconds > 0))
        return 1;
    return std::max(1, static_cast<int>(std::lround(1.2 / static_cast<double>(dotSeconds))));
}

} // namespace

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
        m_worker = std::thread(&CCodeSoundGen::Work, this, previous, m_strText, generation,
                               m_keying, m_band);
    } catch (const std::system_error&) {
        m_worker = std::move(*previous);
        m_nRunning = 0;
        return 0;
    }
    return 1;
}

void CCodeSoundGen::Work(std::shared_ptr<std::thread> previous, std::string text,
                         std::uint64_t generation, SKeyingOptions keying, SBandConditions band) {
    if (previous->joinable())
        previous->join();
    previous.reset();
    // Stopped, or replaced by a newer start, which clears the stop flag again.
    const std::function<bool()> stopped = [this, generation] {
        return m_nStop.load() != 0 || m_nGeneration.load() != generation;
    };
    // A playback stopped before it began opens nothing: quick toggles leave no queue of
    // streams for the next Listen to wait behind.
    if (!stopped() && band.bEnabled)
        PlayOnAir(std::move(text), generation, stopped, keying, band);
    else if (!stopped() && keying.IsTutorPlain())
        Play(std::move(text), generation, stopped);
    else if (!stopped())
        PlayKeyed(std::move(text), generation, stopped, keying);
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
            StepProgress(generation);
            break;
        }
    }
    if (!m_bQuit)
        m_player.Drain();
}

void CCodeSoundGen::PlayElement(const SKeyingEvent& keyDown, const CKeyedToneRenderer::SSpan& span,
                                std::uint64_t from, std::vector<std::uint8_t>& samples) {
    if (m_player.GetLastResult() != 0)
        return; // no device: no tone and no tone messages, as on the tutor's own path
    const int tone = m_nTone.load();
    const std::uint64_t first = std::max(span.nFirst, from);
    samples.resize(static_cast<std::size_t>(span.nEnd > first ? span.nEnd - first : 0));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double level =
            CKeyedToneRenderer::LevelAt(keyDown, first + i, tone, IAudioOutput::kSampleRate);
        samples[i] = static_cast<std::uint8_t>(127 + std::lround(125.0 * level));
    }
    m_player.PostWhenPlayed(QuillonMessage::kToneOn, 1, 1);
    m_player.PlaySamples(samples.data(), samples.size());
    // Told right after the element, so that a Stop never leaves the key down.
    m_player.PostWhenPlayed(QuillonMessage::kToneOff, 1, 1);
}

void CCodeSoundGen::StepProgress(std::uint64_t generation) {
    // A newer playback has its own bar, which this one must not move.
    if (IProgressStep* pProgress = m_pProgress.load();
        pProgress && m_nGeneration.load() == generation)
        pProgress->StepIt();
}

// The keyed waveform at the stream's rate, written as the schedule goes: silence in short
// pieces, each element whole (so that a Stop lets the element being heard end with its
// fall), and the messages as marks at their places in the stream.
void CCodeSoundGen::PlayKeyed(std::string text, std::uint64_t generation,
                              const std::function<bool()>& stopped, SKeyingOptions keying,
                              bool opened) {
    using EKind = SKeyingEvent::EKind;
    if (!opened)
        m_player.Open();
    keying = LiveKeying(keying);
    CKeyingSchedule schedule(std::move(text), keying);
    // Silence is written only up to where the next element's rise may begin.
    const auto margin =
        static_cast<std::uint64_t>(std::ceil(keying.dRiseMs / 2000.0 * IAudioOutput::kSampleRate));
    std::uint64_t written = 0;
    // False once stopped: the silence up to there may not all have been written.
    const auto silenceTo = [&](std::uint64_t to) {
        if (to > written) {
            m_player.PlaySilenceFrames(to - written, stopped);
            written = to;
        }
        return !stopped();
    };
    const auto before = [margin](std::uint64_t position) {
        return position > margin ? position - margin : 0;
    };
    std::vector<std::uint8_t> samples;
    for (;;) {
        schedule.SetPace(WpmOfDot(m_fDot.load()), m_nFarnsworth.load(), m_nTone.load());
        const std::optional<SKeyingEvent> event = schedule.Next();
        if (!event)
            break;
        bool go = !stopped();
        switch (event->kind) {
        case EKind::NextChar:
            if (go && (go = silenceTo(before(event->nPosition))))
                m_player.PostWhenPlayed(QuillonMessage::kNextChar, 1, 1);
            break;
        case EKind::KeyDown: {
            const CKeyedToneRenderer::SSpan span = CKeyedToneRenderer::SpanOf(*event);
            if (go)
                go = silenceTo(span.nFirst);
            if (go)
                PlayElement(*event, span, written, samples);
            written = std::max(written, span.nEnd);
            break;
        }
        case EKind::KeyUp:
            break; // told with its element
        case EKind::Progress:
            if (go)
                go = silenceTo(before(event->nPosition));
            StepProgress(generation);
            break;
        case EKind::End:
            if (go)
                silenceTo(event->nPosition);
            break;
        }
        if (!go) {
            // The character being played still makes its progress step, as on the tutor's
            // own path (the Progress case above has made it); one not yet begun does not.
            if (event->kind == EKind::KeyDown || event->kind == EKind::KeyUp)
                StepProgress(generation);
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

SKeyingOptions CCodeSoundGen::LiveKeying(SKeyingOptions keying) const {
    keying.nSampleRate = IAudioOutput::kSampleRate;
    keying.nWpm = WpmOfDot(m_fDot.load());
    keying.nFarnsworth = m_nFarnsworth.load();
    keying.nToneHz = m_nTone.load();
    return keying;
}

// The code on the air: the band's samples written block by block at the stream's rate,
// noise and other stations in the gaps as well, with the key messages as marks where the
// hand sent each element. The speed, spacing and tone are those at the start; a Stop ends
// the sound at the next block.
void CCodeSoundGen::PlayOnAir(std::string text, std::uint64_t generation,
                              const std::function<bool()>& stopped, SKeyingOptions keying,
                              const SBandConditions& band) {
    using EKind = SKeyingEvent::EKind;
    m_player.Open();
    if (m_player.GetLastResult() != 0) {
        // No device: the keyed path tells what it can without sound.
        PlayKeyed(std::move(text), generation, stopped, keying, true);
        return;
    }
    keying = LiveKeying(keying);
    CBandChannel channel(text, keying, band);
    m_nLastBandSeed = channel.Seed();
    CKeyedSignal hand(text, keying, channel.Fist());
    CKeyingSchedule schedule(std::move(text), keying);
    constexpr std::size_t kBlock = IAudioOutput::kSampleRate / 100; // 10 ms
    std::vector<std::int16_t> block(kBlock);
    std::vector<std::uint8_t> bytes(kBlock);
    std::uint64_t written = 0;
    bool ended = false;
    // Writes the sound up to a frame; false once stopped.
    const auto soundTo = [&](std::uint64_t to) {
        while (written < to && !ended) {
            if (stopped())
                return false;
            const std::size_t count = channel.Render(
                block.data(),
                static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, to - written)));
            if (count == 0) {
                ended = true;
                break;
            }
            for (std::size_t i = 0; i < count; ++i)
                bytes[i] =
                    static_cast<std::uint8_t>(127 + std::lround(block[i] * (125.0 / 32767.0)));
            m_player.PlaySamples(bytes.data(), count);
            written += count;
        }
        return !stopped();
    };
    // How much later than the schedule the hand is, as of its last element.
    std::int64_t late = 0;
    const auto heardAt = [&late](std::uint64_t position) {
        const std::int64_t at = static_cast<std::int64_t>(position) + late;
        return static_cast<std::uint64_t>(std::max<std::int64_t>(at, 0));
    };
    for (;;) {
        const std::optional<SKeyingEvent> event = schedule.Next();
        if (!event)
            break;
        bool go = !stopped();
        switch (event->kind) {
        case EKind::NextChar:
            if (go && (go = soundTo(heardAt(event->nPosition))))
                m_player.PostWhenPlayed(QuillonMessage::kNextChar, 1, 1);
            break;
        case EKind::KeyDown:
            if (const std::optional<CKeyedSignal::SElement> element = hand.NextElement()) {
                late = static_cast<std::int64_t>(element->nDown) -
                       static_cast<std::int64_t>(element->nNominalDown);
                if (go && (go = soundTo(element->nDown))) {
                    m_player.PostWhenPlayed(QuillonMessage::kToneOn, 1, 1);
                    go = soundTo(element->nUp);
                    // Told even after a stop, so that a Stop never leaves the key down.
                    m_player.PostWhenPlayed(QuillonMessage::kToneOff, 1, 1);
                }
            }
            break;
        case EKind::KeyUp:
            break; // told with its element
        case EKind::Progress:
            if (go)
                go = soundTo(heardAt(event->nPosition));
            StepProgress(generation);
            break;
        case EKind::End:
            if (go)
                soundTo(channel.TotalFrames());
            break;
        }
        if (!go) {
            if (event->kind == EKind::KeyDown || event->kind == EKind::KeyUp)
                StepProgress(generation);
            break;
        }
    }
    if (!m_bQuit)
        m_player.Drain();
}
