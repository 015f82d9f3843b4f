#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a paddle is turned into key-down/up events.
enum class EKeyerMode { Straight, IambicA, IambicB, Ultimatic, Bug };

// "straight", "iambic-a", "iambic-b", "ultimatic", "bug"; nothing for another word.
std::optional<EKeyerMode> ParseKeyerMode(std::string_view name);
const char* KeyerModeName(EKeyerMode mode);

struct SKeyerOptions {
    EKeyerMode mode = EKeyerMode::IambicB;
    int nWpm = 20;
    // Percent of a dit-plus-gap the dit is keyed down: 50 keys a dit as long as the gap
    // after it; more is heavier, less lighter.
    double dWeight = 50;
    // A dah's length over a dit's.
    double dRatio = 3.0;
    // A paddle pressed during an element is remembered and sent after it.
    bool bMemory = true;

    static constexpr int kMinWpm = 5;
    static constexpr int kMaxWpm = 60;
    static constexpr double kMinWeight = 25;
    static constexpr double kMaxWeight = 75;
    static constexpr double kMinRatio = 2.0;
    static constexpr double kMaxRatio = 4.5;

    // Empty when the options are in range, else an English line naming the one that is not.
    static std::string Validate(const SKeyerOptions& options);

    // One dot unit (dit plus the gap after it, halved) in milliseconds, by PARIS.
    double UnitMs() const { return 1200.0 / nWpm; }
    double DitDownMs() const { return 2 * UnitMs() * dWeight / 100; }
    double DahDownMs() const { return DitDownMs() + (dRatio - 1) * UnitMs(); }
    // The gap after an element, so that element plus gap keeps its length in units.
    double GapMs() const { return 2 * UnitMs() - DitDownMs(); }

    bool operator==(const SKeyerOptions&) const = default;
};
