#pragma once

#include <cstdint>
#include <random>

// The draws of the band's noise, fading and fist: a 64-bit Mersenne twister, whose output
// the standard fixes, turned into uniform and Gaussian numbers by hand with nothing but
// arithmetic and a square root, so that a seed gives the same numbers on every platform.
class CBandRandom {
public:
    explicit CBandRandom(std::uint64_t seed) : m_engine(seed) {}

    // The seed of a separate stream for one part of the sound, spread by splitmix64 so
    // that neighbouring parts draw unrelated numbers.
    static std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t part);

    // Uniform in (0, 1): never 0, so its logarithm is finite.
    double Uniform();
    // Uniform in [lo, hi).
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Standard normal (Marsaglia's polar method).
    double Gaussian();

    // The natural logarithm of a positive finite number from its exponent and a series on
    // the mantissa: the same on every platform, within a few units in the last place.
    static double Log(double x);
    // sin and cos of x for |x| up to a few turns' worth of radians, likewise by hand.
    static void SinCos(double x, double& sine, double& cosine);

private:
    std::mt19937_64 m_engine;
    double m_dSpare = 0;
    bool m_bHasSpare = false;
};
