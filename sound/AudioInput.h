#pragma once

#include "sound/WaveFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Given, on the input's own thread, each piece of sound as it arrives, in order.
class IAudioInputSink {
public:
    virtual ~IAudioInputSink() = default;
    virtual void OnCaptured(const std::uint8_t* pData, std::size_t bytes) = 0;
};

// One capture stream from an input device in a wave format. Every call is made from one
// thread, the owner's; the sink is called on the input's thread between Start and the
// return of Stop, never after.
class IAudioInput {
public:
    virtual ~IAudioInput() = default;

    // 0 when the device is reachable and takes the format, else an error code;
    // ErrorText() says why.
    virtual int Open(std::uint32_t deviceNumber, const SWaveFormat& format,
                     IAudioInputSink* pSink) = 0;
    // Starts capture; 0 once sound is on its way.
    virtual int Start() = 0;
    // Ends capture after handing over everything captured up to the call.
    virtual int Stop() = 0;
    virtual void Close() = 0;
    virtual std::string ErrorText() const = 0;
};
