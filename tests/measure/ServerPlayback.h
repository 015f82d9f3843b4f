#pragma once

#include "sound/MessageQueue.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// One playback through the sound server's default sink with its monitor captured: what
// the sink played, the player's messages, and when the playback was started.
struct SServerPlayback {
    std::vector<std::int16_t> samples; // 96000 Hz mono
    std::vector<CMessageQueue::SMessage> messages;
    std::chrono::steady_clock::time_point started;
    int nLastResult = 0;
    std::string strError; // why the capture or the player failed; empty when all went well
};

struct SKeyingOptions;

// With keying, the player plays that timing, those edges and that lead-in.
SServerPlayback PlayThroughServer(const std::string& text, int wpm, int toneHz,
                                  const SKeyingOptions* pKeying = nullptr);
