/*
 * Checks the simulated radio band around a keyed Morse tone by rendering whole texts to samples
 * and measuring the result, mostly as statistics or spectra. Small builders make the keying
 * options and band conditions, a render helper pulls a source dry in blocks, and a Hann-windowed
 * spectrum turns the samples into power per frequency. Fixed seeds make the random parts
 * repeatable, so the tolerances are judged on the same samples at each run. Later tests compare
 * different sample rates, where times must agree in seconds and not in frame numbers.
 */
#include "sound/band/BandChannel.h"
#include "sound/band/BandConditions.h"
#include "sound/band/BandPassFilter.h"
#include "sound/band/FadingGain.h"
#include "sound/band/KeyedSignal.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingSchedule.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

SKeyingOptions Standard(int wpm, int toneHz, int rate) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = wpm;
    options.nToneHz = toneHz;
    options.dRiseMs = 5;
    options.nSampleRate = rate;
    return options;
}

// Fields not set here keep the struct's defaults, among them the noise bandwidth that the ratio
// test reads back. The seed is fixed unless a test passes its own.
SBandConditions Band(double snrDb, std::uint64_t seed = 7) {
    SBandConditions c;
    c.bEnabled = true;
    c.dSnrDb = snrDb;
    c.seed = seed;
    return c;
}

SBandConditions EverythingOn(std::uint64_t seed) {
    SBandConditions c = Band(0, seed);
    c.nFilterHz = 500;
    c.qsb = SBandConditions::EQsb::Slow;
    c.nQrmStations = 3;
    c.bQrn = true;
    c.dDriftHz = 5;
    c.dFistPercent = 10;
    c.dWeighting = 1.2;
    return c;
}

// The buffer is sized by TotalFrames(), and the loop ends when Render returns 0, either because
// the source is finished or because the buffer is full and 0 frames were asked for. A source that
// ends early fails the count below; one that could give more goes unnoticed here, which is why the
// test of the hand's length asks for one frame beyond the end.
std::vector<std::int16_t> RenderAll(ISampleSource& source) {
    std::vector<std::int16_t> samples(source.TotalFrames());
    std::size_t done = 0;
    // Odd block sizes, so that the blocks never line up with the channel's own.
    while (std::size_t got = source.Render(samples.data() + done,
                                           std::min<std::size_t>(1000, samples.size() - done)))
        done += got;
    EXPECT_EQ(done, samples.size());
    return samples;
}

// Each call builds a new channel, so two calls with equal arguments both start from the first
// frame and from the seed's first draw.
std::vector<std::int16_t> RenderBand(const std::string& text, const SKeyingOptions& options,
                                     const SBandConditions& conditions) {
    CBandChannel channel(text, options, conditions);
    return RenderAll(channel);
}

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// |X|^2 of a Hann-windowed stretch of length n (a power of two).
std::vector<double> PowerSpectrum(const std::int16_t* pSamples, std::size_t n) {
    std::vector<std::complex<double>> x(n);
    // The Hann window falls to zero at the ends of the stretch, which keeps a strong tone from
    // leaking across the spectrum into the bins where noise is measured.
    for (std::size_t i = 0; i < n; ++i)
        x[i] = pSamples[i] * (0.5 - 0.5 * std::cos(2 * kPi * i / n));
    // Puts the input in bit-reversed order, as the in-place passes below need. j counts with its
    // bits mirrored: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair is met twice, once from either side, so swapping only when i < j keeps the
        // second meeting from undoing the first.
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len points. One
    // product serves two outputs, because the factor half a turn further on is the same with its
    // sign changed, hence u + v and u - v.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * kPi / len);
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = x[i + k];
                const std::complex<double> v = x[i + k + len / 2] * wk;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
    // Real input gives a mirrored upper half, so the first n / 2 bins are enough. The values are
    // not scaled by n or by the window, so they only mean something relative to other spectra of
    // the same length.
    std::vector<double> power(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k)
        power[k] = std::norm(x[k]);
    return power;
}

