/*
 * Draws practice text from a fixed table of upper-case words, with a random generator made afresh
 * from the caller's seed, so no state passes from one call to the next.
 */
#include "app/practice/CommonWords.h"

#include "model/PracticeTextGenerator.h"

#include <array>
#include <random>

namespace {

// Keep the size in step with the list: with fewer words the array ends in empty views, which would
// be drawn as bare blanks.
constexpr std::array<std::string_view, 100> kWords = {
    "THE",   "OF",    "AND",   "TO",   "IN",   "IS",   "YOU",   "THAT", "IT",    "HE",
    "WAS",   "FOR",   "ON",    "ARE",  "AS",   "WITH", "HIS",   "THEY", "AT",    "BE",
    "THIS",  "HAVE",  "FROM",  "OR",   "ONE",  "HAD",  "BY",    "WORD", "BUT",   "NOT",
    "WHAT",  "ALL",   "WERE",  "WE",   "WHEN", "YOUR", "CAN",   "SAID", "THERE", "USE",
    "AN",    "EACH",  "WHICH", "SHE",  "DO",   "HOW",  "THEIR", "IF",   "WILL",  "UP",
    "OTHER", "ABOUT", "OUT",   "MANY", "THEN", "THEM", "THESE", "SO",   "SOME",  "HER",
    "WOULD", "MAKE",  "LIKE",  "TIME", "NAME", "GOOD", "HERE",  "WORK", "HOME",  "DAY",
    "CQ",    "DE",    "RST",   "QTH",  "QSL",  "QRZ",  "QRM",   "QSB",  "QRP",   "QSO",
    "OP",    "ANT",   "RIG",   "WX",   "TNX",  "FB",   "OM",    "YL",   "HR",    "UR",
    "ES",    "PSE",   "AGN",   "BK",   "CUL",  "GM",   "GA",    "GE",   "73",    "SK",
};

} // namespace

std::span<const std::string_view> CCommonWords::Words() {
    return kWords;
}

std::string CCommonWords::MakeText(int count, std::uint32_t seed) {
    count = CPracticeTextGenerator::LimitWordCount(count);
    std::mt19937 random(seed);
    // Both ends are included, so the last index is 99 for 100 words; the size itself would read
    // past the table.
    std::uniform_int_distribution<std::size_t> pick(0, kWords.size() - 1);
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kWords[pick(random)];
        text += ' ';
    }
    return text;
}
