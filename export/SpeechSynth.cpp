/*
 * Turns a short text, or a recorded clip, into 16-bit mono samples at a wanted rate. Speak checks
 * the length, then under the engine's lock starts espeak-ng if need be, selects the voice and has
 * the marked-up text synthesised into a local vector. From there speech goes the way of a clip,
 * through FromClip: to float, resampled, trimmed and scaled, and back to 16 bits. The engine's
 * state belongs to the process, so whatever touches it runs under g_engineMutex, while resampling
 * runs outside it.
 */
#include "export/SpeechSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <mutex>
#include <samplerate.h>

namespace {

// The keyed tone's peak (CKeyedToneRenderer::kPeakLevel), so that code and answer match.
constexpr double kPeakLevel = 0.7;
// What is quieter than this share of the loudest sample at either end is cut as silence.
constexpr double kSilenceShare = 0.02;
// A long text would keep a whole minute of speech in memory; an item is a word or a call.
constexpr std::size_t kMaxItemBytes = 200;

std::mutex g_engineMutex;
// Read and written under g_engineMutex; Speak copies it before letting the lock go.
int g_nEngineRate = 0; // 0 until started; -1 when espeak-ng could not start

// espeak-ng calls this with each piece of sound. The vector to append to comes back in user_data,
// as espeak_Synth was given it; a call without sound adds nothing. Returning 0 lets the synthesis
// go on.
int OnSynth(short* pWave, int count, espeak_EVENT* pEvents) {
    if (pWave != nullptr && count > 0 && pEvents != nullptr && pEvents->user_data != nullptr) {
        auto& samples = *static_cast<std::vector<short>*>(pEvents->user_data);
        samples.insert(samples.end(), pWave, pWave + count);
    }
    return 0;
}

// Under g_engineMutex. espeak-ng finds its data where the library package puts it.
bool StartEngine(std::string& error) {
    // Tried once for the process: a failure is kept as -1, so later calls report it without
    // starting the engine again.
    if (g_nEngineRate == 0) {
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        g_nEngineRate = rate > 0 ? rate : -1;
        if (g_nEngineRate > 0) {
            espeak_SetSynthCallback(OnSynth);
            // Has punctuation marks spoken by name instead of being taken as pauses only.
            espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_ALL, 0);
        }
    }
    if (g_nEngineRate < 0) {
        error = "espeak-ng could not start: its data (espeak-ng-data) is missing";
        return false;
    }
    return true;
}

// Under g_engineMutex.
bool TakeVoice(const std::string& voice, std::string& error) {
    if (!StartEngine(error))
        return false;
    // The voice is set on each call, since the engine keeps whichever one was selected last,
    // perhaps by another thread.
    if (voice.empty() || espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        error = "espeak-ng has no voice '" + voice + "'";
        return false;
    }
    return true;
}

// "K1ABC" is spelt because of its digit; "PARIS" is spoken as a word.
bool IsSpelt(const std::string& item) {
    return item.size() == 1 || std::any_of(item.begin(), item.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || ch == '/';
           });
}

// The text is handed over as SSML, where a bare < or & in an item would be taken for markup.
std::string Escaped(const std::string& item) {
    std::string text;
    for (const char ch : item) {
        switch (ch) {
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '&':
            text += "&amp;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        default:
            text += ch;
        }
    }
    return text;
}

void CutSilence(std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    // No samples, or nothing but zeros: without this the gain below would divide by zero.
    if (peak <= 0) {
        samples.clear();
        return;
    }
    // With a peak of 0.5, samples above 0.01 count as loud and the gain is 0.7 / 0.5 = 1.4. The
    // peak itself always passes, so both searches find something.
    const auto loud = [peak](float sample) { return std::fabs(sample) > peak * kSilenceShare; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // The base of the reverse iterator lies one past the last loud sample, which is the end that
    // the range needs.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    samples = std::vector<float>(first, last);
    const float gain = static_cast<float>(kPeakLevel) / peak;
    for (float& sample : samples)
        sample *= gain;
}

bool Resample(const std::vector<short>& input, int fromRate, int toRate, std::vector<float>& output,
              std::string& error) {
    std::vector<float> in(input.size());
    src_short_to_float_array(input.data(), in.data(), static_cast<int>(input.size()));
    if (fromRate == toRate || in.empty()) {
        output = std::move(in);
        return true;
    }
    const double ratio = static_cast<double>(toRate) / fromRate;
    // Room for the rounded-up length and a little more: 1000 samples from 22050 to 44100 Hz get
    // 2016. What the converter did not fill is cut off afterwards.
    output.resize(static_cast<std::size_t>(std::ceil(in.size() * ratio)) + 16);
    SRC_DATA data{};
    data.data_in = in.data();
    data.input_frames = static_cast<long>(in.size());
    data.data_out = output.data();
    data.output_frames = static_cast<long>(output.size());
    data.src_ratio = ratio;
    if (const int failure = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1); failure != 0) {
        error = std::string("the speech could not be resampled: ") + src_strerror(failure);
        return false;
    }
    output.resize(static_cast<std::size_t>(data.output_frames_gen));
    return true;
}

} // namespace

std::string CSpeechSynth::CheckVoice(const std::string& voice) {
    const std::lock_guard<std::mutex> lock(g_engineMutex);
    std::string error;
    TakeVoice(voice, error);
    return error;
}

std::string CSpeechSynth::Markup(const std::string& item) {
    const std::string text = Escaped(item);
    return IsSpelt(item) ? "<say-as interpret-as=\"characters\">" + text + "</say-as>" : text;
}

bool CSpeechSynth::Speak(const std::string& item, const std::string& voice, int sampleRate,
                         std::vector<std::int16_t>& samples, std::string& error) {
    samples.clear();
    if (item.size() > kMaxItemBytes) {
        error = "an item of more than " + std::to_string(kMaxItemBytes) + " bytes is not spoken";
        return false;
    }
    std::vector<short> spoken;
    int engineRate = 0;
    {
        // Held from the choice of voice to the end of the synthesis, so that no other thread can
        // change the voice in between.
        const std::lock_guard<std::mutex> lock(g_engineMutex);
        if (!TakeVoice(voice, error))
            return false;
        engineRate = g_nEngineRate;
        const std::string text = Markup(item);
        const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                 espeakCHARS_UTF8 | espeakSSML, nullptr, &spoken);
        if (result != EE_OK) {
            error = "espeak-ng could not speak '" + item + "'";
            return false;
        }
    }
    return FromClip(std::vector<std::int16_t>(spoken.begin(), spoken.end()), engineRate, sampleRate,
                    samples, error);
}

bool CSpeechSynth::FromClip(const std::vector<std::int16_t>& clip, int clipRate, int sampleRate,
                            std::vector<std::int16_t>& samples, std::string& error) {
    samples.clear();
    if (clipRate <= 0) {
        error = "the clip has no sample rate";
        return false;
    }
    std::vector<float> resampled;
    if (!Resample(std::vector<short>(clip.begin(), clip.end()), clipRate, sampleRate, resampled,
                  error))
        return false;
    // Done after resampling, which can itself move the peak, and before the conversion to 16 bits.
    // A silent clip ends as no samples and still succeeds.
    CutSilence(resampled);
    samples.resize(resampled.size());
    src_float_to_short_array(resampled.data(), samples.data(), static_cast<int>(resampled.size()));
    return true;
}
