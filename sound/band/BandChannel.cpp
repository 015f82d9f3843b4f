#include "sound/band/BandChannel.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFullScale = 32767.0;
constexpr double kMixRms = 0.2; // of full scale: Gaussian noise reaches the knee once in 10^4
constexpr double kLimiterKnee = 0.8;
constexpr double kDriftPeriodSeconds = 40;
constexpr double kCrashesPerSecond = 0.8;
// The crash's noise has the same strength per hertz at every rate: that of these samples
// at this rate.
constexpr double kCrashReferenceRate = 48000;
// The noise the output gain is fixed for when no filter narrows it: the band a render at
// 48000 Hz holds, so that every rate is brought to the same level.
constexpr double kGainBandHz = 24000;

constexpr double kSlowFadingHz = 0.1;
constexpr double kFastFadingHz = 2.0;
constexpr double kFastSteadyShare = 0.75; // shallow: three quarters of the power is steady

enum EStream : std::uint64_t {
    kFist = 1,
    kFading,
    kNoise,
    kStatic, // when the crashes come, how strong and how long
    kSetup,
    kCrashNoise, // the crashes' own samples
    kStations = 100
};

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

CKeyedSignal::SFist FistOf(const SBandConditions& c, std::uint64_t seed) {
    return {c.dFistPercent / 100.0, c.dWeighting, CBandRandom::StreamSeed(seed, kFist)};
}

// e^-x for the small x of one frame's decay, by its series: the same on every platform.
double SmallExp(double x) {
    return 1 - x * (1 - x / 2 * (1 - x / 3 * (1 - x / 4 * (1 - x / 5))));
}

// Bends what lies above the knee towards full scale without ever reaching it.
double SoftLimit(double x) {
    const double magnitude = std::abs(x);
    if (magnitude <= kLimiterKnee)
        return x;
    const double over = (magnitude - kLimiterKnee) / (1 - kLimiterKnee);
    const double bent = kLimiterKnee + (1 - kLimiterKnee) * over / (1 + over);
    return x < 0 ? -bent : bent;
}

} // namespace

// Another station in the passband: its own pitch, speed, strength and hand, sending one
// exchange after another. Each exchange begins where the last one ended, counted in
// seconds, so that the station keys the same at every rate.
struct CBandChannel::SStation {
    SKeyingOptions options;
    double dAmplitude = 1;
    std::string strCall;
    CBandRandom random{0};
    std::unique_ptr<CKeyedSignal> pSignal;
    double dStartSeconds = 0; // the exchange sounding now
    double dNextSeconds = 0;  // and the next
    std::uint64_t nStart = 0; // the same in frames
    std::uint64_t nNext = 0;
};

CKeyedSignal::SFist CBandChannel::Fist() const {
    return FistOf(m_conditions, m_nSeed);
}

CBandChannel::CBandChannel(std::string upperText, const SKeyingOptions& options,
                           const SBandConditions& conditions)
    : m_options(options), m_conditions(conditions),
      m_nSeed(conditions.seed ? *conditions.seed : FreshSeed()),
      m_noise(CBandRandom::StreamSeed(m_nSeed, kNoise)),
      m_static(CBandRandom::StreamSeed(m_nSeed, kStatic)),
      m_crashNoise(CBandRandom::StreamSeed(m_nSeed, kCrashNoise)),
      m_setup(CBandRandom::StreamSeed(m_nSeed, kSetup)) {
    if (!conditions.bEnabled) {
        m_pClean = std::make_unique<CKeyedToneRenderer>(std::move(upperText), options);
        m_nTotalFrames = m_pClean->TotalFrames();
        return;
    }
    const CKeyedSignal::SFist fist = FistOf(conditions, m_nSeed);
    m_nTotalFrames = CKeyedSignal::CountFrames(upperText, options, fist);
    m_pSignal = std::make_unique<CKeyedSignal>(std::move(upperText), options, fist);
    SetUp(options, conditions, true);
}

CBandChannel::CBandChannel(IBandSignals& carried, std::uint64_t totalFrames,
                           const SKeyingOptions& options, const SBandConditions& conditions)
    : m_options(options), m_conditions(conditions),
      m_nSeed(conditions.seed ? *conditions.seed : FreshSeed()), m_nTotalFrames(totalFrames),
      m_pSignals(&carried), m_noise(CBandRandom::StreamSeed(m_nSeed, kNoise)),
      m_static(CBandRandom::StreamSeed(m_nSeed, kStatic)),
      m_crashNoise(CBandRandom::StreamSeed(m_nSeed, kCrashNoise)),
      m_setup(CBandRandom::StreamSeed(m_nSeed, kSetup)) {
    if (!conditions.bEnabled) {
        // Nothing of the air: no noise, filter, other stations, static or drift.
        m_conditions = SBandConditions();
        m_conditions.bNoise = false;
        m_conditions.seed = m_nSeed;
    }
    SetUp(options, m_conditions, false);
}

