/*
 * Tests how text becomes keyed sound. SKeyingOptions are validated, CKeyingSchedule turns text and
 * options into events placed in sample frames, and CKeyedToneRenderer turns the same two into
 * 16-bit samples. Most expected places are worked out here in seconds and rounded to a frame once,
 * at the end, because the schedule has to do the same. Standard timing is checked against dot
 * units, and the tutor's timing against the schedule of the live player.
 */
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"
#include "sound/keying/KeyingSchedule.h"

#include "sound/keying/CodeTiming.h"
#include "sound/keying/LiveSchedule.h"
#include "sound/keying/ToneSynthesis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using EKind = SKeyingEvent::EKind;

// An effective speed of 0 means that the gaps keep the character speed. Rise and lead-in stay at
// their defaults, with which the first key down falls on frame 0.
SKeyingOptions Standard(int wpm, int effective = 0, int rate = 48000) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = wpm;
    options.nEffectiveWpm = effective;
    options.nSampleRate = rate;
    return options;
}

// Next returns an empty optional once the End event has been handed out, which ends the loop.
std::vector<SKeyingEvent> AllEvents(const std::string& text, const SKeyingOptions& options) {
    CKeyingSchedule schedule(text, options);
    std::vector<SKeyingEvent> events;
    while (const auto event = schedule.Next())
        events.push_back(*event);
    return events;
}

std::vector<SKeyingEvent> Only(const std::vector<SKeyingEvent>& events, EKind kind) {
    std::vector<SKeyingEvent> chosen;
    for (const SKeyingEvent& event : events) {
        if (event.kind == kind)
            chosen.push_back(event);
    }
    return chosen;
}

// The one place where expected times are rounded. Sums have to be made in seconds before the call,
// since adding rounded frames could be one off.
std::uint64_t Frame(double seconds, int rate) {
    return static_cast<std::uint64_t>(std::llround(seconds * rate));
}

std::vector<std::int16_t> RenderAll(CKeyedToneRenderer& renderer, std::size_t block) {
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> buffer(block);
    // A block may come back part filled, so only count samples are copied. A count of zero marks
    // the end.
    while (const std::size_t count = renderer.Render(buffer.data(), buffer.size()))
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + count);
    return samples;
}

