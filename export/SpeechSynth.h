#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An item of a drill spoken by espeak-ng, synthesised to memory and resampled to the rate
// of the stream it goes into, as 16-bit mono samples. A single character, and an item that
// holds a digit or a slash (a call sign), is spelt out character by character; anything
// else is spoken as a word. The silence espeak-ng puts around an utterance is cut, and the
// loudest sample is brought to the keyed tone's peak, so that the pauses around the answer
// are the ones asked for and the answer is as loud as the code. espeak-ng keeps one state
// for the process: calls from several threads take turns.
class CSpeechSynth {
public:
    static constexpr const char* kDefaultVoice = "en";

    // Empty when the voice can be used, else why not.
    static std::string CheckVoice(const std::string& voice);
    // The item spoken; false with the reason when espeak-ng cannot speak it.
    static bool Speak(const std::string& item, const std::string& voice, int sampleRate,
                      std::vector<std::int16_t>& samples, std::string& error);
    // A recorded clip (16-bit mono at its own rate) made an answer as the speech is:
    // resampled, its silence cut, its peak the tone's.
    static bool FromClip(const std::vector<std::int16_t>& clip, int clipRate, int sampleRate,
                         std::vector<std::int16_t>& samples, std::string& error);
    // The text handed to espeak-ng for an item (SSML).
    static std::string Markup(const std::string& item);
};
