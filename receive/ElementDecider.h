#pragma once

#include <string>
#include <vector>

// Turns marks and spaces into text by deciding their kinds together: every mark a dot or
// a dash, every space a gap inside a letter, between letters or between words, so that the
// lengths fit the speed best and every letter is a code of the table (a Viterbi search over
// the nodes of the code tree). A mark sequence no code fits is read as an unknown letter,
// '*', at a cost, so noise is never forced into a letter; a run of them is one '*'.
//
// Text is given out once every path still in the running agrees on it. A space that has
// grown too long to be a gap inside a letter decides the letter before it at once, before
// the space ends, so live text lags its sound by less than a letter gap.
class CElementDecider {
public:
    CElementDecider();

    // Lengths in ticks: the dot, and the unit of the letter and word gaps.
    void SetLengths(double dot, double spacing);
    double Spacing() const { return m_dSpacing; }
    void TakeMark(int ticks);
    void TakeSpace(int ticks);
    // The space going on now, this long so far.
    void TakeOpenSpace(int ticks);
    // The end of the sound: the last letter is decided.
    void Finish();

    // The text decided since the last call.
    std::string TakeText();

private:
    struct SNode {
        int children[2] = {-1, -1}; // dot, dash
        char chCharacter = 0;       // 0: no code ends here
    };
    static constexpr double kNone = -1e300;

    void Build();
    int Garbage() const { return int(m_nodes.size()); }
    double MarkCost(int ticks, int kind) const;
    double GapCost(int ticks, int kind) const;
    bool CannotBeInside(int ticks) const;
    void Gap(int ticks, bool inside);
    void Prune();
    void Commit();
    void Output(const std::string& text);
    char EndOf(int state) const;

    std::vector<SNode> m_nodes;
    std::vector<double> m_score; // per node, the unknown letter last
    std::vector<std::string> m_pending;
    std::vector<double> m_nextScore;
    std::vector<std::string> m_nextPending;
    double m_dDot = 30;
    double m_dSpacing = 30;
    std::size_t m_nAhead = 0; // characters of the pending text already given out
    bool m_bPeeked = false;
    std::string m_strOut;
    bool m_bSpaceOwed = false;
    char m_chLast = 0;
};
