#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Which item an instant-recognition drill plays next, by spaced repetition: every known
// item sits in a box from 0 to kTopBox; a miss puts it in box 0 and brings it back after
// one other item, a quick right answer moves it a box up and away for 2^box items, a slow
// right one keeps its box and comes back after two. A new item of the course joins when
// every known one is in box kJoinBox or higher: fast and right.
class CRecognitionScheduler {
public:
    static constexpr int kTopBox = 5;
    static constexpr int kJoinBox = 2;
    // The answers a median of response times is taken over.
    static constexpr std::size_t kRecentAnswers = 9;

    struct SItemStats {
        std::string item;
        int nAttempts = 0;
        int nCorrect = 0;
        std::vector<double> recentMs; // the last right answers' response times
        int nBox = 0;
        long long nDue = 0; // the step from which it is due again

        double Accuracy() const { return nAttempts ? double(nCorrect) / nAttempts : 0; }
        // The median of recentMs; 0 when there is none.
        double MedianMs() const;
    };

    // course: the items in the order they are learnt; the first known of them are in the
    // drill from the start. fastMs: a right answer within it is quick.
    CRecognitionScheduler(std::vector<std::string> course, int known, double fastMs,
                          std::uint32_t seed);

    // The items' figures kept from earlier drills; items of the course not in it start
    // fresh, items not of the course are dropped.
    void Restore(const std::vector<SItemStats>& kept);
    // The item to play now.
    std::string Next();
    // The learner's answer to item, and the time from the end of its sound to the first key.
    void Answer(const std::string& item, bool right, double responseMs);

    // The items in the drill, in the order they joined.
    const std::vector<SItemStats>& Known() const { return m_known; }

private:
    SItemStats* Find(const std::string& item);
    void JoinWhenReady();

    std::vector<std::string> m_course;
    std::vector<SItemStats> m_known;
    double m_dFastMs;
    long long m_nStep = 0;
    std::string m_strLast;
    std::mt19937 m_engine;
};
