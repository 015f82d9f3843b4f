#pragma once

#include "sound/WaveFormat.h"

#include <pulse/sample.h>

#include <optional>
#include <string>

// The PulseAudio sample spec of a PCM wave format, or nothing when the server has none
// for it. WAV samples are little-endian on every machine.
std::optional<pa_sample_spec> PulseSampleSpec(const SWaveFormat& format);
// The source a device number names: the default source for the wave mapper, the default
// sink's monitor for the output monitor, else the source of that index.
std::string PulseSourceName(std::uint32_t deviceNumber);