// The spectrum averaged over every whole stretch of n frames in [first, end).
void Accumulate(const std::vector<std::int16_t>& samples, std::uint64_t first, std::uint64_t end,
                std::size_t n, std::vector<double>& sum, int& count) {
    // Resizing keeps what earlier calls added, so a caller can gather many separate stretches into
    // one sum. The caller must start with an empty vector and a zero count, and divide by the
    // count itself.
    sum.resize(n / 2, 0.0);
    // A remainder shorter than n is dropped, and a range too short for one stretch adds neither
    // power nor count.
    for (std::uint64_t at = first; at + n <= end; at += n) {
        const std::vector<double> power = PowerSpectrum(samples.data() + at, n);
        for (std::size_t k = 0; k < power.size(); ++k)
            sum[k] += power[k];
        ++count;
    }
}

double BandSum(const std::vector<double>& power, double lowHz, double highHz, double binHz) {
    double sum = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double f = k * binHz;
        // Both limits are inclusive, so a bin exactly on an edge shared by two ranges counts in
        // both. A high limit beyond half the sample rate simply takes the sum to the last bin.
        if (f >= lowHz && f <= highHz)
            sum += power[k];
    }
    return sum;
}

TEST(BandConditionsTest, ValuesOutsideTheirRangesAreNamedWithTheRange) {
    struct SCase {
        const char* name;
        void (*spoil)(SBandConditions&);
        const char* message;
    };
    const SCase cases[] = {
        {"snr", [](SBandConditions& c) { c.dSnrDb = 31; }, "between -10 and 30 dB"},
        {"snr NaN", [](SBandConditions& c) { c.dSnrDb = std::nan(""); }, "signal-to-noise"},
        {"bandwidth", [](SBandConditions& c) { c.nBandwidthHz = 99; }, "between 100 and 3000 Hz"},
        {"filter", [](SBandConditions& c) { c.nFilterHz = 50; }, "(0 for no filter)"},
        {"qrm", [](SBandConditions& c) { c.nQrmStations = 6; }, "between 0 and 5"},
        {"drift", [](SBandConditions& c) { c.dDriftHz = -1; }, "drift"},
        {"fist", [](SBandConditions& c) { c.dFistPercent = 41; }, "between 0 and 40 percent"},
        {"weighting", [](SBandConditions& c) { c.dWeighting = 0.4; }, "between 0.5 and 2"},
    };
    EXPECT_EQ(SBandConditions::Validate(SBandConditions{}), "");
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from the defaults, found valid above, and spoils one field, so the
        // message can only come from that field.
        SBandConditions c;
        test.spoil(c);
        EXPECT_NE(SBandConditions::Validate(c).find(test.message), std::string::npos)
            << SBandConditions::Validate(c);
    }
}

TEST(BandConditionsTest, EveryPresetIsValidAndOnlyCleanIsOff) {
    for (std::string_view name : SBandConditions::kPresetNames) {
        SCOPED_TRACE(std::string(name));
        const std::optional<SBandConditions> preset = SBandConditions::Preset(name);
        ASSERT_TRUE(preset);
        EXPECT_EQ(SBandConditions::Validate(*preset), "");
        EXPECT_EQ(preset->bEnabled, name != "Clean");
    }
    // The start of a preset's name is not enough: the name has to match in full.
    EXPECT_FALSE(SBandConditions::Preset("Noisy"));
    EXPECT_GE(SBandConditions::Preset("Noisy band")->nQrmStations, 1);
}

TEST(BandChannelTest, DisabledConditionsGiveTheCleanToneUnchanged) {
    SKeyingOptions tutor;
    const SKeyingOptions shaped = Standard(25, 600, 44100);
    for (const SKeyingOptions& options : {tutor, shaped}) {
        // The other effects stay set while only bEnabled is cleared, so an effect that ignored the
        // switch would show as a difference from the clean tone.
        SBandConditions off = EverythingOn(3);
        off.bEnabled = false;
        CKeyedToneRenderer clean("PARIS CQ", options);
        CBandChannel channel("PARIS CQ", options, off);
        EXPECT_EQ(channel.TotalFrames(), clean.TotalFrames());
        EXPECT_EQ(RenderAll(channel), RenderAll(clean));
    }
}

