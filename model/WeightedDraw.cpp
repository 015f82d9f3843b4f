/*
 * Turns weights into running sums and finds the one a uniform number falls under.
 */
#include "model/WeightedDraw.h"

#include <algorithm>

CWeightedDraw::CWeightedDraw(const std::vector<std::uint32_t>& weights) {
    m_cumulative.reserve(weights.size());
    for (const std::uint32_t weight : weights) {
        m_nTotal += weight;
        m_cumulative.push_back(m_nTotal);
    }
}

std::size_t CWeightedDraw::Draw(std::mt19937& engine) const {
    const std::uint64_t r = Uniform(engine, static_cast<std::uint32_t>(m_nTotal));
    // Weights 3, 0, 2 give sums 3, 3, 5: a draw of 3 lands on index 2, passing the zero weight.
    const auto above = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), r);
    return static_cast<std::size_t>(above - m_cumulative.begin());
}

std::uint32_t CWeightedDraw::Uniform(std::mt19937& engine, std::uint32_t bound) {
    if (bound <= 1)
        return 0;
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
    // For bound 10 the limit is 4294967290, so the top six values are redrawn.
    const std::uint64_t limit = kRange - kRange % bound;
    std::uint64_t x = engine();
    while (x >= limit)
        x = engine();
    return static_cast<std::uint32_t>(x % bound);
}