TEST(KeyingOptions, RefusesEachValueOutsideItsRangeAndNamesTheRange) {
    EXPECT_EQ(SKeyingOptions::Validate(SKeyingOptions{}), "");
    // The highest character speed and sample rate are themselves allowed; the cases below go just
    // past such limits.
    EXPECT_EQ(SKeyingOptions::Validate(Standard(260, 5, 96000)), "");
    const struct {
        void (*change)(SKeyingOptions&);
        const char* message;
    } cases[] = {
        {[](SKeyingOptions& o) { o.nWpm = 0; }, "character speed must be between 1 and 260"},
        {[](SKeyingOptions& o) { o.nWpm = 261; }, "character speed must be between 1 and 260"},
        {[](SKeyingOptions& o) { o.nEffectiveWpm = -1; }, "effective speed must be between 0 and"},
        {[](SKeyingOptions& o) { o.nFarnsworth = 100; },
         "Farnsworth factor must be between 0 and 99"},
        {[](SKeyingOptions& o) { o.nToneHz = 99; }, "tone must be between 100 and 3000 Hz"},
        {[](SKeyingOptions& o) { o.dRiseMs = 0.5; }, "rise time must be between 1 and 10 ms"},
        {[](SKeyingOptions& o) { o.dRiseMs = 10.01; }, "rise time must be between 1 and 10 ms"},
        {[](SKeyingOptions& o) { o.dRiseMs = std::nan(""); }, "rise time must be between 1 and 10"},
        {[](SKeyingOptions& o) { o.nLeadInMs = 1001; }, "lead-in must be between 0 and 1000 ms"},
        {[](SKeyingOptions& o) { o.nSampleRate = 7999; }, "sample rate must be between 8000 and"},
        {[](SKeyingOptions& o) { o.nSampleRate = 192000; }, "between 8000 and 96000 Hz"},
    };
    for (const auto& c : cases) {
        // Fresh defaults for each case, so one value is wrong at a time and the message has to be
        // about that one.
        SKeyingOptions options;
        c.change(options);
        const std::string message = SKeyingOptions::Validate(options);
        SCOPED_TRACE(c.message);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// Standard timing in dot units: the key edges of the text and where it ends.
TEST(KeyingSchedule, StandardTimingKeysTheUnitsOfTheText) {
    // The spacing time of one PARIS: (1200 - 372) / 200 = 4.14 s. Its elements and the gaps inside
    // letters take 31 dots of 0.06 s, or 1.86 s, and together that is 6 s, one word at 10 wpm. The
    // 4.14 s are shared among 19 units: four letter gaps of 3 and a word gap of 7.
    const double ta = (60.0 * 20 - 37.2 * 10) / (10.0 * 20); // 20 wpm characters at 10 wpm
    const double letter = 3 * ta / 19;
    const double word = 7 * ta / 19;
    // The end includes the gap after the last letter, so a lone E ends at 0.06 + 0.18 = 0.24. A
    // blank widens that gap from 3 dots to 7 and each further one adds 7, which puts the second E
    // of "E  E" at 0.06 + 14 x 0.06 = 0.90.
    const struct {
        const char* name;
        const char* text;
        SKeyingOptions options;
        std::vector<double> edges; // seconds: down, up, down, up ...
        double end;
    } cases[] = {
        {"one dot, then a letter gap", "E", Standard(20), {0, 0.06}, 0.24},
        {"dash", "T", Standard(20), {0, 0.18}, 0.36},
        {"elements and letters", "AE", Standard(20), {0, 0.06, 0.12, 0.30, 0.48, 0.54}, 0.72},
        {"a word gap", "E E", Standard(20), {0, 0.06, 0.48, 0.54}, 0.72},
        {"each further blank a word gap", "E  E", Standard(20), {0, 0.06, 0.90, 0.96}, 1.14},
        {"a leading blank", " E", Standard(20), {0.42, 0.48}, 0.66},
        {"trailing blanks", "E  ", Standard(20), {0, 0.06}, 0.06 + 14 * 0.06},
        {"a byte without a code takes no time", "E\n<E", Standard(20), {0, 0.06, 0.24, 0.30}, 0.48},
        {"Farnsworth letter gap",
         "EE",
         Standard(20, 10),
         {0, 0.06, 0.06 + letter, 0.12 + letter},
         0.12 + 2 * letter},
        {"Farnsworth word gap",
         "E E",
         Standard(20, 10),
         {0, 0.06, 0.06 + word, 0.12 + word},
         0.12 + word + letter},
        {"an effective speed above the character speed is none",
         "EE",
         Standard(20, 25),
         {0, 0.06, 0.24, 0.30},
         0.48},
        {"blanks only", "  ", Standard(20), {}, 14 * 0.06},
        {"empty", "", Standard(20), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto events = AllEvents(c.text, c.options);
        std::vector<std::uint64_t> edges;
        for (const SKeyingEvent& event : events) {
            if (event.kind == EKind::KeyDown || event.kind == EKind::KeyUp)
                edges.push_back(event.nPosition);
        }
        std::vector<std::uint64_t> expected;
        for (double seconds : c.edges)
            expected.push_back(Frame(seconds, c.options.nSampleRate));
        EXPECT_EQ(edges, expected);
        // Even an empty text yields an End event. Without this check, back() on an empty vector
        // would be undefined.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().kind, EKind::End);
        EXPECT_EQ(events.back().nPosition, Frame(c.end, c.options.nSampleRate));
    }
    // Holds the two gaps to plain numbers, since the Farnsworth cases above are built from the
    // same formula and could not show a slip in it.
    EXPECT_NEAR(letter, 0.6537, 0.00005);
    EXPECT_NEAR(word, 1.5253, 0.00005);
}

TEST(KeyingSchedule, ParisAtTwentyWordsIsFiftyDotsOfSixtyMilliseconds) {
    const auto events = AllEvents("PARIS PARIS ", Standard(20, 0, 8000));
    const auto downs = Only(events, EKind::KeyDown);
    // PARIS has 4 + 2 + 3 + 2 + 3 = 14 elements, so the second word starts at index 14.
    ASSERT_EQ(downs.size(), 28u);
    EXPECT_EQ(downs[1].nPosition - downs[0].nPosition, Frame(0.06 * 2, 8000)); // dot + gap
    EXPECT_EQ(downs[14].nPosition, Frame(3.0, 8000)); // the second PARIS begins at 50 dots
    // The blank at the end completes the second word gap: 100 dots of 60 ms.
    EXPECT_EQ(events.back().nPosition, Frame(6.0, 8000));
}

// The announcements and progress steps fall where the bytes begin and end, in order.
TEST(KeyingSchedule, AnnouncesCharactersAndStepsEveryByte) {
    const auto events = AllEvents("E \nT", Standard(20, 0, 1000 * 8));
    std::string kinds;
    for (const SKeyingEvent& event : events) {
        static const char letters[] = {'d', 'u', 'c', 'p', 'x'};
        // Indexed by the value of the kind, so the letters have to follow the order of EKind: key
        // down, key up, next character, progress, end. A kind added in between shifts them.
        kinds += letters[static_cast<int>(event.kind)];
        if (event.kind == EKind::NextChar)
            kinds += event.chCharacter;
    }
    // The blank steps the progress without being announced. The newline is announced and stepped
    // but has no code, so no key edges come between.
    EXPECT_EQ(kinds, "cEdupp"
                     "c\np"
                     "cTdupx");
    const auto progress = Only(events, EKind::Progress);
    const auto announce = Only(events, EKind::NextChar);
    EXPECT_EQ(progress[0].nPosition, Frame(0.24, 8000)); // the E with its letter gap
    EXPECT_EQ(progress[1].nPosition, Frame(0.48, 8000)); // the blank makes it a word gap
    // The third announcement is the T. The newline before it took no time, so it falls where the
    // blank ended.
    EXPECT_EQ(announce[2].nPosition, Frame(0.48, 8000));
}

TEST(KeyingSchedule, AChangeOfSpeedAppliesFromTheNextByte) {
    CKeyingSchedule schedule("EE", Standard(20, 0, 8000));
    std::vector<SKeyingEvent> downs;
    while (const auto event = schedule.Next()) {
        // The progress event closes a byte, so the new pace is set after the first E is done and
        // before the second is laid out. At 10 wpm its dot lasts 0.12 s.
        if (event->kind == EKind::Progress)
            schedule.SetPace(10, 0, 750);
        if (event->kind == EKind::KeyDown)
            downs.push_back(*event);
    }
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].nUpPosition, Frame(0.06, 8000));
    EXPECT_EQ(downs[1].nPosition, Frame(0.24, 8000)); // the letter gap kept its speed
    EXPECT_EQ(downs[1].nUpPosition - downs[1].nPosition, Frame(0.12, 8000));
}

TEST(KeyingSchedule, LeadInAndHalfARiseComeBeforeTheFirstElement) {
    SKeyingOptions options = Standard(20, 0, 8000);
    options.nLeadInMs = 250;
    EXPECT_EQ(Only(AllEvents("E", options), EKind::KeyDown)[0].nPosition, Frame(0.25, 8000));
    options.dRiseMs = 4;
    const auto down = Only(AllEvents("E", options), EKind::KeyDown)[0];
    // With shaped edges the key-down place is where the envelope reaches one half, and that is
    // half the rise, 2 ms, after the sound begins. The sound itself still starts right after the
    // lead-in, as the span shows.
    EXPECT_EQ(down.nPosition, Frame(0.252, 8000));
    EXPECT_EQ(CKeyedToneRenderer::SpanOf(down).nFirst, Frame(0.25, 8000));
}

// Ten thousand characters and more: every place is the running time rounded once.
TEST(KeyingSchedule, NoErrorBuildsUpOverALongText) {
    // In each case some length is not a whole number of frames. At 13 wpm and 44100 Hz a dot is
    // 4070.77 frames; rounding every dot to 4071 would put the end some 19,000 frames late over
    // the 83,350 dots of this text.
    const struct {
        SKeyingOptions options;
    } cases[] = {{Standard(13, 0, 44100)}, {Standard(20, 10, 48000)}, {Standard(37, 11, 11025)}};
    constexpr int kWords = 1667;
    std::string text;
    for (int i = 0; i < kWords; ++i)
        text += "PARIS ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.nWpm);
        const double dot = 1.2 / c.options.nWpm;
        const double s = c.options.nEffectiveWpm;
        const double cw = c.options.nWpm;
        // The Farnsworth unit from the same formula as in the test of standard timing, or a plain
        // dot when no effective speed is set.
        const double unit = s > 0 ? (60 * cw - 37.2 * s) / (s * cw) / 19 : dot;
        // PARIS with its word gap: 31 dots of elements and element gaps, 19 spacing units.
        const double total = kWords * (31 * dot + 19 * unit);
        const auto events = AllEvents(text, c.options);
        const int rate = c.options.nSampleRate;
        EXPECT_EQ(events.back().nPosition, Frame(total, rate));
        // The last key up comes before the closing word gap, which is seven spacing units long.
        EXPECT_EQ(Only(events, EKind::KeyUp).back().nPosition, Frame(total - 7 * unit, rate));
        CKeyedToneRenderer renderer(text, c.options);
        // The renderer has to know its length before it has rendered anything.
        EXPECT_EQ(renderer.TotalFrames(), Frame(total, rate));
    }
}

