/*
 * Collects the options of the keyed sound and the band while the command line is parsed, and
 * judges them together afterwards. The handlers check little more than the form of a value, since
 * the options may come in any order and their limits depend on each other. Band conditions are
 * kept as a list of small functions, which TakeBand runs over the preset. TakeKeying settles which
 * timing applies and fills the keying options. The handlers hold a pointer to this object, so it
 * has to outlive the options it hands out and must not move.
 */
#include "cli/KeyingArguments.h"

#include "cli/CliContext.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyingOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The text must be a finite number to its very end: "2.5x" stops at the "x", and "inf", "nan" and
// "1e999" fail the last test. Empty text needs its own test, because strtod then stops at the
// terminating zero as if all had been read. The value is overwritten even when the result is
// false.
bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

} // namespace

// Speed, tone and Farnsworth factor do not set m_bKeyingGiven, so giving only these leaves
// KeyingAsked false.
CCliOption CKeyingArguments::Wpm(int highest, std::string help) {
    return CCliOption::Whole("--wpm", "N", 1, highest, std::move(help),
                             [this](int value) { m_nWpm = value; });
}

CCliOption CKeyingArguments::Tone(std::string help) {
    // The keyed sound checks its own range once every option is known.
    return CCliOption::Whole("--tone", "HZ", 0, 20000, std::move(help),
                             [this](int value) { m_nTone = value; });
}

CCliOption CKeyingArguments::Farnsworth(std::string help) {
    return CCliOption::Whole("--farnsworth", "F", 0, 99, std::move(help), [this](int value) {
        // The factor alone cannot show that the option was given, as 0 is both its default and a
        // valid value; TakeKeying needs the flag to find conflicts.
        m_nFarnsworth = value;
        m_bFarnsworth = true;
    });
}

CCliOption CKeyingArguments::Timing(std::string help) {
    return CCliOption::Value("--timing", "T", std::move(help),
                             [this](const std::string& text) {
                                 m_bKeyingGiven = true;
                                 if (text != "tutor" && text != "standard")
                                     return "--timing takes tutor or standard, not '" + text + "'";
                                 m_strTiming = text;
                                 return std::string();
                             })
        .Choices({"tutor", "standard"});
}

CCliOption CKeyingArguments::EffectiveWpm(std::string help) {
    return CCliOption::Whole(
        "--effective-wpm", "E", 0, 1000000, std::move(help),
        [this](int value) {
            m_bKeyingGiven = true;
            // Every value taken here is 0 or more, so the starting value of -1 keeps meaning "not
            // given".
            m_nEffectiveWpm = value;
        },
        false);
}

CCliOption CKeyingArguments::RiseMs(std::string help) {
    return CCliOption::Value("--rise-ms", "R", std::move(help), [this](const std::string& text) {
        m_bKeyingGiven = true;
        // A decimal such as 2.5; the keyed sound checks the range.
        double rise = 0;
        if (!ParseNumber(text, rise))
            return "--rise-ms takes a number of milliseconds, not '" + text + "'";
        m_dRiseMs = rise;
        return std::string();
    });
}

CCliOption CKeyingArguments::LeadInMs(std::string help) {
    return CCliOption::Whole(
        "--lead-in-ms", "L", 0, 1000000, std::move(help),
        [this](int value) {
            m_bKeyingGiven = true;
            m_nLeadInMs = value;
        },
        false);
}

CCliOption CKeyingArguments::BandNumber(std::string longName, std::string valueName,
                                        std::string help, bool whole,
                                        std::function<FSetting(double)> setting) {
    // Copied before longName is moved into the option, because the handler needs the name for its
    // messages.
    const std::string name = longName;
    return CCliOption::Value(std::move(longName), std::move(valueName), std::move(help),
                             [this, name, whole, setting](const std::string& text) {
                                 double value = 0;
                                 if (!ParseNumber(text, value))
                                     return name + " takes a number, not '" + text + "'";
                                 // The limit of a million keeps the later casts to int within
                                 // range. "500.5" and "2e6" are refused here, while "1e3" passes
                                 // as 1000 and a negative whole number is left to the check in
                                 // TakeBand.
                                 if (whole &&
                                     (value != std::floor(value) || std::fabs(value) > 1e6))
                                     return name + " takes a whole number, not '" + text + "'";
                                 // The value is wrapped in a function and not applied yet, since a
                                 // --band further along the command line would otherwise replace
                                 // it.
                                 m_bandSettings.push_back(setting(value));
                                 return std::string();
                             });
}

