#pragma once

#include "sound/WaveFormatQuery.h"

// The answer without a sound server to ask: every format is accepted.
class CAcceptAnyFormat : public IWaveFormatQuery {
public:
    bool IsInputFormat(std::uint32_t, const SWaveFormat&) override { return true; }
    static CAcceptAnyFormat& Instance() {
        static CAcceptAnyFormat query;
        return query;
    }
};
