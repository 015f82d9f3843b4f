#include "model/FewestEditsPath.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using Word = std::uint64_t;
constexpr std::size_t kWordBits = 64;
// The characters of b whose match words are made once; the rarer ones are set for each row.
constexpr std::size_t kDenseCharacters = 256;
// Columns worked out side by side, whose steps the processor can overlap.
constexpr std::size_t kColumns = 4;

// Bit q of a column stands for b[m - 1 - q]: the table is walked from its end, so that a
// column of the bit vectors is a row of the costs to the end.
class CMatchWords {
public:
    CMatchWords(std::u32string_view a, std::u32string_view b)
        : m_words((b.size() + kWordBits - 1) / kWordBits), m_none(m_words, 0),
          m_scratch(m_words, 0) {
        std::vector<char32_t> distinct(b.begin(), b.end());
        std::sort(distinct.begin(), distinct.end());
        std::vector<std::size_t> counts;
        std::vector<char32_t> unique;
        for (std::size_t k = 0; k < distinct.size(); ++k) {
            if (k == 0 || distinct[k] != distinct[k - 1]) {
                unique.push_back(distinct[k]);
                counts.push_back(0);
            }
            ++counts.back();
        }
        // The most frequent characters get their words made once; ties go by character.
        std::vector<std::size_t> order(unique.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return counts[x] > counts[y]; });
        // Per distinct character: >= 0 a dense slot, < 0 the rare id -(id + 1).
        std::vector<std::int32_t> slotOf(unique.size());
        std::size_t rare = 0;
        for (std::size_t k = 0; k < order.size(); ++k)
            slotOf[order[k]] = k < kDenseCharacters ? static_cast<std::int32_t>(k)
                                                    : -static_cast<std::int32_t>(++rare);
        const std::size_t dense = std::min(order.size(), kDenseCharacters);
        m_dense.assign(dense * m_words, 0);
        m_rareStart.assign(rare + 1, 0);
        const auto indexOf = [&](char32_t ch) {
            const auto it = std::lower_bound(unique.begin(), unique.end(), ch);
            return it != unique.end() && *it == ch
                       ? static_cast<std::ptrdiff_t>(it - unique.begin())
                       : std::ptrdiff_t{-1};
        };
        std::vector<std::int32_t> slotOfB(b.size());
        for (std::size_t q = 0; q < b.size(); ++q) {
            const std::int32_t slot =
                slotOf[static_cast<std::size_t>(indexOf(b[b.size() - 1 - q]))];
            slotOfB[q] = slot;
            if (slot >= 0)
                m_dense[static_cast<std::size_t>(slot) * m_words + q / kWordBits] |=
                    Word{1} << (q % kWordBits);
            else
                ++m_rareStart[static_cast<std::size_t>(-slot)];
        }
        // m_rareStart[id] becomes where the positions of rare id begin, [id + 1] where they end.
        for (std::size_t r = 1; r <= rare; ++r)
            m_rareStart[r] += m_rareStart[r - 1];
        m_rarePositions.resize(m_rareStart[rare]);
        std::vector<std::size_t> next(m_rareStart.begin(), m_rareStart.end() - 1);
        for (std::size_t q = 0; q < b.size(); ++q)
            if (slotOfB[q] < 0)
                m_rarePositions[next[static_cast<std::size_t>(-slotOfB[q] - 1)]++] =
                    static_cast<std::uint32_t>(q);
        m_slotOfA.resize(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::ptrdiff_t index = indexOf(a[i]);
            m_slotOfA[i] = index < 0 ? kNone : slotOf[static_cast<std::size_t>(index)];
        }
    }

    // Whether the words of a[i] stay where For puts them: all but a rare character's do.
    bool Stays(std::size_t i) const { return m_slotOfA[i] >= 0 || m_slotOfA[i] == kNone; }

    // The words of a[i]: a rare character's are valid until the next call.
    const Word* For(std::size_t i) {
        const std::int32_t slot = m_slotOfA[i];
        if (slot >= 0)
            return m_dense.data() + static_cast<std::size_t>(slot) * m_words;
        if (slot == kNone)
            return m_none.data();
        if (slot != m_scattered) {
            Scatter(m_scattered, 0);
            Scatter(slot, 1);
            m_scattered = slot;
        }
        return m_scratch.data();
    }

private:
    // A character of a that b does not hold: its words stay empty.
    static constexpr std::int32_t kNone = INT32_MIN;

    void Scatter(std::int32_t slot, Word bit) {
        if (slot >= 0 || slot == kNone)
            return;
        const std::size_t id = static_cast<std::size_t>(-slot - 1);
        for (std::size_t k = m_rareStart[id]; k < m_rareStart[id + 1]; ++k) {
            const std::uint32_t q = m_rarePositions[k];
            Word& word = m_scratch[q / kWordBits];
            const Word mask = Word{1} << (q % kWordBits);
            word = bit ? word | mask : word & ~mask;
        }
    }

    std::size_t m_words;
    std::vector<Word> m_dense;
    std::vector<std::size_t> m_rareStart;
    std::vector<std::uint32_t> m_rarePositions;
    std::vector<std::int32_t> m_slotOfA;
    std::vector<Word> m_none;
    std::vector<Word> m_scratch;
    std::int32_t m_scattered = kNone; // the rare slot whose bits are in the scratch
};