std::vector<CCliOption> CKeyingArguments::Band(const std::vector<std::string>& help) {
    using SConditions = SBandConditions;
    // A command may pass fewer than ten help texts; the options beyond the end of the list get an
    // empty one.
    const auto helpOf = [&help](std::size_t i) { return i < help.size() ? help[i] : ""; };
    std::vector<CCliOption> options;
    // An unknown name is refused here, and TakeBand relies on that when it dereferences the preset
    // without a test. If --band is repeated, the last one counts.
    options.push_back(CCliOption::Value("--band", "PRESET", helpOf(0),
                                        [this](const std::string& text) {
                                            if (!SConditions::Preset(text))
                                                return "--band takes Clean, \"Quiet band\", "
                                                       "\"Noisy band\", Contest or \"Mobile "
                                                       "with fading\", not '" +
                                                       text + "'";
                                            m_strBandPreset = text;
                                            return std::string();
                                        })
                          .Choices(std::vector<std::string>(SConditions::kPresetNames.begin(),
                                                            SConditions::kPresetNames.end())));
    // Giving a ratio also switches the noise on, even over a preset without noise.
    options.push_back(BandNumber("--snr", "DB", helpOf(1), false, [](double value) -> FSetting {
        return [value](SConditions& band) {
            band.bNoise = true;
            band.dSnrDb = value;
        };
    }));
    // The flag is set while parsing, apart from the stored setting, so that TakeBand can tell a
    // bandwidth the user gave from one that came with the preset.
    options.push_back(
        BandNumber("--bandwidth", "HZ", helpOf(2), true, [this](double value) -> FSetting {
            m_bBandwidthGiven = true;
            return
                [whole = static_cast<int>(value)](SConditions& band) { band.nBandwidthHz = whole; };
        }));
    options.push_back(BandNumber("--filter", "HZ", helpOf(3), true, [](double value) -> FSetting {
        return [whole = static_cast<int>(value)](SConditions& band) { band.nFilterHz = whole; };
    }));
    options.push_back(
        CCliOption::Value("--qsb", "slow|fast", helpOf(4), [this](const std::string& text) {
            if (text != "slow" && text != "fast")
                return "--qsb takes slow or fast, not '" + text + "'";
            const auto qsb = text == "slow" ? SConditions::EQsb::Slow : SConditions::EQsb::Fast;
            m_bandSettings.push_back([qsb](SConditions& band) { band.qsb = qsb; });
            return std::string();
        }).Choices({"slow", "fast"}));
    options.push_back(BandNumber("--qrm", "N", helpOf(5), true, [](double value) -> FSetting {
        return [whole = static_cast<int>(value)](SConditions& band) { band.nQrmStations = whole; };
    }));
    options.push_back(CCliOption::Flag("--qrn", helpOf(6), [this] {
        m_bandSettings.push_back([](SConditions& band) { band.bQrn = true; });
    }));
    options.push_back(BandNumber("--drift", "HZ", helpOf(7), false, [](double value) -> FSetting {
        return [value](SConditions& band) { band.dDriftHz = value; };
    }));
    options.push_back(
        BandNumber("--fist", "PERCENT", helpOf(8), false, [](double value) -> FSetting {
            return [value](SConditions& band) { band.dFistPercent = value; };
        }));
    // Read as a 64-bit integer and not through BandNumber, because a double cannot hold every
    // whole number above 2^53. For an unsigned target from_chars takes no minus sign, so "-1" is
    // refused, and 18446744073709551616 is reported as out of range.
    options.push_back(CCliOption::Value("--seed", "N", helpOf(9), [this](const std::string& text) {
        std::uint64_t seed = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
        if (text.empty() || ec != std::errc() || ptr != end)
            return "--seed takes a whole number from 0 to 18446744073709551615, not '" + text + "'";
        m_bandSettings.push_back([seed](SConditions& band) { band.seed = seed; });
        return std::string();
    }));
    return options;
}

