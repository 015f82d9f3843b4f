#include "model/CopyScorer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

char Upper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// A text without its blanks, upper-cased; groupStart[k] tells that blanks came before
// character k and after some earlier character.
struct SCompactText {
    std::string text;
    std::vector<bool> groupStart;
};

SCompactText Compact(std::string_view text) {
    SCompactText compact;
    bool blankBefore = false;
    for (const char ch : text) {
        if (IsBlank(ch)) {
            blankBefore = true;
            continue;
        }
        compact.groupStart.push_back(blankBefore && !compact.text.empty());
        compact.text += Upper(ch);
        blankBefore = false;
    }
    return compact;
}

// More than any real cost, and still far from overflow when one is added.
constexpr int kFar = INT_MAX / 2;

// The cost from cell (i, j) to the end (n, m), where i characters of the sent text a and j
// of the copy b are behind, for the cells of a band of diagonals around the one from the
// start to the end. Every k-th row is kept; the rows of one stretch between two kept rows
// are worked out again on demand.
class CSuffixCosts {
public:
    CSuffixCosts(std::string_view a, std::string_view b, std::ptrdiff_t halfWidth)
        : m_a(a), m_b(b), m_n(static_cast<std::ptrdiff_t>(a.size())),
          m_m(static_cast<std::ptrdiff_t>(b.size())) {
        const std::ptrdiff_t skew = m_m - m_n;
        m_lowOffset = std::max(-m_n, std::min<std::ptrdiff_t>(0, skew) - halfWidth);
        m_highOffset = std::min(m_m, std::max<std::ptrdiff_t>(0, skew) + halfWidth);
        m_width = m_highOffset - m_lowOffset + 1;
        m_step = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(std::sqrt(m_n)));
        FillKeptRows();
    }

    // At least the cost of any path that leaves the band: to pass below it takes more drops
    // than its lowest diagonal allows and then as many more insertions to come back, and
    // the other way round above it. No path leaves a band that reaches the table's edge.
    std::ptrdiff_t OutsideCost() const {
        const std::ptrdiff_t skew = m_m - m_n;
        std::ptrdiff_t cheapest = PTRDIFF_MAX;
        if (m_lowOffset > -m_n)
            cheapest = 2 * (1 - m_lowOffset) + skew;
        if (m_highOffset < m_m)
            cheapest = std::min(cheapest, 2 * (m_highOffset + 1) - skew);
        return cheapest;
    }

    int Total() { return At(0, 0); }

    // The cost at (i, j); kFar outside the band or the table.
    int At(std::ptrdiff_t i, std::ptrdiff_t j) {
        if (j < 0 || j > m_m)
            return kFar;
        const std::ptrdiff_t k = j - i - m_lowOffset;
        if (k < 0 || k >= m_width)
            return kFar;
        return RowOf(i)[k];
    }

