/*
 * Marks and spaces go in as tick counts and text comes out, through a search that keeps, for each
 * node of the code tree and for one unknown-letter state, the best-scoring path there and its
 * undecided text. A mark moves paths down the tree; a gap holds them in place or ends their
 * letter, back at the root. Both steps finish in Prune, which sets the best score to 0, the level
 * the agreement tests count from. Commit then passes agreed text to Output, while m_nAhead counts
 * characters already given out during a space that was still open.
 */
#include "receive/ElementDecider.h"

#include "model/CodeTable.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr double kMarkSpread = 0.3; // of a mark's length, as a log
constexpr double kGapSpread = 0.35;
constexpr double kUnknownCost = 7;     // to read a letter as unknown
constexpr double kUnknownMarkCost = 1; // and each of its marks
// Prune drops a path whose score is further than this behind the best.
constexpr double kBeam = 30;
// Text is given out once the paths within this of the likeliest agree on it (a path this
// far behind is some 50 times less likely); the others are then dropped.
constexpr double kAgreeing = 4;
// With more undecided characters than this and no agreement on the first, Commit forces a
// decision, which bounds the delay and the pending strings.
constexpr std::size_t kMostPending = 8;

// Works on the log of the ratio, so twice and half the expected length cost the same: 60 ticks
// against 30 at a spread of 0.3 gives 0.48 / 0.18, about 2.7. The floor of half a tick keeps the
// log finite for a zero length.
double Cost(double ticks, double expected, double spread) {
    const double x = std::log(std::max(ticks, 0.5) / expected);
    return x * x / (2 * spread * spread);
}

} // namespace

CElementDecider::CElementDecider() {
    Build();
    // One entry more than there are nodes: the last index, Garbage(), is the unknown letter. Only
    // the root is alive at the start.
    m_score.assign(m_nodes.size() + 1, kNone);
    m_pending.assign(m_nodes.size() + 1, {});
    m_score[0] = 0;
}

void CElementDecider::Build() {
    m_nodes.assign(1, {});
    for (const SCodeRow& row : CCodeTable::Rows()) {
        const std::string_view code = row.pszCode;
        int node = 0;
        for (char element : code) {
            const int kind = element == '-' ? 1 : 0;
            // Codes with a common beginning share nodes. The new index is taken before push_back,
            // and nodes are reached by index throughout because push_back may move them.
            if (m_nodes[std::size_t(node)].children[kind] < 0) {
                m_nodes[std::size_t(node)].children[kind] = int(m_nodes.size());
                m_nodes.push_back({});
            }
            node = m_nodes[std::size_t(node)].children[kind];
        }
        // The first row of a code wins, as in the table's own reverse lookup.
        const std::string text = CCodeTable::CodeToText(code, false);
        // A code whose text is not one character leaves 0 here, so a letter ending at that node is
        // read as unknown.
        if (m_nodes[std::size_t(node)].chCharacter == 0 && text.size() == 1)
            m_nodes[std::size_t(node)].chCharacter = text[0];
    }
}

void CElementDecider::SetLengths(double dot, double spacing) {
    m_dDot = dot;
    m_dSpacing = std::max(spacing, dot);
}

double CElementDecider::MarkCost(int ticks, int kind) const {
    return Cost(ticks, kind == 0 ? m_dDot : 3 * m_dDot, kMarkSpread);
}

// 0: inside a letter, 1: between letters, 2: between words.
double CElementDecider::GapCost(int ticks, int kind) const {
    if (kind == 0)
        return Cost(ticks, m_dDot, kGapSpread);
    if (kind == 1)
        return Cost(ticks, 3 * m_dSpacing, kGapSpread);
    // A pause longer than a word gap costs nothing extra: at a spacing of 30, 210 ticks and 2000
    // ticks both cost 0.
    return ticks >= 7 * m_dSpacing ? 0 : Cost(ticks, 7 * m_dSpacing, kGapSpread);
}

bool CElementDecider::CannotBeInside(int ticks) const {
    // The geometric mean of an inside gap and a letter gap, where both cost the same, plus a tenth
    // for margin: with both lengths at 30 it is 52, so the limit is about 57 ticks.
    return ticks > 1.1 * std::sqrt(m_dDot * 3 * m_dSpacing);
}

char CElementDecider::EndOf(int state) const {
    return state == Garbage() ? '*' : m_nodes[std::size_t(state)].chCharacter;
}

