/*
 * Makes a sound file for learning code by ear from a list of items or a Koch lesson. The
 * constructor declares the options, partly its own and partly those of the shared keying and sound
 * file helpers. Run collects them into one SDrillAudioOptions, has TakeItems fill in the items,
 * checks the voice, and builds a source that the file helper then writes out. Each step returns
 * its exit code at once when it fails, so the file is only begun when everything before it has
 * succeeded.
 */
#include "cli/DrillAudioCommand.h"

#include "cli/BoundedFile.h"
#include "cli/CliContext.h"
#include "export/AudioExport.h"
#include "export/DrillAudioSource.h"
#include "export/SpeechSynth.h"
#include "files/FileName.h"
#include "model/DrillItems.h"
#include "model/KochCourse.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A list of items is short; reading stops past this, so a device without end is refused.
constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;

} // namespace

CDrillAudioCommand::CDrillAudioCommand(const CCliContext& context)
    : CCliCommand(context, "drill-audio"), m_keying(context),
      m_nPauseMs(SDrillAudioOptions::kDefaultPauseMs), m_strVoice(CSpeechSynth::kDefaultVoice),
      m_file(context) {
    SetAbout("Write drill audio into FILE, 16-bit mono, to learn by ear away from the screen:\n"
             "for each item its code, a pause, the item spoken, a pause and its code again,\n"
             "then twice the pause before the next item. A single character and an item with\n"
             "a digit or a slash are spelt out; other items are spoken as words. The speech\n"
             "is espeak-ng's, at the code's sample rate. The extension chooses the container\n"
             "as for render; the file is put in place only when whole.\n");
    Add(m_file.Output());
    // OrNext pairs this option with the one added after it, so --koch has to follow directly for
    // the synopsis to offer the two as one choice.
    Add(CCliOption::Value("--items", "X",
                          "the items: a file of one item a line (# begins a comment),\n"
                          "or else a text of items separated by blanks",
                          [this](const std::string& value) {
                              // Whether the value is a file or a text is decided later, in
                              // TakeItems.
                              m_strItems = value;
                              return std::string();
                          }))
        .ShownAs("FILE|TEXT")
        .OrNext();
    Add(CCliOption::Whole("--koch", "N", 1, CKochCourse::kLessonCount,
                          "each character of lesson N of the Koch course",
                          [this](int value) { m_nKoch = value; }));
    Add(m_keying.Wpm(SKeyingOptions::kWpmRange.nMax,
                     "character speed in words per minute, 1 to 260 (default 15)"));
    Add(CCliOption::Whole("--repeat", "N", SDrillAudioOptions::kRepeatRange.nMin,
                          SDrillAudioOptions::kRepeatRange.nMax,
                          "the code again after the answer N times (default 1)",
                          [this](int value) { m_nRepeat = value; }));
    Add(CCliOption::Whole("--pause-ms", "MS", SDrillAudioOptions::kPauseMsRange.nMin,
                          SDrillAudioOptions::kPauseMsRange.nMax,
                          "the pause around the answer (default 1000); twice it\n"
                          "between items",
                          [this](int value) { m_nPauseMs = value; }));
    // The two names are listed in the check, in Choices and in ShownAs, and Run compares with
    // "speech"; they have to change together.
    Add(CCliOption::Value("--answer", "A", "speech (the default) or none: the code alone",
                          [this](const std::string& value) {
                              if (value != "speech" && value != "none")
                                  return std::string("speech or none");
                              m_strAnswer = value;
                              return std::string();
                          })
            .Choices({"speech", "none"})
            .ShownAs("speech|none"));
    Add(CCliOption::Value("--voice", "NAME", "the espeak-ng voice of the answer (default en)",
                          [this](const std::string& value) {
                              m_strVoice = value;
                              return std::string();
                          }));
    // Offered as one choice with --farnsworth, which must therefore stay the next option added.
    Add(m_keying.EffectiveWpm("standard timing: the overall speed (ARRL Farnsworth);\n"
                              "implies --timing standard"))
        .OrNext();
    Add(m_keying.Farnsworth("tutor timing: Farnsworth factor, 0 to 99 (default 0)"));
    Add(m_keying.Tone("pitch in hertz, 100 to 3000 (default 1000)"));
    Add(m_keying.Timing("tutor (the default) or standard")).ShownAs("tutor|standard");
    Add(m_keying.RiseMs("shaped edges of R ms, 1 to 10 (0, the default: hard edges)"));
    Add(m_keying.LeadInMs("silence before each code, 0 to 1000 ms (default 0)"));
    // The false keeps the range 1 to 1000000 out of the refusal, because it is wider than the 8000
    // to 96000 the help promises.
    Add(CCliOption::Whole(
        "--rate", "HZ", 1, 1000000,
        "sample rate of code and speech, 8000 to 96000 (default\n"
        "48000); MP3 takes 8000, 11025, 12000, 16000, 22050,\n"
        "24000, 32000, 44100 or 48000",
        [this](int value) { m_nRate = value; }, false));
    Add(m_file.Bitrate("Ogg and MP3 bit rate (default 64), as for render"));
    Add(m_file.Format());
    Add(CCliOption::Note("Band conditions of the code, as for render:\n"));
    // The texts are matched by position and include one for the seed, as this command keeps the
    // band's own --seed. The vector is a temporary that lives as long as the loop, so its options
    // can be moved out.
    for (CCliOption& option : m_keying.Band({
             "Clean, \"Quiet band\", \"Noisy band\", Contest or\n"
             "\"Mobile with fading\"",
             "noise at this signal-to-noise ratio, -10 to 30 dB",
             "the bandwidth the noise is counted in, 100 to 3000 (500)",
             "a receiver filter of this width, 100 to 3000 (default none)",
             "fading: slow and deep, or fast and shallow",
             "1 to 5 other stations in the passband",
             "static crashes",
             "a slow drift of the pitch, up to 50 Hz",
             "spread of element and gap lengths, 0 to 40",
             "the band's seed; without one a fresh one is drawn and told",
         }))
        Add(std::move(option));
}