private:
    // Row i from row i + 1 (none for the last row), from the right end of the band leftwards.
    // Only the cells inside the table are worked out; the others stay out of reach.
    void FillRow(std::ptrdiff_t i, const int* below, int* row) const {
        const std::ptrdiff_t kLow = std::max<std::ptrdiff_t>(0, i + m_lowOffset) - i - m_lowOffset;
        const std::ptrdiff_t kHigh = std::min(m_m, i + m_highOffset) - i - m_lowOffset;
        std::fill(row, row + kLow, kFar);
        std::fill(row + kHigh + 1, row + m_width, kFar);
        const std::ptrdiff_t jHigh = i + m_lowOffset + kHigh;
        if (!below) {
            row[kHigh] = jHigh == m_m ? 0 : kFar;
            for (std::ptrdiff_t k = kHigh - 1; k >= kLow; --k)
                row[k] = std::min(row[k + 1] + 1, kFar);
            return;
        }
        const auto cell = [&](std::ptrdiff_t k, int right) {
            const std::ptrdiff_t j = i + m_lowOffset + k;
            int cost = right;
            if (j < m_m)
                cost = std::min(cost, below[k] + (m_a[i] != m_b[j] ? 1 : 0));
            if (k > 0)
                cost = std::min(cost, below[k - 1] + 1);
            row[k] = std::min(cost, kFar);
        };
        cell(kHigh, kFar);
        // Inside: a cell to the right and one below on both diagonals.
        const std::string_view::value_type ch = m_a[i];
        std::ptrdiff_t k = kHigh - 1;
        for (; k >= std::max<std::ptrdiff_t>(kLow, 1); --k) {
            const std::ptrdiff_t j = i + m_lowOffset + k;
            const int cost =
                std::min({row[k + 1] + 1, below[k] + (ch != m_b[j] ? 1 : 0), below[k - 1] + 1});
            row[k] = std::min(cost, kFar);
        }
        if (k == 0 && kLow == 0)
            cell(0, row[1] + 1);
    }

    void FillKeptRows() {
        const std::size_t kept = static_cast<std::size_t>(m_n / m_step + 2);
        m_kept.assign(kept * static_cast<std::size_t>(m_width), kFar);
        std::vector<int> below(static_cast<std::size_t>(m_width));
        std::vector<int> row(static_cast<std::size_t>(m_width));
        for (std::ptrdiff_t i = m_n; i >= 0; --i) {
            FillRow(i, i == m_n ? nullptr : below.data(), row.data());
            if (i % m_step == 0 || i == m_n)
                std::copy(row.begin(), row.end(), KeptRow(i));
            std::swap(row, below);
        }
    }

    int* KeptRow(std::ptrdiff_t i) {
        const std::ptrdiff_t slot = i == m_n && m_n % m_step != 0 ? m_n / m_step + 1 : i / m_step;
        return m_kept.data() + slot * m_width;
    }

    // A stretch holds the rows from one kept row to the next, both included; the alignment
    // is read off forwards, so a row on the edge of two stretches is taken from the one at
    // hand.
    const int* RowOf(std::ptrdiff_t i) {
        if (m_stretchFirst < 0 || i < m_stretchFirst || i > m_stretchLast) {
            const std::ptrdiff_t first = i / m_step * m_step;
            const std::ptrdiff_t last = std::min(first + m_step, m_n);
            m_stretch.resize(static_cast<std::size_t>((last - first + 1) * m_width));
            int* lastRow = m_stretch.data() + (last - first) * m_width;
            const int* kept = KeptRow(last);
            std::copy(kept, kept + m_width, lastRow);
            for (std::ptrdiff_t r = last - 1; r >= first; --r)
                FillRow(r, m_stretch.data() + (r - first + 1) * m_width,
                        m_stretch.data() + (r - first) * m_width);
            m_stretchFirst = first;
            m_stretchLast = last;
        }
        return m_stretch.data() + (i - m_stretchFirst) * m_width;
    }

    std::string_view m_a;
    std::string_view m_b;
    std::ptrdiff_t m_n;
    std::ptrdiff_t m_m;
    std::ptrdiff_t m_lowOffset = 0;  // of j - i
    std::ptrdiff_t m_highOffset = 0; // of j - i
    std::ptrdiff_t m_width = 0;
    std::ptrdiff_t m_step = 1;
    std::vector<int> m_kept;
    std::vector<int> m_stretch;
    std::ptrdiff_t m_stretchFirst = -1;
    std::ptrdiff_t m_stretchLast = -1;
};

constexpr std::ptrdiff_t kFirstHalfWidth = 32;

// The pairs of the alignment, read off from the start.
std::vector<SAlignedPair> AlignCompact(std::string_view a, std::string_view b) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(a.size());
    const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(b.size());
    // A band whose best path costs less than any path leaving it holds every best path, so
    // the cells off them do not matter. A wider band can only lower the best cost, so a half
    // width that puts the leaving cost above the cost found in the first band is enough.
    CSuffixCosts costs(a, b, kFirstHalfWidth);
    if (costs.Total() >= costs.OutsideCost())
        costs = CSuffixCosts(a, b, (costs.Total() - std::abs(m - n)) / 2 + 1);
    std::vector<SAlignedPair> pairs;
    pairs.reserve(static_cast<std::size_t>(std::max(n, m)));
    std::ptrdiff_t i = 0;
    std::ptrdiff_t j = 0;
    while (i < n || j < m) {
        const int here = costs.At(i, j);
        if (i < n && j < m) {
            const bool same = a[i] == b[j];
            if (costs.At(i + 1, j + 1) + (same ? 0 : 1) == here) {
                pairs.push_back({a[i], b[j], same ? EAlignOp::Match : EAlignOp::Substitution});
                ++i;
                ++j;
                continue;
            }
        }
        if (i < n && costs.At(i + 1, j) + 1 == here) {
            pairs.push_back({a[i], 0, EAlignOp::Drop});
            ++i;
        } else {
            pairs.push_back({0, b[j], EAlignOp::Insertion});
            ++j;
        }
    }
    return pairs;
}

