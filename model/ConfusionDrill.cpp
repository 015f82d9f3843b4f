/*
 * Turns the misses of past runs into practice text that leans towards the characters missed. The
 * constructor fixes the set, and AddRun then adds each run to a tally per character and to a list
 * of confusions. MakeText reads both: Weights makes shares of the tallies for ordinary groups, and
 * Pairs merges the confusions for the mixed ones, so a text reflects the runs added before it.
 * Tallies and set run in parallel, one index standing for the same character in both.
 */
#include "model/ConfusionDrill.h"

#include "model/CodeTable.h"
#include "model/PracticeTextGenerator.h"
#include "model/WeightedDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace {

char Capital(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// A scored character as the set holds it; the tutor sends ASCII only, so any other is 0,
// which no set holds.
char SetCharacter(char32_t ch) {
    return ch > 0 && ch < 0x80 ? Capital(static_cast<char>(ch)) : 0;
}

// Pair counts are summed in 64 bits and cut to this before they go back into an int.
constexpr std::int64_t kMaxCount = std::numeric_limits<int>::max();

// Pair counts beyond this are drawn as this, so that the draw's weights stay below 2^32.
constexpr int kMaxPairWeight = 1 << 24;

// Shares as whole-number weights for the draw, fine enough that no share is lost.
constexpr double kDrawUnits = 1e6;

std::vector<std::uint32_t> DrawWeights(const std::vector<double>& shares) {
    std::vector<std::uint32_t> weights;
    weights.reserve(shares.size());
    // A share of 0.25 becomes 250000. One that would round to 0 still gets 1, so its character can
    // be drawn.
    for (const double share : shares)
        weights.push_back(share > 0 ? std::max<std::uint32_t>(1, std::lround(share * kDrawUnits))
                                    : 0);
    return weights;
}

} // namespace

CConfusionDrill::CConfusionDrill(std::string_view set) {
    for (const char raw : set) {
        const char ch = Capital(raw);
        // The second test drops repeats after capitals are formed: "aAb" gives the set "AB".
        if (CCodeTable::FindRow(ch) && m_strSet.find(ch) == std::string::npos)
            m_strSet += ch;
    }
    m_tallies.resize(m_strSet.size());
}

// The character must be in the set; for any other, find gives npos and the index runs past the
// end. AddRun checks this first.
CConfusionDrill::STally& CConfusionDrill::TallyOf(char ch) {
    return m_tallies[m_strSet.find(ch)];
}

void CConfusionDrill::AddRun(const std::vector<SCharacterResult>& results,
                             const std::vector<SConfusion>& confusions) {
    const auto inSet = [this](char ch) { return m_strSet.find(ch) != std::string::npos; };
    for (const SCharacterResult& result : results) {
        const char ch = SetCharacter(result.ch);
        if (!inSet(ch) || result.nSent <= 0)
            continue;
        STally& tally = TallyOf(ch);
        tally.nSent += result.nSent;
        // Substituted and dropped characters both count as errors. The clamp keeps them between 0
        // and the number sent even if the correct count lies outside that range.
        tally.nErrors +=
            std::clamp<std::int64_t>(std::int64_t{result.nSent} - result.nCorrect, 0, result.nSent);
    }
    for (const SConfusion& confusion : confusions) {
        const char sent = SetCharacter(confusion.chSent);
        const char copied = SetCharacter(confusion.chCopied);
        if (!inSet(sent) || !inSet(copied) || sent == copied || confusion.nCount <= 0)
            continue;
        // Only the copied character is charged here, as the sent one has the miss in its own
        // result already.
        TallyOf(copied).nCopiedFor += confusion.nCount;
        m_confusions.push_back(
            {static_cast<char32_t>(sent), static_cast<char32_t>(copied), confusion.nCount});
    }
}

// With 20 sent, 3 wrong and 2 copied for others this is 5.5 / 27, about 0.20. The priors keep the
// rate above 0, so the total that Weights divides by is never 0.
double CConfusionDrill::ErrorRate(const STally& tally) const {
    // Being copied for another character is a miss of it as much as being copied wrong.
    return (tally.nErrors + tally.nCopiedFor + kPriorErrors) /
           (tally.nSent + tally.nCopiedFor + kPriorSent);
}

