/*
 * Reorders the input by reversed index bits, then combines ever longer blocks from tables made
 * once. The result is not scaled by the length, and the data must hold at least Size() values.
 */
#include "receive/Fft.h"

#include <cmath>
#include <numbers>

CFft::CFft(std::size_t size) : m_nSize(size), m_twiddles(size / 2), m_reversed(size) {
    for (std::size_t k = 0; k < size / 2; ++k)
        m_twiddles[k] = std::polar(1.0, -2 * std::numbers::pi * double(k) / double(size));
    std::size_t bits = 0;
    while ((std::size_t(1) << bits) < size)
        ++bits;
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        // With 8 points, index 1 (001) maps to 4 (100).
        for (std::size_t b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        m_reversed[i] = r;
    }
}

void CFft::Forward(std::vector<std::complex<double>>& data) const {
    for (std::size_t i = 0; i < m_nSize; ++i) {
        // Swaps each pair once; a second swap would undo it.
        if (i < m_reversed[i])
            std::swap(data[i], data[m_reversed[i]]);
    }
    for (std::size_t half = 1; half < m_nSize; half *= 2) {
        // One table serves all stages: 8 points use steps 4, 2 and 1.
        const std::size_t step = m_nSize / (2 * half);
        for (std::size_t start = 0; start < m_nSize; start += 2 * half) {
            for (std::size_t k = 0; k < half; ++k) {
                const std::complex<double> odd = data[start + k + half] * m_twiddles[k * step];
                data[start + k + half] = data[start + k] - odd;
                data[start + k] += odd;
            }
        }
    }
}
