/*
 * Translates keyer modes to and from their names and checks options against their limits, with one
 * table deciding which modes exist for all three.
 */
#include "sending/KeyerOptions.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<EKeyerMode, const char*>, 5> kModeNames{{
    {EKeyerMode::Straight, "straight"},
    {EKeyerMode::IambicA, "iambic-a"},
    {EKeyerMode::IambicB, "iambic-b"},
    {EKeyerMode::Ultimatic, "ultimatic"},
    {EKeyerMode::Bug, "bug"},
}};

// Fractions are cut off: 25.0 reads "25", but 4.5 would read "4", so the ratio's message cannot be
// built with this.
std::string Range(double low, double high) {
    return std::to_string(static_cast<int>(low)) + " to " + std::to_string(static_cast<int>(high));
}

} // namespace

std::optional<EKeyerMode> ParseKeyerMode(std::string_view name) {
    for (const auto& [mode, text] : kModeNames) {
        if (name == text)
            return mode;
    }
    return std::nullopt;
}

// The pointer is to a string literal and stays valid; a value outside the table gets the default
// mode's name.
const char* KeyerModeName(EKeyerMode mode) {
    for (const auto& [each, text] : kModeNames) {
        if (each == mode)
            return text;
    }
    return "iambic-b";
}

std::string SKeyerOptions::Validate(const SKeyerOptions& options) {
    if (options.nWpm < kMinWpm || options.nWpm > kMaxWpm)
        return "the speed must be " + Range(kMinWpm, kMaxWpm) + " wpm";
    // The negated tests refuse NaN as well.
    if (!(options.dWeight >= kMinWeight && options.dWeight <= kMaxWeight))
        return "the weight must be " + Range(kMinWeight, kMaxWeight) + " percent";
    if (!(options.dRatio >= kMinRatio && options.dRatio <= kMaxRatio))
        return "the dah:dit ratio must be 2 to 4.5";
    // Catches a value cast to the enum that names no mode.
    for (const auto& [mode, text] : kModeNames) {
        if (mode == options.mode)
            return {};
    }
    return "the keyer mode is unknown";
}
