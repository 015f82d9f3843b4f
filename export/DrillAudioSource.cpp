/*
 * Turns a list of items into one stream of samples, following the same pattern of codes, pauses
 * and spoken answers for each item. Make checks the options, then Count walks the whole drill once
 * to fix the seed, the pattern, the answers' lengths and the total. Render walks it again with a
 * cursor of item, piece and frames done, and calls StartPiece at each step. The counted lengths
 * are binding: a piece is cut or padded to them, so Count has to succeed before the first Render.
 */
#include "export/DrillAudioSource.h"

#include "export/SpeechSynth.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/KeyedToneRenderer.h"

#include <algorithm>
#include <cstring>
#include <random>

std::unique_ptr<CDrillAudioSource> CDrillAudioSource::Make(SDrillAudioOptions options,
                                                           std::string& error) {
    error = SKeyingOptions::Validate(options.keying);
    if (!error.empty())
        return nullptr;
    if (options.items.empty()) {
        error = "there are no items to drill";
        return nullptr;
    }
    // A repeat or pause out of range is brought to the nearest limit, not refused: 15 repeats
    // become 10, a pause of 50 ms becomes 100.
    options.nRepeat = std::clamp(options.nRepeat, SDrillAudioOptions::kRepeatRange.nMin,
                                 SDrillAudioOptions::kRepeatRange.nMax);
    options.nPauseMs = std::clamp(options.nPauseMs, SDrillAudioOptions::kPauseMsRange.nMin,
                                  SDrillAudioOptions::kPauseMsRange.nMax);
    std::unique_ptr<CDrillAudioSource> pSource(new CDrillAudioSource(std::move(options)));
    if (!pSource->Count(error))
        return nullptr;
    return pSource;
}

// With speech and one repeat the list is Code, Pause, Answer, Pause, Code, ItemGap. With speech
// and no repeat the trailing Pause is dropped, which leaves Code, Pause, Answer, ItemGap; with
// neither, Code and ItemGap.
std::vector<CDrillAudioSource::EPiece> CDrillAudioSource::Pieces() const {
    std::vector<EPiece> pieces{EPiece::Code, EPiece::Pause};
    if (m_options.bSpeech)
        pieces.insert(pieces.end(), {EPiece::Answer, EPiece::Pause});
    for (int i = 0; i < m_options.nRepeat; ++i) {
        if (i > 0)
            pieces.push_back(EPiece::Pause);
        pieces.push_back(EPiece::Code);
    }
    // With nothing after the first code, its pause is the item's gap.
    if (pieces.back() == EPiece::Pause)
        pieces.pop_back();
    pieces.push_back(EPiece::ItemGap);
    return pieces;
}

std::unique_ptr<ISampleSource> CDrillAudioSource::MakeCode(const std::string& item) const {
    if (!m_options.band)
        return std::make_unique<CKeyedToneRenderer>(item, m_options.keying);
    // One seed for every item, so that a code's length is the same each time it is made.
    SBandConditions band = *m_options.band;
    band.seed = m_nSeed;
    return std::make_unique<CBandChannel>(item, m_options.keying, band);
}

std::uint64_t CDrillAudioSource::CodeFrames(const std::string& item) const {
    if (!m_options.band)
        return CKeyedToneRenderer::CountFrames(item, m_options.keying);
    return MakeCode(item)->TotalFrames();
}

std::uint64_t CDrillAudioSource::PauseFrames(int ms) const {
    // Multiplied before dividing, so that less than one frame is lost: 100 ms at 11025 Hz gives
    // 1102 frames. Count and StartPiece both take their lengths from here, so the rounding agrees.
    return static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(SampleRate()) / 1000;
}

// A single letter A to Z tries the recording first. If there is none, or it cannot be converted or
// comes out empty, the synthesizer speaks the letter and decides the result, as it does for other
// items.
bool CDrillAudioSource::SpeakItem(const std::string& item, std::vector<std::int16_t>& samples,
                                  std::string& error) const {
    std::vector<std::int16_t> clip;
    int clipRate = 0;
    const bool letter = item.size() == 1 && item[0] >= 'A' && item[0] <= 'Z';
    if (letter && m_options.letterClip && m_options.letterClip(item[0], clip, clipRate) &&
        CSpeechSynth::FromClip(clip, clipRate, SampleRate(), samples, error) && !samples.empty())
        return true;
    return CSpeechSynth::Speak(item, m_options.strVoice, SampleRate(), samples, error);
}

