/*
 * Checks a set of band conditions, supplies the named ready-made sets and tells whether a set
 * alters the plain tone. Validation takes the fields in a fixed order and stops at the first bad
 * one, so the text names a single problem even when several exist. Presets start from the struct's
 * defaults and override only what differs, so changing a default changes them too.
 */
#include "sound/band/BandConditions.h"

#include <cmath>
#include <sstream>

namespace {

using SRange = SBandConditions::SRange;

bool Within(double value, SRange range) {
    return value >= range.dMin && value <= range.dMax; // false for NaN
}

// An empty unit leaves no stray space before the full stop; with "Hz" the drift range reads "The
// drift must be between 0 and 50 Hz."
std::string Between(const char* what, SRange range, const char* unit) {
    std::ostringstream text;
    text << "The " << what << " must be between " << range.dMin << " and " << range.dMax;
    if (*unit)
        text << " " << unit;
    text << ".";
    return text.str();
}

} // namespace

std::string SBandConditions::Validate(const SBandConditions& c) {
    if (!Within(c.dSnrDb, kSnrDbRange))
        return Between("signal-to-noise ratio", kSnrDbRange, "dB");
    if (!Within(c.nBandwidthHz, kBandwidthHzRange))
        return Between("noise bandwidth", kBandwidthHzRange, "Hz");
    // Zero lies below the range's minimum of 100, so it has to be let through first; 50 is still
    // refused.
    if (c.nFilterHz != 0 && !Within(c.nFilterHz, kFilterHzRange))
        return Between("filter width", kFilterHzRange, "Hz (0 for no filter)");
    // An enum class can hold a cast number that matches no enumerator, hence the test.
    if (c.qsb != EQsb::Off && c.qsb != EQsb::Slow && c.qsb != EQsb::Fast)
        return "The fading must be off, slow or fast.";
    if (!Within(c.nQrmStations, kQrmStationsRange))
        return Between("number of other stations", kQrmStationsRange, "");
    if (!Within(c.dDriftHz, kDriftHzRange))
        return Between("drift", kDriftHzRange, "Hz");
    if (!Within(c.dFistPercent, kFistPercentRange))
        return Between("fist spread", kFistPercentRange, "percent");
    if (!Within(c.dWeighting, kWeightingRange))
        return Between("weighting", kWeightingRange, "");
    return {};
}

std::optional<SBandConditions> SBandConditions::Preset(std::string_view name) {
    SBandConditions c;
    // Returns before bEnabled is set, so this preset stays disabled; bNoise defaults to true and
    // must be cleared for ChangesSound to give false.
    if (name == "Clean") {
        c.bNoise = false;
        return c;
    }
    c.bEnabled = true;
    if (name == "Quiet band") {
        c.dSnrDb = 20;
        c.nFilterHz = 500;
        c.dFistPercent = 4;
    } else if (name == "Noisy band") {
        c.dSnrDb = 3;
        c.nFilterHz = 500;
        c.qsb = EQsb::Slow;
        c.nQrmStations = 1;
        c.bQrn = true;
        c.dDriftHz = 1;
        c.dFistPercent = 8;
    } else if (name == "Contest") {
        c.dSnrDb = 10;
        c.nFilterHz = 400;
        c.nQrmStations = 4;
        c.dFistPercent = 3;
    } else if (name == "Mobile with fading") {
        c.dSnrDb = 6;
        c.nFilterHz = 800;
        c.qsb = EQsb::Fast;
        c.bQrn = true;
        c.dDriftHz = 3;
        c.dFistPercent = 10;
    } else {
        return std::nullopt;
    }
    return c;
}

bool SBandConditions::ChangesSound() const {
    // bEnabled is not consulted: a default-constructed set gives true through bNoise although it
    // is disabled. Weighting is neutral at 1, not 0.
    return bNoise || nFilterHz != 0 || qsb != EQsb::Off || nQrmStations != 0 || bQrn ||
           dDriftHz != 0 || dFistPercent != 0 || dWeighting != 1;
}