void AddColumn(SAlignedCopy& aligned, char sent, char copied, bool error) {
    aligned.strSent += sent ? sent : SAlignedCopy::kGap;
    aligned.strCopied += copied ? copied : SAlignedCopy::kGap;
    aligned.strMarks += error ? SAlignedCopy::kErrorMark : ' ';
}

void AddBlank(SAlignedCopy& aligned) {
    aligned.strSent += ' ';
    aligned.strCopied += ' ';
    aligned.strMarks += ' ';
}

void BuildLines(SAlignedCopy& aligned, const std::vector<bool>& groupStart) {
    std::size_t next = 0;         // the sent character still to come
    bool afterBoundary = false;   // a boundary blank was the last column
    bool extraAtBoundary = false; // insertions followed that blank
    for (const SAlignedPair& pair : aligned.pairs) {
        const bool takesSent = pair.eOp != EAlignOp::Insertion;
        if (takesSent && extraAtBoundary)
            AddBlank(aligned);
        AddColumn(aligned, pair.chSent, pair.chCopied, pair.eOp != EAlignOp::Match);
        extraAtBoundary = afterBoundary && !takesSent;
        afterBoundary = extraAtBoundary;
        if (takesSent && ++next < groupStart.size() && groupStart[next]) {
            AddBlank(aligned);
            afterBoundary = true;
        }
    }
}

} // namespace

SAlignedCopy CCopyScorer::Align(std::string_view sent, std::string_view copied) {
    const SCompactText compactSent = Compact(sent);
    const SCompactText compactCopied = Compact(copied);
    SAlignedCopy aligned;
    aligned.pairs = AlignCompact(compactSent.text, compactCopied.text);
    BuildLines(aligned, compactSent.groupStart);
    return aligned;
}

SCopyScore CCopyScorer::Tally(const SAlignedCopy& alignment) {
    SCopyScore score;
    std::array<SCharacterResult, 256> characters{};
    std::map<std::pair<unsigned char, unsigned char>, int> confusions;
    for (const SAlignedPair& pair : alignment.pairs) {
        SCharacterResult& result = characters[static_cast<unsigned char>(pair.chSent)];
        result.ch = pair.chSent;
        switch (pair.eOp) {
        case EAlignOp::Match:
            ++score.nCorrect;
            ++result.nCorrect;
            break;
        case EAlignOp::Substitution:
            ++score.nSubstituted;
            ++confusions[{static_cast<unsigned char>(pair.chSent),
                          static_cast<unsigned char>(pair.chCopied)}];
            break;
        case EAlignOp::Drop:
            ++score.nDropped;
            break;
        case EAlignOp::Insertion:
            ++score.nInserted;
            continue;
        }
        ++score.nSent;
        ++result.nSent;
    }
    const int errors = score.nSubstituted + score.nDropped + score.nInserted;
    if (score.nSent == 0)
        score.dAccuracy = score.nInserted == 0 ? 1.0 : 0.0;
    else
        score.dAccuracy = std::max(0.0, 1.0 - static_cast<double>(errors) / score.nSent);
    // The map runs by sent and then copied character, in code-page order; a stable sort by
    // count keeps that order among equal counts.
    for (const auto& [key, count] : confusions)
        score.confusions.push_back(
            {static_cast<char>(key.first), static_cast<char>(key.second), count});
    std::stable_sort(score.confusions.begin(), score.confusions.end(),
                     [](const SConfusion& x, const SConfusion& y) { return x.nCount > y.nCount; });
    for (const SCharacterResult& result : characters)
        if (result.nSent > 0)
            score.characters.push_back(result);
    return score;
}

SCopyScore CCopyScorer::Score(std::string_view sent, std::string_view copied) {
    return Tally(Align(sent, copied));
}