std::vector<SDrillWeight> CConfusionDrill::Weights() const {
    std::vector<SDrillWeight> weights;
    const std::size_t count = m_strSet.size();
    if (count == 0)
        return weights;
    bool anyHistory = false;
    std::vector<double> rates;
    std::vector<bool> missed;
    double total = 0;
    for (const STally& tally : m_tallies) {
        anyHistory = anyHistory || tally.nSent > 0 || tally.nCopiedFor > 0;
        rates.push_back(ErrorRate(tally));
        missed.push_back(tally.nErrors > 0 || tally.nCopiedFor > 0);
        total += rates.back();
    }
    std::vector<double> shares(count, 1.0 / count);
    if (anyHistory) {
        for (std::size_t i = 0; i < count; ++i)
            shares[i] = rates[i] / total;
        const auto nMissed =
            static_cast<std::size_t>(std::count(missed.begin(), missed.end(), true));
        double othersShare = 0;
        for (std::size_t i = 0; i < count; ++i)
            othersShare += missed[i] ? 0 : shares[i];
        // With rates of 0.7 for a missed A and 0.01 for a B without a miss, the shares 0.986 and
        // 0.014 become 0.8 and 0.2. Scaling keeps the missed characters in proportion to each
        // other, and the shares still add up to 1.
        if (nMissed > 0 && nMissed < count && othersShare < kFloorShare) {
            // The misses give up enough for the others to hold the floor between them.
            const double missedScale = (1 - kFloorShare) / (1 - othersShare);
            for (std::size_t i = 0; i < count; ++i)
                shares[i] = missed[i] ? shares[i] * missedScale : kFloorShare / (count - nMissed);
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        weights.push_back({m_strSet[i], shares[i]});
    std::stable_sort(
        weights.begin(), weights.end(),
        [](const SDrillWeight& a, const SDrillWeight& b) { return a.dShare > b.dShare; });
    return weights;
}

std::vector<SConfusion> CConfusionDrill::Pairs() const {
    struct SPair {
        char chFirst, chSecond; // in the set's order
        std::int64_t nFirstAsSecond = 0;
        std::int64_t nSecondAsFirst = 0;
    };
    std::vector<SPair> pairs;
    for (const SConfusion& confusion : m_confusions) {
        const char sent = static_cast<char>(confusion.chSent);
        const char copied = static_cast<char>(confusion.chCopied);
        // Ordering by place in the set gives both directions one entry: in the set "BD", D copied
        // as B finds the entry of B copied as D and raises nSecondAsFirst.
        const bool sentFirst = m_strSet.find(sent) < m_strSet.find(copied);
        const char first = sentFirst ? sent : copied;
        const char second = sentFirst ? copied : sent;
        auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const SPair& p) {
            return p.chFirst == first && p.chSecond == second;
        });
        // The insertion may move the vector's storage, so the iterator is taken anew from its
        // result.
        if (pair == pairs.end())
            pair = pairs.insert(pairs.end(), SPair{first, second});
        (sentFirst ? pair->nFirstAsSecond : pair->nSecondAsFirst) += confusion.nCount;
    }
    std::vector<SConfusion> merged;
    for (const SPair& pair : pairs) {
        // B copied as D twice and D as B five times give D sent, B copied, count 7. On a tie the
        // character earlier in the set counts as the one sent.
        const bool firstSent = pair.nFirstAsSecond >= pair.nSecondAsFirst;
        merged.push_back({static_cast<char32_t>(firstSent ? pair.chFirst : pair.chSecond),
                          static_cast<char32_t>(firstSent ? pair.chSecond : pair.chFirst),
                          static_cast<int>(std::min<std::int64_t>(
                              pair.nFirstAsSecond + pair.nSecondAsFirst, kMaxCount))});
    }
    // Among equal counts the pair added first stays ahead, which can decide whether MakeText keeps
    // it.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const SConfusion& a, const SConfusion& b) { return a.nCount > b.nCount; });
    return merged;
}

std::string CConfusionDrill::MakeText(int groups, int size, std::uint32_t seed) const {
    if (m_strSet.empty() || groups < 1 || size < 1)
        return {};
    // The size limit is given the number of groups as asked for, so this line comes before that
    // number is limited itself.
    size = CPracticeTextGenerator::LimitWordSize(groups, size);
    groups = CPracticeTextGenerator::LimitWordCount(groups);

    const std::vector<SDrillWeight> weights = Weights();
    std::string characters;
    std::vector<double> shares;
    for (const SDrillWeight& weight : weights) {
        characters += weight.ch;
        shares.push_back(weight.dShare);
    }
    // A drawn index refers to characters, which therefore has to keep the same order as shares.
    const CWeightedDraw single(DrawWeights(shares));

    std::vector<SConfusion> pairs = Pairs();
    // The pairs come most frequent first, so the cut drops the rarest.
    if (pairs.size() > kMaxPairs)
        pairs.resize(kMaxPairs);
    std::vector<std::uint32_t> pairCounts;
    for (const SConfusion& pair : pairs)
        pairCounts.push_back(static_cast<std::uint32_t>(std::min(pair.nCount, kMaxPairWeight)));
    const CWeightedDraw pairDraw(pairCounts);

    // One engine serves all draws in turn, so adding, removing or reordering a draw changes the
    // text that a seed gives.
    std::mt19937 engine(seed);
    std::string text;
    text.reserve(static_cast<std::size_t>(groups) * (size + 1));
    for (int group = 0; group < groups; ++group) {
        std::string letters;
        // Groups count from 0, so at a spacing of 3 the groups 2, 5, 8 and so on mix a pair. If no
        // pair can be drawn, they are filled like the others.
        if (pairDraw.CanDraw() && group % kPairGroupSpacing == kPairGroupSpacing - 1) {
            const SConfusion& pair = pairs[pairDraw.Draw(engine)];
            const char both[2] = {static_cast<char>(pair.chSent), static_cast<char>(pair.chCopied)};
            for (int n = 0; n < size; ++n)
                letters += both[CWeightedDraw::Uniform(engine, 2)];
            // A group that holds one of the two only would not set them side by side.
            for (const char ch : both) {
                // Each letter is one of the two, so at most one is missing, and with two or more
                // places overwriting one leaves the other present: BBBB may become BBDB.
                if (size >= 2 && letters.find(ch) == std::string::npos)
                    letters[CWeightedDraw::Uniform(engine, static_cast<std::uint32_t>(size))] = ch;
            }
        } else {
            for (int n = 0; n < size; ++n)
                letters += characters[single.Draw(engine)];
        }
        text += letters;
        text += ' ';
    }
    return text;
}
