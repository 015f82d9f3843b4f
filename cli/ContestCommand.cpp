/*
 * Turns a pile-up into a command-line run that is reproducible from a seed. The constructor
 * declares the options, whose lambdas only store values in the members; Run then checks the values
 * against each other, gathers them into contest settings and reads the call list and the script.
 * The actions are played through one engine before anything is written, and the audio, JSON and
 * text writers all take the finished run from it as const. Checks come before the engine is built,
 * so a refused option costs no simulation, and sound is written before the log is printed.
 */
#include "cli/ContestCommand.h"

#include "cli/BoundedFile.h"
#include "cli/CliContext.h"
#include "contest/ContestAudio.h"
#include "contest/ContestEngine.h"
#include "contest/ContestScript.h"
#include "export/AudioExport.h"
#include "model/CallList.h"
#include "sound/band/BandConditions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <charconv>
#include <cstdio>
#include <ostream>

namespace {

// A script or a call list is short; reading stops past this, so a device without end is
// refused.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// A string as JSON writes it, escaped by Qt.
std::string JsonString(const std::string& text) {
    // Qt writes arrays and objects as documents, so the text is wrapped in a one-element array:
    // AB"C becomes ["AB\"C"], and cutting the first and last byte leaves the quoted, escaped
    // string.
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// Seconds to the millisecond, without trailing zeros.
std::string Seconds(double value, int decimals = 3) {
    // to_chars writes a point whatever the locale, which JSON needs; a comma from a localized
    // printf would break the number.
    char text[32];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string figure(text, end.ptr);
    // Zeros may go only behind a decimal point: 12.500 becomes 12.5 and 60.000 becomes "60." and
    // then "60". Without this test a figure written with 0 decimals would shrink from 60 to 6.
    if (figure.find('.') != std::string::npos) {
        figure.erase(figure.find_last_not_of('0') + 1);
        if (figure.back() == '.')
            figure.pop_back();
    }
    // The point removed above matters too, since "60." is not a JSON number.
    return figure;
}

} // namespace

// Sets up the options in the order they are added. The lambdas capture this and run later, while
// arguments are parsed, so the command object must stay where it is until then.
CContestCommand::CContestCommand(const CCliContext& context)
    : CCliCommand(context, "contest"), m_keying(context), m_sound(context) {
    SetAbout("Run a pile-up without a window: the operator's actions come from a script, the\n"
             "callers answer as the seed decides, and the log, the score and every message sent\n"
             "are printed. The same seed and script give the same run and the same sound.\n"
             "\n"
             "The script holds one action a line, SECONDS ACTION [TEXT], the times in order:\n"
             "cq, call TEXT (the call field), exchange TEXT (the exchange field), send-exchange\n"
             "(the call field's call and the exchange), tu (TU, and the contact is logged), agn,\n"
             "qrs, my-call, his-call, send TEXT (any text as code), keying (keying by hand\n"
             "begins: the callers hold) and keyed BEGIN END TEXT (TEXT keyed by hand between\n"
             "two times); '#' begins a comment. Without a script\n"
             "the operator calls CQ once at the start. The Pile-up window saves a run it took\n"
             "as such a script, its command line at the top.\n"
             "\n"
             "Each logged contact is ok, busted_call, busted_exchange, not_in_log or dup; the\n"
             "exchange is compared as contest loggers compare it (cut numbers read as digits,\n"
             "5NN as 599, leading zeros ignored). A contact that stands is a point, a busted call\n"
             "or one not in the other's log costs a point.\n");
    // Not a Whole option, as that works on int and a seed uses all 64 bits.
    Add(CCliOption::Value("--seed", "N", "the seed every decision and the band are drawn from",
                          [this](const std::string& text) {
                              std::uint64_t seed = 0;
                              const char* end = text.data() + text.size();
                              const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
                              // The whole text must be the number: "12x" stops before end, "-1" is
                              // no unsigned number, and a value past the largest sets ec to out of
                              // range.
                              if (text.empty() || ec != std::errc() || ptr != end)
                                  return "--seed takes a whole number from 0 to "
                                         "18446744073709551615, not '" +
                                         text + "'";
                              m_nSeed = seed;
                              return std::string();
                          }))
        .Required();
    // Required only alters the synopsis. That --seed and --minutes were really given is checked in
    // Run.
    Add(CCliOption::Whole("--minutes", "M", 1, 600, "the run's length, 1 to 600 minutes",
                          [this](int value) { m_nMinutes = value; }))
        .Required();
    // The names stand in the help, the refusal, Choices and ShownAs as well as in CContestFormat,
    // so a new mode has to be added in each of them.
    Add(CCliOption::Value("--mode", "MODE",
                          "wpx (report and serial, the default), cqww (report and\n"
                          "zone), sprint (serial and name), single (one slow caller)\n"
                          "or qso (report, name, QTH and rig)",
                          [this](const std::string& text) {
                              // Refusing unknown names here is what lets Run dereference the
                              // result of FromName without a test.
                              if (!CContestFormat::FromName(text))
                                  return "--mode takes wpx, cqww, sprint, single or qso, not '" +
                                         text + "'";
                              m_strMode = text;
                              return std::string();
                          })
            .Choices({"wpx", "cqww", "sprint", "single", "qso"})
            .ShownAs("wpx|cqww|sprint|single|qso"));
    // The limits come from SContestSettings, but the help spells out 1 to 9, so a change of the
    // constants needs the text changed with them.
    Add(CCliOption::Whole(
        "--activity", "A", SContestSettings::kMinActivity, SContestSettings::kMaxActivity,
        "how many answer a CQ, 1 to 9 (default 5)", [this](int value) { m_nActivity = value; }));
    // Stored unchecked; Run parses it as a call sign, which covers the default as well.
    Add(CCliOption::Value("--my-call", "CALL", "the operator's call (default N0CALL)",
                          [this](const std::string& text) {
                              m_strMyCall = text;
                              return std::string();
                          }));
    Add(CCliOption::Whole("--wpm", "N", 5, 60, "the operator's speed, 5 to 60 (default 25)",
                          [this](int value) { m_nWpm = value; }));
    Add(CCliOption::Value("--script", "FILE", "the operator's actions, one a line",
                          [this](const std::string& text) {
                              m_strScript = text;
                              return std::string();
                          }));
    Add(CCliOption::Flag("--json", "print the score, the log and the events as one JSON object",
                         [this] { m_bJson = true; }));
    // The sound file's own option, but not needed: without it nothing is rendered.
    const CCliOption output = m_sound.Output();
    // Wraps the sound file's option so that the value reaches both sides: m_strOutput tells Run
    // whether sound is wanted, and m_sound gets it through the wrapped Take, whose refusal is
    // passed on. The wrapped option is captured by copy because the local ends with the
    // constructor.
    Add(CCliOption::Value("--output", "AUDIO",
                          "write the run as heard; the extension chooses WAV, FLAC,\n"
                          "Ogg or MP3; - for standard output (see --format)",
                          [this, output](const std::string& value) {
                              m_strOutput = value;
                              return output.Take(value);
                          }))
        .Short("-o");
    // Only the path is kept here. The file is opened in Run, so a bad list is reported after the
    // options have been checked.
    Add(CCliOption::Value("--calls", "FILE",
                          "the callers' calls from a list, one a line ('#' begins a\n"
                          "comment); without it, calls from the world over",
                          [this](const std::string& text) {
                              m_strCalls = text;
                              return std::string();
                          }))
        .NotInSynopsis();
    Add(CCliOption::Whole("--tone", "HZ", 300, 1200,
                          "the receiver's pitch, 300 to 1200 (default 600): the\n"
                          "sidetone's, and the callers' around it",
                          [this](int value) { m_nTone = value; }))
        .NotInSynopsis();
    // The wide range only bounds the parsing, and the false keeps it out of the refusal. The real
    // limits, 8000 to 96000, are tested in Run and only when sound is written, so --rate 4000
    // without -o passes and has no effect.
    Add(CCliOption::Whole(
            "--rate", "HZ", 1, 1000000, "sample rate, 8000 to 96000 (default 48000), as for render",
            [this](int value) { m_nRate = value; }, false))
        .NotInSynopsis();
    const CCliOption bitrate = m_sound.Bitrate("Ogg and MP3 bit rate (default 64), as for render");
    // Wrapped like --output, here to remember that a sound option was given: Run refuses it when
    // there is no sound to apply it to.
    Add(CCliOption::Value("--bitrate", "KBPS", bitrate.Help(),
                          [this, bitrate](const std::string& value) {
                              m_bSoundOptions = true;
                              return bitrate.Take(value);
                          }))
        .NotInSynopsis();
    const CCliOption format = m_sound.Format();
    Add(CCliOption::Value("--format", "F", format.Help(),
                          [this, format](const std::string& value) {
                              m_bSoundOptions = true;
                              return format.Take(value);
                          })
            .Choices(format.ChoiceValues()))
        .NotInSynopsis();
    Add(CCliOption::Note("Band conditions of the sound, as for render; the seed is the run's:\n"));
    // The help texts go to the band options by position, so their order must follow that of
    // CKeyingArguments::Band.
    std::vector<CCliOption> band = m_keying.Band({
        "Clean, \"Quiet band\", \"Noisy band\", Contest or\n"
        "\"Mobile with fading\"",
        "noise at this signal-to-noise ratio, -10 to 30 dB",
        "the bandwidth the noise is counted in, 100 to 3000 (500)",
        "a receiver filter of this width, 100 to 3000 (default none);\n"
        "the callers' pitches lie within it, or the bandwidth",
        "fading: slow and deep, or fast and shallow; each caller\n"
        "then fades its own way",
        "1 to 5 other stations in the passband",
        "static crashes",
        "a slow drift of the pitch, up to 50 Hz",
        "spread of element and gap lengths, 0 to 40",
    });
    // This relies on the seed being the last option Band returns. Left in, it would be a second
    // --seed beside the required one.
    band.pop_back(); // the band's own --seed: the run's seed draws the band
    // NotInSynopsis returns the element itself, so the move empties the vector's options; band is
    // not used afterwards.
    for (CCliOption& option : band)
        Add(std::move(option.NotInSynopsis()));
}

// Returns 0 when the run was made and written, otherwise the code of the first check or step that
// failed. Usage answers wrong options, Fail answers files that can't be read or parsed.
int CContestCommand::Run() {
    int status = 0;
    if (!NoWords(status))
        return status;
    // The seed is an optional because 0 is a valid seed. Minutes need none: the option takes 1 to
    // 600, so 0 can only mean that it was not given.
    if (!m_nSeed || m_nMinutes == 0)
        return m_cli.Usage("contest needs --seed N and --minutes M");
    std::vector<std::string> myCall;
    std::string error;
    // The list parser is used so that the operator's call obeys the same rules as the callers'
    // calls. The size test refuses a value that parses to no call or to several.
    if (!CCallList::Parse(m_strMyCall, myCall, error) || myCall.size() != 1)
        return m_cli.Usage("--my-call takes one call sign of 3 to 15 letters, digits and '/' "
                           "with a digit, not '" +
                           m_strMyCall + "'");
    // Two outputs on one stream would spoil each other. Plain text needs no such refusal, as it is
    // simply left out below when the sound goes to standard output.
    if (m_strOutput == "-" && m_bJson)
        return m_cli.Usage("--json and -o - both write to standard output: give one of them");
    if (m_strOutput.empty() && m_bSoundOptions)
        return m_cli.Usage("--bitrate and --format are for the sound: give -o AUDIO");
    SExportOptions exportOptions;
    if (!m_strOutput.empty()) {
        // A code other than 0 ends the command, so the options of the sound file are settled
        // before the run is simulated.
        if (const int code = m_sound.Take(m_strName, exportOptions))
            return code;
        if (m_nRate < SKeyingOptions::kSampleRateRange.nMin ||
            m_nRate > SKeyingOptions::kSampleRateRange.nMax)
            return m_cli.Usage("--rate takes 8000 to 96000, not " + std::to_string(m_nRate));
    }
    // An empty band has a meaning further on: the settings keep their own passband, and WriteAudio
    // falls back to default conditions.
    std::optional<SBandConditions> band;
    if (!m_keying.TakeBand(band))
        return 2;

    SContestSettings settings;
    // m_strMode is either a name the option has accepted or the default "wpx", so that default
    // must remain a name FromName knows.
    settings.mode = *CContestFormat::FromName(m_strMode);
    settings.nActivity = m_nActivity;
    settings.strMyCall = myCall.front();
    settings.nWpm = m_nWpm;
    // The engine counts in seconds: --minutes 10 gives 600.0.
    settings.dSeconds = m_nMinutes * 60.0;
    settings.nSeed = *m_nSeed;
    // The passband is taken from the same conditions the audio is rendered with, so that the
    // callers' pitches fit what the receiver lets through.
    if (band)
        settings.dPassbandHz = SContestSettings::PassbandOf(*band);
    // Without a list settings.calls is left as it was constructed, which the help describes as
    // calls from the world over.
    if (!m_strCalls.empty()) {
        std::string bytes;
        if (!CBoundedFile::Read(m_strCalls, kMaxFileBytes,
                                "it is longer than the 4 MB a list may hold", bytes, error))
            return m_cli.Fail(m_strCalls + ": " + error);
        if (!CCallList::Parse(bytes, settings.calls, error))
            return m_cli.Fail(m_strCalls + ": " + error);
    }
    // Stands in for a missing script: one CQ at second 0, with no text.
    std::vector<CContestScript::SAction> actions{{0, "cq", "", 0}};
    if (!m_strScript.empty()) {
        std::string bytes;
        if (!CBoundedFile::Read(m_strScript, kMaxFileBytes,
                                "it is longer than the 4 MB a script may hold", bytes, error))
            return m_cli.Fail(m_strScript + ": " + error);
        if (!CContestScript::Parse(bytes, actions, error))
            return m_cli.Fail(m_strScript + ": " + error);
    }

    // Play has to come before the audio and the reports, which only read what the engine recorded.
    // The engine is a local that outlives them all.
    CContestEngine engine(settings);
    CContestScript::Play(actions, engine);
    if (!m_strOutput.empty()) {
        // A failed write returns before the log is printed, so a log on standard output means that
        // the sound, if asked for, was written.
        if (const int code = WriteAudio(engine, band, exportOptions))
            return code;
    }
    // With "-o -" standard output carries the sound, and text after it would end up in the audio
    // stream.
    if (m_strOutput != "-")
        m_cli.Out() << (m_bJson ? FormatJson(engine) : FormatText(engine));
    return 0;
}

// Renders the finished run and hands it to the sound file as a source. m_nRate must already have
// passed the range check in Run, as it goes into the options unchecked. Timing is fixed to
// standard, since the command has no option for it.
int CContestCommand::WriteAudio(const CContestEngine& engine,
                                const std::optional<SBandConditions>& band,
                                const SExportOptions& exportOptions) const {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nToneHz = m_nTone;
    options.nSampleRate = m_nRate;
    CContestAudio audio(engine, options, band ? *band : SBandConditions());
    return m_sound.Write(audio, exportOptions);
}

// Builds the object by hand in a fixed order: score, log, events. Texts that come from the run go
// through JsonString, numbers through to_string or Seconds. A run without contacts gives "log":
// [].
std::string CContestCommand::FormatJson(const CContestEngine& engine) {
    const SContestScore score = engine.Score();
    std::string json = "{\"score\": {\"claimed\": " + std::to_string(score.nClaimed) +
                       ", \"verified\": " + std::to_string(score.nVerified) +
                       ", \"points\": " + std::to_string(score.nPoints) +
                       ", \"rate_per_hour\": " + Seconds(score.dRatePerHour, 1) + "}, \"log\": [";
    const auto& contacts = engine.Log().Contacts();
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const SContestContact& c = contacts[i];
        // The comma goes before each entry but the first, so none trails at the end, where JSON
        // forbids it.
        json += std::string(i > 0 ? ", " : "") + "{\"time\": " + Seconds(c.dTime) +
                ", \"call\": " + JsonString(c.strCall) +
                ", \"true_call\": " + JsonString(c.strTrueCall) +
                ", \"exchange\": " + JsonString(c.strExchange) +
                ", \"true_exchange\": " + JsonString(c.strTrueExchange) + ", \"status\": \"" +
                std::string(CContestLog::StatusName(c.status)) + "\"}";
    }
    json += "], \"events\": [";
    // Taken by time, so messages of different stations stand in the order they began.
    const std::vector<SContestTransmission> events = engine.TransmissionsByTime();
    for (std::size_t i = 0; i < events.size(); ++i) {
        json += std::string(i > 0 ? ", " : "") + "{\"time\": " + Seconds(events[i].dBegin) +
                ", \"station\": " + JsonString(events[i].strStation) +
                ", \"sends\": " + JsonString(events[i].strText) + "}";
    }
    return json + "]}\n";
}

