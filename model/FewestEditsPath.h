#pragma once

#include "model/AlignedCopy.h"

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

// One alignment of b against a with the fewest edits (a substitution, a drop of a character
// of a and an insertion of one of b cost one each): the one read from the start that takes
// at every position a match or substitution when that can still end with the fewest edits,
// else a drop, else an insertion.
//
// The cost from every cell to the end is worked out 64 cells at a time with bit vectors,
// one row of the table per character of a, so the time grows with the product of the
// lengths over 64. Only every k-th row is kept (k about the square root of a's length), as
// the signs of the steps between neighbouring cells (two bits a cell); the rows between two
// kept ones are worked out again, one stretch at a time, while the path is read off. Memory
// grows with the square root of a's length times b's length over 64.
class CFewestEditsPath {
public:
    // The moves from the start to the end; none when stop was requested on the way.
    static std::optional<std::vector<EAlignOp>> Find(std::u32string_view a, std::u32string_view b,
                                                     std::stop_token stop = {});
};
