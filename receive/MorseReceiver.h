#pragma once

#include "receive/DurationSegmenter.h"
#include "receive/ElementDecider.h"
#include "receive/LevelTracker.h"
#include "receive/MarkTimer.h"
#include "receive/MatchedWindow.h"
#include "receive/PitchFinder.h"
#include "receive/SpeedBank.h"
#include "receive/SpeedTracker.h"
#include "receive/ToneDetector.h"

#include <complex>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

// What the receiver may be told before it listens; 0 leaves a value to be found.
struct SReceiveHints {
    // The pitch the sender is near: only 50 Hz either side of it is searched.
    double dPitchHz = 0;
    // A pitch to start from, heard in an earlier reading of the same sound: decoding
    // begins at once, and the search still covers the whole range.
    double dStartPitchHz = 0;
    double dWpm = 0; // the speed to start from; the receiver follows changes
    // The unit of the letter and word gaps over the dot to start from (Farnsworth spacing
    // makes it more than 1), heard in an earlier reading.
    double dSpacingRatio = 0;
};

// Morse code read from sound, in a single pass with bounded memory, from samples to text:
// CPitchFinder finds the tone, CToneDetector mixes it down, CMatchedWindow listens to it
// through a filter matched to the speed, CLevelTracker follows its level and the noise
// floor, CDurationSegmenter splits the readings into marks and spaces by their readings
// and how likely their lengths are at the speed, CMarkTimer
// measures each mark at half its own amplitude, CSpeedTracker
// follows the speed from their lengths and CElementDecider turns them into letters.
// CSpeedBank finds the speed to begin with and keeps the tracker from running away in
// noise. Until the speed is known (and for two seconds at least, to measure the levels on)
// the detector's ticks are kept and then decoded, so the first letters are not lost. Live, each
// letter is given out before the letter gap after it has passed. A whole file may be read twice,
// the second time with the first reading's pitch and speed as hints.
class CMorseReceiver {
public:
    static constexpr double kMinPitchHz = 300;
    static constexpr double kMaxPitchHz = 1200;
    static constexpr double kMinWpm = 5;
    static constexpr double kMaxWpm = 60;
    // The bandwidth the signal-to-noise ratio is stated in.
    static constexpr double kSnrBandwidthHz = 3000;

    explicit CMorseReceiver(int sampleRate, const SReceiveHints& hints = {});

    // Samples of full scale 1.
    void Feed(const float* pSamples, std::size_t count);
    void Feed(const std::int16_t* pSamples, std::size_t count);
    // The end of the sound: the last letter is decided.
    void Finish();
    // The text decided since the last call, in capitals, words parted by single blanks.
    std::string TakeText();

    // Now: the pitch listened to, the speed, whether a tone is heard.
    double PitchHz() const { return m_detector.Pitch(); }
    double Wpm() const;
    bool Hearing() const { return m_finder.Present(); }

    // Over everything heard so far (0 before anything was): the pitch heard longest, the
    // mean speed, and the tone's power while keyed over the noise in 3000 Hz.
    double PitchHeardHz() const;
    double WpmHeard() const;
    double SnrDbHeard() const;
    // For a second reading of the same sound: the pitch of its beginning, the speed and
    // spacing heard longest, and the pitch this reading was told.
    SReceiveHints HintsForSecondReading() const;

    // For a caller that times the keying itself: from KeepRuns(true) on, the marks and
    // spaces decided are kept, in order, in ticks of TickSeconds(), until taken.
    void KeepRuns(bool keep) { m_bKeepRuns = keep; }
    std::vector<SMarkRun> TakeKeptRuns();
    double TickSeconds() const { return m_detector.TickSeconds(); }
    // The time in the sound the first decided run begins at, and how far the sound is
    // decided: every mark and space before it is final (the seconds since the first sample).
    double FirstRunSeconds() const;
    double DecidedSeconds() const;

private:
    void Process(const float* pSamples, std::size_t count);
    void TakeTicks();
    void Decode(std::complex<double> tick, bool present);
    void StartDecoding();
    void TakeRuns();
    void FollowSpeed();
    void FollowDot();
    void Tally();

    int m_nRate;
    SReceiveHints m_hints;
    double m_dFirstPitchHz = 0;
    CPitchFinder m_finder;
    CToneDetector m_detector;
    CSpeedBank m_bank;
    CMatchedWindow m_window;
    CLevelTracker m_level;
    CDurationSegmenter m_segmenter;
    CMarkTimer m_timer;
    CSpeedTracker m_speed;
    CElementDecider m_decider;
    std::vector<std::complex<double>> m_ticks;
    // Until the speed is known: the ticks, and whether a tone was heard at each.
    std::deque<std::pair<std::complex<double>, bool>> m_waiting;
    bool m_bDecoding = false;
    bool m_bSpeedGiven = false;
    bool m_bHoldSpeed = false; // to the speed given
    double m_dHeldDot = 0;
    int m_nDisagreeingTicks = 0;
    std::vector<SMarkRun> m_split; // as the segmenter split them
    std::vector<SMarkRun> m_runs;  // as the timer measured them
    std::vector<float> m_converted;
    std::vector<float> m_early; // the sound before a tone was found
    double m_dFollowedDot = 0;
    double m_dDot = 30;    // the dot decoded with, in ticks
    double m_dBankDot = 0; // the bank's last measurement
    double m_dBankSpacing = 0;
    std::string m_strText;
    bool m_bFinished = false;
    bool m_bKeepRuns = false;
    std::vector<SMarkRun> m_keptRuns;
    std::uint64_t m_nDroppedEarly = 0; // samples let go before a tone was found
    std::uint64_t m_nRunTicks = 0;     // ticks in the runs decided
    int m_nUnsureTicks = 0;            // of a new tone, before faint marks are looked for

    // For the summary.
    std::map<int, std::uint64_t> m_pitchTicks;   // by the hertz
    std::map<int, std::uint64_t> m_wpmTicks;     // by the half word a minute
    std::map<int, std::uint64_t> m_spacingTicks; // by the twentieth of a dot
    std::uint64_t m_nHeardTicks = 0;
    double m_dDotSum = 0;
    double m_dSnrSum = 0;
    std::uint64_t m_nSnrTicks = 0;
    std::uint64_t m_nMarkTicks = 0; // decided so far
    std::uint64_t m_nSpaceTicks = 0;
    std::uint64_t m_nEdgeTicks = 0;
};