// Fills items from exactly one source and returns 0, or the exit code of a refusal. m_strItems is
// an optional, so an empty --items still counts as given, while lesson 0 means that --koch was not
// given, its range starting at 1.
int CDrillAudioCommand::TakeItems(std::vector<std::string>& items) const {
    if (m_strItems && m_nKoch > 0)
        return m_cli.Usage("drill-audio takes --items or --koch, not both");
    if (!m_strItems && m_nKoch == 0)
        return m_cli.Usage("drill-audio needs its items: --items FILE|TEXT or --koch N");
    std::string error;
    // A lesson becomes one item for each of its characters, with no file or text to parse.
    if (m_nKoch > 0) {
        items = CDrillItems::FromCharacters(CKochCourse().Characters(m_nKoch));
        return 0;
    }
    // A value that names an existing file stands for its lines, as score's texts do.
    const std::string& value = *m_strItems;
    struct stat status {};
    // A value that exists as a path is read as a list; otherwise it is taken as the items
    // themselves, so a mistyped file name ends up in FromText rather than in a file error.
    if (!value.empty() && ::stat(value.c_str(), &status) == 0) {
        std::string bytes;
        if (!CBoundedFile::Read(value, kMaxListBytes, "it is longer than the 4 MB a list may hold",
                                bytes, error))
            return m_cli.Fail(value + ": " + error);
        // Errors in a file are reported with its name as a failure, those in a text given on the
        // command line as wrong usage.
        if (!CDrillItems::FromLines(bytes, items, error))
            return m_cli.Fail(value + ": " + error);
        return 0;
    }
    if (!CDrillItems::FromText(value, items, error))
        return m_cli.Usage("--items: " + error);
    return 0;
}

int CDrillAudioCommand::Run() {
    if (int status = 0; !NoWords(status))
        return status;
    SExportOptions exportOptions;
    if (const int code = m_file.Take("drill-audio", exportOptions))
        return code;
    SDrillAudioOptions drill;
    // The rate is handed over here with the keying. Keying is taken first, so when both are
    // refused only its refusal is reached.
    if (!m_keying.TakeKeying(m_nRate, drill.keying) || !m_keying.TakeBand(drill.band))
        return 2;
    // May read a file, so it comes after the options that can be checked without one.
    if (const int code = TakeItems(drill.items))
        return code;
    drill.nRepeat = m_nRepeat;
    drill.nPauseMs = m_nPauseMs;
    drill.bSpeech = m_strAnswer == "speech";
    drill.strVoice = m_strVoice;
    // Without speech the voice is not checked, so --voice together with --answer none has no
    // effect here.
    if (drill.bSpeech) {
        if (const std::string refusal = CSpeechSynth::CheckVoice(m_strVoice); !refusal.empty())
            return m_cli.Usage("--voice: " + refusal);
    }
    std::string error;
    // Make returns null and fills error when the source can't be built; nothing has been passed to
    // the file helper by then.
    std::unique_ptr<CDrillAudioSource> pSource = CDrillAudioSource::Make(drill, error);
    if (!pSource)
        return m_cli.Fail(error);
    if (const int code = m_file.Write(*pSource, exportOptions))
        return code;
    // Only a band whose seed was drawn needs telling: given back as --seed, it brings the same
    // conditions again. The line goes to the error stream, apart from regular output, and only
    // after a successful write.
    if (drill.band && !drill.band->seed)
        m_cli.Err() << CCliContext::kProgram << ": band conditions drawn with --seed "
                    << pSource->Seed() << "\n";
    return 0;
}
