#pragma once

#include <chrono>

// The program's clock for key events: milliseconds on the steady clock, fractions kept.
inline double SteadyMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