// What both kinds of band make alike, drawn in the same order.
void CBandChannel::SetUp(const SKeyingOptions& options, const SBandConditions& conditions,
                         bool fading) {
    const int rate = options.nSampleRate;
    if (fading && conditions.qsb != SBandConditions::EQsb::Off) {
        const bool slow = conditions.qsb == SBandConditions::EQsb::Slow;
        m_pFading = std::make_unique<CFadingGain>(slow ? kSlowFadingHz : kFastFadingHz,
                                                  slow ? 0.0 : kFastSteadyShare, rate,
                                                  CBandRandom::StreamSeed(m_nSeed, kFading));
    }
    if (conditions.nFilterHz > 0)
        m_pFilter = std::make_unique<CBandPassFilter>(options.nToneHz, conditions.nFilterHz, rate);
    m_dDriftPhase = m_setup.Between(0, 2 * kPi);

    // The stations sit within 40 percent of the passband's width from the pitch, and at
    // least a tenth of it away, so all of their keying passes the filter.
    const double width = conditions.nFilterHz > 0 ? conditions.nFilterHz : conditions.nBandwidthHz;
    if (conditions.nQrmStations > 0)
        m_pCalls = std::make_unique<CPracticeTextGenerator>();
    for (int k = 0; k < conditions.nQrmStations; ++k) {
        auto station = std::make_unique<SStation>();
        station->random = CBandRandom(CBandRandom::StreamSeed(m_nSeed, kStations + k));
        const double offset =
            m_setup.Between(0.1, 0.4) * width * (m_setup.Uniform() < 0.5 ? -1 : 1);
        station->options.timing = ETiming::Standard;
        station->options.nWpm = static_cast<int>(m_setup.Between(16, 35));
        station->options.nToneHz =
            std::clamp(static_cast<int>(std::lround(options.nToneHz + offset)),
                       SKeyingOptions::kToneRange.nMin, static_cast<int>(0.4 * rate));
        station->options.dRiseMs = 4;
        station->options.nSampleRate = rate;
        station->dAmplitude = m_setup.Between(0.3, 1.0);
        station->strCall =
            m_pCalls->MakeCallSign(static_cast<std::uint32_t>(m_setup.Uniform() * 4e9));
        StartExchange(*station);
        m_stations.push_back(std::move(station));
    }
    m_dNoiseSigma = NoiseSigma();
    m_dGain = OutputGain();
    if (conditions.bQrn)
        DrawNextCrash();
}

// The crashes are drawn in seconds and placed at the nearest frame, so they fall at the
// same moments at every rate.
void CBandChannel::DrawNextCrash() {
    m_dNextCrashSeconds += -CBandRandom::Log(m_static.Uniform()) / kCrashesPerSecond;
    m_nNextCrash =
        static_cast<std::uint64_t>(std::llround(m_dNextCrashSeconds * m_options.nSampleRate));
}

CBandChannel::~CBandChannel() = default;

// Tone of amplitude 1: power 1/2 while keyed.
double CBandChannel::NoiseSigma() const {
    if (!m_conditions.bNoise)
        return 0;
    const double ratio = std::pow(10.0, m_conditions.dSnrDb / 10.0);
    const double halfRate = m_options.nSampleRate / 2.0;
    return std::sqrt(0.5 / ratio * halfRate / m_conditions.nBandwidthHz);
}

double CBandChannel::OutputGain() const {
    double power = 0.5;
    for (const auto& station : m_stations)
        power += station->dAmplitude * station->dAmplitude / 2;
    // The noise's power in the band the learner hears: the filter's, or a fixed band.
    const double band = m_pFilter ? m_pFilter->HighEdgeHz() - m_pFilter->LowEdgeHz() : kGainBandHz;
    power += m_dNoiseSigma * m_dNoiseSigma * band / (m_options.nSampleRate / 2.0);
    return std::min(CKeyedToneRenderer::kPeakLevel, kMixRms / std::sqrt(power));
}

void CBandChannel::StartExchange(SStation& station) {
    CBandRandom& r = station.random;
    const std::string other = m_pCalls->MakeCallSign(static_cast<std::uint32_t>(r.Uniform() * 4e9));
    const std::string number = std::to_string(static_cast<int>(r.Between(1, 1000)));
    std::string text;
    switch (static_cast<int>(r.Between(0, 5))) {
    case 0:
        text = "CQ TEST " + station.strCall + " " + station.strCall + " TEST";
        break;
    case 1:
        text = "CQ CQ DE " + station.strCall + " " + station.strCall + " K";
        break;
    case 2:
        text = other + " 5NN " + number;
        break;
    case 3:
        text = "TU " + station.strCall + " TEST";
        break;
    default:
        text = other + " DE " + station.strCall + " 599 " + number + " K";
        break;
    }
    // The pause before each exchange.
    station.options.nLeadInMs = static_cast<int>(r.Between(200, 1000));
    const CKeyedSignal::SFist fist{0.05, 1, static_cast<std::uint64_t>(r.Uniform() * 0x1.0p53)};
    const double rate = m_options.nSampleRate;
    station.dStartSeconds = station.dNextSeconds;
    station.dNextSeconds += CKeyedSignal::CountSeconds(text, station.options, fist);
    station.nStart = static_cast<std::uint64_t>(std::llround(station.dStartSeconds * rate));
    station.nNext = static_cast<std::uint64_t>(std::llround(station.dNextSeconds * rate));
    station.pSignal = std::make_unique<CKeyedSignal>(text, station.options, fist);
}

