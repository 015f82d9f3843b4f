/*
 * Checks keying options against the ranges declared with them and words the first failure as a
 * sentence.
 */
#include "sound/keying/KeyingOptions.h"

#include <cmath>

namespace {

// Both ends of the range are allowed.
bool Within(int value, SKeyingOptions::SRange range) {
    return value >= range.nMin && value <= range.nMax;
}

// Builds, for example, "The tone must be between 100 and 3000 Hz." An empty unit leaves out the
// space before it as well.
std::string Between(const char* what, SKeyingOptions::SRange range, const char* unit) {
    std::string text = std::string("The ") + what + " must be between " +
                       std::to_string(range.nMin) + " and " + std::to_string(range.nMax);
    if (*unit)
        text += std::string(" ") + unit;
    return text + ".";
}

} // namespace

std::string SKeyingOptions::Validate(const SKeyingOptions& options) {
    // An enum can hold a value cast from some other number, so the timing is checked too.
    if (options.timing != ETiming::Tutor && options.timing != ETiming::Standard)
        return "The timing must be tutor or standard.";
    if (!Within(options.nWpm, kWpmRange))
        return Between("character speed", kWpmRange, "words per minute");
    if (!Within(options.nEffectiveWpm, kEffectiveWpmRange))
        return Between("effective speed", kEffectiveWpmRange, "words per minute (0 for none)");
    if (!Within(options.nFarnsworth, kFarnsworthRange))
        return Between("Farnsworth factor", kFarnsworthRange, "");
    if (!Within(options.nToneHz, kToneRange))
        return Between("tone", kToneRange, "Hz");
    const double rise = options.dRiseMs;
    // 0 lies outside the range and is let through on its own, while 0.5 is refused. The negated
    // form also refuses NaN, for which every comparison here is false.
    if (!(rise == 0 || (rise >= kRiseMsRange.nMin && rise <= kRiseMsRange.nMax)))
        return Between("rise time", kRiseMsRange, "ms (0 for hard edges)");
    if (!Within(options.nLeadInMs, kLeadInMsRange))
        return Between("lead-in", kLeadInMsRange, "ms");
    if (!Within(options.nSampleRate, kSampleRateRange))
        return Between("sample rate", kSampleRateRange, "Hz");
    return {};
}
