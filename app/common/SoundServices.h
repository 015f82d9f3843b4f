#pragma once

#include "sound/AudioInput.h"
#include "sound/AudioOutput.h"
#include "sound/ClipPlayer.h"
#include "sound/LiveInput.h"
#include "sound/Sidetone.h"
#include "sound/VolumeControl.h"
#include "sound/WaveFormatQuery.h"

#include <functional>
#include <memory>

// Where the window gets its sound: each factory makes a new backend whenever a form needs
// one. The program builds them from the sound server; tests hand in their own. Every
// factory is set, and the struct outlives the window that uses it.
struct SSoundServices {
    std::function<std::unique_ptr<IAudioOutput>()> audioOutput;         // the code as played
    std::function<std::unique_ptr<IClipPlayer>()> clipPlayer;           // the spoken letters
    std::function<std::unique_ptr<IAudioInput>()> audioInput;           // session recordings
    std::function<std::unique_ptr<IWaveFormatQuery>()> waveFormatQuery; // input formats
    std::function<std::unique_ptr<IVolumeControl>()> volumeControl;     // the master volume
    std::function<std::unique_ptr<ISidetone>()> sidetone;               // the sending window's
    std::function<std::unique_ptr<ILiveInput>()> liveInput;             // sound to decode
};
