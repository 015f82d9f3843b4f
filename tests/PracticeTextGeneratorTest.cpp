/*
 * Exercises the practice text generator through its public calls: a test seeds or calls it, splits
 * the returned text with PracticeWords and measures the pieces. Random groups are judged by
 * length, alphabet and frequency under fixed seeds, so those runs are repeatable. Call signs are
 * judged by shape, by depending on nothing but their seed, and by not turning up inside an earlier
 * sign. The letter filters need no generator object, because AcceptsLetter is called on the class
 * with a filter and a notation.
 */
#include "model/PracticeTextGenerator.h"

#include "TestSupport.h"
#include "exercise/ExerciseDocument.h"
#include "settings/MemorySettingsStore.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

using G = CPracticeTextGenerator;

TEST(PracticeTextGenerator, GroupsHaveTheirSizeAndOnlySelectedCharacters) {
    const struct {
        int wordSize;
        const char* selection;
        std::size_t minLength;
        std::size_t maxLength;
    } kCases[] = {
        {5, "AB0/?", 5, 5},
        {1, "E", 1, 1},
        {5, "KM", 5, 5},
        // At most one character: the first draw above the blank ends the group.
        {0, "E", 0, 1},
        {-3, "E", 0, 1},
        // 400 groups hold at most 500 characters each.
        {1000, "Q", 500, 500},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.wordSize) + " of " + c.selection);
        G generator;
        generator.Seed(1234);
        int steps = 0;
        const std::string text =
            generator.MakeGroups(400, c.wordSize, c.selection, [&] { ++steps; });
        // Sizes 0 and -3 give some empty groups, yet 400 pieces are still asserted, so
        // PracticeWords has to keep an empty piece between two blanks instead of skipping it.
        const std::vector<std::string> groups = PracticeWords(text);
        ASSERT_EQ(groups.size(), 400u);
        EXPECT_EQ(steps, 400);
        std::set<std::size_t> lengths;
        for (const std::string& group : groups) {
            lengths.insert(group.size());
            EXPECT_EQ(group.find_first_not_of(c.selection), std::string::npos) << group;
        }
        // The set is sorted, so its ends are the shortest and the longest group. Both bounds must
        // be met exactly: for size 0, the 400 groups have to include an empty one and one of a
        // single character.
        EXPECT_EQ(*lengths.begin(), c.minLength);
        EXPECT_EQ(*lengths.rbegin(), c.maxLength);
    }
}

TEST(PracticeTextGenerator, EverySelectedCharacterIsDrawnAboutEquallyOften) {
    // Seven characters are selected, and 2000 groups of 7 make 14000 draws, so each is expected
    // 14000 / 7 = 2000 times, give or take ten percent. The blanks between groups are counted too
    // but not looked at.
    const std::string selection = "AZ09\"._";
    G generator;
    generator.Seed(99);
    std::map<char, int> counts;
    for (char ch : generator.MakeGroups(2000, 7, selection))
        ++counts[ch];
    for (char ch : selection)
        EXPECT_NEAR(counts[ch], 2000, 200) << ch;
}

TEST(PracticeTextGenerator, NothingToDrawGivesAnEmptyText) {
    G generator;
    // Lower-case letters, blanks and control characters can never be drawn.
    EXPECT_EQ(generator.MakeGroups(20, 5, ""), "");
    EXPECT_EQ(generator.MakeGroups(20, 5, "abc \n"), "");
    EXPECT_EQ(generator.MakeGroups(0, 5, "ABC"), "");
    EXPECT_EQ(generator.MakeGroups(-4, 5, "ABC"), "");
    EXPECT_EQ(PracticeWords(generator.MakeGroups(G::kMaxWordCount + 1, 1, "T")).size(),
              std::size_t(G::kMaxWordCount));
}

