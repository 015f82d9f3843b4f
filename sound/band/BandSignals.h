#pragma once

#include <cstddef>
#include <cstdint>

// Signals of one's own for the band to carry in place of its one keyed station: several
// stations coming and going, each with its own pitch, strength and fading. The band adds
// its other stations, static, noise and filter around them as it does around its own.
class IBandSignals {
public:
    virtual ~IBandSignals() = default;
    // Adds the frames [first, first + count) of every signal sounding then to pMix, a tone
    // of amplitude 1 being the band's own station at full strength. Called block after block
    // in order, from frame 0.
    virtual void Add(double* pMix, std::uint64_t first, std::size_t count) = 0;
};
