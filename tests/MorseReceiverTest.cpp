#include "receive/MorseReceiver.h"
#include "model/CopyScorer.h"
#include "receive/DurationSegmenter.h"
#include "receive/MarkTimer.h"
#include "sound/band/BandChannel.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"
#include "sound/keying/KeyingSchedule.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPangram = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789";

struct SHeard {
    std::string text;
    double dPitchHz = 0;
    double dWpm = 0;
    double dSnrDb = 0;
};

using FOpen = std::function<std::unique_ptr<ISampleSource>()>;

// One reading through the receiver, fed in blocks of an odd size.
SHeard ReadOnce(ISampleSource& source, const SReceiveHints& hints, SReceiveHints* pNext = nullptr) {
    CMorseReceiver receiver(source.SampleRate(), hints);
    std::vector<std::int16_t> block(1237);
    SHeard heard;
    while (std::size_t got = source.Render(block.data(), block.size())) {
        receiver.Feed(block.data(), got);
        heard.text += receiver.TakeText();
    }
    receiver.Finish();
    heard.text += receiver.TakeText();
    heard.dPitchHz = receiver.PitchHeardHz();
    heard.dWpm = receiver.WpmHeard();
    heard.dSnrDb = receiver.SnrDbHeard();
    if (pNext)
        *pNext = receiver.HintsForSecondReading();
    return heard;
}

// A whole file's reading: once for the pitch and speed, once to decode with them.
SHeard ReadTwice(const FOpen& open) {
    SReceiveHints next;
    ReadOnce(*open(), {}, &next);
    return ReadOnce(*open(), next);
}

SKeyingOptions Options(ETiming timing, int wpm, int toneHz, double riseMs = 0) {
    SKeyingOptions options;
    options.timing = timing;
    options.nWpm = wpm;
    options.nToneHz = toneHz;
    options.dRiseMs = riseMs;
    options.nLeadInMs = 300;
    options.nSampleRate = 8000;
    return options;
}

FOpen Clean(std::string text, SKeyingOptions options) {
    return [text, options] { return std::make_unique<CKeyedToneRenderer>(text, options); };
}

FOpen OnBand(std::string text, SKeyingOptions options, SBandConditions conditions) {
    return [text, options, conditions] {
        return std::make_unique<CBandChannel>(text, options, conditions);
    };
}

SBandConditions Noise(double snrDb, std::uint64_t seed) {
    SBandConditions conditions;
    conditions.bEnabled = true;
    conditions.dSnrDb = snrDb;
    conditions.nBandwidthHz = 3000;
    conditions.seed = seed;
    return conditions;
}

// Errors (substituted, dropped and inserted characters) over the characters sent.
double ErrorRate(const std::string& sent, const std::string& copied) {
    const auto score = CCopyScorer::Score(CCopyScorer::Characters(QString::fromStdString(sent)),
                                          CCopyScorer::Characters(QString::fromStdString(copied)));
    return score ? double(score->nSubstituted + score->nDropped + score->nInserted) /
                       std::max(1, score->nSent)
                 : 1.0;
}

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " " : "") + piece;
    return text;
}

struct SCleanCase {
    const char* pszName;
    ETiming timing;
    int nWpm;
    int nEffectiveWpm;
    int nFarnsworth;
    int nToneHz;
    double dRiseMs;
};

class CleanRender : public testing::TestWithParam<SCleanCase> {};

// What the tutor renders, read back exactly in one reading and in two, at the pitch and
// speed it was sent with.
TEST_P(CleanRender, IsReadExactly) {
    const SCleanCase& c = GetParam();
    SKeyingOptions options = Options(c.timing, c.nWpm, c.nToneHz, c.dRiseMs);
    options.nEffectiveWpm = c.nEffectiveWpm;
    options.nFarnsworth = c.nFarnsworth;
    const FOpen open = Clean(kPangram, options);
    const SHeard twice = ReadTwice(open);
    EXPECT_EQ(twice.text, kPangram);
    EXPECT_NEAR(twice.dPitchHz, c.nToneHz, 3);
    if (c.timing == ETiming::Standard) {
        EXPECT_NEAR(twice.dWpm, c.nWpm, 0.1 * c.nWpm);
    }
    EXPECT_EQ(ReadOnce(*open(), {}).text, kPangram);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, CleanRender,
    testing::Values(SCleanCase{"StandardHard", ETiming::Standard, 20, 0, 0, 700, 0},
                    SCleanCase{"StandardShaped", ETiming::Standard, 20, 0, 0, 700, 5},
                    SCleanCase{"StandardFarnsworth", ETiming::Standard, 18, 8, 0, 650, 5},
                    SCleanCase{"TutorHard", ETiming::Tutor, 15, 0, 0, 800, 0},
                    SCleanCase{"TutorFarnsworthShaped", ETiming::Tutor, 20, 0, 3, 600, 4},
                    SCleanCase{"Slowest", ETiming::Standard, 5, 0, 0, 500, 5},
                    SCleanCase{"Fastest", ETiming::Standard, 60, 0, 0, 900, 2},
                    SCleanCase{"LowPitch", ETiming::Standard, 25, 0, 0, 300, 5},
                    SCleanCase{"HighPitch", ETiming::Standard, 35, 0, 0, 1200, 5}),
    [](const testing::TestParamInfo<SCleanCase>& info) { return info.param.pszName; });

