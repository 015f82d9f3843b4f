#include "sound/band/BandRandom.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kSqrtHalf = 0.70710678118654752440;
} // namespace

std::uint64_t CBandRandom::StreamSeed(std::uint64_t seed, std::uint64_t part) {
    std::uint64_t z = seed + (part + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double CBandRandom::Uniform() {
    // The top 53 bits, offset by half a step so that 0 never comes.
    return (static_cast<double>(m_engine() >> 11) + 0.5) * 0x1.0p-53;
}

double CBandRandom::Gaussian() {
    if (m_bHasSpare) {
        m_bHasSpare = false;
        return m_dSpare;
    }
    double u = 0;
    double v = 0;
    double s = 0;
    do {
        u = 2.0 * Uniform() - 1.0;
        v = 2.0 * Uniform() - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double factor = std::sqrt(-2.0 * Log(s) / s);
    m_dSpare = v * factor;
    m_bHasSpare = true;
    return u * factor;
}

double CBandRandom::Log(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent); // exact: m in [0.5, 1)
    if (m < kSqrtHalf) {
        m *= 2.0;
        --exponent;
    }
    // ln m = 2 atanh z with z = (m - 1) / (m + 1), |z| < 0.172.
    const double z = (m - 1.0) / (m + 1.0);
    const double z2 = z * z;
    double series = 1.0 / 21;
    for (int k = 19; k >= 1; k -= 2)
        series = 1.0 / k + z2 * series;
    return 2.0 * z * series + exponent * kLn2;
}

void CBandRandom::SinCos(double x, double& sine, double& cosine) {
    // Reduce to [-pi, pi], take an eighth by series and double the angle three times.
    const double turns = std::nearbyint(x / (2.0 * kPi));
    const double y = (x - turns * 2.0 * kPi) / 8.0;
    const double y2 = y * y;
    double s = y * (1 - y2 / 6 * (1 - y2 / 20 * (1 - y2 / 42 * (1 - y2 / 72 * (1 - y2 / 110)))));
    double c = 1 - y2 / 2 * (1 - y2 / 12 * (1 - y2 / 30 * (1 - y2 / 56 * (1 - y2 / 90))));
    for (int i = 0; i < 3; ++i) {
        const double s2 = 2.0 * s * c;
        c = c * c - s * s;
        s = s2;
    }
    sine = s;
    cosine = c;
}
