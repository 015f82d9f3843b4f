#include "model/CopyScorer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

void PrintTo(const SAlignedPair& pair, std::ostream* out) {
    static const char* const kNames[] = {"match", "substitution", "drop", "insertion"};
    *out << "{" << (pair.chSent ? pair.chSent : '0') << " " << (pair.chCopied ? pair.chCopied : '0')
         << " " << kNames[static_cast<int>(pair.eOp)] << "}";
}

namespace {

TEST(CopyScorer, ScoresAndLinesOfTypicalCopies) {
    const struct {
        const char* name;
        const char* sent;
        const char* copied;
        int sentCount, correct, substituted, dropped, inserted;
        double accuracy;
        const char* sentLine;
        const char* copiedLine;
        const char* marks;
    } kCases[] = {
        {"exact copy", "ABCDE FGHIJ", "ABCDE FGHIJ", 10, 10, 0, 0, 0, 1.0, "ABCDE FGHIJ",
         "ABCDE FGHIJ", "           "},
        {"missed group in the middle", "ABCDE FGHIJ KLMNO", "ABCDE KLMNO", 15, 10, 0, 5, 0,
         10.0 / 15, "ABCDE FGHIJ KLMNO", "ABCDE ~~~~~ KLMNO", "      ^^^^^      "},
        {"extra group", "ABCDE FGHIJ", "ABCDE XYZ FGHIJ", 10, 10, 0, 0, 3, 0.7, "ABCDE ~~~ FGHIJ",
         "ABCDE XYZ FGHIJ", "      ^^^      "},
        {"one substitution", "PARIS", "PAPIS", 5, 4, 1, 0, 0, 0.8, "PARIS", "PAPIS", "  ^  "},
        {"transposition", "AB CD", "AB DC", 4, 2, 2, 0, 0, 0.5, "AB CD", "AB DC", "   ^^"},
        {"copy stops early", "ABC DEF", "AB", 6, 2, 0, 4, 0, 1.0 / 3, "ABC DEF", "AB~ ~~~",
         "  ^ ^^^"},
        {"empty copy", "ABC", "", 3, 0, 0, 3, 0, 0.0, "ABC", "~~~", "^^^"},
        {"empty sent", "", "AB", 0, 0, 0, 0, 2, 0.0, "~~", "AB", "^^"},
        {"nothing either side", " \r\n", "\t", 0, 0, 0, 0, 0, 1.0, "", "", ""},
        {"case and blanks", "  cq  de\r\nk1abc\t", "CQDE k1 ABC", 9, 9, 0, 0, 0, 1.0, "CQ DE K1ABC",
         "CQ DE K1ABC", "           "},
        {"accuracy stops at zero", "E", "EEEE", 1, 1, 0, 0, 3, 0.0, "E~~~", "EEEE", " ^^^"},
        {"a doubtful drop comes last", "AAA", "AA", 3, 2, 0, 1, 0, 2.0 / 3, "AAA", "AA~", "  ^"},
        {"a doubtful insertion comes last", "AB", "AAB", 2, 2, 0, 0, 1, 0.5, "A~B", "AAB", " ^ "},
        {"only ASCII letters change case", "\xE9", "\xC9", 1, 0, 1, 0, 0, 0.0, "\xE9", "\xC9", "^"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const SAlignedCopy aligned = CCopyScorer::Align(c.sent, c.copied);
        const SCopyScore score = CCopyScorer::Tally(aligned);
        EXPECT_EQ(score.nSent, c.sentCount);
        EXPECT_EQ(score.nCorrect, c.correct);
        EXPECT_EQ(score.nSubstituted, c.substituted);
        EXPECT_EQ(score.nDropped, c.dropped);
        EXPECT_EQ(score.nInserted, c.inserted);
        EXPECT_DOUBLE_EQ(score.dAccuracy, c.accuracy);
        EXPECT_EQ(aligned.strSent, c.sentLine);
        EXPECT_EQ(aligned.strCopied, c.copiedLine);
        EXPECT_EQ(aligned.strMarks, c.marks);
        EXPECT_EQ(CCopyScorer::Score(c.sent, c.copied).nCorrect, c.correct);
    }
}

TEST(CopyScorer, PairsTellEachPosition) {
    EXPECT_EQ(CCopyScorer::Align("ab cde", "AXDEY").pairs,
              (std::vector<SAlignedPair>{{'A', 'A', EAlignOp::Match},
                                         {'B', 'X', EAlignOp::Substitution},
                                         {'C', 0, EAlignOp::Drop},
                                         {'D', 'D', EAlignOp::Match},
                                         {'E', 'E', EAlignOp::Match},
                                         {0, 'Y', EAlignOp::Insertion}}));
}

TEST(CopyScorer, ConfusionsMostFrequentFirstAndCharactersInCodePageOrder) {
    // 5 is heard as H twice and as 4 once, S as H once; the A umlaut sorts after the ASCII.
    const SCopyScore score = CCopyScorer::Score("55 SS HH 5 \xC4", "HH HS HH 4 \xC4");
    EXPECT_EQ(score.confusions,
              (std::vector<SConfusion>{{'5', 'H', 2}, {'5', '4', 1}, {'S', 'H', 1}}));
    EXPECT_EQ(score.characters, (std::vector<SCharacterResult>{
                                    {'5', 3, 0}, {'H', 2, 2}, {'S', 2, 1}, {'\xC4', 1, 1}}));
}

// The whole cost table and the same reading from the start, for long texts where the band
// and the kept rows come into play.
std::vector<SAlignedPair> AlignWithWholeTable(const std::string& a, const std::string& b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<int> cost((n + 1) * (m + 1));
    const auto at = [&](std::size_t i, std::size_t j) -> int& { return cost[i * (m + 1) + j]; };
    for (std::size_t i = n + 1; i-- > 0;)
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n || j == m) {
                at(i, j) = static_cast<int>((n - i) + (m - j));
                continue;
            }
            at(i, j) = std::min(
                {at(i + 1, j + 1) + (a[i] != b[j] ? 1 : 0), at(i + 1, j) + 1, at(i, j + 1) + 1});
        }
    std::vector<SAlignedPair> pairs;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && at(i + 1, j + 1) + (a[i] != b[j] ? 1 : 0) == at(i, j)) {
            pairs.push_back({a[i], b[j], a[i] == b[j] ? EAlignOp::Match : EAlignOp::Substitution});
            ++i, ++j;
        } else if (i < n && at(i + 1, j) + 1 == at(i, j)) {
            pairs.push_back({a[i++], 0, EAlignOp::Drop});
        } else {
            pairs.push_back({0, b[j++], EAlignOp::Insertion});
        }
    }
    return pairs;
}