struct SNoiseCase {
    double dSnrDb; // in 3000 Hz
    int nWpm;
    double dMostErrors;
};

class NoisyBand : public testing::TestWithParam<SNoiseCase> {};

// White noise from the band channel: the errors stay under a bound for each ratio.
TEST_P(NoisyBand, ErrorsStayUnderTheBound) {
    const SNoiseCase& c = GetParam();
    const std::string text = Repeat("CQ DE W1AW PARIS 73 KEYS", 3);
    const SHeard heard =
        ReadTwice(OnBand(text, Options(ETiming::Standard, c.nWpm, 700, 5), Noise(c.dSnrDb, 11)));
    EXPECT_LE(ErrorRate(text, heard.text), c.dMostErrors) << heard.text;
    EXPECT_NEAR(heard.dPitchHz, 700, 5);
}

INSTANTIATE_TEST_SUITE_P(Ratios, NoisyBand,
                         testing::Values(SNoiseCase{10, 20, 0.0}, SNoiseCase{0, 20, 0.02},
                                         SNoiseCase{-6, 25, 0.02}, SNoiseCase{-6, 15, 0.02},
                                         SNoiseCase{-10, 20, 0.13}));

TEST(MorseReceiver, FollowsSlowFading) {
    const std::string text = Repeat("THE FADING BAND TESTS 599", 4);
    SBandConditions conditions = Noise(6, 5);
    conditions.qsb = SBandConditions::EQsb::Slow;
    // A deep fade takes a letter or two; a level that did not follow would lose far more.
    const SHeard heard =
        ReadTwice(OnBand(text, Options(ETiming::Standard, 22, 650, 5), conditions));
    EXPECT_LE(ErrorRate(text, heard.text), 0.04) << heard.text;
}

// A split that heard a loud mark from far down its edges: the mark is measured at half its
// own peak, the trimmed ticks go to the spaces beside it, and no tick is lost. A split
// that heard no faint marks keeps its own lengths.
TEST(MarkTimer, MeasuresAMarkAtHalfItsPeak) {
    for (bool faint : {true, false}) {
        CMarkTimer timer;
        // 20 quiet ticks, a rise over 10, 30 at the peak, a fall over 10, 30 quiet.
        std::vector<float> amplitudes(20, 0.01f);
        for (int i = 1; i <= 10; ++i)
            amplitudes.push_back(0.1f * float(i));
        amplitudes.insert(amplitudes.end(), 30, 1.0f);
        for (int i = 9; i >= 0; --i)
            amplitudes.push_back(0.1f * float(i));
        amplitudes.insert(amplitudes.end(), 30, 0.01f);
        for (float amplitude : amplitudes)
            timer.TakeReading(amplitude * amplitude, faint);
        std::vector<SMarkRun> measured;
        timer.Take({{false, 18}, {true, 54}}, measured);
        timer.Take({{false, 28}}, measured);
        timer.Finish(measured);
        ASSERT_EQ(measured.size(), 3u);
        EXPECT_EQ(measured[1].bMark, true);
        EXPECT_EQ(measured[1].nTicks, faint ? 41 : 54); // from 0.5 up to 0.5 down
        EXPECT_EQ(measured[0].nTicks + measured[1].nTicks + measured[2].nTicks, 100);
        EXPECT_EQ(measured[0].nTicks, faint ? 24 : 18);
    }
}

std::vector<SMarkRun> Segment(const std::vector<SMarkRun>& sent,
                              const std::function<double(bool mark, int tick)>& ratio) {
    CDurationSegmenter segmenter;
    segmenter.SetLengths(20, 20);
    segmenter.SetLagTicks(20);
    std::vector<SMarkRun> runs;
    for (const SMarkRun& run : sent) {
        for (int i = 0; i < run.nTicks; ++i)
            segmenter.Take(ratio(run.bMark, i), runs);
    }
    segmenter.Finish(runs);
    return runs;
}

bool SameRuns(const std::vector<SMarkRun>& a, const std::vector<SMarkRun>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](SMarkRun x, SMarkRun y) {
        return x.bMark == y.bMark && x.nTicks == y.nTicks;
    });
}