// One block of 64 cells of a column: the vertical steps pv (+1) and mv (-1) of the previous
// column become this column's, given the cells where the characters match and the
// horizontal step entering at the block's top; ph and mh get the horizontal steps from the
// previous column to this one. Returns the horizontal step leaving at the block's bottom.
inline int StepBlock(Word& pv, Word& mv, Word eq, int hin, Word& phOut, Word& mhOut) {
    const Word hinMinus = hin < 0 ? 1 : 0;
    const Word hinPlus = hin > 0 ? 1 : 0;
    const Word xv = eq | mv;
    eq |= hinMinus;
    const Word xh = (((eq & pv) + pv) ^ pv) | eq;
    Word ph = mv | ~(xh | pv);
    Word mh = pv & xh;
    phOut = ph;
    mhOut = mh;
    const int hout = static_cast<int>(ph >> 63) - static_cast<int>(mh >> 63);
    ph = (ph << 1) | hinPlus;
    mh = (mh << 1) | hinMinus;
    pv = mh | ~(xv | ph);
    mv = ph & xv;
    return hout;
}

// The sign of a step at bit q of a row's words: +1, 0 or -1.
inline int StepAt(const Word* plus, const Word* minus, std::size_t q) {
    const std::size_t w = q / kWordBits;
    const unsigned bit = static_cast<unsigned>(q % kWordBits);
    return static_cast<int>((plus[w] >> bit) & 1) - static_cast<int>((minus[w] >> bit) & 1);
}

// In the cost table S(i, j) from cell (i, j) to the end, row i is column t = n - i of the
// bit vectors. Bit q = m - 1 - j of a column's pv and mv is the sign of S(i, j) - S(i, j + 1);
// of the ph and mh that made it, the sign of S(i, j) - S(i + 1, j).
class CPathFinder {
public:
    CPathFinder(std::u32string_view a, std::u32string_view b)
        : m_a(a), m_b(b), m_n(a.size()), m_m(b.size()), m_words((m_m + kWordBits - 1) / kWordBits),
          m_match(a, b),
          m_step(std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(double(m_n))))),
          m_kept((m_n / m_step + 1) * 2 * m_words), m_stretch((m_step + 1) * 4 * m_words) {}

    std::optional<std::vector<EAlignOp>> Find(const std::stop_token& stop) {
        // Column 0, the last row: S(n, j) = m - j.
        std::vector<Word> column(2 * m_words * 2);
        Word* current = column.data();
        Word* next = column.data() + 2 * m_words;
        std::fill(current, current + m_words, ~Word{0});
        std::fill(current + m_words, current + 2 * m_words, Word{0});
        std::copy(current, current + 2 * m_words, m_kept.begin());
        for (std::size_t t = 1; t <= m_n;) {
            if (stop.stop_requested())
                return std::nullopt;
            // Up to kColumns at once, ending on a column that is kept.
            std::size_t count = std::min({kColumns, m_n + 1 - t, m_step - (t - 1) % m_step});
            for (std::size_t c = 0; c < count; ++c)
                if (!m_match.Stays(m_n - t - c))
                    count = 1;
            if (count == kColumns) {
                AdvanceFour(t, current);
            } else {
                count = 1;
                Advance(t, current, next, nullptr, m_words);
                std::swap(current, next);
            }
            t += count;
            if ((t - 1) % m_step == 0)
                std::copy(current, current + 2 * m_words,
                          m_kept.begin() +
                              static_cast<std::ptrdiff_t>((t - 1) / m_step * 2 * m_words));
        }
        // S(0, 0): n, and the sum of the steps along the first row.
        int total = static_cast<int>(m_n);
        for (std::size_t w = 0; w < m_words; ++w) {
            const std::size_t valid = std::min(kWordBits, m_m - w * kWordBits);
            const Word mask = valid == kWordBits ? ~Word{0} : (Word{1} << valid) - 1;
            total += std::popcount(current[w] & mask) - std::popcount(current[m_words + w] & mask);
        }
        return ReadPath(total, stop);
    }

