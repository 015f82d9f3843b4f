#include "model/CopyScorer.h"

#include "model/FewestEditsPath.h"

#include <QChar>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace {

bool IsBlank(char32_t ch) {
    return QChar::isSpace(ch);
}

// Controls and format characters are no characters of a copy: NUL, a byte-order mark, a
// zero-width space. The blanks among the controls (tab, line breaks) are taken first.
bool IsNoCharacter(char32_t ch) {
    if (ch > QChar::LastValidCodePoint)
        return true;
    const QChar::Category category = QChar::category(ch);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate;
}

// A text's scored characters in capitals; groupStart[k] tells that blanks came before
// character k and after some earlier character.
struct SCompactText {
    std::u32string text;
    std::vector<bool> groupStart;
};

SCompactText Compact(std::u32string_view text) {
    SCompactText compact;
    bool blankBefore = false;
    for (const char32_t ch : text) {
        if (IsBlank(ch)) {
            blankBefore = true;
            continue;
        }
        if (IsNoCharacter(ch))
            continue;
        compact.groupStart.push_back(blankBefore && !compact.text.empty());
        compact.text += QChar::toUpper(ch);
        blankBefore = false;
    }
    return compact;
}

// The cost of a path: an edit weighs more than all the crossed blanks a path can have.
using Cost = std::int64_t;
constexpr Cost kEdit = Cost{1} << 24;
static_assert(kEdit > static_cast<Cost>(CCopyScorer::kMaxCharacters));
constexpr Cost kUnreachable = INT64_MAX / 4;

// What a path has passed since the last two characters it set against each other: a blank
// of the sent text, one of the copy. The start counts as both, so the first pair costs
// nothing.
constexpr unsigned kSentBlank = 1;
constexpr unsigned kCopyBlank = 2;
constexpr unsigned kStates = 4;
constexpr unsigned kStart = kSentBlank | kCopyBlank;

enum EMove : std::uint8_t { kDiagonal, kDrop, kInsertion };

// The alignment that keeps the groups best, among those with the fewest edits, in a
// corridor around a first one: on each row the cells the first one passes and kCorridor
// more on either side. The costs to the end are worked out a row at a time from the end;
// every cell keeps only its choice for each state (two bits), which is read from the start.
class CGroupedAlignment {
public:
    CGroupedAlignment(const SCompactText& a, const SCompactText& b,
                      const std::vector<EAlignOp>& path)
        : m_a(a), m_b(b), m_n(a.text.size()), m_m(b.text.size()), m_low(m_n + 1, m_m),
          m_high(m_n + 1, 0), m_offset(m_n + 2, 0) {
        std::size_t i = 0;
        std::size_t j = 0;
        const auto visit = [&] {
            m_low[i] = std::min(m_low[i], j);
            m_high[i] = std::max(m_high[i], j);
        };
        visit();
        for (const EAlignOp op : path) {
            i += op != EAlignOp::Insertion ? 1 : 0;
            j += op != EAlignOp::Drop ? 1 : 0;
            visit();
        }
        for (std::size_t r = 0; r <= m_n; ++r) {
            m_low[r] -= std::min(m_low[r], CCopyScorer::kCorridor);
            m_high[r] = std::min(m_m, m_high[r] + CCopyScorer::kCorridor);
            m_offset[r + 1] = m_offset[r] + (m_high[r] - m_low[r] + 1);
        }
        m_choices.assign(m_offset[m_n + 1], 0);
    }

    std::optional<std::vector<SAlignedPair>> Pairs(const std::stop_token& stop) {
        std::vector<Cost> below;
        std::vector<Cost> row;
        for (std::size_t i = m_n + 1; i-- > 0;) {
            if (stop.stop_requested())
                return std::nullopt;
            FillRow(i, below, row);
            std::swap(below, row);
        }
        return ReadPairs();
    }

private:
    bool Inside(std::size_t i, std::size_t j) const {
        return i <= m_n && j >= m_low[i] && j <= m_high[i];
    }

    void FillRow(std::size_t i, const std::vector<Cost>& below, std::vector<Cost>& row) {
        const std::size_t low = m_low[i];
        row.assign((m_high[i] - low + 1) * kStates, kUnreachable);
        const auto belowAt = [&](std::size_t j, unsigned state) {
            return Inside(i + 1, j) ? below[(j - m_low[i + 1]) * kStates + state] : kUnreachable;
        };
        for (std::size_t j = m_high[i] + 1; j-- > low;) {
            if (i == m_n && j == m_m) {
                std::fill_n(row.begin() + static_cast<std::ptrdiff_t>((j - low) * kStates), kStates,
                            0);
                continue;
            }
            const bool sentBlank = i < m_n && m_a.groupStart[i];
            const bool copyBlank = j < m_m && m_b.groupStart[j];
            for (unsigned state = 0; state < kStates; ++state) {
                Cost diagonal = kUnreachable;
                if (i < m_n && j < m_m) {
                    const bool sentPassed = (state & kSentBlank) || sentBlank;
                    const bool copyPassed = (state & kCopyBlank) || copyBlank;
                    diagonal = belowAt(j + 1, 0) + (m_a.text[i] != m_b.text[j] ? kEdit : 0) +
                               (sentPassed != copyPassed ? 1 : 0);
                }
                const Cost drop = i < m_n ? belowAt(j, state | (sentBlank ? kSentBlank : 0)) + kEdit
                                          : kUnreachable;
                const Cost insertion =
                    j < m_high[i]
                        ? row[(j + 1 - low) * kStates + (state | (copyBlank ? kCopyBlank : 0))] +
                              kEdit
                        : kUnreachable;
                const Cost best = std::min({diagonal, drop, insertion});
                const EMove move = diagonal == best ? kDiagonal : drop == best ? kDrop : kInsertion;
                row[(j - low) * kStates + state] = std::min(best, kUnreachable);
                m_choices[m_offset[i] + (j - low)] |=
                    static_cast<std::uint8_t>(move << (2 * state));
            }
        }
    }

