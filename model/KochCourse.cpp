/*
 * Treats a course as one string of characters: a lesson is a prefix of it, and practice text is
 * drawn from that prefix by weight. FromOrder builds a course only from an order CheckOrder
 * accepts, so the lesson methods test the lesson number but not the order again. The drawn text
 * and the reported share of the newest character use the same weights, so a change to the
 * weighting reaches both.
 */
#include "model/KochCourse.h"

#include "model/CodeTable.h"
#include "model/PracticeTextGenerator.h"
#include "model/WeightedDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

char Capital(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// A character as a message shows it: itself when printable, else its byte value.
std::string Shown(char ch) {
    // Through unsigned char a byte such as 0xE9 stays 233; a negative char would be printed with
    // its sign bits as 0xFFFFFFE9.
    const auto code = static_cast<unsigned char>(ch);
    if (code > ' ' && code < 127)
        return std::string("'") + ch + "'";
    if (ch == ' ')
        return "a blank";
    char text[16];
    std::snprintf(text, sizeof text, "byte 0x%02X", code);
    return text;
}

std::string Capitals(std::string_view order) {
    std::string capitals(order);
    std::transform(capitals.begin(), capitals.end(), capitals.begin(), Capital);
    return capitals;
}

// Why ch cannot follow before: a character of the same code (K and the invitation to
// transmit "^" sound alike) leaves the learner nothing to tell apart. Empty when none.
std::string SameCode(std::string_view before, char ch) {
    const std::string_view code = CCodeTable::CodeOf(ch);
    for (const char earlier : before) {
        if (CCodeTable::CodeOf(earlier) == code)
            return Shown(earlier) + " and " + Shown(ch) + " share the code " + std::string(code) +
                   ", which no ear can tell apart";
    }
    return {};
}

} // namespace

CKochCourse::CKochCourse() : m_strOrder(kDefaultOrder) {}

std::string CKochCourse::CheckOrder(std::string_view order) {
    if (order.empty())
        return "the order is empty; it needs at least 2 characters";
    // Capitalised first, so "kK" is refused as a repeat.
    const std::string capitals = Capitals(order);
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        const char ch = capitals[i];
        if (!CCodeTable::FindRow(ch))
            return Shown(ch) + " is not a character Quillon sends";
        // find gives the first place of ch, which is i itself unless it came earlier: in "KMK" the
        // last K is found at 0, below 2.
        if (capitals.find(ch) < i)
            return Shown(ch) + " comes twice in the order";
        // Must follow the two tests above: ch is known to have a row, and a repeated character
        // would otherwise be reported as sharing a code with itself.
        if (const std::string twin = SameCode(capitals.substr(0, i), ch); !twin.empty())
            return twin;
    }
    if (capitals.size() < kMinOrderLength)
        return "an order needs at least 2 characters, not " + std::to_string(capitals.size());
    if (capitals.size() > kMaxOrderLength)
        return "an order holds at most 41 characters (one more a lesson after the first two), "
               "not " +
               std::to_string(capitals.size());
    return {};
}

std::optional<CKochCourse> CKochCourse::FromOrder(std::string_view order, std::string& error) {
    error = CheckOrder(order);
    if (!error.empty())
        return std::nullopt;
    return CKochCourse(Capitals(order));
}

std::string CKochCourse::Characters(int lesson) const {
    if (!IsLesson(lesson))
        return {};
    // Lesson 1 has two characters and each later one adds one, until the order runs out and the
    // prefix stays whole.
    return m_strOrder.substr(0, std::min<std::size_t>(lesson + 1, m_strOrder.size()));
}

// Returns 0 for a lesson that adds nothing: with an order of 5 characters, lesson 4 brings the one
// at index 4 and lesson 5 gives 0. MakeText takes that 0 as the sign to weigh all characters
// alike.
char CKochCourse::NewCharacter(int lesson) const {
    if (!IsLesson(lesson) || static_cast<std::size_t>(lesson) >= m_strOrder.size())
        return 0;
    return m_strOrder[lesson];
}

namespace {

// The weights of a lesson's characters, in course order: the newest last.
std::vector<std::uint32_t> LessonWeights(std::size_t characters, bool review) {
    std::vector<std::uint32_t> weights(characters, 1);
    // Its share is weight / (weight + others); capped at half, it weighs as the others do.
    const std::size_t others = characters - 1;
    // With two characters the cap is 1. With none, others has wrapped round to a huge number, and
    // the size test keeps it and back() from being used.
    if (!review && characters > 0)
        weights.back() = static_cast<std::uint32_t>(
            std::min<std::size_t>(CKochCourse::kNewCharacterWeight, others));
    return weights;
}

} // namespace

double CKochCourse::NewCharacterShare(int lesson) const {
    if (NewCharacter(lesson) == 0)
        return 0;
    const std::vector<std::uint32_t> weights = LessonWeights(Characters(lesson).size(), false);
    double total = 0;
    for (const std::uint32_t weight : weights)
        total += weight;
    return weights.back() / total;
}

std::string CKochCourse::MakeText(int lesson, int groups, int size, std::uint32_t seed) const {
    const std::string characters = Characters(lesson);
    if (characters.empty() || groups < 1 || size < 1)
        return {};
    // Limited by the number of groups asked for, so this comes before groups itself is cut.
    size = CPracticeTextGenerator::LimitWordSize(groups, size);
    groups = CPracticeTextGenerator::LimitWordCount(groups);
    const CWeightedDraw draw(LessonWeights(characters.size(), NewCharacter(lesson) == 0));
    std::mt19937 engine(seed);
    std::string text;
    text.reserve(static_cast<std::size_t>(groups) * (size + 1));
    for (int group = 0; group < groups; ++group) {
        for (int n = 0; n < size; ++n)
            text += characters[draw.Draw(engine)];
        // The last group gets its blank too, which is why size + 1 is reserved for each.
        text += ' ';
    }
    return text;
}

int CKochCourse::GroupsForMinutes(int minutes, int effectiveWpm) {
    if (minutes <= 0 || effectiveWpm <= 0)
        return 0;
    // One group counts as one word, so 5 minutes at 12 wpm make 60. The product is taken in long
    // long and capped before it is narrowed, since two large ints could overflow.
    const long long groups = static_cast<long long>(minutes) * effectiveWpm;
    return static_cast<int>(std::min<long long>(groups, CPracticeTextGenerator::kMaxWordCount));
}

bool CKochCourse::Passes(double accuracy, int sent) {
    // A score of exactly 90 % passes however its division rounded.
    constexpr double kRounding = 1e-9;
    return sent >= kPassCharacters && accuracy >= kPassMark - kRounding;
}

int CKochCourse::NextLesson(int lesson, double accuracy, int sent) {
    // Clamped before the pass test, so even a failed run returns a lesson within the course;
    // passing the last lesson stays on it.
    lesson = std::clamp(lesson, 1, kLessonCount);
    if (!Passes(accuracy, sent))
        return lesson;
    return std::min(lesson + 1, kLessonCount);
}