TEST(PracticeTextGenerator, CallSignsTakeOnlyTheirShapes) {
    std::map<std::string, int> seen;
    std::set<char> prefixes, digits, letters;
    G generator;
    for (std::uint32_t seed = 0; seed < 20000; ++seed) {
        const std::string sign = generator.MakeCallSign(seed * 7919u + 13u);
        const std::string shape = CallSignShape(sign);
        ASSERT_TRUE(IsCallSignShape(shape)) << sign;
        ++seen[shape];
        prefixes.insert(sign[0]);
        // Whatever follows the first character and is not a digit counts as a letter, so a stray
        // character would push the letter count past 26.
        for (char ch : sign.substr(1))
            (ch >= '0' && ch <= '9' ? digits : letters).insert(ch);
    }
    EXPECT_EQ(seen.size(), 9u); // every shape comes up
    EXPECT_EQ(prefixes, (std::set<char>{'A', 'K', 'N', 'W'}));
    EXPECT_EQ(digits.size(), 10u);
    EXPECT_EQ(letters.size(), 26u);
}

TEST(PracticeTextGenerator, ACallSignDependsOnItsSeedAlone) {
    CMemorySettingsStore store;
    const CExerciseDocument document(store);
    G generator;
    for (std::uint32_t seed : {0u, 1u, 1700000000u, 0xFFFFFFFFu}) {
        const std::string sign = generator.MakeCallSign(seed);
        generator.MakeGroups(3, 5, "ABC"); // draws in between change nothing
        EXPECT_EQ(generator.MakeCallSign(seed), sign);
        EXPECT_EQ(document.MakeCallSign(seed), sign);
    }
}

TEST(PracticeTextGenerator, NoCallSignRepeatsOrIsPartOfAnEarlierOne) {
    for (std::uint32_t time : {1700000000u, 5u, 123456789u}) {
        SCOPED_TRACE(time);
        G generator;
        int steps = 0;
        const std::vector<std::string> signs =
            PracticeWords(generator.MakeCallSigns(2000, time, [&] { ++steps; }));
        ASSERT_EQ(signs.size(), 2000u);
        EXPECT_EQ(steps, 2000);
        // Compares each sign with those before it, about two million pairs. An equal sign is found
        // at position 0, so this covers repeats as well. The test runs one way: a later sign may
        // contain an earlier one.
        for (std::size_t i = 0; i < signs.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_EQ(signs[j].find(signs[i]), std::string::npos)
                    << signs[i] << " after " << signs[j];
        }
    }
}

TEST(PracticeTextGenerator, TheLargestCallSignCountIsReached) {
    G generator;
    const std::string text = generator.MakeCallSigns(G::kMaxWordCount, 1700000000u);
    const std::vector<std::string> signs = PracticeWords(text);
    EXPECT_EQ(signs.size(), std::size_t(G::kMaxWordCount));
    EXPECT_EQ(std::set<std::string>(signs.begin(), signs.end()).size(), signs.size());
    EXPECT_EQ(PracticeWords(generator.MakeCallSigns(G::kMaxWordCount + 5, 77u)).size(),
              std::size_t(G::kMaxWordCount));
    EXPECT_EQ(generator.MakeCallSigns(0, 77u), "");
}

TEST(PracticeTextGenerator, LetterFiltersReadTheNotation) {
    using F = G::ELetterFilter;
    // The blanks count. The rows for the tone filters fit a length of the tones plus two: " . "
    // and " .-" have three characters and pass as one tone, while " ." has two and fails.
    const struct {
        F filter;
        const char* notation;
        bool accepted;
    } kCases[] = {
        {F::DitFirst, " .-", true},     {F::DitFirst, " -.", false}, {F::DahFirst, " -.", true},
        {F::DahFirst, " .- ", false},   {F::OneTone, " .-", true},   {F::OneTone, " . ", true},
        {F::OneTone, " .", false},      {F::TwoTones, " .- ", true}, {F::FourTones, " -.-. ", true},
        {F::FourTones, " -.-.", false}, {F::DitFirst, "", false},    {F::OneTone, "  ", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.notation + "\"");
        EXPECT_EQ(G::AcceptsLetter(c.filter, c.notation), c.accepted);
    }
}

} // namespace