TEST(BandChannelTest, TheSeedDecidesEverySample) {
    const SKeyingOptions options = Standard(20, 700, 8000);
    const std::string text = "CQ DE K1ABC K";
    const std::vector<std::int16_t> first = RenderBand(text, options, EverythingOn(11));
    EXPECT_EQ(RenderBand(text, options, EverythingOn(11)), first);
    EXPECT_NE(RenderBand(text, options, EverythingOn(12)), first);

    SBandConditions unseeded = EverythingOn(0);
    // Without a seed the channel draws its own and reports it through Seed(). Passing the reported
    // value back in must give the same samples, so a sound drawn by chance can be rendered again.
    unseeded.seed.reset();
    CBandChannel a(text, options, unseeded);
    CBandChannel b(text, options, unseeded);
    EXPECT_NE(a.Seed(), b.Seed());
    const std::vector<std::int16_t> drawn = RenderAll(a);
    EXPECT_EQ(RenderBand(text, options, EverythingOn(a.Seed())), drawn);
}

// The tone's power while keyed over the noise power within the bandwidth, both taken from
// the spectrum of the rendered sound: the power around the pitch in the middle of the
// dashes less that in the middle of the gaps is the tone's.
TEST(BandChannelTest, TheNoiseIsAtTheRequestedRatioInItsBandwidth) {
    const int rate = 8000;
    const int tone = 750;
    const SKeyingOptions options = Standard(5, tone, rate);
    // At 5 words a minute a dot lasts 1.2 / 5 = 0.24 s, so a dash is 0.72 s or 5760 frames at 8000
    // Hz. Less the margins, that leaves room for five whole stretches of 1024 frames in each dash.
    const std::string text = Repeat("T", 150);
    const std::size_t n = 1024;
    const double bin = static_cast<double>(rate) / n;
    for (const double snr : {-10.0, 0.0, 10.0, 20.0, 30.0}) {
        SCOPED_TRACE(snr);
        const SBandConditions c = Band(snr, 100 + static_cast<int>(snr));
        const std::vector<std::int16_t> samples = RenderBand(text, options, c);
        std::vector<double> keyed;
        std::vector<double> quiet;
        int keyedCount = 0;
        int quietCount = 0;
        CKeyingSchedule schedule(text, options);
        // 20 ms, or 160 frames, is cut from both ends of each stretch. That is well over the 5 ms
        // rise, so the sloping edges count neither as full tone nor as silence.
        const std::uint64_t margin = rate / 50;
        std::uint64_t lastUp = 0;
        while (const auto event = schedule.Next()) {
            if (event->kind != SKeyingEvent::EKind::KeyDown)
                continue;
            // Zero means that no dash has ended yet, so whatever comes before the first dash is
            // not measured as a gap.
            if (lastUp > 0)
                Accumulate(samples, lastUp + margin, event->nPosition - margin, n, quiet,
                           quietCount);
            Accumulate(samples, event->nPosition + margin, event->nUpPosition - margin, n, keyed,
                       keyedCount);
            lastUp = event->nUpPosition;
        }
        ASSERT_GT(keyedCount, 100);
        ASSERT_GT(quietCount, 100);
        const double low = tone - c.nBandwidthHz / 2.0;
        const double high = tone + c.nBandwidthHz / 2.0;
        // Dividing by the count gives the power of an average stretch, needed because dashes and
        // gaps need not yield equally many. The window scales tone and noise power alike, so it
        // cancels in the ratio.
        const double noise = BandSum(quiet, low, high, bin) / quietCount;
        // The tone's power from the few bins it falls in, clear of most of the noise.
        const double lobe = 4 * bin;
        const double toneBins = BandSum(keyed, tone - lobe, tone + lobe, bin) / keyedCount -
                                BandSum(quiet, tone - lobe, tone + lobe, bin) / quietCount;
        const double measured = 10 * std::log10(toneBins / noise);
        EXPECT_NEAR(measured, snr, 1.0);
    }
}

