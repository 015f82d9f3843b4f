#pragma once

#include "app/common/FormGlobals.h"
#include "settings/QuillonSettings.h"
#include "sound/keying/KeyingOptions.h"

#include <string>

// What the form hands a player before it plays or writes a text: the speed and tone the
// form's commands share, and the form's text and Farnsworth factor. The live player and
// the sound-file generator take the same values.
template <class Player>
void HandPlayerValues(Player& player, const std::string& text, int farnsworth) {
    player.SetWPM(g_nWordRate);
    player.SetTone(g_nToneHz);
    player.SetText(text);
    player.SetFarnsworth(farnsworth);
}

// The keying the Sound page stores, at the form's speed, tone and Farnsworth factor, for
// a stream of the given rate. The tutor's timing with hard edges and no lead-in is the
// default, and plays as the tutor always has.
inline SKeyingOptions StoredKeying(const CQuillonSettings& settings, int farnsworth,
                                   int sampleRate) {
    SKeyingOptions keying;
    keying.timing = settings.GetTiming() == CQuillonSettings::kStandardTiming ? ETiming::Standard
                                                                              : ETiming::Tutor;
    keying.nWpm = g_nWordRate;
    keying.nEffectiveWpm = settings.GetEffectiveWordRate();
    keying.nFarnsworth = farnsworth;
    keying.nToneHz = g_nToneHz;
    keying.dRiseMs = settings.GetShapedKeying() ? settings.GetRiseTime() : 0;
    keying.nLeadInMs = settings.GetLeadIn();
    keying.nSampleRate = sampleRate;
    return keying;
}
