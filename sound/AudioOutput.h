#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Told, on the output's own thread, when a mark's place in the stream is being heard.
class IMarkSink {
public:
    virtual ~IMarkSink() = default;
    virtual void OnMarkPlayed(std::uint64_t token) = 0;
};

// One continuous output stream of unsigned 8-bit mono samples at 96000 Hz. Samples are
// played in the order written with no gap between writes; when the writer falls behind,
// the output plays silence rather than stopping. Called from one thread, the player's.
class IAudioOutput {
public:
    static constexpr int kSampleRate = 96000;

    virtual ~IAudioOutput() = default;

    // 0 when the stream is open and primed, else an error code; ErrorText() says why.
    virtual int Open(IMarkSink* pMarks) = 0;
    virtual void Close() = 0;
    // Queues samples; blocks while about a tenth of a second is queued ahead of what
    // is heard. False when the stream has failed.
    virtual bool Write(const std::uint8_t* pSamples, std::size_t count) = 0;
    // Asks for OnMarkPlayed(token) when everything written so far has been heard.
    virtual void Mark(std::uint64_t token) = 0;
    // Returns when everything written has been heard and every mark delivered.
    virtual void Drain() = 0;
    virtual std::string ErrorText() const = 0;
};
