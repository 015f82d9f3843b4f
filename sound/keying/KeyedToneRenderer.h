#pragma once

#include "sound/SampleSource.h"
#include "sound/keying/KeyingSchedule.h"

#include <cstdint>
#include <optional>
#include <string>

// The keyed tone of a text as 16-bit mono samples, rendered block by block from its
// schedule with a fixed amount of memory whatever the text's length.
//
// The tone is a sine at the options' pitch with a peak of kPeakLevel of full scale, so
// that no edge ever clips. Every element starts at phase 0 where its sound begins, so that
// all elements of a text sound alike. Hard edges switch the tone on at the key-down frame
// and off at the key-up frame. Shaped edges are raised cosines centred on the nominal
// edges: the rise begins half a rise before the key-down and the fall ends half a rise
// after the key-up, so every element measured at half amplitude keeps its length.
class CKeyedToneRenderer : public ISampleSource {
public:
    static constexpr double kPeakLevel = 0.7;

    // The frames one element sounds in: [nFirst, nEnd).
    struct SSpan {
        std::uint64_t nFirst;
        std::uint64_t nEnd;
    };

    // The options are expected to be valid (SKeyingOptions::Validate).
    CKeyedToneRenderer(std::string upperText, const SKeyingOptions& options);

    int SampleRate() const override { return m_options.nSampleRate; }
    std::uint64_t TotalFrames() const override { return m_nTotalFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override;

    // Where the element of a key-down event sounds.
    static SSpan SpanOf(const SKeyingEvent& keyDown);
    // The element's level at a frame of its span, between -1 and 1, before the peak level.
    static double LevelAt(const SKeyingEvent& keyDown, std::uint64_t frame, int toneHz,
                          int sampleRate);
    // The element's envelope at a frame, 0 to 1: its shaped edges, else 1.
    static double EnvelopeAt(const SKeyingEvent& keyDown, double frame);
    // The frames of a whole schedule, counted without rendering it.
    static std::uint64_t CountFrames(const std::string& upperText, const SKeyingOptions& options);

private:
    void TakeElement();
    std::size_t RenderElement(std::int16_t* pSamples, std::size_t maxFrames);

    SKeyingOptions m_options;
    std::uint64_t m_nTotalFrames = 0; // counted before the schedule takes the text
    CKeyingSchedule m_schedule;
    std::uint64_t m_nFrame = 0;
    std::optional<SKeyingEvent> m_element; // the next or current element
    SSpan m_span{0, 0};
    bool m_bNoMoreElements = false;
};
