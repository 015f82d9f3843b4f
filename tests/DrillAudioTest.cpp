/*
 * Exports drills to a FLAC file, reads it back and recovers the order of code and speech from the
 * samples alone. ReadSamples loads the file, Stretches cuts it at long silences and labels the
 * pieces through ToneShare, and CodeTail gives the silence a code brings along before its pause.
 * The measuring helpers use the constants below, so Options must hand the same rate and tone to
 * the source. Further tests cover refused options, the rate and loudness of speech, recorded
 * letters, speech markup and the reading of item lists.
 */
#include "export/DrillAudioSource.h"

#include "export/AudioExport.h"
#include "export/SpeechSynth.h"
#include "model/DrillItems.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 16000;
constexpr int kToneHz = 800;
// Windows of 5 ms, a stretch of sound ends after 400 ms below the threshold: longer than any
// gap inside one item's code or inside a spoken call, shorter than the pauses asked for.
constexpr int kWindow = kRate / 200;
constexpr int kJoinWindows = 80;
constexpr int kThreshold = 600; // of 32767

// Returns an empty vector and leaves rate untouched when the file cannot be opened, so a caller
// that starts rate at 0 sees the failure in both. The buffer has one sample per frame, which fits
// single-channel files only.
std::vector<std::int16_t> ReadSamples(const QString& path, int& rate) {
    SF_INFO info{};
    SNDFILE* pFile = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (pFile == nullptr)
        return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames));
    // The header's frame count only sizes the buffer; the vector is then cut to the frames really
    // read.
    samples.resize(static_cast<std::size_t>(sf_readf_short(pFile, samples.data(), info.frames)));
    sf_close(pFile);
    rate = info.samplerate;
    return samples;
}

// A stretch of sound between pauses, told apart by the share of its energy at the tone's
// own frequency: the keyed code is nearly all of it, speech little.
struct SStretch {
    char chKind; // 'C' code, 'S' speech
    std::size_t nStart;
    std::size_t nEnd;
};

// Measured window by window, since each element of the code starts at its own phase.
double ToneShare(const std::vector<std::int16_t>& samples, std::size_t start, std::size_t end) {
    double energy = 0, atTone = 0;
    for (std::size_t from = start; from + kWindow <= end; from += kWindow) {
        double re = 0, im = 0;
        for (std::size_t i = from; i < from + kWindow; ++i) {
            const double x = samples[i] / 32768.0;
            const double phase = 2 * std::numbers::pi * kToneHz * static_cast<double>(i) / kRate;
            energy += x * x;
            re += x * std::cos(phase);
            im += x * std::sin(phase);
        }
        atTone += 2 * (re * re + im * im) / kWindow;
    }
    // Pure silence, or a stretch shorter than one window, has no energy to divide by and counts as
    // no tone.
    return energy > 0 ? atTone / energy : 0;
}

// Walks the samples in 5 ms windows and keeps a stretch open until 80 quiet windows follow one
// another. Its bounds are exact to the sample and not rounded to windows: the first loud sample,
// and one past the last.
std::vector<SStretch> Stretches(const std::vector<std::int16_t>& samples) {
    std::vector<SStretch> stretches;
    std::size_t quiet = 0;
    bool inside = false;
    std::size_t start = 0, lastLoud = 0;
    // The bound lets the last window be a partial one, so loud samples at the very end are still
    // seen.
    for (std::size_t w = 0; w * kWindow < samples.size(); ++w) {
        const std::size_t from = w * kWindow;
        const std::size_t to = std::min(samples.size(), from + kWindow);
        bool loud = false;
        std::size_t first = from, last = from;
        for (std::size_t i = from; i < to; ++i) {
            if (std::abs(samples[i]) > kThreshold) {
                if (!loud)
                    first = i;
                loud = true;
                last = i + 1;
            }
        }
        // A loud window sets the quiet count back to 0, so short gaps inside a code or a word
        // never add up to a break.
        if (loud) {
            if (!inside)
                start = first;
            inside = true;
            quiet = 0;
            lastLoud = last;
        } else if (inside && ++quiet == kJoinWindows) {
            // The end is lastLoud and not the current position, which is already 400 ms into the
            // silence. The kind stays open until the whole stretch can be measured.
            stretches.push_back({'?', start, lastLoud});
            inside = false;
        }
    }
    // Sound that runs to within 400 ms of the end has not been closed by the loop.
    if (inside)
        stretches.push_back({'?', start, lastLoud});
    for (SStretch& stretch : stretches)
        stretch.chKind = ToneShare(samples, stretch.nStart, stretch.nEnd) > 0.6 ? 'C' : 'S';
    return stretches;
}

