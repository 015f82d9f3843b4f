#include "receive/MorseReceiver.h"

#include <algorithm>
#include <cmath>

namespace {

// A dot in seconds at a speed in words per minute (PARIS: 50 dots a word).
double DotSeconds(double wpm) {
    return 1.2 / wpm;
}

constexpr double kStartWpm = 20;
constexpr double kRetuneHz = 3;
constexpr double kNewToneHz = 10;
// The tone is measured over this many dots: a couple of letters, to follow a fade.
constexpr double kToneDots = 16;
// The detector's window, in dots: long enough to hear a weak dot, short enough to leave a
// gap of one dot between two elements clear in its middle.
constexpr double kWindow = 0.7;
// How far past a tick the split into marks and spaces looks before deciding it, in dots.
constexpr double kLag = 0.6;
constexpr double kMostEarlySeconds = 4;
constexpr double kHintSearchHz = 50;
constexpr std::size_t kChunk = 2048;
constexpr int kMarksToMeasure = 16;
// Ticks kept while the speed is not yet known: 20 seconds; and with the speed given, two
// seconds to measure the levels on.
constexpr std::size_t kMostWaitingTicks = 10000;
constexpr std::size_t kSettleTicks = 1000;
// The time the bank takes to move to another speed, in ticks.
constexpr int kUnsureTicks = 2500;
// How far the tracker may stray from a speed given, and how long the bank may disagree with it
// (in ticks) before it is let go.
constexpr double kHeld = 1.12;
constexpr int kMostDisagreeingTicks = 4000;
// How far the tracker may stray from the bank's measurement: in deep noise the tracker
// hears pieces of the elements and runs fast.
constexpr double kFromBank = 1.15;

// The value held for the most ticks; 0 for none.
int Mode(const std::map<int, std::uint64_t>& ticks) {
    int value = 0;
    std::uint64_t most = 0;
    for (const auto& [at, count] : ticks) {
        if (count > most) {
            most = count;
            value = at;
        }
    }
    return value;
}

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
    m_bSpeedGiven = hints.dWpm > 0;
    m_bHoldSpeed = m_bSpeedGiven;
    m_dHeldDot = dot;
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
            m_nUnsureTicks = kUnsureTicks;
            m_bHoldSpeed = false;
        }
    }
    if (m_detector.Pitch() <= 0) {
        // Kept until a tone is found, so that its first letters are heard too.
        m_early.insert(m_early.end(), pSamples, pSamples + count);
        const std::size_t most = std::size_t(kMostEarlySeconds * m_nRate);
        if (m_early.size() > most) {
            m_nDroppedEarly += m_early.size() - most;
            m_early.erase(m_early.begin(), m_early.begin() + std::ptrdiff_t(m_early.size() - most));
        }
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
        if ((m_bSpeedGiven && m_waiting.size() >= kSettleTicks) || m_bank.Dot() > 0 ||
            m_waiting.size() >= kMostWaitingTicks)
            StartDecoding();
    }
    m_strText += m_decider.TakeText();
}

void CMorseReceiver::StartDecoding() {
    m_bDecoding = true;
    if (m_bank.Dot() > 0 && !m_bSpeedGiven)
        m_speed.Prime(m_bank.Dot(), m_bank.Spacing());
    FollowSpeed();
    // The levels are measured on what was kept before it is decoded, so that code that
    // begins at once is not taken for the noise floor.
    CMatchedWindow probe = m_window;
    for (const auto& [tick, present] : m_waiting)
        m_level.Take(probe.Take(tick));
    while (!m_waiting.empty()) {
        Decode(m_waiting.front().first, m_waiting.front().second);
        m_waiting.pop_front();
    }
}

void CMorseReceiver::Decode(std::complex<double> tick, bool present) {
    if (m_bHoldSpeed) {
        const bool disagrees =
            m_bank.Dot() > 0 && std::abs(std::log(m_bank.Dot() / m_dHeldDot)) > std::log(kFromBank);
        m_nDisagreeingTicks = disagrees ? m_nDisagreeingTicks + 1 : 0;
        if (m_nDisagreeingTicks > kMostDisagreeingTicks) {
            m_bHoldSpeed = false;
            FollowSpeed();
        }
    }
    // A new station may be keying at another speed: until the bank has had the time to
    // measure it, the window may be longer than its gaps, and a faint mark is not looked
    // for, as it would be heard in them.
    if (m_nUnsureTicks > 0)
        --m_nUnsureTicks;
    m_level.SetFollowFades(m_nUnsureTicks == 0);
    const float power = m_window.Take(tick);
    m_level.Take(power);
    m_timer.TakeReading(power, m_level.HearsFades());
    // Without a tone every reading is a space, so noise alone gives no text.
    const double ratio = present ? m_level.LogLikelihoodRatio(power) : -1.0;
    m_segmenter.Take(ratio, m_split);
    if (present)
        Tally();
    if (!m_split.empty()) {
        m_timer.Take(m_split, m_runs);
        m_split.clear();
        TakeRuns();
    }
    const SMarkRun open = m_segmenter.OpenRun();
    if (!open.bMark && open.nTicks > 0)
        m_decider.TakeOpenSpace(open.nTicks + m_timer.CarriedTicks());
}

