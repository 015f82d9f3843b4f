#pragma once

#include "contest/ContestTransmission.h"
#include "sound/keying/KeyingOptions.h"

#include <cstdint>
#include <memory>
#include <vector>

class CKeyedSignal;

// The operator's own messages as the sidetone, at the receiver's pitch, added over the
// band's sound a block at a time; each message is dropped once it has been heard out.
class COperatorSidetone {
public:
    static constexpr double kLevel = 0.2; // of full scale

    // options: the receiver's pitch and the rate.
    explicit COperatorSidetone(const SKeyingOptions& options);
    ~COperatorSidetone();

    // A message to be heard from its beginning on.
    void Add(const SContestTransmission& sent);
    // Adds what sounds in the frames from first on to the samples, clipped at full scale.
    void MixInto(std::int16_t* pSamples, std::size_t count, std::uint64_t first);

private:
    struct STone {
        std::unique_ptr<CKeyedSignal> pSignal;
        std::uint64_t nFirst;
        std::uint64_t nEnd;
    };

    SKeyingOptions m_options;
    std::vector<STone> m_tones;
    std::vector<double> m_mix;
};
