/*
 * Builds texts by rejection: numbers come from one shared random source and those that don't fit
 * are thrown away. MakeGroups goes on from the source's current state, so a repeatable text needs
 * Seed first, while MakeCallSign reseeds the source itself. MakeCallSigns runs it with a falling
 * seed and refuses repeats through a set of pieces. The order and number of draws shape the text,
 * so an added or moved draw changes what a seed gives.
 */
#include "model/PracticeTextGenerator.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

constexpr int kDrawBound = 96;   // group characters are drawn modulo 96 ...
constexpr int kLowestDrawn = 33; // ... and draws up to the blank are drawn again

using SDrawable = std::array<bool, kDrawBound>;

SDrawable DrawableOf(std::string_view selection, bool& any) {
    SDrawable drawable{};
    any = false;
    for (char ch : selection) {
        const auto code = static_cast<unsigned char>(ch);
        // The unsigned code keeps bytes above 127 from becoming a negative index; lower-case
        // letters start at 97 and so are left out.
        if (code >= kLowestDrawn && code < kDrawBound) {
            drawable[code] = true;
            any = true;
        }
    }
    return drawable;
}

char Letter(int code) {
    return static_cast<char>(code);
}

} // namespace

int CPracticeTextGenerator::LimitWordCount(int wordCount) {
    return std::min(wordCount, kMaxWordCount);
}

int CPracticeTextGenerator::LimitWordSize(int wordCount, int wordSize) {
    // With 10000 groups the size is cut to 200000 / 10000 = 20. The clamp keeps a count of 0 or
    // less from becoming the divisor.
    return std::min(wordSize, kMaxGroupCharacters / std::clamp(wordCount, 1, kMaxWordCount));
}

std::string CPracticeTextGenerator::MakeGroups(int wordCount, int wordSize,
                                               std::string_view selection,
                                               const StepFunction& step) {
    bool any = false;
    const SDrawable drawable = DrawableOf(selection, any);
    // Without a drawable character the loop below would never fill a group.
    if (!any)
        return {};
    wordSize = LimitWordSize(wordCount, wordSize);
    wordCount = LimitWordCount(wordCount);
    std::string text;
    for (int n = 0; n < wordCount; ++n) {
        std::size_t length = 0;
        for (;;) {
            const int r = m_random.Draw(kDrawBound);
            if (r < kLowestDrawn)
                continue;
            if (drawable[r]) {
                text += Letter(r);
                ++length;
            }
            // Also checked after a draw that is not in the selection, so with a size of 0 a group
            // may end empty.
            if (static_cast<int>(length) >= wordSize)
                break;
        }
        text += ' ';
        if (step)
            step();
    }
    return text;
}

std::string CPracticeTextGenerator::MakeCallSign(std::uint32_t seed) {
    m_random.Seed(seed);
    int length = m_random.DrawAtLeast(7, 3);
    int digitPlace = m_random.DrawAtLeast(4, 2);
    // The digit never comes last: length 3 with place 3 becomes place 2. The next step moves it to
    // 3 in a call of six, so at most three letters follow it.
    if (digitPlace == length)
        --digitPlace;
    if (digitPlace == 2 && length == 6)
        digitPlace = 3;
    static constexpr char kPrefixes[] = {'A', 'K', 'W', 'N'};
    const char prefix = kPrefixes[m_random.DrawAtLeast(5, 1) - 1];
    if (prefix == 'A') {
        // An A call has two letters before its digit, so it needs a fourth place for a letter
        // after it.
        if (length < 4)
            length = m_random.DrawAtLeast(7, 4);
        digitPlace = 3;
    }
    const char digit = static_cast<char>('0' + m_random.Draw(10));
    // Only the length of this pattern counts, since each of its characters is overwritten below.
    std::string sign = std::string("AB0AAA").substr(0, static_cast<std::size_t>(length));
    sign[0] = prefix;
    // All five are drawn even for a short call; places 2 to 6 use entries 0 to 4.
    std::array<int, 5> candidates{};
    for (int& candidate : candidates)
        candidate = m_random.Draw(91);
    // A candidate below 'A' is drawn again until it is a letter.
    const auto letterOf = [&](int candidate) {
        while (candidate < 'A')
            candidate = m_random.Draw(91);
        return Letter(candidate);
    };
    for (int place = 2; place <= length; ++place) {
        char& slot = sign[static_cast<std::size_t>(place - 1)];
        if (place == digitPlace)
            slot = digit;
        else if (place == 2 && prefix == 'A')
            slot = Letter(m_random.DrawAtLeast(77, 'A')); // A to L
        else
            slot = letterOf(candidates[static_cast<std::size_t>(place - 2)]);
    }
    return sign;
}

std::string CPracticeTextGenerator::MakeCallSigns(int count, std::uint32_t time,
                                                  const StepFunction& step) {
    count = LimitWordCount(count);
    // Every piece of every call sign so far: a draw found here occurs in the text, which
    // holds nothing else but the blanks between them.
    std::unordered_set<std::string> pieces;
    std::string text;
    int refused = 0;
    for (int n = 0; n < count && refused < kMaxRefusedCallSigns;) {
        // Stepping before the check gives a refused call a new seed too; otherwise the same call
        // would come back.
        time -= 10;
        const std::string sign = MakeCallSign(time);
        // This works one way: after K1AB, K1A is refused but K1ABC is accepted.
        if (pieces.contains(sign)) {
            ++refused;
            continue;
        }
        refused = 0;
        for (std::size_t from = 0; from < sign.size(); ++from) {
            for (std::size_t length = 1; from + length <= sign.size(); ++length)
                pieces.insert(sign.substr(from, length));
        }
        text += sign;
        text += ' ';
        ++n;
        if (step)
            step();
    }
    return text;
}

bool CPracticeTextGenerator::AcceptsLetter(ELetterFilter filter, std::string_view notation) {
    // A notation of nothing but blanks becomes empty and passes no filter.
    const std::size_t first = notation.find_first_not_of(" \t\r\n");
    const std::string_view code =
        first == std::string_view::npos ? std::string_view() : notation.substr(first);
    switch (filter) {
    case ELetterFilter::DitFirst:
        return code.starts_with('.');
    case ELetterFilter::DahFirst:
        return code.starts_with('-');
    case ELetterFilter::OneTone:
        return code.size() == 2;
    case ELetterFilter::TwoTones:
        return code.size() == 3;
    case ELetterFilter::ThreeTones:
        return code.size() == 4;
    case ELetterFilter::FourTones:
        return code.size() == 5;
    }
    return false;
}
