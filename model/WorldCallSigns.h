#pragma once

#include <cstdint>
#include <random>
#include <string>

// Amateur call signs as they are heard on the air the world over: a prefix of a country's
// ITU allocation in the shape its licensing authority gives (DL1ABC, G4XYZ, JA1QRZ, VK2AB,
// 9A3XY, K1ABC, W2XX, AA4ZZ), drawn by how often each is heard, with an occasional /P or /M.
// A pure function of the engine's state: a seed gives the same calls on every platform.
class CWorldCallSigns {
public:
    // The longest call drawn, suffix included.
    static constexpr std::size_t kMaxLength = 10;

    explicit CWorldCallSigns(std::uint32_t seed) : m_engine(seed) {}

    std::string Next();

private:
    std::mt19937 m_engine;
};
