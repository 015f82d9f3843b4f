#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A Koch course: the characters are learnt in a fixed order, at full character speed from
// the first lesson on. Each lesson adds one character to those before it, and its practice
// text draws the newest one more often than the others. A learner moves on once a run is
// copied with the pass mark.
class CKochCourse {
public:
    // The common order, 41 characters; "=" is the double dash (BT).
    static constexpr std::string_view kDefaultOrder = "KMURESNAPTLWI.JZ=FOY,VG5/Q92H38B?47C1D60X";
    // Lesson 1 brings the first two characters and each later one one more, so the 41
    // characters of the common order fill lessons 1 to 40 and the last one holds them all.
    // A shorter order reviews its whole set in the lessons past its end.
    static constexpr int kLessonCount = 40;
    static constexpr std::size_t kMinOrderLength = 2;
    static constexpr std::size_t kMaxOrderLength = kLessonCount + 1;

    // The accuracy (0 to 1) that opens the next lesson, over a run of at least
    // kPassCharacters sent characters (blanks not counted), so that a lucky short run
    // opens nothing.
    static constexpr double kPassMark = 0.90;
    static constexpr int kPassCharacters = 50;

    // A run's defaults: characters at 20 wpm spread to 10 wpm overall, for 5 minutes of
    // 5-character groups.
    static constexpr int kCharacterWpm = 20;
    static constexpr int kEffectiveWpm = 10;
    static constexpr int kRunMinutes = 5;
    static constexpr int kGroupSize = 5;

    // The newest character of a lesson is drawn with twice the weight of each other one,
    // but never for more than half of the draws (so lesson 1 draws its two evenly). A
    // review lesson draws all of its characters evenly.
    static constexpr int kNewCharacterWeight = 2;

    // The common order.
    CKochCourse();

    // A learner's own order: at least 2 distinct characters that the tutor sends, no two of
    // them of the same code, at most kMaxOrderLength; lower-case letters count as their
    // capitals. Null after putting the reason into error.
    static std::optional<CKochCourse> FromOrder(std::string_view order, std::string& error);
    // Empty when order makes a course, otherwise why it does not.
    static std::string CheckOrder(std::string_view order);

    // The order in capitals.
    const std::string& Order() const { return m_strOrder; }

    static bool IsLesson(int lesson) { return lesson >= 1 && lesson <= kLessonCount; }
    // The characters of a lesson in course order: the first min(lesson + 1, order length);
    // empty for a number that is no lesson.
    std::string Characters(int lesson) const;
    // The character a lesson adds: for lesson 1 the second of its two (the one drawn as the
    // newest); 0 for a review lesson and for a number that is no lesson.
    char NewCharacter(int lesson) const;
    // The share of a lesson's draws that go to its newest character (0 for a review).
    double NewCharacterShare(int lesson) const;

    // groups groups of size characters of a lesson, each followed by one blank, as the
    // tutor's random groups are; the same seed gives the same text. Empty for no lesson, no
    // groups or an empty size; the count and size are limited as the random groups are.
    std::string MakeText(int lesson, int groups, int size, std::uint32_t seed) const;

    // The groups of a run of some minutes at an effective speed: a 5-character group and
    // its blank count as one word of the length of PARIS, so a minute at w wpm holds w
    // groups. 0 when either is not positive, at most the random groups' count limit.
    static int GroupsForMinutes(int minutes, int effectiveWpm);
    // The groups of a default run: 5 minutes at 10 wpm, 50 groups.
    static int DefaultGroups() { return GroupsForMinutes(kRunMinutes, kEffectiveWpm); }

    // Whether a run of sent characters copied with this accuracy passes: the pass mark
    // reached (not by an accuracy that is no number) over at least kPassCharacters.
    static bool Passes(double accuracy, int sent);
    // The lesson to practise after a run of lesson: the next one when the run passes,
    // never past the last; the same one otherwise. A number that is no lesson is brought
    // into 1 to kLessonCount.
    static int NextLesson(int lesson, double accuracy, int sent);

private:
    explicit CKochCourse(std::string order) : m_strOrder(std::move(order)) {}

    std::string m_strOrder;
};
