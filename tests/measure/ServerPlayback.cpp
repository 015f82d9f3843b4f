/*
 * Plays a text through the sound server while recording the sink's monitor, and returns the
 * samples, player messages and any error together. Capture starts before the player, so the first
 * tone is not missed, and a failed capture returns early with nothing played.
 */
#include "ServerPlayback.h"

#include "MonitorCapture.h"
#include "sound/PlayerMessages.h"
#include "sound/keying/KeyingOptions.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/pulse/PulseAudioOutput.h"

SServerPlayback PlayThroughServer(const std::string& text, int wpm, int toneHz,
                                  const SKeyingOptions* pKeying) {
    SServerPlayback playback;
    CMonitorCapture capture;
    QString captureError;
    if (!capture.Start(captureError)) {
        playback.strError = captureError.toStdString();
        return playback;
    }
    CPulseAudioOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetNotifyWnd(&queue);
    player.SetText(text);
    player.SetWPM(wpm);
    player.SetTone(toneHz);
    if (pKeying)
        player.SetKeying(*pKeying);
    playback.started = std::chrono::steady_clock::now();
    player.Toggle();
    // The 30 seconds bound each wait, not the whole playback; an empty Take also ends the loop,
    // leaving messages without kPlayFinished.
    while (const auto message = queue.Take(std::chrono::seconds(30))) {
        playback.messages.push_back(*message);
        if (message->nMessage == QuillonMessage::kPlayFinished)
            break;
    }
    playback.nLastResult = player.GetPlayer().GetLastResult();
    if (playback.nLastResult != 0)
        playback.strError = player.GetPlayer().GetLastErrorText();
    playback.samples = capture.Stop();
    return playback;
}
