// Fills a practice history with twelve weeks of a learner's practice, for the pictures of the
// user guide: copy runs climbing the Koch course, sending runs and instant-recognition
// drills, each a little better than the last. Everything is drawn from a fixed seed, so
// the pictures stay the same between runs of the screenshot script.
//
//     quillon_sample_history FILE
#include "history/PracticeHistory.h"
#include "model/KochCourse.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kDays = 84;
// Characters a learner commonly takes for one another, sent first, copied second.
constexpr std::pair<char, char> kLikelyMistakes[] = {
    {'U', 'S'}, {'R', 'K'}, {'S', 'H'}, {'E', 'I'}, {'A', 'N'}, {'P', 'W'},
    {'T', 'M'}, {'L', 'F'}, {'W', 'J'}, {'M', 'O'}, {'N', 'D'}, {'K', 'C'},
};

// The learner's progress on a day, from 0 on the first to 1 on the last.
double Progress(int day) {
    return double(day) / (kDays - 1);
}

// Counts for each character and a few confusions among the characters of a lesson, at
// about the given accuracy.
SCopyScore Score(const std::string& characters, double accuracy, std::mt19937& random) {
    SCopyScore score;
    std::map<char32_t, SCharacterResult> results;
    std::map<std::pair<char32_t, char32_t>, int> confusions;
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_real_distribution<double> chance(0, 1);
    const int sent = 100;
    for (int i = 0; i < sent; ++i) {
        // The newest characters are heard most, as the course plays them.
        std::size_t index = pick(random);
        if (chance(random) < 0.4)
            index = characters.size() - 1 - index % std::min<std::size_t>(2, characters.size());
        const char32_t ch = char32_t(characters[index]);
        SCharacterResult& result = results[ch];
        result.ch = ch;
        ++result.nSent;
        if (chance(random) < accuracy) {
            ++result.nCorrect;
            continue;
        }
        // Most slips are a likely mistake or a character missed; a few are anything.
        char32_t copied = chance(random) < 0.3 ? char32_t(characters[pick(random)]) : ch;
        for (const auto& [from, to] : kLikelyMistakes) {
            if (char32_t(from) == ch && characters.find(to) != std::string::npos)
                copied = char32_t(to);
        }
        if (copied == ch) {
            ++score.nDropped;
        } else {
            ++score.nSubstituted;
            ++confusions[{ch, copied}];
        }
    }
    for (const auto& [ch, result] : results) {
        score.characters.push_back(result);
        score.nSent += result.nSent;
        score.nCorrect += result.nCorrect;
    }
    for (const auto& [pair, count] : confusions)
        score.confusions.push_back({pair.first, pair.second, count});
    std::sort(score.confusions.begin(), score.confusions.end(),
              [](const SConfusion& a, const SConfusion& b) { return a.nCount > b.nCount; });
    score.dAccuracy = double(score.nCorrect) / score.nSent;
    return score;
}

SPracticeRun CopyRun(const QDateTime& start, int lesson, double accuracy, std::mt19937& random) {
    std::uniform_int_distribution<int> minutes(3, 10);
    const CKochCourse course;
    SPracticeRun run;
    run.start = start;
    run.source = QStringLiteral("koch");
    run.lesson = lesson;
    run.characterWpm = 20;
    run.effectiveWpm = 10 + lesson / 3;
    run.timing = QStringLiteral("standard");
    run.seconds = 60.0 * minutes(random);
    run.score = Score(course.Characters(lesson), accuracy, random);
    return run;
}

SSendingRun SendingRun(const QDateTime& start, double progress, std::mt19937& random) {
    std::normal_distribution<double> jitter(0, 0.05);
    SSendingRun run;
    run.start = start;
    run.source = QStringLiteral("words");
    run.input = QStringLiteral("keyboard");
    run.keyer = QStringLiteral("straight");
    run.formWpm = 15;
    run.text = QStringLiteral("THE QUICK FOX SENDS CQ DE TEST");
    // Early on, letters run together and a pattern or two is unreadable.
    run.decoded = progress < 0.4   ? QStringLiteral("THE QUI*K FOXSENDS CQ DE TFST")
                  : progress < 0.7 ? QStringLiteral("THE QUICK FOX SENDS CQ DE TFST")
                                   : QStringLiteral("THE QUICK FOX SENDS CQ DE TEST");
    run.seconds = 60;
    run.score.nSent = 25;
    run.score.nCorrect = 25 - int(std::lround((1 - progress) * 5));
    run.score.nSubstituted = run.score.nSent - run.score.nCorrect;
    run.score.dAccuracy = double(run.score.nCorrect) / run.score.nSent;
    run.wpm = 11 + 5 * progress + jitter(random) * 10;
    run.dahDitRatio = 2.5 + 0.45 * progress + jitter(random);
    run.weight = 56 - 5 * progress + jitter(random) * 20;
    run.elementGap = 1.3 - 0.25 * progress + jitter(random);
    run.elementGapSpread = 0.3 - 0.15 * progress;
    run.letterGap = 2.3 + 0.6 * progress + jitter(random);
    run.letterGapSpread = 0.8 - 0.4 * progress;
    run.wordGap = 5.5 + 1.4 * progress + jitter(random) * 4;
    run.wordGapSpread = 1.5 - 0.7 * progress;
    return run;
}

