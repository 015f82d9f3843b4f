#pragma once

#include <cstdint>
#include <random>

// The practice texts' pseudo-random draws: a seeded source of whole numbers from 0 to
// 32767, drawn modulo a bound. A Mersenne twister stands behind it because call signs
// are drawn with seeds that lie ten apart, and its seeding spreads neighbouring seeds
// far apart, where a plain linear congruential source would give related call signs.
class CRandomSource {
public:
    static constexpr int kMax = 32767;

    explicit CRandomSource(std::uint32_t seed = 1) { Seed(seed); }

    void Seed(std::uint32_t seed) { m_engine.seed(seed); }
    // 0 to 32767.
    int Rand() { return static_cast<int>(m_engine() >> 17); }
    // A draw modulo m (m from 1 to 32768).
    int Draw(int m) { return Rand() % m; }
    // Draws modulo m again and again until the result is at least k (k below m).
    int DrawAtLeast(int m, int k);

private:
    std::mt19937 m_engine;
};