// Writes one line a contact in columns, then a summary line. A contact at 12.34 seconds starts
// with "    12.3", the time being right-aligned in eight places.
std::string CContestCommand::FormatText(const CContestEngine& engine) {
    std::string text;
    char line[256];
    for (const SContestContact& c : engine.Log().Contacts()) {
        // snprintf cuts the line at 255 characters if the texts are very long. The temporary
        // status string lives until the call ends, so its c_str() holds for the formatting.
        std::snprintf(line, sizeof line, "%8.1f  %-12s %-24s %s", c.dTime, c.strCall.c_str(),
                      c.strExchange.c_str(),
                      std::string(CContestLog::StatusName(c.status)).c_str());
        text += line;
        // Only the two busted kinds show what was really sent, in brackets. It is appended to text
        // rather than to line, so the buffer's limit doesn't touch it.
        if (c.status == EContactStatus::BustedCall)
            text += " (" + c.strTrueCall + ")";
        else if (c.status == EContactStatus::BustedExchange)
            text += " (" + c.strTrueExchange + ")";
        text += "\n";
    }
    const SContestScore s = engine.Score();
    // The rate has at most one decimal, and 120.0 is printed as 120.
    text += "claimed " + std::to_string(s.nClaimed) + ", verified " + std::to_string(s.nVerified) +
            ", points " + std::to_string(s.nPoints) + ", " + Seconds(s.dRatePerHour, 1) +
            " an hour; busted calls " + std::to_string(s.nBustedCalls) + ", busted exchanges " +
            std::to_string(s.nBustedExchanges) + ", not in log " + std::to_string(s.nNotInLog) +
            ", dups " + std::to_string(s.nDups) + "\n";
    return text;
}
