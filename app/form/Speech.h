#pragma once

#include "sound/ClipPlayer.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQuillonDoc;
class CQuillonSettings;
class CQuillonView;

// The voice that says the letters: the clip of a letter, speech while playing, the
// reading back of the text, and the Speech and Mute switches.
class CSpeech {
public:
    CSpeech(CQuillonView& form, CQuillonDoc& document);

    // The clip of a letter for a voice number: ":/voices/<id>.wav", or empty for any
    // other character. A voice outside 1 to 8 is voice 0.
    // The stored Mute and Speech switches into the form's members and the sound switch.
    void LoadSwitches();
    static QString ClipName(char letter, int actor);
    // The samples of a letter's clip, 16-bit mono, and their rate; false without one. Any
    // thread may call it: it only reads the resources.
    static bool LetterClip(char letter, int actor, std::vector<std::int16_t>& samples, int& rate);
    void SpeakCharacter(const std::string& character);
    void OnReadBack();
    void OnMute();
    void OnSpeech();

private:
    // The clip that says a character now, or empty when nothing is to be said.
    QString SpokenClip(const std::string& character) const;
    void PlayClip(const QString& name);
    CQuillonSettings& Settings() const;

    CQuillonView& m_form;
    CQuillonDoc& m_document;
    std::unique_ptr<IClipPlayer> m_pClipPlayer;
};