// The tutor's timing keeps the live player's lengths: tones trunc(96000 x seconds)
// samples, silences whole milliseconds.
TEST(KeyingSchedule, TutorTimingAt96000KeepsTheLivePlayersLengths) {
    const struct {
        int wpm;
        int farnsworth;
        const char* text;
    } cases[] = {{15, 0, "PARIS 73, DE <K>"}, {12, 3, "EEE  T"}, {99, 0, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SKeyingOptions options;
        options.nWpm = c.wpm;
        options.nFarnsworth = c.farnsworth;
        options.nSampleRate = 96000;
        std::vector<std::uint64_t> expected;
        std::uint64_t position = 0;
        // Speed and Farnsworth factor have to be the ones given to the options below, or the two
        // schedules would describe different sounds.
        const SLiveParams params{CCodeTiming::GetDotSeconds(c.wpm), c.farnsworth, 750};
        for (const SLiveElement& element : CLiveSchedule::Build(c.text, params)) {
            if (element.kind == SLiveElement::EKind::Tone) {
                expected.push_back(position);
                // Positions are summed in whole samples, as the live player rounds each tone by
                // itself. That differs from the standard timing, where only the running time is
                // rounded.
                position += CToneSynthesis::SampleCount(element.dSeconds);
                expected.push_back(position);
            } else if (element.kind == SLiveElement::EKind::Silence) {
                // At 96000 Hz a millisecond is exactly 96 frames, so silences need no rounding.
                position += std::uint64_t(element.nMilliseconds) * 96;
            }
        }
        const auto events = AllEvents(c.text, options);
        std::vector<std::uint64_t> edges;
        for (const SKeyingEvent& event : events) {
            if (event.kind == EKind::KeyDown || event.kind == EKind::KeyUp)
                edges.push_back(event.nPosition);
        }
        EXPECT_EQ(edges, expected);
        EXPECT_EQ(events.back().nPosition, position);
        // One progress step for each byte, also for those that make no sound.
        EXPECT_EQ(Only(events, EKind::Progress).size(), std::string(c.text).size());
    }
}

// Where an element's envelope crosses one half near a frame, from the rendered samples:
// each element starts at phase 0 where it begins to sound, so the envelope is the sample
// over the sine, read where the sine is large, and interpolated between those frames.
double HalfWay(const std::vector<std::int16_t>& samples, const SKeyingEvent& down, int toneHz,
               int rate, std::uint64_t near) {
    const std::uint64_t first = CKeyedToneRenderer::SpanOf(down).nFirst;
    const double omega = 2 * M_PI * toneHz / rate;
    const double peak = CKeyedToneRenderer::kPeakLevel * 32767.0;
    // A negative frame means that no usable sample has been seen yet, so there is nothing to
    // interpolate from.
    double lastFrame = -1, lastLevel = 0;
    // The places are unsigned, so taking 200 from a smaller one would wrap round to a huge number.
    // Starting before the element would also lose its phase.
    const std::uint64_t from = std::max(first, near > 200 ? near - 200 : 0);
    for (std::uint64_t n = from; n < std::min<std::uint64_t>(near + 200, samples.size()); ++n) {
        const double sine = std::sin(omega * double(n - first));
        // Near a zero of the sine the division would blow up the rounding error of the sample.
        if (std::abs(sine) < 0.5)
            continue;
        // The envelope less one half, so the crossing shows as a change of sign.
        const double level = samples[n] / (peak * sine) - 0.5;
        // A crossing counts only within 40 frames of the expected place. It is put on the straight
        // line between the two frames: levels of -0.1 at frame 100 and 0.1 at frame 104 give 102.
        if (lastFrame >= 0 && (level < 0) != (lastLevel < 0) &&
            std::abs(double(n) - double(near)) < 40)
            return lastFrame + (double(n) - lastFrame) * lastLevel / (lastLevel - level);
        lastFrame = double(n);
        lastLevel = level;
    }
    // No crossing was found. The callers compare with a real place in the sound, so -1 fails their
    // check.
    return -1;
}

TEST(KeyedToneRenderer, ShapedElementsKeepTheirLengthAtHalfAmplitude) {
    const struct {
        int rate;
        int toneHz;
        double riseMs;
        int wpm;
    } cases[] = {
        {8000, 800, 5, 20},    {44100, 700, 1, 25},    {48000, 750, 10, 15},
        {96000, 600, 3.5, 30}, {48000, 1500, 10, 200}, // elements shorter than the rise: it shrinks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.riseMs << " ms, " << c.wpm);
        SKeyingOptions options = Standard(c.wpm, 0, c.rate);
        options.nToneHz = c.toneHz;
        options.dRiseMs = c.riseMs;
        // Has a dash alone, a dot alone and both within one letter.
        const std::string text = "TEN";
        CKeyedToneRenderer renderer(text, options);
        const auto samples = RenderAll(renderer, 1000);
        ASSERT_EQ(samples.size(), renderer.TotalFrames());
        const double tolerance = 0.25; // frames
        // The events come from a second schedule of the same text and options, as the renderer
        // hands out samples only.
        for (const SKeyingEvent& down : Only(AllEvents(text, options), EKind::KeyDown)) {
            const double rise = HalfWay(samples, down, c.toneHz, c.rate, down.nPosition);
            const double fall = HalfWay(samples, down, c.toneHz, c.rate, down.nUpPosition);
            EXPECT_NEAR(rise, double(down.nPosition), tolerance);
            EXPECT_NEAR(fall, double(down.nUpPosition), tolerance);
            // At 200 wpm a dot lasts 6 ms, less than the 10 ms asked for, so the rise in use has
            // to be shorter than the one in the options.
            if (c.wpm == 200) {
                EXPECT_LT(down.dRiseFrames, options.dRiseMs / 1000 * c.rate);
            }
        }
        int loudest = 0; // the edges never overshoot the peak
        for (std::int16_t sample : samples)
            loudest = std::max(loudest, std::abs(int(sample)));
        EXPECT_LE(loudest, std::lround(CKeyedToneRenderer::kPeakLevel * 32767.0));
    }
}

TEST(KeyedToneRenderer, HardEdgesAreTheToneBetweenTheKeyEdges) {
    SKeyingOptions options = Standard(20, 0, 8000);
    options.nLeadInMs = 100;
    CKeyedToneRenderer renderer("E", options);
    // Blocks of 7 frames make the tone run across many block borders, where a lost phase would
    // show.
    const auto samples = RenderAll(renderer, 7);
    ASSERT_EQ(samples.size(), Frame(0.1 + 0.24, 8000));
    const std::size_t down = Frame(0.1, 8000);
    const std::size_t up = Frame(0.16, 8000);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        // The key-up frame is itself silent: the tone covers frames 800 to 1279.
        const double expected = n < down || n >= up
                                    ? 0.0
                                    : CKeyedToneRenderer::kPeakLevel * 32767.0 *
                                          std::sin(2 * M_PI * 750 * double(n - down) / 8000);
        // Rounding to a whole sample is off by at most 0.5; the rest allows for floating point.
        // The test stops at the first bad frame so as not to report thousands.
        ASSERT_NEAR(samples[n], expected, 0.501) << "frame " << n;
    }
}

TEST(KeyedToneRenderer, TotalFramesIsWhatIsRenderedWhateverTheBlocks) {
    // The default timing is the tutor's, so only the second set of options asks for the standard
    // one.
    SKeyingOptions tutor;
    tutor.nSampleRate = 11025;
    tutor.nFarnsworth = 2;
    tutor.dRiseMs = 5;
    tutor.nLeadInMs = 30;
    SKeyingOptions standard = Standard(33, 9, 22050);
    standard.dRiseMs = 2.5;
    for (const SKeyingOptions& options : {tutor, standard}) {
        for (std::size_t block : {1u, 333u, 65536u}) {
            SCOPED_TRACE(block);
            // Rendering uses the renderer up, so each block size gets a new one.
            CKeyedToneRenderer renderer("CQ CQ DE <AR> 5NN?", options);
            const std::uint64_t total = renderer.TotalFrames();
            EXPECT_EQ(RenderAll(renderer, block).size(), total);
            std::int16_t more[4];
            // Once the end is reached, a further call has to return zero again and not start over.
            EXPECT_EQ(renderer.Render(more, 4), 0u);
        }
    }
}

} // namespace