// Clear readings are split where they change, a pause far longer than any gap included.
TEST(DurationSegmenter, SplitsClearReadingsWhereTheyChange) {
    const std::vector<SMarkRun> sent = {{false, 50},  {true, 20}, {false, 20},  {true, 60},
                                        {false, 60},  {true, 20}, {false, 900}, {true, 60},
                                        {false, 140}, {true, 12}, {false, 30}};
    const std::vector<SMarkRun> runs =
        Segment(sent, [](bool mark, int) { return mark ? 1.0 : -1.0; });
    EXPECT_TRUE(SameRuns(runs, sent)) << runs.size();
}

// A dash whose middle only leans towards silence for a moment stays a dash, as two marks
// around so short a gap are unlikely lengths; a clear gap there is heard as one.
TEST(DurationSegmenter, WeighsAShortDropoutByTheLengthsItWouldMake) {
    struct SCase {
        double dDropout;
        bool bSplits;
    };
    for (const SCase c : {SCase{-0.05, false}, SCase{-3.0, true}}) {
        const std::vector<SMarkRun> sent = {{false, 60}, {true, 60}, {false, 60}};
        const std::vector<SMarkRun> runs = Segment(sent, [&](bool mark, int tick) {
            if (!mark)
                return -1.0;
            return tick >= 26 && tick < 34 ? c.dDropout : 1.0;
        });
        const std::vector<SMarkRun> split = {
            {false, 60}, {true, 26}, {false, 8}, {true, 26}, {false, 60}};
        EXPECT_TRUE(SameRuns(runs, c.bSplits ? split : sent)) << c.dDropout << " " << runs.size();
    }
}

// Two stations one after the other at different pitches and speeds.
TEST(MorseReceiver, FollowsAChangeOfPitchAndSpeed) {
    const std::string first = Repeat("FIRST STATION", 3);
    const std::string second = Repeat("SECOND ONE HERE", 3);
    const auto open = [&] {
        struct SPair : ISampleSource {
            CKeyedToneRenderer a, b;
            SPair(const std::string& x, const std::string& y)
                : a(x, Options(ETiming::Standard, 18, 600, 5)),
                  b(y, Options(ETiming::Standard, 28, 950, 5)) {}
            int SampleRate() const override { return a.SampleRate(); }
            std::uint64_t TotalFrames() const override { return a.TotalFrames() + b.TotalFrames(); }
            std::size_t Render(std::int16_t* p, std::size_t n) override {
                const std::size_t got = a.Render(p, n);
                return got ? got : b.Render(p, n);
            }
        };
        return std::make_unique<SPair>(first, second);
    };
    // The new tone is taken up within about a word.
    const SHeard heard = ReadTwice(open);
    EXPECT_LE(ErrorRate(first + " " + second, heard.text), 0.1) << heard.text;
    EXPECT_EQ(heard.text.substr(0, first.size()), first);
    EXPECT_EQ(heard.text.substr(heard.text.size() - 31), "SECOND ONE HERE SECOND ONE HERE");
}

// White noise of a known ratio in 3000 Hz over the tutor's tone: the estimate is near it
// and follows the ratio.
TEST(MorseReceiver, EstimatesTheSignalToNoiseRatio) {
    const SKeyingOptions options = Options(ETiming::Standard, 20, 700, 5);
    std::vector<double> estimates;
    for (double snrDb : {0.0, 10.0}) {
        const double peak = CKeyedToneRenderer::kPeakLevel * 32767;
        const double sigma =
            std::sqrt(peak * peak / 2 / std::pow(10, snrDb / 10) * (8000 / 2.0) / 3000);
        const FOpen open = [&, sigma] {
            struct SNoisy : ISampleSource {
                CKeyedToneRenderer tone;
                std::mt19937 random{9};
                std::normal_distribution<double> normal;
                SNoisy(const SKeyingOptions& o, double s)
                    : tone(Repeat("PARIS", 12), o), normal(0, s) {}
                int SampleRate() const override { return tone.SampleRate(); }
                std::uint64_t TotalFrames() const override { return tone.TotalFrames(); }
                std::size_t Render(std::int16_t* p, std::size_t n) override {
                    n = tone.Render(p, n);
                    for (std::size_t i = 0; i < n; ++i)
                        p[i] = std::int16_t(std::clamp(p[i] + normal(random), -32767.0, 32767.0));
                    return n;
                }
            };
            return std::make_unique<SNoisy>(options, sigma);
        };
        const double heard = ReadTwice(open).dSnrDb;
        EXPECT_NEAR(heard, snrDb, 1.5);
        estimates.push_back(heard);
    }
    EXPECT_NEAR(estimates[1] - estimates[0], 10, 1);
}

