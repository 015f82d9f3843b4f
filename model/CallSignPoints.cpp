/*
 * Scores one typed call by aligning it with the sent one along a fewest-edits path and charging
 * every step that is not a match.
 */
#include "model/CallSignPoints.h"

#include "model/FewestEditsPath.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

std::u32string Upper(const std::string& text) {
    std::u32string upper;
    for (const unsigned char c : text)
        upper += static_cast<char32_t>(std::toupper(c));
    return upper;
}

} // namespace

int CCallSignPoints::Errors(const std::string& sent, const std::string& typed) {
    const auto path = CFewestEditsPath::Find(Upper(sent), Upper(typed));
    return static_cast<int>(std::count_if(path->begin(), path->end(),
                                          [](EAlignOp op) { return op != EAlignOp::Match; }));
}

int CCallSignPoints::Points(const std::string& sent, const std::string& typed, int wpm,
                            bool heardAgain) {
    // An empty call would divide by zero below.
    if (sent.empty())
        return 0;
    const double length = static_cast<double>(sent.size());
    const double full = length * wpm;
    // The length cancels out, so each error costs 2 * wpm: a call of six at 20 wpm is worth 120,
    // and one error leaves 80.
    const double lost = full * Errors(sent, typed) * 2.0 / length;
    const double points = std::max(0.0, full - lost) * (heardAgain ? 0.5 : 1.0);
    return static_cast<int>(std::lround(points));
}