void CElementDecider::TakeMark(int ticks) {
    m_bPeeked = false;
    m_nextScore.assign(m_score.size(), kNone);
    m_nextPending.assign(m_score.size(), {});
    const auto offer = [this](int state, double score, const std::string& pending) {
        if (score > m_nextScore[std::size_t(state)]) {
            m_nextScore[std::size_t(state)] = score;
            m_nextPending[std::size_t(state)] = pending;
        }
    };
    const double dot = MarkCost(ticks, 0);
    const double dash = MarkCost(ticks, 1);
    // The unknown state doesn't care which kind the mark was, so it pays for the better fit and a
    // fixed charge on top.
    const double unknown = std::min(dot, dash) + kUnknownMarkCost;
    for (int state = 0; state <= Garbage(); ++state) {
        const double score = m_score[std::size_t(state)];
        if (score <= kNone)
            continue;
        const std::string& pending = m_pending[std::size_t(state)];
        if (state == Garbage()) {
            // Once unknown, a path stays so until a gap ends the letter; the entry cost below is
            // paid once, the charge per mark each time.
            offer(state, score - unknown, pending);
            continue;
        }
        const SNode& node = m_nodes[std::size_t(state)];
        if (node.children[0] >= 0)
            offer(node.children[0], score - dot, pending);
        if (node.children[1] >= 0)
            offer(node.children[1], score - dash, pending);
        // Offered from every live state, so marks that lead off the tree still have a path. No
        // offer leads to the root, which is therefore dead after a mark.
        offer(Garbage(), score - kUnknownCost - unknown, pending);
    }
    m_score.swap(m_nextScore);
    m_pending.swap(m_nextPending);
    Prune();
}

void CElementDecider::Gap(int ticks, bool inside) {
    m_nextScore.assign(m_score.size(), kNone);
    m_nextPending.assign(m_score.size(), {});
    const auto offer = [this](int state, double score, std::string pending) {
        if (score > m_nextScore[std::size_t(state)]) {
            m_nextScore[std::size_t(state)] = score;
            m_nextPending[std::size_t(state)] = std::move(pending);
        }
    };
    const double letter = GapCost(ticks, 1);
    const double word = GapCost(ticks, 2);
    for (int state = 0; state <= Garbage(); ++state) {
        const double score = m_score[std::size_t(state)];
        if (score <= kNone)
            continue;
        const std::string& pending = m_pending[std::size_t(state)];
        if (state == 0) {
            // Silence before anything was sent, or a long pause after a word.
            offer(0, score, pending);
            continue;
        }
        // Without this offer every path ends its letter, leaving only the root alive, so the
        // Commit in TakeSpace can give out all its text.
        if (inside)
            offer(state, score - GapCost(ticks, 0), pending);
        // A beginning of a code that ends no letter is an unknown one.
        const char end = EndOf(state) != 0 ? EndOf(state) : '*';
        const double extra = EndOf(state) != 0 ? 0 : kUnknownCost;
        // Both readings compete for the root and only the best survives, so letter or word is
        // settled here. At a spacing of 30 the change comes near 137 ticks, between 90 and 210.
        offer(0, score - letter - extra, pending + end);
        offer(0, score - word - extra, pending + end + ' ');
    }
    m_score.swap(m_nextScore);
    m_pending.swap(m_nextPending);
    Prune();
}

void CElementDecider::TakeSpace(int ticks) {
    Gap(ticks, !CannotBeInside(ticks));
    m_bPeeked = false;
    Commit();
}

void CElementDecider::TakeOpenSpace(int ticks) {
    if (m_bPeeked || !CannotBeInside(ticks))
        return;
    // One early look per space; the next mark or finished space allows another.
    m_bPeeked = true;
    // Every path must end its letter here: what they all agree on is decided already.
    std::vector<std::string> texts;
    for (int state = 1; state <= Garbage(); ++state) {
        if (m_score[std::size_t(state)] > -kAgreeing)
            texts.push_back(m_pending[std::size_t(state)] +
                            (EndOf(state) != 0 ? EndOf(state) : '*'));
    }
    if (texts.empty())
        return;
    std::size_t common = texts[0].size();
    for (const std::string& text : texts) {
        std::size_t same = 0;
        while (same < std::min(common, text.size()) && text[same] == texts[0][same])
            ++same;
        common = same;
    }
    // These characters include the letter being ended, which m_pending gains only when Gap runs,
    // so m_nAhead may exceed the pending length until then.
    if (common > m_nAhead) {
        Output(texts[0].substr(m_nAhead, common - m_nAhead));
        m_nAhead = common;
        // The paths that would have read it otherwise are given up.
        for (int state = 1; state <= Garbage(); ++state) {
            const std::string text =
                m_pending[std::size_t(state)] + (EndOf(state) != 0 ? EndOf(state) : '*');
            if (text.compare(0, common, texts[0], 0, common) != 0)
                m_score[std::size_t(state)] = kNone;
        }
    }
}

