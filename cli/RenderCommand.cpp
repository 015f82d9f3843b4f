/*
 * Renders the words of the command line as Morse sound and writes it to one file or to standard
 * output. The constructor registers the options, and Run turns what they stored into sound in a
 * fixed order: file options first, then keying, band conditions and text, then the sample source,
 * then the writing. A nonzero code from one of these steps ends Run at once and becomes the exit
 * status, so a later step can count on the results of the earlier ones.
 */
#include "cli/RenderCommand.h"

#include "cli/CliContext.h"
#include "export/AudioExport.h"
#include "sound/band/BandChannel.h"
#include "sound/keying/CodeTiming.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <memory>
#include <ostream>

CRenderCommand::CRenderCommand(const CCliContext& context)
    : CCliCommand(context, "render"), m_keying(context), m_file(context) {
    SetAbout("Write the Morse code of TEXT as the live player sounds it into FILE, 16-bit mono;\n"
             "the extension chooses the container: .wav, .flac, .ogg (Vorbis) or .mp3. The\n"
             "sound is written as it is made, so memory stays small whatever the length; on a\n"
             "terminal a progress line shows how far it is. A FILE is put in place only when\n"
             "whole: a failure or Ctrl+C leaves no file, and an older file as it was.\n");
    Add(m_file.Output());
    Add(m_keying.Wpm(SKeyingOptions::kWpmRange.nMax,
                     "character speed in words per minute, 1 to 260 (default 15)"));
    Add(m_keying.EffectiveWpm("standard timing: the overall speed (ARRL Farnsworth);\n"
                              "implies --timing standard"))
        .OrNext();
    Add(m_keying.Farnsworth("tutor timing: Farnsworth factor, 0 to 99 (default 0)"));
    Add(m_keying.Tone("pitch in hertz, 100 to 3000 (default 1000)"));
    Add(m_keying.Timing("tutor (the default) or standard")).ShownAs("tutor|standard");
    Add(m_keying.RiseMs("shaped edges of R ms, 1 to 10 (0, the default: hard edges)"));
    Add(m_keying.LeadInMs("silence before the first element, 0 to 1000 ms (default 0)"));
    // The bounds given here, 1 to 1000000, are wider than the range in the help text, so later
    // code cannot count on 8000 to 96000 from them. The callback holds this, so the command must
    // stay at its address while the option is in use.
    Add(CCliOption::Whole(
        "--rate", "HZ", 1, 1000000,
        "sample rate, 8000 to 96000 (default 48000); MP3 takes\n"
        "8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100\n"
        "or 48000",
        [this](int value) { m_nRate = value; }, false));
    Add(m_file.Bitrate("Ogg and MP3 bit rate (default 64); MP3 takes 32 to 320 at\n"
                       "32000 Hz and above, 8 to 160 at 16000 to 24000 Hz and\n"
                       "8 to 64 below, in the steps of the MPEG tables"));
    Add(m_file.Format());
    Add(CCliOption::Note(
        "Band conditions: each is on only when given or in the preset, the preset first\n"
        "and the options over it, in any order:\n"));
    // The help texts go in by position, so a new or moved one must match the order Band expects.
    // The options are moved out of the returned list, which is not used again.
    for (CCliOption& option : m_keying.Band({
             "Clean (the plain sound), \"Quiet band\", \"Noisy band\",\n"
             "Contest or \"Mobile with fading\"",
             "noise at this signal-to-noise ratio, -10 to 30 dB",
             "the bandwidth the noise is counted in, 100 to 3000 (500)",
             "a receiver filter of this width, 100 to 3000 (default none)",
             "fading: slow and deep, or fast and shallow",
             "1 to 5 other stations in the passband",
             "static crashes",
             "a slow drift of the pitch, up to 50 Hz",
             "spread of element and gap lengths, 0 to 40",
             "the same seed gives the same sound: bit for bit at the\n"
             "same rate, and at another rate all but the noise's own\n"
             "samples; without one each render draws a fresh one and\n"
             "says which",
         }))
        Add(std::move(option));
    AddToSynopsis("[TEXT]...");
}

int CRenderCommand::Run() {
    SExportOptions exportOptions;
    if (const int code = m_file.Take("render", exportOptions))
        return code;
    std::optional<SKeyingOptions> taken;
    std::optional<SBandConditions> band;
    std::string text;
    if (const int code = m_keying.TakeSound(m_nRate, true, Words(), taken, band, text))
        return code;
    // Dereferenced without a test: a zero from TakeSound has to mean that taken is filled. An
    // empty band is a normal result and means the clean tone.
    const SKeyingOptions& keying = *taken;
    // On the air, or the clean keyed tone.
    std::unique_ptr<ISampleSource> pSource;
    if (band)
        pSource = std::make_unique<CBandChannel>(CCodeTiming::UpperCase(text), keying, *band);
    else
        pSource = std::make_unique<CKeyedToneRenderer>(CCodeTiming::UpperCase(text), keying);
    // The cast to CBandChannel below rests on the branch above: band is set exactly when that
    // class was built. Change both conditions together.
    ISampleSource& renderer = *pSource;
    if (const int code = m_file.Write(renderer, exportOptions))
        return code;
    // A fresh draw is told, so that the same sound can be made again.
    if (band && !band->seed)
        m_cli.Err() << CCliContext::kProgram << ": band conditions drawn with --seed "
                    << static_cast<const CBandChannel&>(renderer).Seed() << "\n";
    return 0;
}
