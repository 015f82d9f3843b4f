#pragma once

#include "model/AlignedCopy.h"
#include "model/CopyScore.h"

#include <string_view>

// Scores a copy against the text that was sent. Blanks (space, tab, line breaks) do not
// count and case is ignored (ASCII letters; the texts are in the tutor's single-byte code
// page).
//
// The alignment is one with the fewest edits (a substitution, a drop and an insertion cost
// one each), so a missed or extra group costs only its own characters. Of the alignments
// with that cost it takes the one that reads the copy in step with the text from the
// start: at every position a match or substitution when that can still end with the fewest
// edits, else a drop, else an insertion. A swapped pair "AB" -> "BA" is two substitutions,
// and a drop or insertion whose place is in doubt comes as late as it can ("AA" for "AAA"
// drops the last A).
//
// Memory stays small for long texts: the cost table is only worked out in a band around the
// diagonal, widened until no path outside it could cost as little as the best one inside,
// and only every k-th row of it (k about the square root of the sent length) is kept; the
// rows between are worked out again, one stretch at a time, while the alignment is read off.
// The result is the same as from the whole table.
class CCopyScorer {
public:
    static SCopyScore Score(std::string_view sent, std::string_view copied);
    static SAlignedCopy Align(std::string_view sent, std::string_view copied);
    // The counts, confusions and characters of an alignment.
    static SCopyScore Tally(const SAlignedCopy& alignment);
};
