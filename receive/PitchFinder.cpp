#include "receive/PitchFinder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// About a third of a second a frame: bins of 2 to 4 Hz, hops of half a frame.
std::size_t FrameSize(int sampleRate) {
    std::size_t size = 256;
    while (double(size) < sampleRate * 0.25)
        size *= 2;
    return size;
}

// The average's memory: long enough to hear a weak tone through the noise, short enough to
// follow a change of station.
constexpr double kAverageSeconds = 3.0;
constexpr double kFastSeconds = 0.8;
// How much louder another tone must be, in the last second, to be moved to.
constexpr double kMoveRatio = 4;
// The margin of noise alone: the peak of the summed average of n frames over its median
// stays below 1 + kNoiseMargin / sqrt(n) almost always.
constexpr double kNoiseMargin = 8;
// A keyed tone spreads over about the element rate; the spectrum is summed over this much
// either side of each bin.
constexpr double kSpreadHz = 6.0;
// Within this a new peak is the same tone drifting.
constexpr double kSameToneHz = 10.0;
constexpr int kFramesToMove = 3;
constexpr double kSettledSeconds = 2.0;

} // namespace

CPitchFinder::CPitchFinder(int sampleRate)
    : m_nRate(sampleRate), m_fft(FrameSize(sampleRate)), m_window(m_fft.Size()),
      m_frame(m_fft.Size()), m_work(m_fft.Size()), m_average(m_fft.Size() / 2 + 1),
      m_smoothed(m_fft.Size() / 2 + 1), m_fast(m_fft.Size() / 2 + 1),
      m_fastSmoothed(m_fft.Size() / 2 + 1) {
    const std::size_t n = m_fft.Size();
    for (std::size_t i = 0; i < n; ++i)
        m_window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n));
}

void CPitchFinder::SetRange(double minHz, double maxHz) {
    m_dMinHz = minHz;
    m_dMaxHz = maxHz;
}

void CPitchFinder::Prime(double hz) {
    m_dPitch = hz;
    m_bPresent = true;
}

bool CPitchFinder::Settled() const {
    return double(m_nFrames * m_fft.Size() / 2) >= kSettledSeconds * m_nRate;
}

void CPitchFinder::Feed(const float* pSamples, std::size_t count) {
    const std::size_t n = m_fft.Size();
    while (count > 0) {
        const std::size_t take = std::min(count, n - m_nFill);
        std::copy(pSamples, pSamples + take, m_frame.begin() + std::ptrdiff_t(m_nFill));
        m_nFill += take;
        pSamples += take;
        count -= take;
        if (m_nFill == n) {
            TakeFrame();
            // Hop half a frame: the newer half becomes the older.
            std::copy(m_frame.begin() + std::ptrdiff_t(n / 2), m_frame.end(), m_frame.begin());
            m_nFill = n / 2;
        }
    }
}

void CPitchFinder::TakeFrame() {
    const std::size_t n = m_fft.Size();
    for (std::size_t i = 0; i < n; ++i)
        m_work[i] = {m_frame[i] * m_window[i], 0.0};
    m_fft.Forward(m_work);
    ++m_nFrames;
    const double hopSeconds = double(n / 2) / m_nRate;
    const double keep =
        std::min(std::exp(-hopSeconds / kAverageSeconds), double(m_nFrames - 1) / m_nFrames);
    const double keepFast =
        std::min(std::exp(-hopSeconds / kFastSeconds), double(m_nFrames - 1) / m_nFrames);
    for (std::size_t k = 0; k < m_average.size(); ++k) {
        const double power = std::norm(m_work[k]);
        m_average[k] = keep * m_average[k] + (1 - keep) * power;
        m_fast[k] = keepFast * m_fast[k] + (1 - keepFast) * power;
    }
    Judge();
    FollowFast();
}

double CPitchFinder::PresentRatio() const {
    const double hopSeconds = double(m_fft.Size() / 2) / m_nRate;
    const double frames = std::min(double(m_nFrames), 2 * kAverageSeconds / hopSeconds);
    return 1 + kNoiseMargin / std::sqrt(frames);
}

