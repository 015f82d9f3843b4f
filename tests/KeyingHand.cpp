/*
 * Makes key logs of known timing for the decoder's tests, and scores what was decoded from them.
 * SKeyingHand::Key takes the live player's schedule of a text, folds it into marks and gaps, and
 * then bends each step by drift, ratio, weight and jitter. StandardKeyed makes an exact log
 * straight from the code table instead. KeyingHands and KeyingTexts supply the hands and texts to
 * combine, and CharacterErrorRate compares a result with what was sent.
 */
#include "KeyingHand.h"

#include "model/CodeTable.h"
#include "sound/keying/LiveSchedule.h"

#include <algorithm>
#include <cmath>
#include <random>

std::vector<SKeyEvent> SKeyingHand::Key(const std::string& upperText) const {
    SLiveParams params;
    // A dot lasts 1.2 s over the speed: 60 ms at 20 wpm.
    params.fDotSeconds = 1.2f / static_cast<float>(nWpm);
    params.nFarnsworth = nFarnsworth;
    const double unitMs = 1000.0 * params.fDotSeconds;

    // The schedule as marks and the silences after them, silences run together.
    struct SStep {
        bool bMark;
        double dMs;
        bool bDah;
    };
    std::vector<SStep> steps;
    for (const SLiveElement& element : CLiveSchedule::Build(upperText, params)) {
        if (element.kind == SLiveElement::EKind::Tone) {
            const double ms = element.dSeconds * 1000;
            // A dit is one unit and a dah three, so two units tell them apart.
            steps.push_back({true, ms, ms > 2 * unitMs});
        } else if (element.kind == SLiveElement::EKind::Silence && !steps.empty()) {
            // The first silence after a mark opens a gap and later ones lengthen it, so marks and
            // gaps alternate. Silence before the first mark is dropped, which puts the first key
            // down at time 0.
            if (steps.back().bMark)
                steps.push_back({false, 0, false});
            steps.back().dMs += element.nMilliseconds;
        }
    }

    std::mt19937 random(nSeed);
    std::normal_distribution<double> spread(0, 1);
    std::vector<SKeyEvent> events;
    double at = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(steps.size());
        // Progress counts steps, not time. It stays just below 1, so a gradual drift comes close
        // to dDrift without quite reaching it.
        const double scale = bStep ? (progress < 0.5 ? 1 : dDrift) : 1 + (dDrift - 1) * progress;
        const double unit = unitMs * scale;
        // Weight moves time from each gap into the mark before it.
        const double shift = (dWeight - 50) / 50 * unit;
        const SStep& step = steps[i];
        double ms = step.dMs * scale;
        // Gaps above 1.5 units lie between letters and those above 4 between words. Farnsworth
        // gaps are stretched already, so these limits would misread them.
        if (!step.bMark && bStandardSpacing && nFarnsworth == 0 && step.dMs > 1.5 * unitMs)
            ms = (step.dMs > 4 * unitMs ? 7 : 3) * unit;
        if (step.bMark) {
            if (step.bDah)
                ms = dRatio * unit;
            // At a weight of 65 the shift is 0.3 units: a dit lasts 1.3 and the gap after it 0.7,
            // so the pair still takes two.
            ms += shift;
        } else {
            ms -= shift;
        }
        // The floor of a quarter unit keeps time moving forward however large the jitter. One
        // number is drawn for each step, so an extra draw would change the whole rest of the log.
        ms = std::max(ms + dJitter * unit * spread(random), 0.25 * unit);
        if (step.bMark) {
            events.push_back({at, EKeyLine::Straight, true});
            events.push_back({at + ms, EKeyLine::Straight, false});
        }
        at += ms;
    }
    return events;
}

double CharacterErrorRate(const std::string& sent, const std::string& decoded) {
    // Edit distance, a row at a time.
    std::vector<std::size_t> row(decoded.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= sent.size(); ++i) {
        // Keeps the value up and to the left, which the row is about to overwrite.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= decoded.size(); ++j) {
            const std::size_t above = row[j];
            // The cheapest of three ways: a sent character dropped, one inserted, or the two
            // paired, free if they are equal. PARIS read as PAEIS costs 1, a rate of 0.2.
            row[j] = std::min(
                {row[j] + 1, row[j - 1] + 1, diagonal + (sent[i - 1] == decoded[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // Nothing sent gives 0 whatever was decoded, which avoids dividing by zero. Many insertions
    // can take the rate above 1.
    return sent.empty() ? 0 : static_cast<double>(row.back()) / static_cast<double>(sent.size());
}

std::vector<SKeyingHand> KeyingHands() {
    std::vector<SKeyingHand> hands;
    // Each hand starts from the defaults, so its row sets only what differs.
    const auto add = [&hands](const char* name, auto&& set) {
        SKeyingHand hand;
        hand.pszName = name;
        set(hand);
        hands.push_back(hand);
    };
    add("steady", [](SKeyingHand& h) { h.dJitter = 0.08; });
    add("standard spacing", [](SKeyingHand& h) { h.bStandardSpacing = true, h.dJitter = 0.08; });
    add("heavy", [](SKeyingHand& h) { h.dWeight = 65, h.dJitter = 0.08; });
    add("light", [](SKeyingHand& h) { h.dWeight = 35, h.dJitter = 0.08; });
    // A unit half as long again at the end takes 24 wpm down to about 16; the next hand makes the
    // same journey backwards.
    add("drifting slower", [](SKeyingHand& h) { h.nWpm = 24, h.dDrift = 1.5, h.dJitter = 0.08; });
    add("drifting faster",
        [](SKeyingHand& h) { h.nWpm = 16, h.dDrift = 1 / 1.5, h.dJitter = 0.08; });
    add("sudden change", [](SKeyingHand& h) { h.nWpm = 20, h.dDrift = 1.5, h.bStep = true; });
    add("farnsworth", [](SKeyingHand& h) { h.nWpm = 18, h.nFarnsworth = 6, h.dJitter = 0.08; });
    add("fast 40", [](SKeyingHand& h) { h.nWpm = 40, h.dJitter = 0.06; });
    add("fast 60", [](SKeyingHand& h) { h.nWpm = 60, h.dJitter = 0.05; });
    add("slow 5", [](SKeyingHand& h) { h.nWpm = 5, h.dJitter = 0.1; });
    add("short dahs", [](SKeyingHand& h) { h.dRatio = 2.3, h.dJitter = 0.08; });
    add("rough", [](SKeyingHand& h) { h.nWpm = 15, h.dJitter = 0.2, h.nSeed = 7; });
    return hands;
}

std::vector<std::string> KeyingTexts() {
    return {"PARIS PARIS", "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", "CQ CQ DE W1AW/3 K",
            "73 ES GL, UR RST 599? 0123456789 =", "KM5RV QTH NR BOSTON. NAME IS JO ES WX IS FINE"};
}

std::vector<SKeyEvent> StandardKeyed(std::string_view text, double dotMs, double startMs) {
    std::vector<SKeyEvent> events;
    double now = startMs;
    for (const char ch : text) {
        if (ch == ' ') {
            now += 4 * dotMs; // a word gap is 7, of which the letter gap gave 3
            continue;
        }
        for (const char element : CCodeTable::CodeOf(ch)) {
            events.push_back({now, EKeyLine::Straight, true});
            now += (element == '-' ? 3 : 1) * dotMs;
            events.push_back({now, EKeyLine::Straight, false});
            now += dotMs;
        }
        // The last element already left one dot of silence, so two more make the letter gap of
        // three.
        now += 2 * dotMs;
    }
    return events;
}
