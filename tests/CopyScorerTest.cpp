/*
 * Checks the copy scorer against hand-written copies and against long random ones. The table cases
 * pass raw text through Characters, then Align, then Tally, and compare counts, accuracy and the
 * three display lines; Score must agree on the correct count. For long texts, RandomText makes a
 * sent text, Mistype or a second random text gives the copy, and AlignWithWholeTable works out the
 * expected pairs by plain dynamic programming. The pairs must be identical and not merely equal in
 * cost, so ties have to be broken the same way in both. The random texts share one seeded
 * generator, so the order of the calls decides their contents.
 */
#include "model/CopyScorer.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup when a comparison of pairs fails, so it stays
// outside the unnamed namespace, beside the global type it prints. The operation's number indexes
// the name table: a new or reordered EAlignOp value needs the table changed with it, or the lookup
// names the wrong operation or reads past the end.
void PrintTo(const SAlignedPair& pair, std::ostream* out) {
    static const char* const kNames[] = {"match", "substitution", "drop", "insertion"};
    *out << "{U+" << std::hex << unsigned(pair.chSent) << " U+" << unsigned(pair.chCopied)
         << std::dec << " " << kNames[static_cast<int>(pair.eOp)] << "}";
}

namespace {

using namespace std::literals;

// Converts to UTF-8 so that a failed comparison prints readable text.
std::string Utf8(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A refused
// alignment is recorded as a failure and an empty default is returned, so the caller can go on
// comparing without touching an empty optional.
SAlignedCopy AlignOrFail(std::u32string_view sent, std::u32string_view copied) {
    const std::optional<SAlignedCopy> aligned = CCopyScorer::Align(sent, copied);
    EXPECT_TRUE(aligned.has_value());
    return aligned.value_or(SAlignedCopy{});
}

TEST(CopyScorer, ScoresAndLinesOfTypicalCopies) {
    const struct {
        const char* name;
        // A view keeps its length, so the row with embedded zero characters can use the sv suffix;
        // a plain literal would be cut at its first zero.
        std::u32string_view sent;
        std::u32string_view copied;
        int sentCount, correct, substituted, dropped, inserted;
        // The expected values follow (correct - inserted) / sent, not below zero. The extra group
        // gives (10 - 3) / 10 = 0.7, and E copied as EEEE gives (1 - 3) / 1, which becomes 0. With
        // nothing sent there is no quotient: the rows expect 0 when something was inserted and 1
        // when both sides are empty.
        double accuracy;
        // The two lines and the marks have equal length. A tilde fills the side that lacks a
        // character, and a caret stands under each position that is not a match, so the columns
        // line up in a fixed-width font.
        const char32_t* sentLine;
        const char32_t* copiedLine;
        const char* marks;
    } kCases[] = {
        {"exact copy", U"ABCDE FGHIJ", U"ABCDE FGHIJ", 10, 10, 0, 0, 0, 1.0, U"ABCDE FGHIJ",
         U"ABCDE FGHIJ", "           "},
        {"missed group in the middle", U"ABCDE FGHIJ KLMNO", U"ABCDE KLMNO", 15, 10, 0, 5, 0,
         10.0 / 15, U"ABCDE FGHIJ KLMNO", U"ABCDE ~~~~~ KLMNO", "      ^^^^^      "},
        {"extra group", U"ABCDE FGHIJ", U"ABCDE XYZ FGHIJ", 10, 10, 0, 0, 3, 0.7,
         U"ABCDE ~~~ FGHIJ", U"ABCDE XYZ FGHIJ", "      ^^^      "},
        {"one substitution", U"PARIS", U"PAPIS", 5, 4, 1, 0, 0, 0.8, U"PARIS", U"PAPIS", "  ^  "},
        {"transposition", U"AB CD", U"AB DC", 4, 2, 2, 0, 0, 0.5, U"AB CD", U"AB DC", "   ^^"},
        {"copy stops early", U"ABC DEF", U"AB", 6, 2, 0, 4, 0, 1.0 / 3, U"ABC DEF", U"AB~ ~~~",
         "  ^ ^^^"},
        {"empty copy", U"ABC", U"", 3, 0, 0, 3, 0, 0.0, U"ABC", U"~~~", "^^^"},
        {"empty sent", U"", U"AB", 0, 0, 0, 0, 2, 0.0, U"~~", U"AB", "^^"},
        {"nothing either side", U" \r\n", U"\t", 0, 0, 0, 0, 0, 1.0, U"", U"", ""},
        {"case and blanks", U"  cq  de\r\nk1abc\t", U"CQDE k1 ABC", 9, 9, 0, 0, 0, 1.0,
         U"CQ DE K1ABC", U"CQ DE K1ABC", "           "},
        {"accuracy stops at zero", U"E", U"EEEE", 1, 1, 0, 0, 3, 0.0, U"E~~~", U"EEEE", " ^^^"},
        {"a doubtful drop comes last", U"AAA", U"AA", 3, 2, 0, 1, 0, 2.0 / 3, U"AAA", U"AA~",
         "  ^"},
        {"a doubtful insertion comes last", U"AB", U"AAB", 2, 2, 0, 0, 1, 0.5, U"A~B", U"AAB",
         " ^ "},
        // The learner's blanks tell where a group ended: the K missed at the end of the
        // second group is not taken for the first K of the third.
        {"a drop stays in the learner's group", U"UUUUM UUKUK KKKUU", U"UKUUK UUKU KKKUU", 15, 12,
         2, 1, 0, 0.8, U"UUUUM UUKUK KKKUU", U"UKUUK UUKU~ KKKUU", " ^  ^     ^      "},
        {"an extra character stays in the learner's group", U"AB BC", U"abb bc", 4, 4, 0, 0, 1,
         0.75, U"AB ~ BC", U"AB B BC", "   ^   "},
        {"every letter's case is ignored", U"\u00E9\u0436", U"\u00C9\u0416", 2, 2, 0, 0, 0, 1.0,
         U"\u00C9\u0416", U"\u00C9\u0416", "  "},
        {"a character the code page lacks is itself", U"?", U"\u0416", 1, 0, 1, 0, 0, 0.0, U"?",
         U"\u0416", "^"},
        {"every kind of blank parts groups", U"AB\u00A0CD\u0085EF\u2003GH", U"AB\tCD\nEF GH", 8, 8,
         0, 0, 0, 1.0, U"AB CD EF GH", U"AB CD EF GH", "           "},
        {"controls are no characters", U"A\0B\uFEFF"sv, U"\uFEFFA\u0001B\0"sv, 2, 2, 0, 0, 0, 1.0,
         U"AB", U"AB", "  "},
        {"a composed letter is one character", U"\u00C9", U"E\u0301", 1, 1, 0, 0, 0, 1.0, U"\u00C9",
         U"\u00C9", " "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Characters receives the raw text, so control characters, composed letters and the
        // different blanks are dealt with before alignment.
        const std::u32string sent = CCopyScorer::Characters(
            QString::fromUcs4(c.sent.data(), static_cast<qsizetype>(c.sent.size())));
        const std::u32string copied = CCopyScorer::Characters(
            QString::fromUcs4(c.copied.data(), static_cast<qsizetype>(c.copied.size())));
        const SAlignedCopy aligned = AlignOrFail(sent, copied);
        const SCopyScore score = CCopyScorer::Tally(aligned);
        EXPECT_EQ(score.nSent, c.sentCount);
        EXPECT_EQ(score.nCorrect, c.correct);
        EXPECT_EQ(score.nSubstituted, c.substituted);
        EXPECT_EQ(score.nDropped, c.dropped);
        EXPECT_EQ(score.nInserted, c.inserted);
        EXPECT_DOUBLE_EQ(score.dAccuracy, c.accuracy);
        EXPECT_EQ(Utf8(aligned.strSent), Utf8(std::u32string(c.sentLine)));
        EXPECT_EQ(Utf8(aligned.strCopied), Utf8(std::u32string(c.copiedLine)));
        EXPECT_EQ(aligned.strMarks, c.marks);
        // Score repeats the alignment and the tally in one call; comparing the correct count ties
        // the short way to the two separate steps above.
        EXPECT_EQ(CCopyScorer::Score(sent, copied).value_or(SCopyScore{}).nCorrect, c.correct);
    }
}

// Blanks yield no pair, and the side without a character holds 0. Here B is taken for X, C is
// dropped, D and E match again and the trailing Y is an insertion. The lower-case sent text goes
// straight to Align and still comes back in capitals.
TEST(CopyScorer, PairsTellEachPosition) {
    EXPECT_EQ(AlignOrFail(U"ab cde", U"AXDEY").pairs,
              (std::vector<SAlignedPair>{{'A', 'A', EAlignOp::Match},
                                         {'B', 'X', EAlignOp::Substitution},
                                         {'C', 0, EAlignOp::Drop},
                                         {'D', 'D', EAlignOp::Match},
                                         {'E', 'E', EAlignOp::Match},
                                         {0, 'Y', EAlignOp::Insertion}}));
}

TEST(CopyScorer, ConfusionsMostFrequentFirstAndCharactersInCodePageOrder) {
    // 5 is heard as H twice and as 4 once, S as H once; the A umlaut sorts after the ASCII.
    const SCopyScore score = CCopyScorer::Score(U"55 SS HH 5 \u00C4", U"HH HS HH 4 \u00C4").value();
    // Each entry holds the sent character, the copied one and the count. 5 for H leads with 2; the
    // two single confusions are ordered by the sent character, 5 before S.
    EXPECT_EQ(score.confusions,
              (std::vector<SConfusion>{{'5', 'H', 2}, {'5', '4', 1}, {'S', 'H', 1}}));
    // Each entry holds the character, how often it was sent and how often it was copied correctly.
    // The 5 was sent three times and never matched, while one of the two S was right.
    EXPECT_EQ(score.characters, (std::vector<SCharacterResult>{
                                    {'5', 3, 0}, {'H', 2, 2}, {'S', 2, 1}, {U'\u00C4', 1, 1}}));
}

// A text as the scorer sees it: capitals without blanks, and where the groups begin.
struct SGroupedText {
    std::u32string text;
    // Runs parallel to text: entry k tells whether a blank stands before character k, so both must
    // grow together.
    std::vector<bool> groupStart;
    std::u32string WithBlanks() const {
        std::u32string shown;
        for (std::size_t k = 0; k < text.size(); ++k)
            shown += (groupStart[k] ? U" " : U"") + std::u32string(1, text[k]);
        return shown;
    }
};

// The whole table of the costs to the end, a cost being the edits and then the blanks on
// one side only between neighbouring pairs, and the same reading from the start.
std::vector<SAlignedPair> AlignWithWholeTable(const SGroupedText& a, const SGroupedText& b) {
    using SCost = std::pair<int, int>;
    const std::size_t n = a.text.size(), m = b.text.size();
    // Stands for an impossible step. It is far above any real number of edits here, yet leaves
    // room to add one without overflowing an int. Pairs compare by their first member, so fewer
    // edits win and blanks decide only between equal edits.
    const SCost far{1 << 28, 0};
    // Four states for each pair of positions: 1500 characters against 1400 take 1501 * 1401 * 4,
    // about 8.4 million cells, which is why the random texts stay near this size.
    std::vector<SCost> cost((n + 1) * (m + 1) * 4, far);
    const auto at = [&](std::size_t i, std::size_t j, unsigned passed) -> SCost& {
        return cost[(i * (m + 1) + j) * 4 + passed];
    };
    const auto plus = [](SCost x, int edits, int blanks) {
        return SCost{x.first + edits, x.second + blanks};
    };
    // passed: bit 0 a sent blank, bit 1 a copy blank since the last pair.
    const auto options = [&](std::size_t i, std::size_t j, unsigned passed) {
        // Index 0 pairs both characters, 1 drops a sent one and 2 inserts a copied one. A step
        // past the end of either text keeps the far cost.
        std::array<SCost, 3> o{far, far, far};
        const unsigned sentBlank = i < n && a.groupStart[i] ? 1 : 0;
        const unsigned copyBlank = j < m && b.groupStart[j] ? 2 : 0;
        if (i < n && j < m) {
            // A blank counts if it stands right before this character or was passed since the last
            // pair. Only a blank on one side alone costs: AB against A B has no edits but one
            // blank at the B.
            const bool sentPassed = (passed | sentBlank) & 1, copyPassed = (passed | copyBlank) & 2;
            o[0] = plus(at(i + 1, j + 1, 0), a.text[i] != b.text[j], sentPassed != copyPassed);
        }
        if (i < n)
            o[1] = plus(at(i + 1, j, passed | sentBlank), 1, 0);
        if (j < m)
            o[2] = plus(at(i, j + 1, passed | copyBlank), 1, 0);
        return o;
    };
    // A cell needs the cells at i + 1 and j + 1, so the table is filled from the end towards the
    // start. Testing before the decrement lets the unsigned counters reach 0 without wrapping
    // round in the loop body.
    for (std::size_t i = n + 1; i-- > 0;)
        for (std::size_t j = m + 1; j-- > 0;)
            for (unsigned passed = 0; passed < 4; ++passed) {
                const auto o = options(i, j, passed);
                at(i, j, passed) =
                    i == n && j == m ? SCost{0, 0} : *std::min_element(o.begin(), o.end());
            }
    std::vector<SAlignedPair> pairs;
    std::size_t i = 0, j = 0;
    // Both texts begin a group at their first character, so both blanks count as passed and the
    // first pair costs no blank.
    unsigned passed = 3;
    while (i < n || j < m) {
        const auto o = options(i, j, passed);
        // The order of these tests settles ties: pair first, then drop, then insertion. For AAA
        // against AA the first two are paired and the drop falls on the last A.
        if (o[0] == at(i, j, passed)) {
            pairs.push_back({a.text[i], b.text[j],
                             a.text[i] == b.text[j] ? EAlignOp::Match : EAlignOp::Substitution});
            ++i, ++j, passed = 0;
        } else if (o[1] == at(i, j, passed)) {
            // Must read groupStart before the next line moves i on; the blank is remembered until
            // the next pair.
            passed |= a.groupStart[i] ? 1 : 0;
            pairs.push_back({a.text[i++], 0, EAlignOp::Drop});
        } else {
            passed |= b.groupStart[j] ? 2 : 0;
            pairs.push_back({0, b.text[j++], EAlignOp::Insertion});
        }
    }
    return pairs;
}

// size characters of the alphabet, in groups of 3 to 7 when grouped.
SGroupedText RandomText(std::mt19937& random, std::size_t size, const std::u32string& alphabet,
                        bool grouped = false) {
    SGroupedText text;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> groupSize(3, 7);
    int left = groupSize(random);
    for (std::size_t i = 0; i < size; ++i) {
        text.text += alphabet[pick(random)];
        // The first character never starts a group, so WithBlanks puts no blank at the front.
        text.groupStart.push_back(grouped && i > 0 && left == 0);
        left = left == 0 ? groupSize(random) : left - 1;
    }
    return text;
}

// A copy with the given share of substitutions, drops and insertions, and a missed stretch;
// it keeps the sent groups, and the blank before a dropped character goes with it.
SGroupedText Mistype(std::mt19937& random, const SGroupedText& sent, double errorRate,
                     std::size_t missed, const std::u32string& alphabet) {
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    SGroupedText copy;
    // The character is appended first, so a size of 1 means it opens the copy. It then starts no
    // group, even when the sent character had a blank before it because everything earlier was
    // dropped.
    const auto add = [&](char32_t ch, bool groupStart) {
        copy.text += ch;
        copy.groupStart.push_back(groupStart && copy.text.size() > 1);
    };
    const std::size_t missFrom = sent.text.size() / 3;
    for (std::size_t i = 0; i < sent.text.size(); ++i) {
        if (i >= missFrom && i < missFrom + missed)
            continue;
        // One roll picks the kind of error, each with a third of the rate. At 0.3, a roll below
        // 0.1 substitutes, below 0.2 drops and below 0.3 adds a character. A substitute is drawn
        // from the whole alphabet and may equal the sent character.
        const double roll = chance(random);
        const bool groupStart = sent.groupStart[i];
        if (roll < errorRate / 3) {
            add(alphabet[pick(random)], groupStart);
        } else if (roll < 2 * errorRate / 3) {
            continue;
        } else if (roll < errorRate) {
            add(sent.text[i], groupStart);
            // The extra character joins the group of the one before it.
            add(alphabet[pick(random)], false);
        } else {
            add(sent.text[i], groupStart);
        }
    }
    return copy;
}

TEST(CopyScorer, LongCopiesAlignAsWithTheWholeTable) {
    std::mt19937 random(20240611u);
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::u32string few = U"EIT";
    std::u32string many; // more distinct characters than have their match words made once
    for (char32_t ch = 0x4E00; ch < 0x4E00 + 700; ++ch)
        many += ch;
    const SGroupedText manyErrors = Mistype(random, RandomText(random, 1000, few), 0.3, 0, few);
    // Elements in braces are evaluated in order, so the rows draw from the generator from top to
    // bottom. Adding or moving a row changes the texts of the rows after it and the copies
    // mistyped in the loop.
    const struct {
        const char* name;
        SGroupedText sent;
        SGroupedText copied; // mistyped from the sent text when empty
        const std::u32string& alphabet;
    } kCases[] = {
        {"few errors and a missed stretch", RandomText(random, 1500, letters), {}, letters},
        {"few letters, many ties", RandomText(random, 1200, few), {}, few},
        {"many errors", RandomText(random, 1000, few), manyErrors, few},
        {"unrelated copy", RandomText(random, 900, letters), RandomText(random, 700, letters),
         letters},
        {"short text, long copy", RandomText(random, 40, few), RandomText(random, 1300, few), few},
        {"long text, short copy", RandomText(random, 1300, few), RandomText(random, 30, few), few},
        {"many distinct characters", RandomText(random, 900, many), {}, many},
        {"unrelated, many distinct characters", RandomText(random, 800, many),
         RandomText(random, 1100, many), many},
        {"groups, few errors", RandomText(random, 900, letters, true), {}, letters},
        {"groups, few letters", RandomText(random, 700, few, true), {}, few},
        {"groups, unrelated", RandomText(random, 500, few, true),
         RandomText(random, 450, few, true), few},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const SGroupedText copied =
            c.copied.text.empty() ? Mistype(random, c.sent, 0.05, 120, c.alphabet) : c.copied;
        // The scorer has to find the groups from blanks in the text, while the whole table gets
        // them as flags.
        EXPECT_EQ(AlignOrFail(c.sent.WithBlanks(), copied.WithBlanks()).pairs,
                  AlignWithWholeTable(c.sent, copied));
    }
}

TEST(CopyScorer, RefusesTextsBeyondTheLimitAndStopsWhenAsked) {
    const std::u32string longest(CCopyScorer::kMaxCharacters, U'E');
    // Blanks do not count towards the limit.
    const std::u32string spread = longest + std::u32string(1000, U' ');
    EXPECT_EQ(CCopyScorer::CountScored(spread), CCopyScorer::kMaxCharacters);
    const std::optional<SCopyScore> full = CCopyScorer::Score(spread, U"E");
    ASSERT_TRUE(full.has_value());
    // The single E matches one of the sent ones and the rest are drops.
    EXPECT_EQ(full->nDropped, static_cast<int>(CCopyScorer::kMaxCharacters) - 1);
    // One character over the limit is refused, whether it is in the sent text or in the copy.
    EXPECT_FALSE(CCopyScorer::Score(longest + U"E", U"E").has_value());
    EXPECT_FALSE(CCopyScorer::Score(U"E", longest + U"E").has_value());

    std::stop_source stop;
    // The stop is requested before the call, so the outcome does not depend on timing.
    stop.request_stop();
    EXPECT_FALSE(CCopyScorer::Align(U"ABC", U"ABD", stop.get_token()).has_value());
}

} // namespace
