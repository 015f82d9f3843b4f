/*
 * Checks how a practice drill is weighted by past mistakes. AddRun sums results and confusions
 * over the runs, Weights turns them into shares that add up to 1 with the largest first, Pairs
 * gives the confused pairs, and MakeText draws groups from both with a seed. Only characters of
 * the set given to the constructor count. Without confusions a character scores (missed + 0.5) /
 * (sent + 5), and its share is that score over the sum for the set, subject to a floor.
 */
#include "model/ConfusionDrill.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// Gives -1 for a character that is not in the list, a value outside the range of a share, so that
// it cannot pass for a very small one.
double ShareOf(const std::vector<SDrillWeight>& weights, char ch) {
    const auto it = std::find_if(weights.begin(), weights.end(),
                                 [ch](const SDrillWeight& w) { return w.ch == ch; });
    return it == weights.end() ? -1 : it->dShare;
}

double Sum(const std::vector<SDrillWeight>& weights) {
    double sum = 0;
    for (const SDrillWeight& weight : weights)
        sum += weight.dShare;
    return sum;
}

// Each group has to be followed by a blank: text after the last blank is not returned but fails
// the check at the end. An empty text gives no groups.
std::vector<std::string> Groups(const std::string& text) {
    std::vector<std::string> groups;
    std::size_t start = 0;
    for (std::size_t blank = text.find(' '); blank != std::string::npos;
         start = blank + 1, blank = text.find(' ', start))
        groups.push_back(text.substr(start, blank - start));
    EXPECT_EQ(start, text.size()) << "the text ends with a blank";
    return groups;
}

TEST(ConfusionDrill, WithoutHistoryEveryCharacterOfTheSetIsEven) {
    CConfusionDrill drill("kmU<K r");
    EXPECT_EQ(drill.Set(), "KMUR"); // capitals, nothing unsent, no repeats
    // Characters outside the set and empty results are no history.
    drill.AddRun({{'X', 10, 0}, {'K', 0, 0}}, {{'X', 'K', 4}});
    for (const SDrillWeight& weight : drill.Weights())
        EXPECT_DOUBLE_EQ(weight.dShare, 0.25) << weight.ch;
    EXPECT_TRUE(drill.Pairs().empty());
    // An empty set has nothing to draw from: the text is empty and does not hold ten blanks.
    EXPECT_EQ(CConfusionDrill("").MakeText(10, 5, 1), "");
}

TEST(ConfusionDrill, TheWorstCharacterWeighsMost) {
    CConfusionDrill drill("KMURES");
    // Two runs, summed: U missed half the time, M once, the rest perfect (S never sent).
    drill.AddRun({{'K', 10, 10}, {'M', 10, 9}, {'U', 10, 5}, {'R', 10, 10}, {'E', 10, 10}}, {});
    drill.AddRun({{'k', 10, 10}, {'M', 10, 10}, {'U', 10, 5}, {'R', 10, 10}, {'E', 10, 10}}, {});
    // Over both runs U scores 10.5 / 25 = 0.42, S 0.5 / 5 = 0.1, M 1.5 / 25 = 0.06 and K 0.5 / 25
    // = 0.02, which gives the order checked below.
    const std::vector<SDrillWeight> weights = drill.Weights();
    ASSERT_EQ(weights.size(), 6u);
    EXPECT_NEAR(Sum(weights), 1, 1e-12);
    EXPECT_EQ(weights[0].ch, 'U');
    EXPECT_EQ(weights[1].ch, 'S'); // never sent: the prior's 10 % is above M's 1.5 / 25
    EXPECT_EQ(weights[2].ch, 'M');
    EXPECT_GT(ShareOf(weights, 'M'), ShareOf(weights, 'K'));
    // Equal only if the lower-case 'k' of the second run was added to K: without it K would score
    // 0.5 / 15 against 0.5 / 25 for R.
    EXPECT_DOUBLE_EQ(ShareOf(weights, 'K'), ShareOf(weights, 'R'));
}

TEST(ConfusionDrill, OneMissOfOneSendingIsNotCertain) {
    CConfusionDrill drill("AB");
    drill.AddRun({{'A', 1, 0}}, {});
    // A at (1 + 0.5) / (1 + 5), B at the prior 0.5 / 5.
    EXPECT_NEAR(ShareOf(drill.Weights(), 'A'), 0.25 / 0.35, 1e-12);
}

