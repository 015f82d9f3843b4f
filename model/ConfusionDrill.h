#pragma once

#include "model/CopyScore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One character's share of a drill's single draws.
struct SDrillWeight {
    char ch = 0;
    double dShare = 0; // 0 to 1; the shares of a drill add up to 1
    bool operator==(const SDrillWeight&) const = default;
};

// A drill of the characters a learner misses most, from the scores of recent runs. Each
// character of the set is drawn in proportion to its error rate, but the characters
// without a miss keep a floor share between them, so that the drill still tests the whole
// set. Two characters confused with each other both count as missed, and every third
// group mixes one such pair.
class CConfusionDrill {
public:
    // The error rate is (errors + kPriorErrors) / (sent + kPriorSent): as if each
    // character had already been sent 5 times with half an error, so a single miss of a
    // single sending weighs 25 %, not 100 %, and a character not sent yet 10 %.
    static constexpr double kPriorErrors = 0.5;
    static constexpr double kPriorSent = 5;
    // What the characters without a miss get together at the least, spread evenly.
    static constexpr double kFloorShare = 0.20;
    // Every kPairGroupSpacing-th group mixes a pair; the pairs confused most often, up to
    // kMaxPairs, take turns in proportion to their counts.
    static constexpr int kPairGroupSpacing = 3;
    static constexpr std::size_t kMaxPairs = 3;

    // The characters to drill, as the tutor sends them: lower-case letters count as their
    // capitals; characters it does not send and repeats are left out.
    explicit CConfusionDrill(std::string_view set);

    // Adds one run's results and confusions; characters outside the set are left out.
    void AddRun(const std::vector<SCharacterResult>& results,
                const std::vector<SConfusion>& confusions);

    const std::string& Set() const { return m_strSet; }
    // The share of each character of the set in the draws of a group that mixes no pair,
    // largest first (the set's order among equals). Even over the set without a miss.
    std::vector<SDrillWeight> Weights() const;
    // The pairs confused with each other, both ways summed, most often first; the first
    // kMaxPairs of them are mixed. chSent is the one sent more often as the other.
    std::vector<SConfusion> Pairs() const;

    // groups groups of size characters, each followed by one blank; the same seed gives
    // the same text. A group that mixes a pair holds both of its characters (one when the
    // size is 1). Empty for an empty set, no groups or an empty size; count and size are
    // limited as the random groups are.
    std::string MakeText(int groups, int size, std::uint32_t seed) const;

private:
    struct STally {
        std::int64_t nSent = 0;
        std::int64_t nErrors = 0;
        std::int64_t nCopiedFor = 0; // how often it was copied for another character
    };

    STally& TallyOf(char ch);
    double ErrorRate(const STally& tally) const;

    std::string m_strSet;
    std::vector<STally> m_tallies;        // one per character of the set
    std::vector<SConfusion> m_confusions; // sent and copied both in the set, as added
};
