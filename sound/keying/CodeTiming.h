#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Morse timing shared by the live player, the sound-file generator and the estimate.
class CCodeTiming {
public:
    // The players' code of one byte of upper-cased text: " " for the space, the table's
    // code for bytes 33 to 95, empty for everything else.
    static std::string_view GetCharCode(unsigned char c);
    // d = (12 / w) / 10 seconds, kept in single precision; speeds below 1 count as 1.
    static float GetDotSeconds(int wordsPerMinute);
    // A duration truncated toward zero to whole milliseconds.
    static int ToMilliseconds(double milliseconds);
    // The units of the completion-time estimate for an upper-cased text and Farnsworth F.
    static std::uint32_t CountUnits(std::string_view text, int farnsworth);
    static double GetPlayTime(float dotSeconds, std::uint32_t units);
    // "%02d:%02d:%02d": hours within the day, minutes, seconds; fractions are cut.
    static std::string FormatCompletionTime(double seconds);
    // The same with every whole hour, a day and more included (the command line's estimate).
    static std::string FormatTotalTime(double seconds);
    // The upper-cased copy the players keep (ASCII letters only change).
    static std::string UpperCase(std::string_view text);
};
