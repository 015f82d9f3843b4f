#include "receive/MorseReceiver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>

namespace {

// A dot in seconds at a speed in words per minute (PARIS: 50 dots a word).
double DotSeconds(double wpm) {
    return 1.2 / wpm;
}

constexpr double kStartWpm = 20;
constexpr double kRetuneHz = 3;
constexpr double kNewToneHz = 10;
constexpr double kMostEarlySeconds = 4;
constexpr double kHintSearchHz = 50;
constexpr std::size_t kChunk = 2048;
constexpr int kMarksToMeasure = 16;
// Ticks kept while the speed is not yet known: 20 seconds.
constexpr std::size_t kMostWaitingTicks = 10000;
// How far the tracker may stray from the bank's measurement.
constexpr double kFromBank = 1.3;

} // namespace

CMorseReceiver::CMorseReceiver(int sampleRate, const SReceiveHints& hints)
    : m_nRate(sampleRate), m_hints(hints), m_finder(sampleRate), m_detector(sampleRate),
      m_bank(DotSeconds(kMaxWpm) / m_detector.TickSeconds(),
             DotSeconds(kMinWpm) / m_detector.TickSeconds()) {
    const double tick = m_detector.TickSeconds();
    m_speed.SetDotRange(DotSeconds(kMaxWpm) / tick, DotSeconds(kMinWpm) / tick);
    const double dot =
        DotSeconds(hints.dWpm > 0 ? std::clamp(hints.dWpm, kMinWpm, kMaxWpm) : kStartWpm) / tick;
    m_speed.Prime(dot, dot * std::max(1.0, hints.dSpacingRatio));
    if (hints.dPitchHz > 0) {
        m_finder.SetRange(std::max(hints.dPitchHz - kHintSearchHz, 50.0),
                          std::min(hints.dPitchHz + kHintSearchHz, 0.45 * sampleRate));
        m_finder.Prime(hints.dStartPitchHz > 0 ? hints.dStartPitchHz : hints.dPitchHz);
    } else {
        m_finder.SetRange(kMinPitchHz, std::min(kMaxPitchHz, 0.45 * sampleRate));
        if (hints.dStartPitchHz > 0)
            m_finder.Prime(hints.dStartPitchHz);
    }
    m_bDecoding = hints.dWpm > 0;
    if (m_finder.Pitch() > 0)
        m_detector.SetPitch(m_finder.Pitch());
    FollowSpeed();
}

double CMorseReceiver::Wpm() const {
    return 1.2 / (m_dDot * m_detector.TickSeconds());
}

void CMorseReceiver::Feed(const float* pSamples, std::size_t count) {
    while (count > 0) {
        const std::size_t take = std::min(count, kChunk);
        Process(pSamples, take);
        pSamples += take;
        count -= take;
    }
}

void CMorseReceiver::Feed(const std::int16_t* pSamples, std::size_t count) {
    while (count > 0) {
        const std::size_t take = std::min(count, kChunk);
        m_converted.resize(take);
        for (std::size_t i = 0; i < take; ++i)
            m_converted[i] = float(pSamples[i]) / 32768.0f;
        Process(m_converted.data(), take);
        pSamples += take;
        count -= take;
    }
}

void CMorseReceiver::Process(const float* pSamples, std::size_t count) {
    if (m_bFinished)
        return;
    m_finder.Feed(pSamples, count);
    const double move = std::abs(m_finder.Pitch() - m_detector.Pitch());
    if (m_finder.Pitch() > 0 && move > kRetuneHz) {
        // The oscillator goes on at the new pitch; the windows start again only for
        // another tone, as what they hold of a drifting one is still a sum of it.
        m_detector.SetPitch(m_finder.Pitch());
        if (move > kNewToneHz) {
            m_window.Clear();
            m_bank.Clear();
        }
    }
    if (m_detector.Pitch() <= 0) {
        // Kept until a tone is found, so that its first letters are heard too.
        m_early.insert(m_early.end(), pSamples, pSamples + count);
        const std::size_t most = std::size_t(kMostEarlySeconds * m_nRate);
        if (m_early.size() > most)
            m_early.erase(m_early.begin(), m_early.begin() + std::ptrdiff_t(m_early.size() - most));
        return;
    }
    m_ticks.clear();
    if (!m_early.empty()) {
        m_detector.Feed(m_early.data(), m_early.size(), m_ticks);
        m_early.clear();
        m_early.shrink_to_fit();
    }
    m_detector.Feed(pSamples, count, m_ticks);
    TakeTicks();
}

