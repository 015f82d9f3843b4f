#pragma once

#include "sending/KeyEvent.h"

#include <string>
#include <string_view>
#include <vector>

// A learner's hand on a straight key, for the decoder's tests and measurements: the
// tutor's own timing of a text, then keyed as a person keys it. Everything is drawn from
// the seed, so a hand keys the same log every time.
struct SKeyingHand {
    const char* pszName = "steady";
    int nWpm = 20;
    int nFarnsworth = 0; // the tutor's Farnsworth factor
    double dWeight = 50; // percent of a dit and its gap the dit is down
    double dJitter = 0;  // spread of every mark and gap, in dot units
    double dDrift = 1;   // how much longer a unit is at the end than at the start
    bool bStep = false;  // the drift comes at once halfway through, not little by little
    double dRatio = 3;   // a dah over a dit, at a weight of 50
    // Letter gaps of three units and word gaps of seven, where the tutor's own timing
    // leaves two between letters.
    bool bStandardSpacing = false;
    unsigned nSeed = 1;

    // The key events, from time 0.
    std::vector<SKeyEvent> Key(const std::string& upperText) const;
};

// The key changes of a text keyed with the standard spacing at a dot of dotMs, from
// startMs on: each element's down and up, then 1, 3 or 7 dots of silence.
std::vector<SKeyEvent> StandardKeyed(std::string_view text, double dotMs, double startMs);

// The share of the sent characters, blanks counted, a decoded text got wrong: its
// substitutions, drops and insertions over the length of what was sent.
double CharacterErrorRate(const std::string& sent, const std::string& decoded);

// The hands the tests and the measurement program decode, and the texts they key.
std::vector<SKeyingHand> KeyingHands();
std::vector<std::string> KeyingTexts();