private:
    // Column t into out (pv, mv) from column t - 1 in in (pv, mv); with h, the horizontal
    // steps between them into it (ph, mh).
    void Advance(std::size_t t, const Word* __restrict in, Word* __restrict out, Word* __restrict h,
                 std::size_t blocks) {
        const Word* __restrict eq = m_match.For(m_n - t);
        const std::size_t words = m_words;
        int hin = 1;
        for (std::size_t w = 0; w < blocks; ++w) {
            Word pv = in[w];
            Word mv = in[words + w];
            Word ph;
            Word mh;
            hin = StepBlock(pv, mv, eq[w], hin, ph, mh);
            out[w] = pv;
            out[words + w] = mv;
            if (h) {
                h[w] = ph;
                h[words + w] = mh;
            }
        }
    }

    // Columns t to t + 3 over column t - 1 in column, a block of each in turn, so that the
    // steps of neighbouring columns overlap. Every character's words must stay.
    void AdvanceFour(std::size_t t, Word* __restrict column) {
        const Word* __restrict eq0 = m_match.For(m_n - t);
        const Word* __restrict eq1 = m_match.For(m_n - t - 1);
        const Word* __restrict eq2 = m_match.For(m_n - t - 2);
        const Word* __restrict eq3 = m_match.For(m_n - t - 3);
        int hin0 = 1, hin1 = 1, hin2 = 1, hin3 = 1;
        const std::size_t words = m_words;
        Word ph;
        Word mh;
        for (std::size_t w = 0; w < words; ++w) {
            Word pv = column[w];
            Word mv = column[words + w];
            hin0 = StepBlock(pv, mv, eq0[w], hin0, ph, mh);
            hin1 = StepBlock(pv, mv, eq1[w], hin1, ph, mh);
            hin2 = StepBlock(pv, mv, eq2[w], hin2, ph, mh);
            hin3 = StepBlock(pv, mv, eq3[w], hin3, ph, mh);
            column[w] = pv;
            column[words + w] = mv;
        }
    }

    // A row of the stretch: pv, mv, ph, mh.
    Word* StretchRow(std::size_t t) { return m_stretch.data() + (t - m_first) * 4 * m_words; }

    // Columns first to last, worked out again from the kept column first, as far as the
    // cells from column from on: the path read off never goes back to a smaller j, and a
    // block needs none of the blocks above it.
    void LoadStretch(std::size_t first, std::size_t from) {
        const std::size_t blocks = (m_m - from + kWordBits - 1) / kWordBits;
        m_first = first;
        m_last = std::min(first + m_step, m_n);
        const Word* kept = m_kept.data() + first / m_step * 2 * m_words;
        std::copy(kept, kept + 2 * m_words, StretchRow(first));
        for (std::size_t t = first + 1; t <= m_last; ++t)
            Advance(t, StretchRow(t - 1), StretchRow(t), StretchRow(t) + 2 * m_words, blocks);
    }

    // S(i, j) - S(i, j + 1), for j < m.
    int Across(std::size_t i, std::size_t j) {
        const Word* row = StretchRow(m_n - i);
        return StepAt(row, row + m_words, m_m - 1 - j);
    }

    // S(i, j) - S(i + 1, j), for i < n.
    int Down(std::size_t i, std::size_t j) {
        if (j == m_m)
            return 1;
        const Word* row = StretchRow(m_n - i) + 2 * m_words;
        return StepAt(row, row + m_words, m_m - 1 - j);
    }

    // Read from the start with the cost of the cell at hand, which every step changes by
    // the sign of one bit.
    std::optional<std::vector<EAlignOp>> ReadPath(int total, const std::stop_token& stop) {
        std::vector<EAlignOp> path;
        path.reserve(m_n + m_m);
        std::size_t i = 0;
        std::size_t j = 0;
        int here = total;
        bool loaded = false;
        while (i < m_n && j < m_m) {
            const std::size_t t = m_n - i;
            if (!loaded || t - 1 < m_first || t > m_last) {
                if (stop.stop_requested())
                    return std::nullopt;
                LoadStretch((t - 1) / m_step * m_step, j);
                loaded = true;
            }
            const int drop = here - Down(i, j);           // S(i + 1, j)
            const int diagonal = drop - Across(i + 1, j); // S(i + 1, j + 1)
            const bool same = m_a[i] == m_b[j];
            if (diagonal + (same ? 0 : 1) == here) {
                path.push_back(same ? EAlignOp::Match : EAlignOp::Substitution);
                here = diagonal;
                ++i;
                ++j;
            } else if (drop + 1 == here) {
                path.push_back(EAlignOp::Drop);
                here = drop;
                ++i;
            } else {
                path.push_back(EAlignOp::Insertion);
                here -= Across(i, j);
                ++j;
            }
        }
        path.insert(path.end(), m_n - i, EAlignOp::Drop);
        path.insert(path.end(), m_m - j, EAlignOp::Insertion);
        return path;
    }

    std::u32string_view m_a;
    std::u32string_view m_b;
    std::size_t m_n;
    std::size_t m_m;
    std::size_t m_words;
    CMatchWords m_match;
    std::size_t m_step;
    std::vector<Word> m_kept;    // every m_step-th column: pv, mv
    std::vector<Word> m_stretch; // the columns m_first to m_last: pv, mv, ph, mh
    std::size_t m_first = 0;
    std::size_t m_last = 0;
};

} // namespace

std::optional<std::vector<EAlignOp>>
CFewestEditsPath::Find(std::u32string_view a, std::u32string_view b, std::stop_token stop) {
    return CPathFinder(a, b).Find(stop);
}
