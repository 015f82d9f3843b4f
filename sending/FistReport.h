#pragma once

#include <string>
#include <vector>

// What the fist analysis found worth telling the learner.
enum class EFistRemark { LettersRunTogether, WordGapsTooShort };

struct SFistRemark {
    EFistRemark kind = EFistRemark::LettersRunTogether;
    // Where it happens: the decoded text around it.
    std::string where;
    // English, for the command line; a window shows its own translation of the kind.
    static const char* EnglishText(EFistRemark kind);
};

// A character of the run that was sent worst: its timing was furthest from the ideal.
struct SFistCharacter {
    char chText = '*';
    int nCount = 0;
    // Mean deviation of its marks and inner gaps from their ideal, in dot units.
    double dDeviationUnits = 0;
};

// Figures for a run of hand keying, in dot units (a dit plus its gap is two) unless said.
struct SFistReport {
    std::string text;
    int nMarks = 0;
    double dWpm = 0;         // PARIS, from a dit plus its gap, so weight does not bias it
    double dUnitMs = 0;      // one dot unit in milliseconds
    double dDahDitRatio = 0; // mean dah over mean dit
    double dWeight = 0;      // percent of dit plus its gap the dit is down; 50 even
    double dDitUnits = 0, dDitSpread = 0;
    double dDahUnits = 0, dDahSpread = 0;
    double dElementGapUnits = 0, dElementGapSpread = 0;
    double dLetterGapUnits = 0, dLetterGapSpread = 0;
    double dWordGapUnits = 0, dWordGapSpread = 0;
    int nElementGaps = 0, nLetterGaps = 0, nWordGaps = 0;
    std::vector<SFistCharacter> worst; // worst first, at most five
    std::vector<SFistRemark> remarks;
    // Every mark and every gap, in dot units and time order, for a histogram.
    std::vector<double> markUnits;
    std::vector<double> gapUnits;
};