void CElementDecider::Finish() {
    // A last mark, and the end of the sound as a long pause after it.
    Gap(int(std::ceil(8 * m_dSpacing)), false);
    int best = 0;
    for (int state = 0; state <= Garbage(); ++state) {
        if (m_score[std::size_t(state)] > m_score[std::size_t(best)])
            best = state;
    }
    const std::string& text = m_pending[std::size_t(best)];
    if (text.size() > m_nAhead)
        Output(text.substr(m_nAhead));
    // The search starts afresh, but m_chLast and m_bSpaceOwed stay, so an owed word space still
    // comes before the next sound's first character.
    m_nAhead = 0;
    m_score.assign(m_score.size(), kNone);
    m_pending.assign(m_pending.size(), {});
    m_score[0] = 0;
}

void CElementDecider::Prune() {
    const double best = *std::max_element(m_score.begin(), m_score.end());
    if (best <= kNone)
        return;
    for (std::size_t i = 0; i < m_score.size(); ++i) {
        // Dead states stay at exactly kNone, which the tests for a live path rely on; only the
        // others are shifted.
        if (m_score[i] < best - kBeam)
            m_score[i] = kNone;
        else
            m_score[i] -= best; // keeps the scores small on a long stream
    }
}

void CElementDecider::Commit() {
    std::size_t common = std::string::npos;
    const std::string* pFirst = nullptr;
    std::size_t longest = 0;
    int best = 0;
    for (std::size_t i = 0; i < m_score.size(); ++i) {
        // Only paths near the best have a say in what is common: "ET" and "EA" give out "E" and
        // keep "T" and "A".
        if (m_score[i] <= -kAgreeing)
            continue;
        const std::string& text = m_pending[i];
        if (!pFirst) {
            pFirst = &text;
            common = text.size();
        }
        std::size_t same = 0;
        while (same < std::min(common, text.size()) && text[same] == (*pFirst)[same])
            ++same;
        common = same;
        longest = std::max(longest, text.size());
        if (m_score[i] > m_score[std::size_t(best)])
            best = int(i);
    }
    if (!pFirst)
        return;
    std::string decided = pFirst->substr(0, common);
    // Paths that disagree for long: the likeliest decides the oldest character.
    if (longest > kMostPending && common == 0) {
        decided = m_pending[std::size_t(best)].substr(0, 1);
        for (std::size_t i = 0; i < m_score.size(); ++i) {
            if (m_score[i] > kNone && m_pending[i].compare(0, 1, decided) != 0)
                m_score[i] = kNone;
        }
    }
    if (decided.empty())
        return;
    for (std::size_t i = 0; i < m_score.size(); ++i) {
        // Paths too far behind to be asked must still begin with the decided text, or erasing it
        // would cut away other characters.
        if (m_score[i] > kNone && m_pending[i].compare(0, decided.size(), decided) != 0)
            m_score[i] = kNone;
        if (m_score[i] > kNone)
            m_pending[i].erase(0, decided.size());
    }
    if (decided.size() > m_nAhead)
        Output(decided.substr(m_nAhead));
    // If "E" went out early and "E " is now decided, only the space is output and the count
    // returns to 0.
    m_nAhead -= std::min(m_nAhead, decided.size());
}

void CElementDecider::Output(const std::string& text) {
    for (char ch : text) {
        if (ch == ' ') {
            // A space is held until a character follows it, so the output neither begins nor ends
            // with one and repeated gaps give a single space.
            m_bSpaceOwed = m_chLast != 0;
            continue;
        }
        if (ch == '*' && m_chLast == '*' && !m_bSpaceOwed)
            continue;
        if (m_bSpaceOwed)
            m_strOut += ' ';
        m_bSpaceOwed = false;
        m_strOut += ch;
        m_chLast = ch;
    }
}

std::string CElementDecider::TakeText() {
    std::string text;
    text.swap(m_strOut);
    return text;
}