// The silence at the end of an item's code, which the pause after it follows.
std::size_t CodeTail(const std::string& item, const SKeyingOptions& keying) {
    CKeyedToneRenderer renderer(item, keying);
    std::vector<std::int16_t> samples(renderer.TotalFrames());
    std::size_t done = 0;
    // Render may deliver fewer frames than asked, so it is called until it returns 0.
    while (std::size_t got = renderer.Render(samples.data() + done, samples.size() - done))
        done += got;
    std::size_t last = samples.size();
    while (last > 0 && std::abs(samples[last - 1]) <= kThreshold)
        --last;
    return samples.size() - last;
}

// The item list is left empty: a test must fill it before Make can succeed, and the refusal test
// relies on it being empty.
SDrillAudioOptions Options() {
    SDrillAudioOptions options;
    options.keying.nWpm = 25;
    options.keying.nToneHz = kToneHz;
    options.keying.nSampleRate = kRate;
    options.nPauseMs = 1000;
    return options;
}

// The pattern is one code, then the spoken answer if asked for, then nRepeat further codes. With
// three items "CSCC" must therefore come back as "CSCCCSCCCSCC".
TEST(DrillAudio, FileHoldsCodeAnswerAndCodeWithThePausesAsked) {
    const struct {
        const char* label;
        bool bSpeech;
        int nRepeat;
        const char* pattern; // of one item
    } kCases[] = {
        {"answer, code twice", true, 2, "CSCC"},
        {"answer, code once", true, 1, "CSC"},
        {"answer alone", true, 0, "CS"},
        {"no answer", false, 1, "CC"},
    };
    const std::vector<std::string> items{"K", "DL1ABC", "PARIS"};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        SDrillAudioOptions options = Options();
        options.items = items;
        options.bSpeech = c.bSpeech;
        options.nRepeat = c.nRepeat;
        std::string error;
        std::unique_ptr<CDrillAudioSource> pSource = CDrillAudioSource::Make(options, error);
        ASSERT_TRUE(pSource) << error;
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("drill.flac");
        SExportOptions exportOptions;
        exportOptions.eFormat = EAudioFormat::Flac;
        ASSERT_TRUE(CAudioExport::Export(*pSource, path, exportOptions).Ok());
        EXPECT_TRUE(pSource->Error().empty()) << pSource->Error();

        int rate = 0;
        const std::vector<std::int16_t> samples = ReadSamples(path, rate);
        EXPECT_EQ(rate, kRate);
        // FLAC is lossless and adds no padding, so the file holds exactly the frames the source
        // announced.
        EXPECT_EQ(samples.size(), pSource->TotalFrames());
        const std::vector<SStretch> stretches = Stretches(samples);
        std::string kinds;
        for (const SStretch& stretch : stretches)
            kinds += stretch.chKind;
        const std::string pattern = c.pattern;
        // Fatal on purpose of what follows: the gap checks index items by stretch number, and
        // front() needs at least one stretch.
        ASSERT_EQ(kinds, pattern + pattern + pattern);

        // Each pause measured from the end of one stretch's sound to the start of the next:
        // after a code its own closing gap comes first.
        const double pause = options.nPauseMs * kRate / 1000.0;
        constexpr double kSlack = 0.03 * kRate;
        for (std::size_t i = 0; i + 1 < stretches.size(); ++i) {
            SCOPED_TRACE("stretch " + std::to_string(i));
            // With "CSCC", stretch 3 is the last of item 0, as (3 + 1) % 4 is 0, and stretch 4
            // opens item 1. The gap between two items is twice the pause, here 32000 samples.
            const std::string& item = items[i / pattern.size()];
            const bool itemEnds = (i + 1) % pattern.size() == 0;
            double expected = itemEnds ? 2 * pause : pause;
            if (stretches[i].chKind == 'C')
                expected += static_cast<double>(CodeTail(item, options.keying));
            const double gap = static_cast<double>(stretches[i + 1].nStart - stretches[i].nEnd);
            EXPECT_NEAR(gap, expected, kSlack);
        }
        // The code sounds as the keyed tone alone would: as long as its own render.
        const SStretch& firstCode = stretches.front();
        // The stretch starts at the first sample above the threshold and not at frame 0, hence a
        // tolerance of 32 samples, or 2 ms.
        const std::size_t codeSound =
            CKeyedToneRenderer::CountFrames("K", options.keying) - CodeTail("K", options.keying);
        EXPECT_NEAR(static_cast<double>(firstCode.nEnd - firstCode.nStart),
                    static_cast<double>(codeSound), kRate * 0.002);
    }
}

