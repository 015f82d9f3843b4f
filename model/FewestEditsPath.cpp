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

// Bit q of a column stands for b[m - 1 - q]: the table is walked from its end, so that a
// column of the bit vectors is a row of the costs to the end.
class CMatchWords {
public:
    CMatchWords(std::u32string_view a, std::u32string_view b)
        : m_words((b.size() + kWordBits - 1) / kWordBits), m_scratch(m_words, 0) {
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

    // The words of a[i]: valid until the next call.
    const Word* For(std::size_t i) {
        const std::int32_t slot = m_slotOfA[i];
        if (slot >= 0)
            return m_dense.data() + static_cast<std::size_t>(slot) * m_words;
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
    std::vector<Word> m_scratch;
    std::int32_t m_scattered = kNone; // the rare slot whose bits are in the scratch
};

// One block of 64 cells of a column: the vertical steps pv (+1) and mv (-1) of the previous
// column become this column's, given the cells where the characters match and the
// horizontal step entering at the block's top; returns the one leaving at its bottom.
inline int StepBlock(Word& pv, Word& mv, Word eq, int hin) {
    const Word hinMinus = hin < 0 ? 1 : 0;
    const Word hinPlus = hin > 0 ? 1 : 0;
    const Word xv = eq | mv;
    eq |= hinMinus;
    const Word xh = (((eq & pv) + pv) ^ pv) | eq;
    Word ph = mv | ~(xh | pv);
    Word mh = pv & xh;
    const int hout = static_cast<int>(ph >> 63) - static_cast<int>(mh >> 63);
    ph = (ph << 1) | hinPlus;
    mh = (mh << 1) | hinMinus;
    pv = mh | ~(xv | ph);
    mv = ph & xv;
    return hout;
}

// Rows of costs to the end, as the steps between neighbouring cells and, per block, the sum
// of the steps before it.
class CRows {
public:
    CRows(std::size_t words, std::size_t bits) : m_words(words), m_bits(bits) {}

    void Resize(std::size_t rows) {
        m_steps.resize(rows * 2 * m_words);
        m_sums.resize(rows * (m_words + 1));
    }

    void Store(std::size_t row, const Word* pv, const Word* mv) {
        Word* steps = m_steps.data() + row * 2 * m_words;
        std::copy(pv, pv + m_words, steps);
        std::copy(mv, mv + m_words, steps + m_words);
        std::int32_t* sums = m_sums.data() + row * (m_words + 1);
        sums[0] = 0;
        for (std::size_t w = 0; w < m_words; ++w) {
            const std::size_t valid = std::min(kWordBits, m_bits - w * kWordBits);
            const Word mask = valid == kWordBits ? ~Word{0} : (Word{1} << valid) - 1;
            sums[w + 1] = sums[w] + std::popcount(pv[w] & mask) - std::popcount(mv[w] & mask);
        }
    }

    const Word* Pv(std::size_t row) const { return m_steps.data() + row * 2 * m_words; }
    const Word* Mv(std::size_t row) const { return Pv(row) + m_words; }

    // The sum of the first bits steps of a row.
    int Sum(std::size_t row, std::size_t bits) const {
        const std::size_t w = bits / kWordBits;
        const std::size_t rest = bits % kWordBits;
        int sum = m_sums[row * (m_words + 1) + w];
        if (rest) {
            const Word mask = (Word{1} << rest) - 1;
            sum += std::popcount(Pv(row)[w] & mask) - std::popcount(Mv(row)[w] & mask);
        }
        return sum;
    }

private:
    std::size_t m_words;
    std::size_t m_bits;
    std::vector<Word> m_steps;
    std::vector<std::int32_t> m_sums;
};

class CPathFinder {
public:
    CPathFinder(std::u32string_view a, std::u32string_view b)
        : m_a(a), m_b(b), m_n(a.size()), m_m(b.size()), m_words((m_m + kWordBits - 1) / kWordBits),
          m_match(a, b),
          m_step(std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(double(m_n))))),
          m_kept(m_words, m_m), m_stretch(m_words, m_m), m_pv(m_words), m_mv(m_words) {}

    std::optional<std::vector<EAlignOp>> Find(const std::stop_token& stop) {
        m_kept.Resize(m_n / m_step + 1);
        m_stretch.Resize(m_step + 1);
        std::fill(m_pv.begin(), m_pv.end(), ~Word{0});
        std::fill(m_mv.begin(), m_mv.end(), Word{0});
        m_kept.Store(0, m_pv.data(), m_mv.data());
        for (std::size_t t = 1; t <= m_n; ++t) {
            if (stop.stop_requested())
                return std::nullopt;
            Advance(t);
            if (t % m_step == 0)
                m_kept.Store(t / m_step, m_pv.data(), m_mv.data());
        }
        return ReadPath(stop);
    }

private:
    // Column t (the costs from row n - t) from column t - 1 in m_pv and m_mv.
    void Advance(std::size_t t) {
        const Word* eq = m_match.For(m_n - t);
        int hin = 1;
        for (std::size_t w = 0; w < m_words; ++w)
            hin = StepBlock(m_pv[w], m_mv[w], eq[w], hin);
    }

    // Columns first to last, worked out again from the kept column first.
    void LoadStretch(std::size_t first) {
        m_first = first;
        m_last = std::min(first + m_step, m_n);
        const std::size_t kept = first / m_step;
        std::copy(m_kept.Pv(kept), m_kept.Pv(kept) + m_words, m_pv.begin());
        std::copy(m_kept.Mv(kept), m_kept.Mv(kept) + m_words, m_mv.begin());
        m_stretch.Store(0, m_pv.data(), m_mv.data());
        for (std::size_t t = first + 1; t <= m_last; ++t) {
            Advance(t);
            m_stretch.Store(t - first, m_pv.data(), m_mv.data());
        }
    }

    // The cost from (i, j) to the end, for a row of the stretch.
    int Cost(std::size_t i, std::size_t j) const {
        const std::size_t t = m_n - i;
        return static_cast<int>(t) + m_stretch.Sum(t - m_first, m_m - j);
    }

    std::optional<std::vector<EAlignOp>> ReadPath(const std::stop_token& stop) {
        std::vector<EAlignOp> path;
        path.reserve(m_n + m_m);
        std::size_t i = 0;
        std::size_t j = 0;
        bool loaded = false;
        while (i < m_n && j < m_m) {
            const std::size_t t = m_n - i;
            if (!loaded || t - 1 < m_first || t > m_last) {
                if (stop.stop_requested())
                    return std::nullopt;
                LoadStretch((t - 1) / m_step * m_step);
                loaded = true;
            }
            const int here = Cost(i, j);
            const bool same = m_a[i] == m_b[j];
            if (Cost(i + 1, j + 1) + (same ? 0 : 1) == here) {
                path.push_back(same ? EAlignOp::Match : EAlignOp::Substitution);
                ++i;
                ++j;
            } else if (Cost(i + 1, j) + 1 == here) {
                path.push_back(EAlignOp::Drop);
                ++i;
            } else {
                path.push_back(EAlignOp::Insertion);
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
    CRows m_kept;
    CRows m_stretch;
    std::vector<Word> m_pv;
    std::vector<Word> m_mv;
    std::size_t m_first = 0;
    std::size_t m_last = 0;
};

} // namespace

std::optional<std::vector<EAlignOp>>
CFewestEditsPath::Find(std::u32string_view a, std::u32string_view b, std::stop_token stop) {
    return CPathFinder(a, b).Find(stop);
}