TEST(BandChannelTest, TheFilterPassesTheWidthAskedFor) {
    const int rate = 16000;
    const std::size_t n = 4096;
    const double bin = static_cast<double>(rate) / n;
    struct SCase {
        int nToneHz;
        int nWidthHz;
    };
    for (const SCase test :
         {SCase{750, 250}, SCase{750, 500}, SCase{750, 1000}, SCase{1500, 2400}}) {
        SCOPED_TRACE(test.nWidthHz);
        SBandConditions c = Band(-10, 5);
        c.nFilterHz = test.nWidthHz;
        // Blanks only: noise through the filter and nothing else.
        const std::vector<std::int16_t> samples =
            RenderBand(Repeat(" ", 36), Standard(5, test.nToneHz, rate), c);
        std::vector<double> sum;
        int count = 0;
        // The first second is left out, so that the filter's start does not colour the average.
        Accumulate(samples, rate, samples.size(), n, sum, count);
        ASSERT_GT(count, 100);
        std::vector<double> smooth(sum.size(), 0.0);
        const int half = 4;
        // Summing nine neighbouring bins, about 35 Hz, evens out the noise so that a single low or
        // high bin does not move the measured edges. Four bins at either end stay zero, as they
        // lack neighbours.
        for (std::size_t k = half; k + half < sum.size(); ++k)
            for (int d = -half; d <= half; ++d)
                smooth[k] += sum[k + d];
        // The reference level is read at the geometric mean of the two edges: for 1500 Hz and a
        // width of 2400 Hz the edges are 300 and 2700 Hz, and the mean is 900 Hz. The floor of 30
        // Hz keeps the root valid for a width reaching below zero; none of these cases needs it.
        const double centre = std::sqrt(std::max(test.nToneHz - test.nWidthHz / 2.0, 30.0) *
                                        (test.nToneHz + test.nWidthHz / 2.0));
        const double reference = smooth[static_cast<std::size_t>(centre / bin)];
        std::size_t lowest = sum.size();
        std::size_t highest = 0;
        for (std::size_t k = 0; k < smooth.size(); ++k) {
            // Half the reference power is the -3 dB point, so the distance between the outermost
            // bins that reach it is the filter's width.
            if (smooth[k] >= reference / 2) {
                lowest = std::min(lowest, k);
                highest = std::max(highest, k);
            }
        }
        ASSERT_LT(lowest, highest);
        EXPECT_NEAR((highest - lowest) * bin, test.nWidthHz, 0.15 * test.nWidthHz);
    }
}

TEST(FadingGainTest, SlowFadingIsRayleighAndFastFadingShallow) {
    const int rate = 8000;
    struct SCase {
        const char* name;
        double steadyShare;
        // Zero leaves this check out. For Rayleigh fading the ratio is the square root of pi over
        // 2, about 0.886.
        double meanOverRms;  // expected
        double deepFadeMost; // share of time 10 dB or more below the mean power
        // Under Rayleigh fading the power is below a tenth of its mean for 1 - exp(-0.1), about
        // 9.5 percent of the time, which lies in the middle of the range from 0.075 to 0.115.
        double deepFadeLeast;
    };
    const SCase cases[] = {
        {"Rayleigh", 0.0, std::sqrt(kPi) / 2, 0.115, 0.075},
        {"shallow", 0.75, 0.0, 0.04, 0.0},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        CFadingGain fading(5.0, test.steadyShare, rate, 42);
        std::vector<double> gains(4096);
        double sum = 0;
        double power = 0;
        std::uint64_t deep = 0;
        std::uint64_t total = 0;
        // 2000 blocks of 4096 gains at 8000 Hz cover 1024 s, long enough for many fades at 5 Hz.
        // The blocks continue one another, as the same object fills them in turn.
        for (int block = 0; block < 2000; ++block) {
            fading.Fill(gains.data(), gains.size());
            for (const double g : gains) {
                sum += g;
                power += g * g;
                // Comparing with 0.1 means 10 dB below the mean only while the mean power is 1,
                // which is checked separately below.
                deep += g * g < 0.1 ? 1 : 0;
            }
            total += gains.size();
        }
        const double mean = sum / total;
        const double rms = std::sqrt(power / total);
        EXPECT_NEAR(power / total, 1.0, 0.06);
        if (test.meanOverRms > 0) {
            EXPECT_NEAR(mean / rms, test.meanOverRms, 0.02 * test.meanOverRms);
        }
        const double deepShare = static_cast<double>(deep) / total;
        EXPECT_LE(deepShare, test.deepFadeMost);
        EXPECT_GE(deepShare, test.deepFadeLeast);
    }
}

