#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

// Draws an index with a chance proportional to its whole-number weight. Only the raw
// 32-bit output of the Mersenne twister is used, never a standard distribution (whose
// algorithm differs between standard libraries), so a seed gives the same draws on every
// platform.
class CWeightedDraw {
public:
    // A weight of 0 is never drawn; the weights together stay below 2^32.
    explicit CWeightedDraw(const std::vector<std::uint32_t>& weights);

    // False when every weight is 0: nothing can be drawn.
    bool CanDraw() const { return m_nTotal > 0; }
    // An index of the weights (CanDraw must hold).
    std::size_t Draw(std::mt19937& engine) const;

    // A whole number from 0 to bound - 1, each as likely: draws that would favour the
    // low numbers are thrown away and drawn again.
    static std::uint32_t Uniform(std::mt19937& engine, std::uint32_t bound);

private:
    std::vector<std::uint64_t> m_cumulative; // the running sums of the weights
    std::uint64_t m_nTotal = 0;
};
