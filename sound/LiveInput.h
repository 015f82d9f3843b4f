#pragma once

#include <cstdint>
#include <string>

class CSampleRing;

// Where live sound is listened to.
enum class ELiveSource {
    DefaultInput, // the default sound input: a microphone, a receiver's line
    OwnOutput,    // what the default output plays, the tutor's own sound included
    Named,        // a source the server knows by name
};

// A live stream of mono samples of full scale 1 from the sound server, for the decoder.
// Start and Stop are called from one thread, the owner's; the samples are pushed into the
// ring on the input's own thread, which never waits for the reader.
class ILiveInput {
public:
    virtual ~ILiveInput() = default;

    // Starts listening to source (name only for ELiveSource::Named) at rate samples a
    // second; false with ErrorText() when the server or the source is not there.
    virtual bool Start(ELiveSource source, const std::string& name, int rate,
                       CSampleRing* pRing) = 0;
    virtual void Stop() = 0;
    // True while started and the stream still delivers; false once the server let it go.
    virtual bool IsRunning() const = 0;
    // Samples delivered since Start, from any thread: the sample clock.
    virtual std::uint64_t SamplesDelivered() const = 0;
    virtual std::string ErrorText() const = 0;
};
