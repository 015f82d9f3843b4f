/*
 * Composes a call from left to right: a shape is drawn from a weighted table, then its prefix,
 * area digit and suffix letters are filled in, and a few calls get an ending. Each choice draws on
 * the object's one engine, so the order of the steps is part of what a seed gives. Changing the
 * table, its order or its weights changes the calls of existing seeds as well.
 */
#include "model/WorldCallSigns.h"

#include "model/WeightedDraw.h"

#include <array>
#include <string_view>

namespace {

// One shape of call: the prefix letters (a '#' is any digit, a '@' any letter), the digits
// the area takes, how many letters the suffix has at the least and at the most, and how
// often it is heard against the others.
struct SShape {
    std::string_view prefix;
    // Each digit listed is equally likely. Empty when the prefix already ends in the area digit,
    // as HB9 and EA8 do.
    std::string_view digits;
    // Must not exceed nMaxSuffix, as the difference plus one becomes the bound of a draw.
    int nMinSuffix;
    int nMaxSuffix;
    // Counts only relative to the sum of all weights: 60 comes three times as often as 20.
    std::uint32_t nWeight;
};

constexpr std::array kShapes{
    // North America
    SShape{"K", "0123456789", 2, 3, 60},
    SShape{"W", "0123456789", 2, 3, 60},
    SShape{"N", "0123456789", 2, 3, 40},
    SShape{"A@", "0123456789", 2, 2, 20},
    SShape{"K@", "0123456789", 2, 2, 15},
    SShape{"W@", "0123456789", 2, 2, 15},
    SShape{"N@", "0123456789", 2, 2, 10},
    SShape{"VE", "1234567", 2, 3, 20},
    SShape{"VA", "2367", 2, 3, 8},
    SShape{"XE", "123", 2, 3, 4},
    // Europe
    SShape{"DL", "123456789", 2, 3, 40},
    SShape{"DJ", "0123456789", 2, 3, 10},
    SShape{"DK", "0123456789", 2, 3, 10},
    SShape{"G", "0134678", 3, 3, 20},
    SShape{"M", "0167", 3, 3, 12},
    SShape{"GM", "03", 3, 3, 4},
    SShape{"GW", "034", 3, 3, 3},
    SShape{"EI", "2345679", 2, 3, 4},
    SShape{"F", "14568", 2, 3, 20},
    SShape{"ON", "34567", 2, 3, 8},
    SShape{"PA", "0123", 2, 3, 10},
    SShape{"I", "12345678", 2, 3, 12},
    SShape{"IK", "0123456789", 3, 3, 10},
    SShape{"IZ", "0123456789", 3, 3, 6},
    SShape{"EA", "12345678", 2, 3, 15},
    SShape{"CT", "127", 2, 3, 4},
    SShape{"HB9", "", 2, 3, 6},
    SShape{"OE", "123456789", 2, 3, 6},
    SShape{"OK", "12", 2, 3, 10},
    SShape{"OM", "2345678", 2, 3, 5},
    SShape{"SP", "123456789", 2, 3, 12},
    SShape{"HA", "135678", 2, 3, 6},
    SShape{"YO", "23456789", 2, 3, 6},
    SShape{"LZ", "12345", 2, 3, 5},
    SShape{"S5", "0123456789", 2, 3, 4},
    SShape{"9A", "1234567", 2, 3, 5},
    SShape{"YU", "1234", 2, 3, 4},
    SShape{"SV", "123456789", 2, 3, 4},
    SShape{"OZ", "123456789", 2, 3, 5},
    SShape{"SM", "0123457", 2, 3, 8},
    SShape{"LA", "123456789", 2, 3, 5},
    SShape{"OH", "0123456789", 2, 3, 8},
    SShape{"ES", "12345", 2, 3, 3},
    SShape{"YL", "2", 2, 3, 3},
    SShape{"LY", "12345", 2, 3, 3},
    SShape{"UA", "013469", 2, 3, 20},
    SShape{"RA", "013469", 2, 3, 8},
    SShape{"UR", "0123456789", 2, 3, 8},
    SShape{"EU", "1678", 2, 3, 4},
    // Asia and Oceania
    SShape{"JA", "0123456789", 3, 3, 25},
    SShape{"JH", "0123456789", 3, 3, 10},
    SShape{"JR", "0123456789", 3, 3, 8},
    SShape{"HL", "12345", 2, 3, 5},
    SShape{"BV", "12", 2, 3, 3},
    SShape{"BY", "1234", 2, 3, 4},
    SShape{"VU", "23", 2, 3, 4},
    SShape{"4X", "1456", 2, 3, 4},
    SShape{"VK", "1234567", 2, 3, 10},
    SShape{"ZL", "1234", 2, 3, 6},
    SShape{"YB", "0123456789", 2, 3, 4},
    SShape{"DU", "1234", 2, 3, 3},
    SShape{"9M", "2", 2, 3, 2},
    // South America and Africa
    SShape{"PY", "1234567", 2, 3, 10},
    SShape{"LU", "1234567", 2, 3, 8},
    SShape{"CE", "1234", 2, 3, 4},
    SShape{"CX", "12345", 2, 3, 3},
    SShape{"HK", "13456", 2, 3, 3},
    SShape{"YV", "1245", 2, 3, 3},
    SShape{"ZS", "1456", 2, 3, 5},
    SShape{"CN", "28", 2, 3, 3},
    SShape{"5Z", "4", 2, 3, 2},
    SShape{"EA8", "", 2, 3, 3},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

// Keeps the order of kShapes, so that an index drawn from these weights is also the index of the
// shape.
std::vector<std::uint32_t> Weights() {
    std::vector<std::uint32_t> weights;
    for (const SShape& shape : kShapes)
        weights.push_back(shape.nWeight);
    return weights;
}

// The string must not be empty: the draw would give 0 and there is no character to read there.
char Pick(std::mt19937& engine, std::string_view from) {
    return from[CWeightedDraw::Uniform(engine, static_cast<std::uint32_t>(from.size()))];
}

} // namespace

std::string CWorldCallSigns::Next() {
    // Built on the first call and shared by all objects; it holds only the sums, while the random
    // state stays in m_engine.
    static const CWeightedDraw kDraw(Weights());
    const SShape& shape = kShapes[kDraw.Draw(m_engine)];
    std::string call;
    for (const char c : shape.prefix)
        call += c == '@' ? Pick(m_engine, kLetters) : c == '#' ? Pick(m_engine, kDigits) : c;
    // Without this check a shape with no digits would reach Pick with an empty string.
    if (!shape.digits.empty())
        call += Pick(m_engine, shape.digits);
    // For 2 to 3 letters the bound is 2, which adds 0 or 1. For 3 to 3 it is 1, which adds 0 and
    // takes nothing from the engine.
    const int letters =
        shape.nMinSuffix +
        static_cast<int>(CWeightedDraw::Uniform(
            m_engine, static_cast<std::uint32_t>(shape.nMaxSuffix - shape.nMinSuffix + 1)));
    for (int i = 0; i < letters; ++i)
        call += Pick(m_engine, kLetters);
    // One call in forty is away from home.
    const std::uint32_t away = CWeightedDraw::Uniform(m_engine, 80);
    // Two of the 80 values add an ending. The longest call from this table has 3 characters up to
    // the digit, 3 letters and these 2, so 8 in all; a longer shape must still fit kMaxLength.
    if (away == 0)
        call += "/P";
    else if (away == 1)
        call += "/M";
    return call;
}