std::size_t CBandChannel::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    if (m_pClean)
        return m_pClean->Render(pSamples, maxFrames);
    // Always whole blocks of the band's own, handed out as asked: the pitch's drift and the
    // fading move block by block, so the samples must not depend on how many are asked
    // for at a time (the live player asks for less than a render does).
    std::size_t done = 0;
    while (done < maxFrames) {
        if (m_nReadyNext == m_nReady) {
            if (m_nFrame >= m_nTotalFrames)
                break;
            m_nReady = static_cast<std::size_t>(
                std::min<std::uint64_t>(kBlock, m_nTotalFrames - m_nFrame));
            RenderBlock(m_ready.data(), m_nReady);
            m_nFrame += m_nReady;
            m_nReadyNext = 0;
        }
        const std::size_t count = std::min(maxFrames - done, m_nReady - m_nReadyNext);
        std::copy_n(m_ready.data() + m_nReadyNext, count, pSamples + done);
        m_nReadyNext += count;
        done += count;
    }
    return done;
}

void CBandChannel::RenderBlock(std::int16_t* pSamples, std::size_t count) {
    double* mix = m_mix.data();
    std::fill_n(mix, count, 0.0);
    double drift = 0;
    if (m_conditions.dDriftHz > 0) {
        // Taken at the block's middle, so that the pitch follows the same curve whatever
        // time a block spans.
        const double seconds =
            (static_cast<double>(m_nFrame) + count / 2.0) / m_options.nSampleRate;
        double sine = 0;
        double cosine = 0;
        CBandRandom::SinCos(2 * kPi * seconds / kDriftPeriodSeconds + m_dDriftPhase, sine, cosine);
        drift = m_conditions.dDriftHz * sine;
    }
    if (m_pSignals)
        m_pSignals->Add(mix, m_nFrame, count);
    else
        m_pSignal->Add(mix, count, 1.0, drift);
    if (m_pFading) {
        m_pFading->Fill(m_fade.data(), count);
        for (std::size_t i = 0; i < count; ++i)
            mix[i] *= m_fade[i];
    }
    AddStations(count);
    if (m_conditions.bQrn)
        AddStatic(count);
    // Without noise its stream is not drawn from: it feeds nothing else.
    if (m_dNoiseSigma > 0) {
        for (std::size_t i = 0; i < count; ++i)
            mix[i] += m_dNoiseSigma * m_noise.Gaussian();
    }
    if (m_pFilter)
        m_pFilter->Process(mix, count);
    for (std::size_t i = 0; i < count; ++i)
        pSamples[i] =
            static_cast<std::int16_t>(std::lround(kFullScale * SoftLimit(m_dGain * mix[i])));
}

void CBandChannel::AddStations(std::size_t count) {
    const std::uint64_t blockEnd = m_nFrame + count;
    for (auto& pStation : m_stations) {
        SStation& station = *pStation;
        for (;;) {
            const std::uint64_t from = std::max(station.nStart, m_nFrame);
            const std::uint64_t to = std::min(station.nNext, blockEnd);
            if (from < to)
                station.pSignal->Add(m_mix.data() + (from - m_nFrame),
                                     static_cast<std::size_t>(to - from), station.dAmplitude, 0);
            if (station.nNext >= blockEnd)
                break;
            StartExchange(station);
        }
    }
}

// A crash: a burst of noise a few times the tone's strength that dies away in
// milliseconds, at random moments some ten times in ten seconds.
void CBandChannel::AddStatic(std::size_t count) {
    const double rate = m_options.nSampleRate;
    const double density = std::sqrt(rate / kCrashReferenceRate);
    for (std::size_t i = 0; i < count; ++i) {
        while (m_nFrame + i >= m_nNextCrash) {
            m_dCrashLevel = m_static.Between(1, 4);
            m_dCrashDecay = SmallExp(1 / (m_static.Between(0.002, 0.015) * rate));
            DrawNextCrash();
        }
        if (m_dCrashLevel > 1e-3) {
            m_mix[i] += density * m_dCrashLevel * m_crashNoise.Gaussian();
            m_dCrashLevel *= m_dCrashDecay;
        }
    }
}