// Each step removes the cause of the refusal before it, so the order matters: first no items, then
// an unknown voice, then a tone out of range.
TEST(DrillAudio, RefusesWhatCannotBeSounded) {
    std::string error;
    SDrillAudioOptions options = Options();
    EXPECT_FALSE(CDrillAudioSource::Make(options, error));
    EXPECT_EQ(error, "there are no items to drill");
    options.items = {"K"};
    options.strVoice = "no-such-voice";
    EXPECT_FALSE(CDrillAudioSource::Make(options, error));
    EXPECT_NE(error.find("no-such-voice"), std::string::npos) << error;
    // Without the answer no voice is needed.
    options.bSpeech = false;
    // The unknown voice is still set here, which shows that it is not looked at when speech is
    // off.
    EXPECT_TRUE(CDrillAudioSource::Make(options, error)) << error;
    // Half the rate is 8000 Hz, so the stream could carry this tone; it is refused all the same.
    options.keying.nToneHz = 5000;
    EXPECT_FALSE(CDrillAudioSource::Make(options, error));
}

// Asks for speech at rates below and above each other by a factor of 12, since the samples must
// come back at the rate asked for and not at one fixed rate.
TEST(DrillAudio, SpeechIsAtTheStreamsRateAndAsLoudAsTheCode) {
    for (const int rate : {8000, 22050, 48000, 96000}) {
        SCOPED_TRACE(rate);
        std::vector<std::int16_t> samples;
        std::string error;
        ASSERT_TRUE(CSpeechSynth::Speak("K", "en", rate, samples, error)) << error;
        // "kay" lasts a few tenths of a second at any rate.
        EXPECT_GT(samples.size(), static_cast<std::size_t>(rate / 10));
        EXPECT_LT(samples.size(), static_cast<std::size_t>(rate));
        int peak = 0;
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // Speech must peak where the keyed tone does, within 400 of 32767, a little over 1 percent
        // of full scale.
        EXPECT_NEAR(peak, CKeyedToneRenderer::kPeakLevel * 32767, 400);
        // The silence around it is cut.
        EXPECT_GT(std::abs(samples.front()), 0);
    }
}