// A stretch of sound, each sample from a function of its index.
class CMadeSound : public ISampleSource {
public:
    CMadeSound(std::uint64_t frames, std::function<std::int16_t(std::uint64_t)> make)
        : m_nFrames(frames), m_make(std::move(make)) {}
    int SampleRate() const override { return 8000; }
    std::uint64_t TotalFrames() const override { return m_nFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t count) override {
        count = std::size_t(std::min<std::uint64_t>(count, m_nFrames - m_nDone));
        for (std::size_t i = 0; i < count; ++i)
            pSamples[i] = m_make(m_nDone++);
        return count;
    }

private:
    std::uint64_t m_nFrames;
    std::uint64_t m_nDone = 0;
    std::function<std::int16_t(std::uint64_t)> m_make;
};

// Silence and noise alone give no text at all, whatever their level.
TEST(MorseReceiver, HearsNothingInSilenceOrNoise) {
    CMadeSound silence(8000 * 20, [](std::uint64_t) { return std::int16_t(0); });
    EXPECT_EQ(ReadOnce(silence, {}).text, "");
    for (double sigma : {30.0, 3000.0}) {
        std::mt19937 random(42);
        std::normal_distribution<double> normal(0, sigma);
        CMadeSound noise(8000 * 30, [&](std::uint64_t) {
            return std::int16_t(std::clamp(normal(random), -32767.0, 32767.0));
        });
        EXPECT_EQ(ReadOnce(noise, {}).text, "") << sigma;
    }
}

// Live: once the receiver has found the code, every letter is out before a letter gap
// has passed after its last element.
TEST(MorseReceiver, GivesEachLetterOutWithinALetterGap) {
    const std::string text = Repeat("PARIS CQ 73", 8);
    const SKeyingOptions options = Options(ETiming::Standard, 20, 700, 5);
    std::vector<std::uint64_t> ends; // where each letter's last element ends
    CKeyingSchedule schedule(text, options);
    std::uint64_t lastUp = 0;
    bool inLetter = false;
    while (const std::optional<SKeyingEvent> event = schedule.Next()) {
        if (event->kind == SKeyingEvent::EKind::KeyUp)
            lastUp = event->nPosition;
        if ((event->kind == SKeyingEvent::EKind::NextChar ||
             event->kind == SKeyingEvent::EKind::End) &&
            inLetter)
            ends.push_back(lastUp);
        if (event->kind == SKeyingEvent::EKind::NextChar)
            inLetter = true;
    }
    CKeyedToneRenderer tone(text, options);
    CMorseReceiver receiver(tone.SampleRate());
    std::vector<std::int16_t> block(80); // 10 ms
    std::vector<std::uint64_t> outAt;
    std::string heard;
    std::uint64_t done = 0;
    while (std::size_t got = tone.Render(block.data(), block.size())) {
        receiver.Feed(block.data(), got);
        done += got;
        for (char ch : receiver.TakeText()) {
            heard += ch;
            if (ch != ' ')
                outAt.push_back(done);
        }
    }
    receiver.Finish();
    heard += receiver.TakeText();
    ASSERT_EQ(heard, text);
    // The sound ends a letter gap after the last letter, which Finish may give out.
    ASSERT_GE(outAt.size() + 1, ends.size());
    const std::uint64_t letterGap = 3 * 8000 * 60 / 1000; // three dots of 60 ms
    int timed = 0;
    for (std::size_t i = 0; i < std::min(outAt.size(), ends.size()); ++i) {
        if (ends[i] < 8000 * 8)
            continue; // the first seconds wait for the speed
        EXPECT_LE(outAt[i], ends[i] + letterGap + block.size()) << "letter " << i;
        ++timed;
    }
    EXPECT_GT(timed, 40);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}

// Ten minutes of code read in one pass: the memory stays where it was after the first
// minute, and the end is read as well as the beginning.
TEST(MorseReceiver, ReadsALongSoundInBoundedMemory) {
    const std::string text = Repeat("LONG RUN PARIS 1234", 64);
    CKeyedToneRenderer tone(text, Options(ETiming::Standard, 25, 650, 5));
    ASSERT_GT(tone.TotalFrames(), 8000u * 600);
    CMorseReceiver receiver(tone.SampleRate());
    std::vector<std::int16_t> block(4000);
    std::string heard;
    std::uint64_t done = 0;
    std::size_t afterAMinute = 0;
    while (std::size_t got = tone.Render(block.data(), block.size())) {
        receiver.Feed(block.data(), got);
        heard += receiver.TakeText();
        done += got;
        if (afterAMinute == 0 && done >= 8000u * 60)
            afterAMinute = ResidentBytes();
    }
    receiver.Finish();
    heard += receiver.TakeText();
    // The address sanitizer holds freed memory back for a while, which is no growth.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(ResidentBytes(), afterAMinute + 2 * 1024 * 1024);
#endif
    EXPECT_EQ(heard, text);
}

} // namespace
