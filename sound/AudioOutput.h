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
// the output plays silence rather than stopping. What one Write queues is an element (a
// tone, or a piece of silence). Called from one thread, the player's, except Discard.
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
    // Cuts the stream short after the element being heard: that element plays to its end
    // (also the part of it still being written), every later element already queued is
    // dropped or heard as silence, and every Write until the next Open is dropped. Marks
    // keep their order; those of dropped samples are delivered when the element being
    // heard ends. May be called from any thread, also while the stream is closed or
    // opening, when it does nothing.
    virtual void Discard() = 0;
    virtual std::string ErrorText() const = 0;
};