bool CKeyingArguments::TakeBand(std::optional<SBandConditions>& band) const {
    band.reset();
    SBandConditions conditions;
    // Only what is asked for: without a preset that has it, or --snr, there is no noise.
    conditions.bNoise = false;
    // The preset replaces all the conditions, the noise switch included, so it has to come before
    // the single settings. With "--snr 10 --band Clean" the preset is still applied first, and the
    // noise at 10 dB stays.
    if (m_strBandPreset)
        conditions = *SBandConditions::Preset(*m_strBandPreset);
    for (const auto& setting : m_bandSettings)
        setting(conditions);
    // Can only be decided after all settings have run, as --snr may follow --bandwidth.
    if (m_bBandwidthGiven && !conditions.bNoise) {
        m_cli.Usage("--bandwidth is the bandwidth the noise is counted in: give --snr, or a --band "
                    "preset with noise");
        return false;
    }
    if (const std::string refusal = SBandConditions::Validate(conditions); !refusal.empty()) {
        m_cli.Usage(refusal);
        return false;
    }
    // Valid conditions that leave the sound unchanged still return true, but band stays empty. A
    // caller therefore has to look at both the result and the optional.
    conditions.bEnabled = conditions.ChangesSound();
    if (conditions.bEnabled)
        band = conditions;
    return true;
}

// The conflicts between options are settled first, then the fields are filled, and Validate sees
// the finished set. After a false from Validate the fields of keying have already been
// overwritten.
bool CKeyingArguments::TakeKeying(int sampleRate, SKeyingOptions& keying) const {
    const bool effective = m_nEffectiveWpm >= 0;
    if (effective && m_bFarnsworth) {
        m_cli.Usage("--effective-wpm and --farnsworth are two ways of spacing the characters: "
                    "give one of them");
        return false;
    }
    if (effective && m_strTiming == "tutor") {
        m_cli.Usage("--effective-wpm is for the standard timing; the tutor timing spaces with "
                    "--farnsworth");
        return false;
    }
    // An effective speed without --timing selects the standard timing by itself. By this point
    // "tutor" together with an effective speed has been refused, so the remaining conflict is a
    // Farnsworth factor with the standard timing.
    const bool standard = m_strTiming == "standard" || (effective && m_strTiming.empty());
    if (standard && m_bFarnsworth) {
        m_cli.Usage("--farnsworth is for the tutor timing; the standard timing spaces with "
                    "--effective-wpm");
        return false;
    }
    // With the default of 15 words per minute, --effective-wpm 18 is refused and 15 is accepted.
    if (effective && m_nEffectiveWpm > m_nWpm) {
        m_cli.Usage("--effective-wpm " + std::to_string(m_nEffectiveWpm) +
                    " is above the character speed: the overall speed is 1 to --wpm " +
                    std::to_string(m_nWpm));
        return false;
    }
    keying.timing = standard ? ETiming::Standard : ETiming::Tutor;
    keying.nWpm = m_nWpm;
    keying.nEffectiveWpm = effective ? m_nEffectiveWpm : 0;
    keying.nFarnsworth = m_nFarnsworth;
    keying.nToneHz = m_nTone;
    keying.dRiseMs = m_dRiseMs;
    keying.nLeadInMs = m_nLeadInMs;
    keying.nSampleRate = sampleRate;
    // Tone, rise time and lead-in get their real limits here, since their options take a wider
    // range or any finite number.
    if (const std::string refusal = SKeyingOptions::Validate(keying); !refusal.empty()) {
        m_cli.Usage(refusal);
        return false;
    }
    return true;
}

// The text comes last, so a mistake in the options is reported before any input is taken. Refused
// options give 2 and a text that cannot be taken gives 1. When the keyed sound is neither required
// nor asked for, keying is left as the caller passed it.
int CKeyingArguments::TakeSound(int sampleRate, bool keyingAlways,
                                const std::vector<std::string>& words,
                                std::optional<SKeyingOptions>& keying,
                                std::optional<SBandConditions>& band, std::string& text) const {
    if (keyingAlways || KeyingAsked()) {
        keying.emplace();
        if (!TakeKeying(sampleRate, *keying))
            return 2;
    }
    if (!TakeBand(band))
        return 2;
    if (!m_cli.TakeText(words, text))
        return 1;
    return 0;
}
