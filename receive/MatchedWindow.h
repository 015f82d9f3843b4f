#pragma once

#include <complex>
#include <vector>

// The detector's ticks summed over a window of a chosen length, a filter matched to a tone
// of that length, read as a power once a tick.
class CMatchedWindow {
public:
    static constexpr int kMaxTicks = 256;

    CMatchedWindow();

    void SetTicks(int ticks);
    int Ticks() const { return m_nWindow; }
    // A new pitch: the ticks summed so far are of the old one.
    void Clear();

    float Take(std::complex<double> tick);

private:
    void Resum();

    std::vector<std::complex<double>> m_ticks; // the last kMaxTicks ticks
    std::size_t m_nNext = 0;
    std::complex<double> m_sum{0, 0};
    int m_nWindow = 8;
    int m_nSinceExact = 0;
};