std::ptrdiff_t CPitchFinder::Smooth(const std::vector<double>& spectrum,
                                    std::vector<double>& smoothed) const {
    const double binHz = double(m_nRate) / double(m_fft.Size());
    const auto spread = std::ptrdiff_t(std::lround(kSpreadHz / binHz));
    const auto size = std::ptrdiff_t(spectrum.size());
    const auto first = std::ptrdiff_t(std::ceil(m_dMinHz / binHz));
    const auto last = std::min(std::ptrdiff_t(std::floor(m_dMaxHz / binHz)), size - 1);
    std::ptrdiff_t peak = first;
    for (std::ptrdiff_t k = first; k <= last; ++k) {
        double sum = 0;
        for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(1, k - spread);
             j <= std::min(size - 1, k + spread); ++j)
            sum += spectrum[std::size_t(j)];
        smoothed[std::size_t(k)] = sum;
        if (sum > smoothed[std::size_t(peak)])
            peak = k;
    }
    return peak;
}

double CPitchFinder::PeakHz(std::ptrdiff_t near) const {
    const double binHz = double(m_nRate) / double(m_fft.Size());
    const auto spread = std::ptrdiff_t(std::lround(kSpreadHz / binHz));
    const auto size = std::ptrdiff_t(m_average.size());
    std::ptrdiff_t top = near;
    for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(1, near - spread);
         k <= std::min(size - 2, near + spread); ++k) {
        if (m_average[std::size_t(k)] > m_average[std::size_t(top)])
            top = k;
    }
    double offset = 0;
    if (top > 0 && top + 1 < size) {
        const double a = std::log(m_average[std::size_t(top - 1)] + 1e-30);
        const double b = std::log(m_average[std::size_t(top)] + 1e-30);
        const double c = std::log(m_average[std::size_t(top + 1)] + 1e-30);
        const double curve = a - 2 * b + c;
        if (curve < 0)
            offset = std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
    }
    return (double(top) + offset) * binHz;
}

void CPitchFinder::Judge() {
    const double binHz = double(m_nRate) / double(m_fft.Size());
    const auto first = std::ptrdiff_t(std::ceil(m_dMinHz / binHz));
    const auto last = std::min(std::ptrdiff_t(std::floor(m_dMaxHz / binHz)),
                               std::ptrdiff_t(m_average.size()) - 1);
    if (last - first < 16)
        return;
    std::ptrdiff_t peak = Smooth(m_average, m_smoothed);
    std::vector<double> band(m_smoothed.begin() + first, m_smoothed.begin() + last + 1);
    std::nth_element(band.begin(), band.begin() + std::ptrdiff_t(band.size() / 2), band.end());
    const double median = band[band.size() / 2];
    // While a tone is listened to, its own place in the average speaks for it.
    if (m_dPitch > 0) {
        const auto at = std::clamp(std::ptrdiff_t(std::lround(m_dPitch / binHz)), first, last);
        if (m_smoothed[std::size_t(at)] * 2 > m_smoothed[std::size_t(peak)])
            peak = at;
    }
    m_dRatio = median > 0 ? m_smoothed[std::size_t(peak)] / median : 0;
    const bool present = m_dRatio >= PresentRatio();
    if (Settled() || present)
        m_bPresent = present;
    if (!present)
        return;
    const double hz = PeakHz(peak);
    if (m_dPitch == 0)
        m_dPitch = hz;
    else if (std::abs(hz - m_dPitch) <= kSameToneHz)
        m_dPitch += 0.5 * (hz - m_dPitch);
}

void CPitchFinder::FollowFast() {
    if (m_dPitch == 0)
        return;
    const double binHz = double(m_nRate) / double(m_fft.Size());
    const auto first = std::ptrdiff_t(std::ceil(m_dMinHz / binHz));
    const auto last =
        std::min(std::ptrdiff_t(std::floor(m_dMaxHz / binHz)), std::ptrdiff_t(m_fast.size()) - 1);
    if (last - first < 16)
        return;
    const std::ptrdiff_t peak = Smooth(m_fast, m_fastSmoothed);
    const auto at = std::clamp(std::ptrdiff_t(std::lround(m_dPitch / binHz)), first, last);
    const double hz = double(peak) * binHz;
    if (std::abs(hz - m_dPitch) <= kSameToneHz ||
        m_fastSmoothed[std::size_t(peak)] < kMoveRatio * m_fastSmoothed[std::size_t(at)]) {
        m_nCandidateFrames = 0;
        return;
    }
    if (m_nCandidateFrames > 0 && std::abs(hz - m_dCandidate) <= kSameToneHz)
        ++m_nCandidateFrames;
    else
        m_nCandidateFrames = 1;
    m_dCandidate = hz;
    if (m_nCandidateFrames >= kFramesToMove) {
        // The slow average still holds the old tone: it starts again from the new one.
        m_average = m_fast;
        m_dPitch = PeakHz(peak);
        m_nCandidateFrames = 0;
    }
}