bool CDrillAudioSource::Count(std::string& error) {
    // Set before any code is measured, since MakeCode puts m_nSeed into the band. A seed drawn
    // here then holds for the render too.
    if (m_options.band)
        m_nSeed = m_options.band->seed ? *m_options.band->seed : std::random_device()();
    if (m_options.bSpeech) {
        error = CSpeechSynth::CheckVoice(m_options.strVoice);
        if (!error.empty())
            return false;
    }
    m_pieces = Pieces();
    std::map<std::string, std::uint64_t> codeFrames;
    std::vector<std::int16_t> spoken;
    for (std::size_t i = 0; i < m_options.items.size(); ++i) {
        const std::string& item = m_options.items[i];
        if (m_options.pCancel && m_options.pCancel->load()) {
            error = "cancelled";
            return false;
        }
        if (!codeFrames.count(item))
            codeFrames[item] = CodeFrames(item);
        if (m_options.bSpeech && !m_answerFrames.count(item)) {
            if (!SpeakItem(item, spoken, error))
                return false;
            m_answerFrames[item] = spoken.size();
        }
        // The last item has no gap after it. Two items at 8000 Hz with speech, one repeat and a
        // 1000 ms pause have four pauses of 8000 frames and one gap of 16000: 48000 frames of
        // silence.
        const bool last = i + 1 == m_options.items.size();
        for (const EPiece piece : m_pieces) {
            switch (piece) {
            case EPiece::Code:
                m_nTotalFrames += codeFrames[item];
                break;
            case EPiece::Pause:
                m_nTotalFrames += PauseFrames(m_options.nPauseMs);
                break;
            case EPiece::Answer:
                m_nTotalFrames += m_answerFrames[item];
                break;
            case EPiece::ItemGap:
                if (!last)
                    m_nTotalFrames += PauseFrames(2 * m_options.nPauseMs);
                break;
            }
        }
    }
    return true;
}

void CDrillAudioSource::StartPiece() {
    const std::string& item = m_options.items[m_nItem];
    m_pCode.reset();
    m_answer.clear();
    m_nPieceDone = 0;
    switch (m_pieces[m_nPiece]) {
    case EPiece::Code:
        m_pCode = MakeCode(item);
        m_nPieceFrames = m_pCode->TotalFrames();
        break;
    case EPiece::Pause:
        m_nPieceFrames = PauseFrames(m_options.nPauseMs);
        break;
    case EPiece::Answer: {
        m_nPieceFrames = m_answerFrames[item];
        std::string error;
        // A failure here does not stop the render: its reason is kept for Error, and the resize
        // below fills the answer up with silence.
        if (!SpeakItem(item, m_answer, error))
            m_strError = error;
        // The length counted stands, so that the file is as long as it was said to be.
        m_answer.resize(m_nPieceFrames, 0);
        break;
    }
    case EPiece::ItemGap:
        m_nPieceFrames =
            m_nItem + 1 < m_options.items.size() ? PauseFrames(2 * m_options.nPauseMs) : 0;
        break;
    }
}

std::size_t CDrillAudioSource::Render(std::int16_t* pSamples, std::size_t maxFrames) {
    std::size_t filled = 0;
    if (!m_bStarted) {
        m_bStarted = true;
        StartPiece();
    }
    while (filled < maxFrames && m_nItem < m_options.items.size()) {
        // Also steps over a piece of no length, such as the last item's gap, since the loop tests
        // the next piece afresh.
        if (m_nPieceDone >= m_nPieceFrames) {
            if (++m_nPiece == m_pieces.size()) {
                m_nPiece = 0;
                // Leaves before StartPiece, which would index past the last item; later calls
                // return 0.
                if (++m_nItem == m_options.items.size())
                    break;
            }
            StartPiece();
            continue;
        }
        // No more than the piece has left, so a code that runs longer than counted is cut there.
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::uint64_t>(maxFrames - filled, m_nPieceFrames - m_nPieceDone));
        std::size_t got = want;
        std::int16_t* pOut = pSamples + filled;
        switch (m_pieces[m_nPiece]) {
        case EPiece::Code:
            got = m_pCode->Render(pOut, want);
            if (got == 0) { // shorter than counted: the rest is silence
                std::memset(pOut, 0, want * sizeof *pOut);
                got = want;
            }
            break;
        case EPiece::Answer:
            std::copy_n(m_answer.begin() + static_cast<std::ptrdiff_t>(m_nPieceDone), want, pOut);
            break;
        case EPiece::Pause:
        case EPiece::ItemGap:
            std::fill_n(pOut, want, std::int16_t{0});
            break;
        }
        filled += got;
        m_nPieceDone += got;
    }
    return filled;
}