void CMorseReceiver::TakeTicks() {
    const bool present = m_finder.Present();
    for (std::complex<double> tick : m_ticks) {
        m_bank.Take(tick, present);
        if (m_bDecoding) {
            Decode(tick, present);
            continue;
        }
        m_waiting.emplace_back(tick, present);
        if (m_bank.Dot() > 0 || m_waiting.size() >= kMostWaitingTicks)
            StartDecoding();
    }
    m_strText += m_decider.TakeText();
    static const bool debug = getenv("QRX_DEBUG") != nullptr; // DEBUG
    m_nDebugTicks += m_ticks.size();                                // DEBUG
    if (debug && m_nDebugTicks >= 500) {  // DEBUG
        m_nDebugTicks = 0;                                 // DEBUG
        fprintf(stderr, "pitch %.1f present %d ratio %.1f wpm %.1f bank %.1f own %.1f spacing %.2f tone/noise %.2f dec %d\n", m_detector.Pitch(), int(present), m_finder.PeakRatio(), Wpm(), m_bank.Dot() > 0 ? 1.2/(m_bank.Dot()*0.002) : 0.0, 1.2/(m_speed.Dot()*0.002), m_speed.Spacing()/m_speed.Dot(), m_level.Tone()/std::max(1e-30,m_level.Noise()), int(m_bDecoding)); m_bank.Dump(); // DEBUG
    }                                                        // DEBUG
}

void CMorseReceiver::StartDecoding() {
    m_bDecoding = true;
    if (m_bank.Dot() > 0)
        m_speed.Prime(m_bank.Dot(), m_bank.Spacing());
    FollowSpeed();
    while (!m_waiting.empty()) {
        Decode(m_waiting.front().first, m_waiting.front().second);
        m_waiting.pop_front();
    }
}

void CMorseReceiver::Decode(std::complex<double> tick, bool present) {
    const float power = m_window.Take(tick);
    m_level.Take(power);
    // Without a tone every reading is a space, so noise alone gives no text.
    const double ratio = present ? m_level.LogLikelihoodRatio(power) : -1.0;
    m_segmenter.Take(ratio, m_runs);
    if (present)
        Tally();
    if (!m_runs.empty())
        TakeRuns();
    const SMarkRun open = m_segmenter.OpenRun();
    if (!open.bMark && open.nTicks > 0)
        m_decider.TakeOpenSpace(open.nTicks);
}

void CMorseReceiver::TakeRuns() {
    static const bool debug = getenv("QRX_RUNS") != nullptr; // DEBUG
    for (const SMarkRun& run : m_runs) {
        if (debug && m_nDebugTicks < 100000 && ++m_nDebugRuns < 16) fprintf(stderr, "%c%d(%.1f,%.1f) ", run.bMark ? 'M' : 's', run.nTicks, m_dDot, m_speed.Spacing()); // DEBUG
        if (run.bMark) {
            m_speed.TakeMark(run.nTicks);
            FollowSpeed();
            m_decider.TakeMark(run.nTicks);
        } else {
            m_decider.TakeSpace(run.nTicks);
            m_speed.TakeSpace(run.nTicks);
        }
    }
    m_runs.clear();
}

