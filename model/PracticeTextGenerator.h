#pragma once

#include "model/RandomSource.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The practice texts the generator writes into the text box: random groups of chosen
// characters, and random US amateur call signs. Both are pure functions of a seed and
// their arguments; the window and quillon-cli share them.
class CPracticeTextGenerator {
public:
    // The most groups or call signs one text holds (the form's word count accepts no
    // more), and the most characters all groups of a text hold together: larger texts
    // take many seconds to make and show, so counts and sizes beyond are cut to these.
    static constexpr int kMaxWordCount = 10000;
    static constexpr int kMaxGroupCharacters = 200000;
    // Draws refused one after another before a call-sign text stops short of its count.
    static constexpr int kMaxRefusedCallSigns = 10000;

    // The count and the word size a text is made with: the count at most kMaxWordCount,
    // the size cut so that the groups hold at most kMaxGroupCharacters together.
    static int LimitWordCount(int wordCount);
    static int LimitWordSize(int wordCount, int wordSize);

    // The letters a selection filter switches on.
    enum class ELetterFilter { DitFirst, DahFirst, OneTone, TwoTones, ThreeTones, FourTones };

    // Called once after each group or call sign, for a progress bar.
    using StepFunction = std::function<void()>;

    void Seed(std::uint32_t seed) { m_random.Seed(seed); }

    // wordCount groups, each followed by one blank, drawn with replacement from the
    // characters of selection. Each draw is modulo 96; a group ends once it is wordSize
    // long, so a size of 0 or less gives groups of at most one character. Characters
    // that can never be drawn (codes outside 33 to 95) are ignored; empty without any
    // other. Count and size are limited as above.
    std::string MakeGroups(int wordCount, int wordSize, std::string_view selection,
                           const StepFunction& step = {});

    // One call sign from a fresh seed: a prefix A, K, W or N, a digit, and letters, three
    // to six characters in all (AX9X... for A, whose second letter is A to L).
    std::string MakeCallSign(std::uint32_t seed);

    // count call signs, each followed by one blank, seeded with time - 10, time - 20 and
    // so on. A call sign that is an earlier one or part of one is drawn again; after
    // kMaxRefusedCallSigns such draws in a row the text ends with what it has.
    std::string MakeCallSigns(int count, std::uint32_t time, const StepFunction& step = {});

    // Whether a letter passes a filter, given its notation (" .-", or " .- " when double
    // spacing). The tone filters count the notation without its leading blank, so the
    // doubled blank counts as one more element.
    static bool AcceptsLetter(ELetterFilter filter, std::string_view notation);

private:
    CRandomSource m_random;
};
