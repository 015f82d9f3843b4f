/*
 * Measures tone and gap runs in recorded samples, and derives the runs a keying schedule should
 * give, so the two lists can be compared. Both begin and end with a tone or gap bounded by edges,
 * but measured positions count from the recording's start and expected ones from the first tone.
 */
#include "ToneRuns.h"

#include "sound/keying/CodeTiming.h"
#include "sound/keying/LiveSchedule.h"
#include "sound/keying/ToneSynthesis.h"

#include <algorithm>
#include <cmath>
#include <complex>

std::vector<SToneRun> CToneRuns::Find(const std::vector<std::int16_t>& samples, int sampleRate,
                                      double toneHz) {
    const auto window = static_cast<std::size_t>(std::lround(sampleRate / toneHz));
    if (samples.size() < 2 * window)
        return {};
    const double omega = 2 * M_PI * toneHz / sampleRate;
    std::vector<std::complex<double>> mixed(samples.size());
    for (std::size_t n = 0; n < samples.size(); ++n)
        mixed[n] = double(samples[n]) * std::polar(1.0, -omega * double(n));
    // envelope[i] covers samples i .. i + window - 1, centred at i + (window - 1) / 2.
    std::vector<double> envelope(samples.size() - window + 1);
    std::complex<double> sum = 0;
    for (std::size_t n = 0; n < window; ++n)
        sum += mixed[n];
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        // A real tone of height A mixes down to A/2, hence the factor 2. The sum slides by one
        // sample per step instead of being rebuilt.
        envelope[i] = std::abs(sum) * 2 / double(window);
        if (i + window < samples.size())
            sum += mixed[i + window] - mixed[i];
    }
    const double half = *std::max_element(envelope.begin(), envelope.end()) / 2;
    // The extra 0.5 puts an edge on the first sample of the new state: with window 160, a tone
    // starting at 1000 crosses half at i = 920, and 920 + 80 = 1000.
    const double centre = (double(window) - 1) / 2 + 0.5;
    std::vector<double> edges;
    for (std::size_t i = 1; i < envelope.size(); ++i) {
        const bool before = envelope[i - 1] >= half, after = envelope[i] >= half;
        if (before != after)
            edges.push_back(double(i - 1) +
                            (half - envelope[i - 1]) / (envelope[i] - envelope[i - 1]) + centre);
    }
    std::vector<SToneRun> runs;
    // Edges alternate, so the starting state settles each run's kind. Sound before the first edge
    // and after the last is dropped.
    const bool startsInTone = envelope.front() >= half;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const bool tone = (k % 2 == 0) != startsInTone;
        runs.push_back({tone, edges[k], edges[k + 1] - edges[k]});
    }
    return runs;
}

std::vector<SToneRun> CToneRuns::Expected(const std::string& upperText, int wpm, int farnsworth,
                                          int toneHz) {
    const SLiveParams params{CCodeTiming::GetDotSeconds(wpm), farnsworth, toneHz};
    std::vector<SToneRun> runs;
    double position = 0;
    double silence = 0;
    for (const SLiveElement& element : CLiveSchedule::Build(upperText, params)) {
        if (element.kind == SLiveElement::EKind::Silence) {
            silence += element.nMilliseconds * 96.0;
        } else if (element.kind == SLiveElement::EKind::Tone) {
            // Adjacent silences merge into one gap, written only once a tone follows, so trailing
            // silence is left out. Leading silence doesn't move position, which keeps the first
            // tone at 0.
            if (!runs.empty())
                runs.push_back({false, position, silence});
            position += runs.empty() ? 0 : silence;
            const double length = CToneSynthesis::SampleCount(element.dSeconds);
            runs.push_back({true, position, length});
            position += length;
            silence = 0;
        }
    }
    return runs;
}
