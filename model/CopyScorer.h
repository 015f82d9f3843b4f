#pragma once

#include "model/AlignedCopy.h"
#include "model/CopyScore.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

// Scores a copy against the text that was sent, character for character as they were typed
// (Unicode code points, composed as Characters makes them). Blanks (space, tab, line
// breaks, the no-break space, the next-line character and every other separator) only part
// the groups, control and format characters (NUL, a byte-order mark) are no characters at
// all, and case is ignored: both sides are compared and shown in capitals.
//
// The alignment is one with the fewest edits (a substitution, a drop and an insertion cost
// one each), so a missed or extra group costs only its own characters. Of the alignments
// with that cost it prefers those that keep the learner's groups against the sent groups:
// between two neighbouring characters that were set against each other, a blank on one side
// only costs a little, less than any edit. So a character missed at the end of a group is
// dropped in that group, not in the next one that begins with the same character. Of the
// alignments left it takes the one that reads the copy in step with the text from the start:
// at every position a match or substitution when that can still end as well, else a drop,
// else an insertion. A swapped pair "AB" -> "BA" is two substitutions, and a drop or
// insertion whose place is in doubt comes as late as it can ("AA" for "AAA" drops the last
// A).
//
// The fewest edits are found over the whole table, 64 cells at a time (CFewestEditsPath),
// which also gives the first such alignment read from the start; the groups are then
// weighed among the alignments that stay within kCorridor positions of it on each row.
// Time grows with the product of the lengths over 64, memory about linearly.
class CCopyScorer {
public:
    // The most characters (blanks not counted) a side may have to be scored: a run of an
    // hour at 40 words per minute sends about 12,000. Two unrelated texts of this length
    // take about a second.
    static constexpr std::size_t kMaxCharacters = 100000;
    static constexpr const char* kMaxCharactersText = "100,000";
    // How far from the first alignment with the fewest edits the groups are weighed.
    static constexpr std::size_t kCorridor = 32;

    // The code points of a text, composed (a letter and its accent typed as two become one).
    static std::u32string Characters(const QString& text);
    // The characters of a text that are scored: those that are neither blanks nor controls.
    static std::size_t CountScored(std::u32string_view text);

    // None when a side has more than kMaxCharacters scored characters, or when stop was
    // requested on the way.
    static std::optional<SCopyScore> Score(std::u32string_view sent, std::u32string_view copied,
                                           std::stop_token stop = {});
    static std::optional<SAlignedCopy> Align(std::u32string_view sent, std::u32string_view copied,
                                             std::stop_token stop = {});
    // The counts, confusions and characters of an alignment.
    static SCopyScore Tally(const SAlignedCopy& alignment);
};