TEST(ConfusionDrill, TheCharactersWithoutAMissKeepTheFloorShare) {
    CConfusionDrill drill("ABCDE");
    // A scores 1000.5 / 1005 and each of the others 0.5 / 1005, which would leave those four about
    // 0.2 % together. The floor gives them kFloorShare in total, a quarter each, and A gets the
    // rest.
    drill.AddRun({{'A', 1000, 0},
                  {'B', 1000, 1000},
                  {'C', 1000, 1000},
                  {'D', 1000, 1000},
                  {'E', 1000, 1000}},
                 {});
    const std::vector<SDrillWeight> weights = drill.Weights();
    EXPECT_NEAR(Sum(weights), 1, 1e-12);
    EXPECT_NEAR(ShareOf(weights, 'A'), 1 - CConfusionDrill::kFloorShare, 1e-12);
    for (const char ch : std::string("BCDE"))
        EXPECT_NEAR(ShareOf(weights, ch), CConfusionDrill::kFloorShare / 4, 1e-12) << ch;

    // The text draws at those shares.
    std::map<char, long> counts;
    long drawn = 0;
    // 50 seeds x 200 groups x 5 characters are 50,000 draws, enough for the tolerance of 0.01
    // below. The seeds are fixed, so the outcome does not vary between runs. No confusions were
    // added, so no group is set aside for a pair.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        for (const char ch : drill.MakeText(200, 5, seed)) {
            if (ch != ' ') {
                ++counts[ch];
                ++drawn;
            }
        }
    }
    for (const SDrillWeight& weight : weights) {
        EXPECT_NEAR(static_cast<double>(counts[weight.ch]) / drawn, weight.dShare, 0.01)
            << weight.ch;
    }
}

TEST(ConfusionDrill, AConfusedPairRaisesBothAndIsMixedInEveryThirdGroup) {
    CConfusionDrill drill("5HKMS");
    const std::vector<SCharacterResult> results = {
        {'5', 20, 12}, {'H', 20, 18}, {'K', 20, 20}, {'M', 20, 20}, {'S', 20, 19}};
    drill.AddRun(results, {{'5', 'H', 8}, {'S', 'H', 1}});
    drill.AddRun({}, {{'H', '5', 2}, {'5', '*', 3}}); // "*" is not in the set
    const std::vector<SDrillWeight> weights = drill.Weights();
    EXPECT_EQ(weights[0].ch, '5');
    EXPECT_EQ(weights[1].ch, 'H'); // copied for 5 and S as well as missed twice
    EXPECT_GT(ShareOf(weights, 'H'), ShareOf(weights, 'S'));
    // 5 copied as H (8) and H copied as 5 (2) make one pair with 10: the direction does not
    // matter.
    const std::vector<SConfusion> pairs = drill.Pairs();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (SConfusion{'5', 'H', 10}));
    EXPECT_EQ(pairs[1], (SConfusion{'S', 'H', 1}));

    for (const int size : {5, 2, 1}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::vector<std::string> groups = Groups(drill.MakeText(300, size, 3));
        ASSERT_EQ(groups.size(), 300u);
        int fiveH = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::string& group = groups[i];
            ASSERT_EQ(group.size(), static_cast<std::size_t>(size));
            ASSERT_EQ(group.find_first_not_of("5HKMS"), std::string::npos) << group;
            // Groups 2, 5, 8 and so on are the pair groups, 100 of the 300.
            if (i % 3 != 2)
                continue;
            const bool isFiveH = group.find_first_not_of("5H") == std::string::npos;
            const bool isSH = group.find_first_not_of("SH") == std::string::npos;
            ASSERT_TRUE(isFiveH || isSH) << group;
            if (size >= 2) {
                EXPECT_NE(group.find('H'), std::string::npos) << group;
                EXPECT_NE(group.find_first_of("5S"), std::string::npos) << group;
            }
            // A group of H alone fits both pairs, so one counts for 5 and H only if it holds a 5.
            // The pairs weigh 10 to 1, so about 91 of 100 are expected; the limit of 70 leaves
            // room for chance.
            fiveH += isFiveH && group.find('5') != std::string::npos;
        }
        if (size >= 2) {
            EXPECT_GT(fiveH, 70); // 10 of every 11 pair groups, of 100
        }
    }
    EXPECT_EQ(drill.MakeText(30, 5, 9), drill.MakeText(30, 5, 9));
    EXPECT_NE(drill.MakeText(30, 5, 9), drill.MakeText(30, 5, 10));
}

} // namespace
