#pragma once

#include "sound/SampleSource.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyingOptions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDrillAudioOptions {
    static constexpr SKeyingOptions::SRange kRepeatRange{0, 10};
    static constexpr SKeyingOptions::SRange kPauseMsRange{100, 10000};
    static constexpr int kDefaultPauseMs = 1000;

    std::vector<std::string> items; // in capitals, each a word, a call or a character
    SKeyingOptions keying;
    std::optional<SBandConditions> band; // none: the clean keyed tone
    int nRepeat = 1;                     // the code again after the answer, this many times
    int nPauseMs = kDefaultPauseMs;      // between code and answer; twice it between items
    bool bSpeech = true;                 // false: the code alone, no answer spoken
    std::string strVoice = "en";         // espeak-ng's voice
    // The tutor's own recording of a letter, where there is one: 16-bit mono samples and
    // their rate; false to have espeak-ng say it. Called from the thread that renders.
    std::function<bool(char letter, std::vector<std::int16_t>& clip, int& rate)> letterClip;
    // Raised from any thread to stop counting the length (Make then fails).
    const std::atomic<bool>* pCancel = nullptr;
};

// Drill audio for learning away from the screen: for each item its code, a pause, the item
// spoken, a pause and its code again (as often as asked), then twice the pause before the
// next item. Each piece is made as it is reached, one item's speech at a time, so memory
// stays the same however many items there are; the length is counted first, speaking each
// distinct item once to learn how long it is.
class CDrillAudioSource : public ISampleSource {
public:
    // Null with the reason when the options cannot be sounded (a keying value out of its
    // range, no items, a voice espeak-ng lacks, an item it cannot speak).
    static std::unique_ptr<CDrillAudioSource> Make(SDrillAudioOptions options, std::string& error);

    int SampleRate() const override { return m_options.keying.nSampleRate; }
    std::uint64_t TotalFrames() const override { return m_nTotalFrames; }
    std::size_t Render(std::int16_t* pSamples, std::size_t maxFrames) override;

    // The band's seed (the one given, or drawn for this drill); 0 on the clean tone.
    std::uint64_t Seed() const { return m_nSeed; }
    // Why the last Render ended early (a failure of the speech); empty otherwise.
    const std::string& Error() const { return m_strError; }

private:
    enum class EPiece { Code, Pause, Answer, ItemGap };

    explicit CDrillAudioSource(SDrillAudioOptions options) : m_options(std::move(options)) {}
    bool Count(std::string& error);
    std::vector<EPiece> Pieces() const;
    std::unique_ptr<ISampleSource> MakeCode(const std::string& item) const;
    std::uint64_t CodeFrames(const std::string& item) const;
    std::uint64_t PauseFrames(int ms) const;
    void StartPiece();
    bool SpeakItem(const std::string& item, std::vector<std::int16_t>& samples,
                   std::string& error) const;

    SDrillAudioOptions m_options;
    std::uint64_t m_nTotalFrames = 0;
    std::uint64_t m_nSeed = 0;
    std::map<std::string, std::uint64_t> m_answerFrames; // each distinct item's speech
    std::vector<EPiece> m_pieces;                        // of every item but the last
    std::string m_strError;

    // Where the render is: the item, its piece, and what is left of that piece.
    std::size_t m_nItem = 0;
    std::size_t m_nPiece = 0;
    bool m_bStarted = false;
    std::unique_ptr<ISampleSource> m_pCode;
    std::vector<std::int16_t> m_answer;
    std::uint64_t m_nPieceFrames = 0; // the piece's length as counted
    std::uint64_t m_nPieceDone = 0;
};