// Other stations add power only inside the passband: outside it the spectrum is the
// noise's alone, as without them.
TEST(BandChannelTest, OtherStationsStayInsideThePassband) {
    const int rate = 16000;
    const int tone = 800;
    const std::size_t n = 4096;
    const double bin = static_cast<double>(rate) / n;
    const std::string blanks = Repeat(" ", 30);
    for (const int filter : {0, 400}) {
        SCOPED_TRACE(filter);
        SBandConditions quiet = Band(20, 9);
        quiet.nFilterHz = filter;
        // Both conditions share the seed and differ only in the number of stations, so the
        // difference of their spectra is what the stations bring.
        SBandConditions busy = quiet;
        busy.nQrmStations = 5;
        const SKeyingOptions options = Standard(5, tone, rate);
        const auto spectrum = [&](const SBandConditions& c) {
            std::vector<double> sum;
            int count = 0;
            const std::vector<std::int16_t> samples = RenderBand(blanks, options, c);
            Accumulate(samples, 0, samples.size(), n, sum, count);
            for (double& value : sum)
                value /= count;
            return sum;
        };
        const std::vector<double> without = spectrum(quiet);
        const std::vector<double> with = spectrum(busy);
        // With the filter off, the stations are expected within the noise bandwidth around the
        // tone instead.
        const double width = filter > 0 ? filter : quiet.nBandwidthHz;
        const double low = tone - width / 2;
        const double high = tone + width / 2;
        const double inside = BandSum(with, low, high, bin) - BandSum(without, low, high, bin);
        const double outside = (BandSum(with, 0, low, bin) + BandSum(with, high, rate, bin)) -
                               (BandSum(without, 0, low, bin) + BandSum(without, high, rate, bin));
        // This has to hold for the next check to mean anything, since the power allowed outside is
        // 2 percent of this value.
        EXPECT_GT(inside, 0);
        // The mix's gain falls as stations are added, so outside may even lose power.
        EXPECT_LT(outside, 0.02 * inside);
    }
}

TEST(KeyedSignalTest, TheHandStretchesElementsAndGapsWithinTheSpread) {
    const SKeyingOptions options = Standard(20, 700, 48000);
    const std::string text = Repeat("PARIS ", 40);
    struct SCase {
        double spread;
        double weighting;
    };
    for (const SCase test :
         {SCase{0, 1}, SCase{0.1, 1}, SCase{0.4, 1}, SCase{0, 1.5}, SCase{0.2, 0.7}}) {
        SCOPED_TRACE(testing::Message() << test.spread << " " << test.weighting);
        CKeyedSignal signal(text, options, {test.spread, test.weighting, 77});
        const double dot = 1.2 / options.nWpm * options.nSampleRate;
        std::vector<double> stretches;
        std::optional<CKeyedSignal::SElement> last;
        while (const auto element = signal.NextElement()) {
            const double nominal = static_cast<double>(element->nNominalUp - element->nNominalDown);
            // Weighting applies to dashes only. At 20 words a minute and 48000 Hz a dot is 2880
            // frames and a dash 8640, so a limit of two dots tells them apart.
            const double weighting = nominal > 2 * dot ? test.weighting : 1.0;
            const double length = static_cast<double>(element->nUp - element->nDown);
            ASSERT_GT(element->nUp, element->nDown);
            stretches.push_back(length / (nominal * weighting));
            // The hand may stray by at most twice the spread, plus a frame for rounding: with a
            // spread of 0.1 a dot of 2880 frames may be off by 576.
            EXPECT_NEAR(length, nominal * weighting, 2 * test.spread * nominal * weighting + 1);
            if (last) {
                ASSERT_GE(element->nDown, last->nUp);
                // The gap is compared with the nominal gap, without weighting. A dash made longer
                // therefore pushes later elements back and does not eat into the pause after it.
                const double gap = static_cast<double>(element->nNominalDown - last->nNominalUp);
                EXPECT_NEAR(static_cast<double>(element->nDown - last->nUp), gap,
                            2 * test.spread * gap + 1);
            }
            last = element;
        }
        ASSERT_GT(stretches.size(), 100u);
        double sum = 0;
        double squares = 0;
        for (const double s : stretches) {
            sum += s;
            squares += s * s;
        }
        const double mean = sum / stretches.size();
        const double spread = std::sqrt(squares / stretches.size() - mean * mean);
        EXPECT_NEAR(mean, 1.0, 0.02 + test.spread / 5);
        // Holding the stretches to two spreads makes them vary slightly less than the spread
        // itself, hence the 0.95. For a spread of 0.1 this expects 0.095, give or take 0.022.
        EXPECT_NEAR(spread, test.spread * 0.95, 0.2 * test.spread + 0.002);
    }
}

