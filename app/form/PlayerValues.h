#pragma once

#include "app/FormGlobals.h"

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
