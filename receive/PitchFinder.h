#pragma once

#include "receive/Fft.h"

#include <complex>
#include <cstddef>
#include <vector>

// Finds the pitch of a keyed tone: the peak of a power spectrum averaged over the last few
// seconds, within a range of pitches. The spectrum is summed over a few hertz around each
// bin, as wide as a keyed tone's own spread, so that the peak stands out of the noise
// whatever the keying does to the carrier. The tone is taken as present while that peak
// stands above the median of the range by more than noise alone would (a margin that
// narrows as the average takes in more frames). The pitch follows a slow drift at once;
// it moves to another tone when, in an average of the last second, that tone has been far
// louder than the one listened to for a few frames, so a new station is taken up quickly
// and a single loud burst does not retune the detector.
class CPitchFinder {
public:
    explicit CPitchFinder(int sampleRate);

    // The pitches searched, in hertz.
    void SetRange(double minHz, double maxHz);
    // A pitch to start from, taken as present until the spectrum has a say.
    void Prime(double hz);

    void Feed(const float* pSamples, std::size_t count);

    // 0 before any tone was found.
    double Pitch() const { return m_dPitch; }
    bool Present() const { return m_bPresent; }
    // The peak over the median of the range, in the last frame.
    double PeakRatio() const { return m_dRatio; }
    // True once a few seconds have been heard, so Present is the spectrum's own view.
    bool Settled() const;

private:
    void TakeFrame();
    void Judge();
    // The spectrum summed around each bin of the range into smoothed; the loudest bin.
    std::ptrdiff_t Smooth(const std::vector<double>& spectrum, std::vector<double>& smoothed) const;
    // The peak near a bin, between its neighbours on a parabola, in hertz.
    double PeakHz(std::ptrdiff_t near) const;
    void FollowFast();
    double PresentRatio() const;

    int m_nRate;
    CFft m_fft;
    std::vector<double> m_window;
    std::vector<float> m_frame; // the last frame's samples, oldest first
    std::size_t m_nFill = 0;
    std::vector<std::complex<double>> m_work;
    std::vector<double> m_average;
    std::vector<double> m_smoothed;
    std::vector<double> m_fast; // the average of the last second
    std::vector<double> m_fastSmoothed;
    std::size_t m_nFrames = 0;
    double m_dMinHz = 300;
    double m_dMaxHz = 1200;
    double m_dPitch = 0;
    double m_dCandidate = 0;
    int m_nCandidateFrames = 0;
    double m_dRatio = 0;
    bool m_bPresent = false;
};