TEST(BandChannelTest, TheHandsLengthIsCountedBeforeRendering) {
    const SKeyingOptions options = Standard(30, 700, 8000);
    SBandConditions c = EverythingOn(5);
    c.dFistPercent = 30;
    c.dWeighting = 1.8;
    CBandChannel channel("PARIS PARIS PARIS", options, c);
    // The heavier dashes lengthen the text, so the total must come from the hand's own times and
    // not from the clean renderer's count.
    EXPECT_GT(channel.TotalFrames(), CKeyedToneRenderer::CountFrames("PARIS PARIS PARIS", options));
    const std::vector<std::int16_t> samples = RenderAll(channel);
    std::int16_t more = 0;
    EXPECT_EQ(channel.Render(&more, 1), 0u);
}

// The 96000 Hz render brought to 48000 Hz: each pair of frames averaged, which keeps a tone
// of a few hundred hertz as it is.
std::vector<double> Halve(const std::vector<std::int16_t>& samples) {
    std::vector<double> half(samples.size() / 2);
    // An odd last frame is dropped. The average lies half a 96000 Hz frame late, which at 700 Hz
    // is little more than one degree of phase and hardly lowers the correlation.
    for (std::size_t i = 0; i < half.size(); ++i)
        half[i] = (samples[2 * i] + samples[2 * i + 1]) / 2.0;
    return half;
}

std::vector<double> Widen(const std::vector<std::int16_t>& samples) {
    return {samples.begin(), samples.end()};
}

// The result does not depend on how loud either sound is, and a longer input is cut to the
// shorter. The mean is not taken out, so two envelopes, being powers, cannot correlate below zero;
// their limits are set higher than those for samples.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

// The power of each 5 ms of a sound at 48000 Hz.
std::vector<double> Envelope(const std::vector<double>& samples) {
    constexpr std::size_t kWindow = 240;
    std::vector<double> envelope;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        double power = 0;
        for (std::size_t i = at; i < at + kWindow; ++i)
            power += samples[i] * samples[i];
        envelope.push_back(power / kWindow);
    }
    return envelope;
}