std::string RandomText(std::mt19937& random, std::size_t size, const std::string& alphabet) {
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (std::size_t i = 0; i < size; ++i)
        text += alphabet[pick(random)];
    return text;
}

// A copy with the given share of substitutions, drops and insertions, and a missed stretch.
std::string Mistype(std::mt19937& random, const std::string& sent, double errorRate,
                    std::size_t missed, const std::string& alphabet) {
    std::uniform_real_distribution<double> chance(0, 1);
    std::string copy;
    const std::size_t missFrom = sent.size() / 3;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (i >= missFrom && i < missFrom + missed)
            continue;
        const double roll = chance(random);
        if (roll < errorRate / 3)
            copy += RandomText(random, 1, alphabet);
        else if (roll < 2 * errorRate / 3)
            continue;
        else if (roll < errorRate)
            copy += sent[i] + RandomText(random, 1, alphabet);
        else
            copy += sent[i];
    }
    return copy;
}

TEST(CopyScorer, LongCopiesAlignAsWithTheWholeTable) {
    std::mt19937 random(20240611u);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string few = "EIT";
    const std::string manyErrors = Mistype(random, RandomText(random, 1000, few), 0.3, 0, few);
    const struct {
        const char* name;
        std::string sent;
        std::string copied; // mistyped from the sent text when empty
        const std::string& alphabet;
    } kCases[] = {
        {"few errors and a missed stretch", RandomText(random, 1500, letters), "", letters},
        {"few letters, many ties", RandomText(random, 1200, few), "", few},
        {"many errors", RandomText(random, 1000, few), manyErrors, few},
        {"unrelated copy", RandomText(random, 900, letters), RandomText(random, 700, letters),
         letters},
        {"short text, long copy", RandomText(random, 40, few), RandomText(random, 1300, few), few},
        {"long text, short copy", RandomText(random, 1300, few), RandomText(random, 30, few), few},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string copied =
            c.copied.empty() ? Mistype(random, c.sent, 0.05, 120, c.alphabet) : c.copied;
        EXPECT_EQ(CCopyScorer::Align(c.sent, copied).pairs, AlignWithWholeTable(c.sent, copied));
    }
}

} // namespace
