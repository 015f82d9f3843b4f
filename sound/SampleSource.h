#pragma once

#include <cstddef>
#include <cstdint>

// A finite stream of 16-bit mono samples, pulled a block at a time, so that a sound of
// any length is written with a buffer of fixed size. Its length is known before the
// first block, so that a file's size can be checked and progress shown.
class ISampleSource {
public:
    virtual ~ISampleSource() = default;
    virtual int SampleRate() const = 0;
    // Every sample this source gives, counted before the first Render.
    virtual std::uint64_t TotalFrames() const = 0;
    // Fills up to maxFrames samples from where the last call stopped; 0 at the end.
    virtual std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) = 0;
};
