/*
 * Keeps a speed within a rule's bounds; a slow right answer leaves the speed alone but still
 * breaks the run.
 */
#include "model/DrillSpeed.h"

#include <algorithm>

CDrillSpeed::CDrillSpeed(int startWpm, const SRule& rule)
    : m_rule(rule), m_nWpm(std::clamp(startWpm, rule.nMinWpm, rule.nMaxWpm)) {}

void CDrillSpeed::Answer(bool right, bool quick) {
    if (!right) {
        m_nRun = 0;
        m_nWpm = std::max(m_rule.nMinWpm, m_nWpm - m_rule.nStepWpm);
        return;
    }
    if (!quick) {
        m_nRun = 0;
        return;
    }
    // With the default rule, the third quick answer turns 20 into 22.
    if (++m_nRun >= m_rule.nRunForFaster) {
        m_nRun = 0;
        m_nWpm = std::min(m_rule.nMaxWpm, m_nWpm + m_rule.nStepWpm);
    }
}
