#pragma once

// The speed of a drill, which follows the learner: up a step after a run of quick right
// answers, down a step after a miss, within its bounds.
class CDrillSpeed {
public:
    struct SRule {
        int nMinWpm = 15;
        int nMaxWpm = 60;
        int nStepWpm = 2;
        int nRunForFaster = 3; // quick right answers in a row before it goes up
    };

    CDrillSpeed(int startWpm, const SRule& rule);

    int Wpm() const { return m_nWpm; }
    // quick: right and within the drill's time for a quick answer.
    void Answer(bool right, bool quick);

private:
    SRule m_rule;
    int m_nWpm;
    int m_nRun = 0;
};
