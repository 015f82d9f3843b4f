/*
 * Keeps a running complex sum over the newest ticks of a ring, adding the tick that enters and
 * taking off the one that leaves.
 */
#include "receive/MatchedWindow.h"

#include <algorithm>

CMatchedWindow::CMatchedWindow() : m_ticks(kMaxTicks) {}

void CMatchedWindow::SetTicks(int ticks) {
    const int window = std::clamp(ticks, 1, kMaxTicks - 1);
    if (window == m_nWindow)
        return;
    m_nWindow = window;
    // The ring holds more ticks than the window, so a longer window is filled from ticks already
    // taken.
    Resum();
}

void CMatchedWindow::Clear() {
    std::fill(m_ticks.begin(), m_ticks.end(), std::complex<double>{});
    m_sum = {};
}

void CMatchedWindow::Resum() {
    m_sum = {};
    for (int i = 1; i <= m_nWindow; ++i)
        m_sum += m_ticks[(m_nNext + m_ticks.size() - std::size_t(i)) % m_ticks.size()];
}

float CMatchedWindow::Take(std::complex<double> tick) {
    const std::size_t size = m_ticks.size();
    // With a window of 8 and m_nNext at 3, the tick leaving is in slot 251.
    m_sum += tick - m_ticks[(m_nNext + size - std::size_t(m_nWindow)) % size];
    m_ticks[m_nNext] = tick;
    m_nNext = (m_nNext + 1) % size;
    // Rounding in the running sum is cleared now and then by summing afresh.
    if (++m_nSinceExact >= 4096) {
        m_nSinceExact = 0;
        Resum();
    }
    return float(std::norm(m_sum));
}