// The detector's window, the shortest run and the lag follow the speed: a window of half a
// dot keeps a gap of one dot clear of the elements either side of it.
void CMorseReceiver::FollowSpeed() {
    // The tracker's own measurement, unless the bank, which cannot run away, disagrees.
    if (m_bank.Dot() > 0) {
        m_dBankDot = m_bank.Dot();
        m_dBankSpacing = m_bank.Spacing();
        m_speed.SetDotRange(m_dBankDot / kFromBank, m_dBankDot * kFromBank);
    }
    double dot = m_speed.Dot();
    double spacing = m_speed.Spacing();
    if (m_dBankDot > 0 && std::abs(std::log(dot / m_dBankDot)) > std::log(kFromBank)) {
        dot = m_dBankDot;
        spacing = m_dBankSpacing;
    }
    m_dDot = dot;
    m_decider.SetLengths(dot, spacing);
    if (m_dFollowedDot > 0 && std::abs(dot / m_dFollowedDot - 1) < 0.05)
        return;
    m_dFollowedDot = dot;
    const int window = std::max(1, int(std::lround(0.5 * dot)));
    m_window.SetTicks(window);
    m_level.SetWindowTicks(window);
    m_level.SetSpans(std::size_t(std::clamp(50 * dot, 500.0, 6000.0)),
                     std::size_t(std::clamp(16 * dot, 100.0, 2000.0)));
    m_segmenter.SetShortestTicks(std::max(1, int(std::lround(0.4 * dot))));
    m_segmenter.SetLagTicks(std::max(2, int(std::lround(0.6 * dot))));
}

void CMorseReceiver::Tally() {
    // The beginning's pitch and speed, once enough marks were heard to measure them.
    if (m_dFirstWpm == 0 && m_speed.MarksTaken() >= kMarksToMeasure) {
        m_dFirstPitchHz = m_detector.Pitch();
        m_dFirstWpm = Wpm();
        m_dFirstSpacingRatio = m_speed.Spacing() / m_speed.Dot();
    }
    ++m_nHeardTicks;
    ++m_pitchTicks[int(std::lround(m_detector.Pitch()))];
    m_dDotSum += m_dDot;
    if (m_level.Ready() && m_level.Tone() > 0) {
        const double noise = std::max(m_level.Noise(), m_level.Tone() * 1e-6);
        const double windowSamples = double(m_window.Ticks() * m_detector.SamplesPerTick());
        // A tone of amplitude a sums to a x n / 2 over n samples, white noise of variance
        // s^2 to n s^2 in power; the noise in the stated band is s^2 x band / (rate / 2).
        m_dSnrSum += m_level.Tone() / noise * m_nRate / (kSnrBandwidthHz * windowSamples);
        ++m_nSnrTicks;
    }
}

void CMorseReceiver::Finish() {
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (!m_bDecoding)
        StartDecoding();
    m_segmenter.Finish(m_runs);
    TakeRuns();
    m_decider.Finish();
    m_strText += m_decider.TakeText();
}

std::string CMorseReceiver::TakeText() {
    std::string text;
    text.swap(m_strText);
    return text;
}

double CMorseReceiver::PitchHeardHz() const {
    int pitch = 0;
    std::uint64_t most = 0;
    for (const auto& [hz, ticks] : m_pitchTicks) {
        if (ticks > most) {
            most = ticks;
            pitch = hz;
        }
    }
    return pitch;
}

double CMorseReceiver::WpmHeard() const {
    if (m_nHeardTicks == 0)
        return 0;
    return 1.2 / (m_dDotSum / double(m_nHeardTicks) * m_detector.TickSeconds());
}

double CMorseReceiver::SnrDbHeard() const {
    if (m_nSnrTicks == 0)
        return 0;
    return 10 * std::log10(std::max(m_dSnrSum / double(m_nSnrTicks), 1e-12));
}

SReceiveHints CMorseReceiver::HintsForSecondReading() const {
    SReceiveHints hints;
    hints.dPitchHz = m_hints.dPitchHz;
    hints.dStartPitchHz = m_dFirstPitchHz > 0 ? m_dFirstPitchHz : PitchHeardHz();
    hints.dWpm = m_dFirstWpm > 0 ? m_dFirstWpm : WpmHeard();
    hints.dSpacingRatio = m_dFirstSpacingRatio;
    if (hints.dWpm == 0)
        hints.dWpm = m_hints.dWpm;
    return hints;
}