    EMove Choice(std::size_t i, std::size_t j, unsigned state) const {
        return static_cast<EMove>((m_choices[m_offset[i] + (j - m_low[i])] >> (2 * state)) & 3);
    }

    std::vector<SAlignedPair> ReadPairs() const {
        std::vector<SAlignedPair> pairs;
        pairs.reserve(std::max(m_n, m_m));
        std::size_t i = 0;
        std::size_t j = 0;
        unsigned state = kStart;
        while (i < m_n || j < m_m) {
            switch (Choice(i, j, state)) {
            case kDiagonal: {
                const char32_t sent = m_a.text[i++];
                const char32_t copied = m_b.text[j++];
                pairs.push_back(
                    {sent, copied, sent == copied ? EAlignOp::Match : EAlignOp::Substitution});
                state = 0;
                break;
            }
            case kDrop:
                state |= m_a.groupStart[i] ? kSentBlank : 0;
                pairs.push_back({m_a.text[i++], 0, EAlignOp::Drop});
                break;
            default:
                state |= m_b.groupStart[j] ? kCopyBlank : 0;
                pairs.push_back({0, m_b.text[j++], EAlignOp::Insertion});
                break;
            }
        }
        return pairs;
    }

    const SCompactText& m_a;
    const SCompactText& m_b;
    std::size_t m_n;
    std::size_t m_m;
    std::vector<std::size_t> m_low;    // per row, the first cell of the corridor
    std::vector<std::size_t> m_high;   // and its last
    std::vector<std::size_t> m_offset; // per row, where its choices begin
    std::vector<std::uint8_t> m_choices;
};

void AddColumn(SAlignedCopy& aligned, char32_t sent, char32_t copied, bool error) {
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

std::u32string CCopyScorer::Characters(const QString& text) {
    return text.normalized(QString::NormalizationForm_C).toStdU32String();
}

std::size_t CCopyScorer::CountScored(std::u32string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char32_t ch) { return !IsBlank(ch) && !IsNoCharacter(ch); }));
}

std::optional<SAlignedCopy> CCopyScorer::Align(std::u32string_view sent, std::u32string_view copied,
                                               std::stop_token stop) {
    if (CountScored(sent) > kMaxCharacters || CountScored(copied) > kMaxCharacters)
        return std::nullopt;
    const SCompactText compactSent = Compact(sent);
    const SCompactText compactCopied = Compact(copied);
    const std::optional<std::vector<EAlignOp>> path =
        CFewestEditsPath::Find(compactSent.text, compactCopied.text, stop);
    if (!path)
        return std::nullopt;
    std::optional<std::vector<SAlignedPair>> pairs =
        CGroupedAlignment(compactSent, compactCopied, *path).Pairs(stop);
    if (!pairs)
        return std::nullopt;
    SAlignedCopy aligned;
    aligned.pairs = std::move(*pairs);
    BuildLines(aligned, compactSent.groupStart);
    return aligned;
}

SCopyScore CCopyScorer::Tally(const SAlignedCopy& alignment) {
    SCopyScore score;
    std::map<char32_t, SCharacterResult> characters;
    std::map<std::pair<char32_t, char32_t>, int> confusions;
    for (const SAlignedPair& pair : alignment.pairs) {
        if (pair.eOp == EAlignOp::Insertion) {
            ++score.nInserted;
            continue;
        }
        SCharacterResult& result = characters[pair.chSent];
        result.ch = pair.chSent;
        switch (pair.eOp) {
        case EAlignOp::Match:
            ++score.nCorrect;
            ++result.nCorrect;
            break;
        case EAlignOp::Substitution:
            ++score.nSubstituted;
            ++confusions[{pair.chSent, pair.chCopied}];
            break;
        default:
            ++score.nDropped;
            break;
        }
        ++score.nSent;
        ++result.nSent;
    }
    const int errors = score.nSubstituted + score.nDropped + score.nInserted;
    if (score.nSent == 0)
        score.dAccuracy = score.nInserted == 0 ? 1.0 : 0.0;
    else
        score.dAccuracy = std::max(0.0, 1.0 - static_cast<double>(errors) / score.nSent);
    // The map runs by sent and then copied code point; a stable sort by count keeps that
    // order among equal counts.
    for (const auto& [key, count] : confusions)
        score.confusions.push_back({key.first, key.second, count});
    std::stable_sort(score.confusions.begin(), score.confusions.end(),
                     [](const SConfusion& x, const SConfusion& y) { return x.nCount > y.nCount; });
    for (const auto& [ch, result] : characters)
        score.characters.push_back(result);
    return score;
}

std::optional<SCopyScore> CCopyScorer::Score(std::u32string_view sent, std::u32string_view copied,
                                             std::stop_token stop) {
    const std::optional<SAlignedCopy> aligned = Align(sent, copied, stop);
    if (!aligned)
        return std::nullopt;
    return Tally(*aligned);
}