void CMorseReceiver::TakeRuns() {
    for (const SMarkRun& run : m_runs) {
        m_nRunTicks += std::uint64_t(run.nTicks);
        if (m_bKeepRuns)
            m_keptRuns.push_back(run);
        (run.bMark ? m_nMarkTicks : m_nSpaceTicks) += std::uint64_t(run.nTicks);
        if (run.bMark)
            m_nEdgeTicks += std::uint64_t(m_window.Ticks());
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

// The detector's window, the shortest run and the lag follow the speed.
void CMorseReceiver::FollowSpeed() {
    // The speed given is held, as the bank's first choice in noise may be wrong, until the
    // bank has disagreed with it for long: another station, or the sender changed speed.
    if (m_bHoldSpeed) {
        m_speed.SetDotRange(m_dHeldDot / kHeld, m_dHeldDot * kHeld);
        m_dDot = m_speed.Dot();
        m_decider.SetLengths(m_dDot, m_speed.Spacing());
        FollowDot();
        return;
    }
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
    FollowDot();
}

void CMorseReceiver::FollowDot() {
    const double dot = m_dDot;
    m_segmenter.SetLengths(dot, m_decider.Spacing());
    if (m_dFollowedDot > 0 && std::abs(dot / m_dFollowedDot - 1) < 0.05)
        return;
    m_dFollowedDot = dot;
    const int window = std::max(1, int(std::lround(kWindow * dot)));
    m_window.SetTicks(window);
    m_timer.SetWindowTicks(window);
    m_level.SetWindowTicks(window);
    m_level.SetSpans(std::size_t(std::clamp(50 * dot, 500.0, 6000.0)),
                     std::size_t(std::clamp(kToneDots * dot, 100.0, 6000.0)));
    m_segmenter.SetLagTicks(std::max(2, int(std::lround(kLag * dot))));
}

void CMorseReceiver::Tally() {
    // The beginning's pitch, once enough marks were heard to be sure of the tone.
    if (m_dFirstPitchHz == 0 && m_speed.MarksTaken() >= kMarksToMeasure)
        m_dFirstPitchHz = m_detector.Pitch();
    ++m_nHeardTicks;
    ++m_pitchTicks[int(std::lround(m_detector.Pitch()))];
    ++m_wpmTicks[int(std::lround(2 * Wpm()))];
    ++m_spacingTicks[int(std::lround(20 * m_decider.Spacing() / m_dDot))];
    m_dDotSum += m_dDot;
    if (m_level.Ready() && m_level.Tone() > 0) {
        // The readings that are noise alone: the spaces, less the part of the window's rise
        // and fall at each mark that was decided a space (half of each, a window a mark).
        const double decided = double(m_nSpaceTicks + m_nMarkTicks);
        const double alone = std::max(0.0, double(m_nSpaceTicks) - double(m_nEdgeTicks));
        const double noiseShare = decided > 0 ? alone / decided : 1.0;
        const double noise = std::max(m_level.NoiseAmong(noiseShare), m_level.Tone() * 1e-6);
        const double windowSamples = double(m_window.Ticks() * m_detector.SamplesPerTick());
        // A tone of amplitude a sums to a x n / 2 over n samples, white noise of variance
        // s^2 to n s^2 in power; the noise in the stated band is s^2 x band / (rate / 2).
        // The tone's power over the middles of the marks, where it fills the window: a high
        // percentile of the readings would take in the noise's peaks.
        const double tone = m_timer.PlateauPower() > 0
                                ? std::max(m_timer.PlateauPower() - noise, 0.0)
                                : m_level.Tone();
        m_dSnrSum += tone / noise * m_nRate / (kSnrBandwidthHz * windowSamples);
        ++m_nSnrTicks;
    }
}

void CMorseReceiver::Finish() {
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (!m_bDecoding)
        StartDecoding();
    m_segmenter.Finish(m_split);
    m_timer.Take(m_split, m_runs);
    m_split.clear();
    m_timer.Finish(m_runs);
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
    return Mode(m_pitchTicks);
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
    // The speed and spacing heard longest: a change of speed is followed in either reading,
    // and the beginning of a reading may have been heard at a wrong one.
    hints.dWpm = Mode(m_wpmTicks) / 2.0;
    hints.dSpacingRatio = Mode(m_spacingTicks) / 20.0;
    if (hints.dWpm == 0)
        hints.dWpm = m_hints.dWpm;
    return hints;
}

std::vector<SMarkRun> CMorseReceiver::TakeKeptRuns() {
    std::vector<SMarkRun> runs;
    runs.swap(m_keptRuns);
    return runs;
}

double CMorseReceiver::FirstRunSeconds() const {
    return double(m_nDroppedEarly) / m_nRate;
}

double CMorseReceiver::DecidedSeconds() const {
    // Up to the runs given out, the space held back beside them, and a space going on; a
    // mark going on is not yet decided, since measuring it may move where it began.
    const SMarkRun open = m_segmenter.OpenRun();
    const int openSpace = open.bMark ? 0 : std::max(0, open.nTicks);
    return FirstRunSeconds() +
           double(m_nRunTicks + std::uint64_t(m_timer.HeldTicks() + openSpace)) * TickSeconds();
}