// A letter the tutor has a recording of is answered with it, at the stream's rate; other
// items are spoken by espeak-ng.
TEST(DrillAudio, LettersTakeTheTutorsOwnClips) {
    constexpr int kClipRate = 22050;
    // 6615 samples, 0.3 s, which hold 90 whole periods of 300 Hz. At the stream's 16000 Hz they
    // should become about 4800 frames.
    std::vector<std::int16_t> clip(kClipRate * 3 / 10);
    for (std::size_t i = 0; i < clip.size(); ++i)
        clip[i] = static_cast<std::int16_t>(
            10000 * std::sin(2 * std::numbers::pi * 300 * static_cast<double>(i) / kClipRate));
    std::string asked;
    SDrillAudioOptions options = Options();
    options.nRepeat = 0;
    // Fills in the clip for every letter but returns true for K alone, so for M the result has to
    // be turned down because of the return value. Each call is noted in asked.
    options.letterClip = [&](char letter, std::vector<std::int16_t>& samples, int& rate) {
        asked += letter;
        samples = clip;
        rate = kClipRate;
        return letter == 'K';
    };
    std::string error;
    // Builds a source for the given items and returns its length. The options are shared, so the
    // items stay set after the call.
    const auto length = [&](std::vector<std::string> items) {
        options.items = std::move(items);
        std::unique_ptr<CDrillAudioSource> pSource = CDrillAudioSource::Make(options, error);
        EXPECT_TRUE(pSource) << error;
        return pSource ? pSource->TotalFrames() : 0;
    };
    // With nRepeat 0 one item is its code, one pause and the answer; no pause follows the last
    // item, so what is left over is the clip.
    const std::uint64_t codeAndPause =
        CKeyedToneRenderer::CountFrames("K", options.keying) + kRate * options.nPauseMs / 1000;
    // The clip's sine, its zero crossings at the ends cut: within a sample or two.
    EXPECT_NEAR(static_cast<double>(length({"K"}) - codeAndPause), 0.3 * kRate, 3);
    EXPECT_EQ(asked, "K");
    asked.clear();
    length({"M", "5", "PARIS"});
    EXPECT_EQ(asked, "M") << "only single letters are asked for";
}

// Items with a digit or a slash and single characters are wrapped to be read out one by one, while
// a word of letters alone goes through unchanged.
TEST(DrillAudio, CallsAndCharactersAreSpeltWordsSpoken) {
    EXPECT_EQ(CSpeechSynth::Markup("DL1ABC"),
              "<say-as interpret-as=\"characters\">DL1ABC</say-as>");
    EXPECT_EQ(CSpeechSynth::Markup("W1AW/P"),
              "<say-as interpret-as=\"characters\">W1AW/P</say-as>");
    EXPECT_EQ(CSpeechSynth::Markup("?"), "<say-as interpret-as=\"characters\">?</say-as>");
    EXPECT_EQ(CSpeechSynth::Markup("PARIS"), "PARIS");
}

// Both readers replace what items held before: the second call leaves no trace of the first one's
// three items. FromText splits at any white space, FromLines takes one item a line and drops
// comments, empty lines and the carriage return.
TEST(DrillItems, TextsAndListsGiveItemsInCapitals) {
    std::vector<std::string> items;
    std::string error;
    EXPECT_TRUE(CDrillItems::FromText(" k  dl1abc\tparis\n", items, error));
    EXPECT_EQ(items, (std::vector<std::string>{"K", "DL1ABC", "PARIS"}));
    EXPECT_TRUE(CDrillItems::FromLines("# calls\nw1aw  # a club\n\n  G4XYZ\r\n", items, error));
    EXPECT_EQ(items, (std::vector<std::string>{"W1AW", "G4XYZ"}));

    // "CQ DX" fails because a line is one item and the space inside it has no code. The long item
    // has 33 characters, one over the limit. Only FromLines puts the line number before its
    // message.
    const struct {
        const char* text;
        bool bLines;
        const char* error;
    } kRefused[] = {
        {"", false, "there are no items to drill"},
        {"# nothing\n\n", true, "there are no items to drill"},
        {"K ~", false, "'~' holds a character that has no code"},
        {"K\nCQ DX\n", true, "line 2: 'CQ DX' holds a character that has no code"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG", false,
         "'ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG' is longer than 32 characters"},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.text);
        const bool taken = c.bLines ? CDrillItems::FromLines(c.text, items, error)
                                    : CDrillItems::FromText(c.text, items, error);
        EXPECT_FALSE(taken);
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(CDrillItems::FromCharacters("KMU"), (std::vector<std::string>{"K", "M", "U"}));
}

} // namespace
