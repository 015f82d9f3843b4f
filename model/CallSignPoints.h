#pragma once

#include <string>

// The points of one call of a call-sign test: the call's length times the speed it was
// sent at, less a third of that for every wrong, missing or extra character in a call of
// six (in proportion for other lengths), never below 0; a call heard again is worth half.
class CCallSignPoints {
public:
    // The characters of typed that would have to change to give sent (case counts not).
    static int Errors(const std::string& sent, const std::string& typed);
    static int Points(const std::string& sent, const std::string& typed, int wpm, bool heardAgain);
};
