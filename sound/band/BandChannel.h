#pragma once

#include "model/PracticeTextGenerator.h"
#include "sound/SampleSource.h"
#include "sound/band/BandConditions.h"
#include "sound/band/BandPassFilter.h"
#include "sound/band/BandRandom.h"
#include "sound/band/BandSignals.h"
#include "sound/band/FadingGain.h"
#include "sound/band/KeyedSignal.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A keyed text as it is heard on the band: the station sent by an imperfect hand, faded,
// drifting, with other stations beside it, static crashes and white noise, through the
// receiver's filter and a soft limiter, as 16-bit mono samples block by block.
//
// The noise is scaled so that the tone's power while keyed over the noise power within
// the conditions' bandwidth is the ratio asked for: white noise of power P spreads it over
// half the sample rate, so a bandwidth B holds P x B / (rate / 2). Fading keeps the mean
// power, so the ratio holds on average. One gain, fixed by the conditions before the first
// frame, brings the mix to a comfortable level; the limiter only bends the rare peaks, so
// that no sample wraps.
//
// Every draw comes from streams seeded from one seed, so the same seed, text and options
// give the same samples. Everything the seed decides (the hand, the fading, the drift, the
// other stations and their calls, the crashes) is decided in seconds, so that it is the
// same at every sample rate; only the white noise's own samples differ from rate to rate.
// With the conditions disabled the samples are the clean keyed tone's.
class CBandChannel : public ISampleSource {
public:
    // Options and conditions are expected to be valid (their Validate).
    CBandChannel(std::string upperText, const SKeyingOptions& options,
                 const SBandConditions& conditions);
    // The band around signals of the caller's own, for totalFrames frames; they fade as
    // they choose, so the conditions' fading is theirs to apply. With the conditions
    // disabled the signals are heard alone, at the same level.
    CBandChannel(IBandSignals& carried, std::uint64_t totalFrames, const SKeyingOptions& options,
                 const SBandConditions& conditions);
    ~CBandChannel() override;

    int SampleRate() const override { return m_options.nSampleRate; }
    std::uint64_t TotalFrames() const override { return m_nTotalFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override;

    // The seed the sound is drawn with: the conditions' own, or the one drawn for this run,
    // to repeat it.
    std::uint64_t Seed() const { return m_nSeed; }
    // The hand the station is sent with, so that a twin CKeyedSignal gives the places of
    // its elements as they are heard (for the live player's key messages).
    CKeyedSignal::SFist Fist() const;

private:
    struct SStation;
    static constexpr std::size_t kBlock = 256;

    void SetUp(const SKeyingOptions& options, const SBandConditions& conditions, bool fading);
    void RenderBlock(std::int16_t* pSamples, std::size_t count);
    void AddStatic(std::size_t count);
    void DrawNextCrash();
    void AddStations(std::size_t count);
    void StartExchange(SStation& station);
    double NoiseSigma() const;
    double OutputGain() const;

    SKeyingOptions m_options;
    SBandConditions m_conditions;
    std::uint64_t m_nSeed = 0;
    std::uint64_t m_nTotalFrames = 0;
    std::uint64_t m_nFrame = 0; // the frames rendered into blocks so far
    // The block rendered last, and how much of it has been handed out.
    std::array<std::int16_t, kBlock> m_ready{};
    std::size_t m_nReady = 0;
    std::size_t m_nReadyNext = 0;
    std::unique_ptr<CKeyedToneRenderer> m_pClean; // when disabled

    std::unique_ptr<CKeyedSignal> m_pSignal;
    IBandSignals* m_pSignals = nullptr; // in place of m_pSignal
    std::unique_ptr<CFadingGain> m_pFading;
    std::unique_ptr<CBandPassFilter> m_pFilter;
    std::vector<std::unique_ptr<SStation>> m_stations;
    std::unique_ptr<CPracticeTextGenerator> m_pCalls;
    CBandRandom m_noise;
    CBandRandom m_static;
    CBandRandom m_crashNoise;
    CBandRandom m_setup;
    double m_dNoiseSigma = 0;
    double m_dGain = 1;
    double m_dDriftPhase = 0;
    // Static: when the next crash comes, and the crash sounding now.
    double m_dNextCrashSeconds = 0;
    std::uint64_t m_nNextCrash = 0;
    double m_dCrashLevel = 0;
    double m_dCrashDecay = 0;

    std::array<double, kBlock> m_mix{};
    std::array<double, kBlock> m_fade{};
};