// The hand sends the same at every rate: each element falls at the same moment, to the
// nearest frame, and without a spread it is the schedule's own.
TEST(KeyedSignalTest, TheHandKeepsItsTimesAtEveryRate) {
    const std::string text = Repeat("PARIS ", 20);
    const auto times = [&](int rate, const CKeyedSignal::SFist& fist) {
        CKeyedSignal signal(text, Standard(24, 700, rate), fist);
        std::vector<std::pair<double, double>> seconds;
        while (const auto element = signal.NextElement())
            seconds.emplace_back(static_cast<double>(element->nDown) / rate,
                                 static_cast<double>(element->nUp) / rate);
        // The end is added as one more pair, in frames and in the signal's own seconds, so the
        // comparison below covers the total length too.
        seconds.emplace_back(static_cast<double>(signal.EndFrame()) / rate, signal.EndSeconds());
        return seconds;
    };
    const CKeyedSignal::SFist hand{0.3, 1.3, 5};
    const auto reference = times(96000, hand);
    ASSERT_GT(reference.size(), 200u);
    for (const int rate : {8000, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const auto other = times(rate, hand);
        ASSERT_EQ(other.size(), reference.size());
        const double frame = 1.0 / rate;
        for (std::size_t i = 0; i < other.size(); ++i) {
            SCOPED_TRACE(i);
            // Rounding to the nearest frame costs up to half a frame at each of the two rates. At
            // 8000 Hz that is 62.5 and about 5 microseconds, against the 187.5 allowed.
            EXPECT_NEAR(other[i].first, reference[i].first, 1.5 * frame);
            EXPECT_NEAR(other[i].second, reference[i].second, 1.5 * frame);
        }
    }
    CKeyedSignal even(text, Standard(24, 700, 44100), {0, 1, 5});
    CKeyingSchedule schedule(text, Standard(24, 700, 44100));
    while (const auto event = schedule.Next()) {
        if (event->kind != SKeyingEvent::EKind::KeyDown)
            continue;
        // The signal must give one element for each key-down of the schedule, in the same order,
        // and nothing after the last, as the check behind the loop shows.
        const auto element = even.NextElement();
        ASSERT_TRUE(element);
        EXPECT_EQ(element->nDown, event->nPosition);
        EXPECT_EQ(element->nUp, event->nUpPosition);
    }
    EXPECT_FALSE(even.NextElement());
}

// The fading is drawn at a fixed pace: at any two rates the gains at the same moment agree.
TEST(FadingGainTest, TheSameSeedFadesTheSameAtEveryRate) {
    for (const double fadingHz : {0.1, 2.0}) {
        SCOPED_TRACE(fadingHz);
        CFadingGain low(fadingHz, 0.5, 44100, 9);
        CFadingGain high(fadingHz, 0.5, 48000, 9);
        // 147 frames at 44100 Hz and 160 at 48000 are the same 1/300 s.
        std::vector<double> a(147);
        std::vector<double> b(160);
        // 3000 steps of 1/300 s make 10 s: one cycle of the slower fading and twenty of the
        // faster.
        for (int moment = 0; moment < 3000; ++moment) {
            low.Fill(a.data(), a.size());
            high.Fill(b.data(), b.size());
            // Only the first gain of each block falls on a moment both rates share. Agreement so
            // far along also shows that the fading carries on across calls to Fill without
            // drifting.
            ASSERT_NEAR(a[0], b[0], 1e-12) << "at " << moment << " / 300 s";
        }
    }
}

// The seed decides the same sound at every rate: rendered at 48000 and at 96000 Hz, the
// hand, the fading, the drift, the other stations and the crashes fall at the same times,
// and only the white noise differs sample by sample.
TEST(BandChannelTest, TheSeedSoundsTheSameAtEveryRate) {
    const std::string text = "CQ CQ DE W1AW W1AW K";
    struct SCase {
        const char* name;
        double snrDb;
        double minSamples;  // the samples' correlation
        double minEnvelope; // that of their power in 5 ms windows
    };
    for (const SCase test :
         {SCase{"nearly no noise", 30, 0.95, 0.98}, SCase{"a noisy band", 3, 0.4, 0.8}}) {
        SCOPED_TRACE(test.name);
        SBandConditions c = *SBandConditions::Preset("Noisy band");
        c.dSnrDb = test.snrDb;
        c.nQrmStations = 2;
        c.dDriftHz = 20;
        c.dFistPercent = 20;
        c.seed = 12345;
        const std::vector<double> low = Widen(RenderBand(text, Standard(22, 700, 48000), c));
        const std::vector<double> high = Halve(RenderBand(text, Standard(22, 700, 96000), c));
        ASSERT_NEAR(static_cast<double>(low.size()), static_cast<double>(high.size()), 2);
        // White noise differs between the two renders and pulls this value down, so the noisy case
        // asks only for 0.4. The envelope averages 240 samples at a time, which evens much of the
        // noise out and allows a limit of 0.8.
        const double samples = Correlation(low, high);
        const double envelope = Correlation(Envelope(low), Envelope(high));
        EXPECT_GT(samples, test.minSamples);
        EXPECT_GT(envelope, test.minEnvelope);
    }
}

} // namespace