SRecognitionRun RecognitionRun(const QDateTime& start, int lesson, double progress,
                               std::mt19937& random) {
    const CKochCourse course;
    const std::string characters = course.Characters(lesson);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_real_distribution<double> chance(0, 1);
    std::normal_distribution<double> spread(0, 120);
    SRecognitionRun run;
    run.start = start;
    run.source = QStringLiteral("koch");
    run.lesson = lesson;
    run.characters = QString::fromStdString(characters);
    run.startWpm = 20;
    run.endWpm = 20 + int(progress * 8);
    run.seconds = 180;
    for (int i = 0; i < 60; ++i) {
        SRecognitionAnswer answer;
        answer.item = QString(QChar(characters[pick(random)]));
        answer.right = chance(random) < 0.8 + 0.15 * progress;
        answer.responseMs = std::max(150.0, 900 - 500 * progress + spread(random));
        run.answers.push_back(answer);
        ++run.items;
        run.correct += answer.right ? 1 : 0;
    }
    return run;
}

// A ten-minute pile-up run, more contacts and fewer errors as the learner gets on.
SPileupRun PileupRun(const QDateTime& start, double progress, int day) {
    SPileupRun run;
    run.start = start;
    run.minutes = 10;
    run.seconds = 600;
    run.mode = day % 3 == 0 ? QStringLiteral("cqww") : QStringLiteral("wpx");
    run.activity = 3 + static_cast<int>(4 * progress);
    run.seed = static_cast<quint64>(1000 + day);
    run.myCall = QStringLiteral("DL0QQ");
    run.wpm = 18 + static_cast<int>(10 * progress);
    run.band = QStringLiteral("Contest");
    run.claimed = 6 + static_cast<int>(14 * progress) + day % 3;
    run.bustedCalls = 3 - static_cast<int>(2 * progress);
    run.bustedExchanges = day % 4 == 1 ? 1 : 0;
    run.verified = run.claimed - run.bustedCalls - run.bustedExchanges;
    run.points = 2 * run.verified;
    run.ratePerHour = 6.0 * run.claimed;
    return run;
}

bool Fill(CPracticeHistory& history) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-0.04, 0.04);
    const QDate first = QDate::currentDate().addDays(-kDays);
    int lesson = 1;
    for (int day = 0; day < kDays; ++day) {
        // A learner skips a day now and then.
        if (day % 9 == 4 || day % 13 == 7)
            continue;
        const QDateTime evening(first.addDays(day), QTime(19, 30));
        // Two runs on most days, one on a busy one.
        for (int run = 0; run < (day % 5 == 2 ? 1 : 2); ++run) {
            const double accuracy = std::min(0.99, 0.86 + 0.06 * Progress(day) + noise(random));
            const SPracticeRun copy =
                CopyRun(evening.addSecs(run * 900).toUTC(), lesson, accuracy, random);
            if (history.AddRun(copy) == 0)
                return false;
            if (copy.score.dAccuracy >= CPracticeHistory::kPassAccuracy && lesson < 20)
                ++lesson;
        }
        if (day % 3 == 0 && history.AddSendingRun(SendingRun(evening.addSecs(2400).toUTC(),
                                                             Progress(day), random)) == 0)
            return false;
        if (day % 2 == 1 && history.AddRecognitionRun(RecognitionRun(
                                evening.addSecs(3000).toUTC(), lesson, Progress(day), random)) == 0)
            return false;
        if (day % 4 == 1 &&
            history.AddPileupRun(PileupRun(evening.addSecs(3600).toUTC(), Progress(day), day)) == 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillon_sample_history FILE\n");
        return 2;
    }
    CPracticeHistory history;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (history.Open(path) == CPracticeHistory::EOpen::Failed || !Fill(history)) {
        std::fprintf(stderr, "quillon_sample_history: %s\n", qPrintable(history.LastMessage()));
        return 1;
    }
    return 0;
}
