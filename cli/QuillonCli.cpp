#include "cli/QuillonCli.h"

#include "cli/DescriptorStreamBuf.h"
#include "cli/KochCommand.h"
#include "cli/ScoreCommand.h"
#include "cli/StatsCommand.h"
#include "files/AudioExport.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "model/AnsiCodePage.h"
#include "model/CodeNotation.h"
#include "model/CodeTable.h"
#include "model/KochCourse.h"
#include "model/PracticeTextGenerator.h"
#include "settings/ExerciseDocument.h"
#include "settings/MemorySettingsStore.h"
#include "sound/BandChannel.h"
#include "sound/CodeSoundGen.h"
#include "sound/CodeTiming.h"
#include "sound/CodeWaveGen.h"
#include "sound/KeyedToneRenderer.h"
#include "sound/KeyingOptions.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* kProgram = "quillon-cli";

const char* const kMainHelp =
    "Usage: quillon-cli COMMAND [OPTION]... [TEXT]...\n"
    "Morse code from the command line, with the Quillon tutor's own timing.\n"
    "\n"
    "Commands:\n"
    "  encode     print the dot-dash notation of a text\n"
    "  decode     print the text of a dot-dash notation\n"
    "  estimate   print how long a text takes to send\n"
    "  wav        write the Morse code of a text into a WAV file\n"
    "  render     write the code of a text as it is heard into WAV, FLAC, Ogg or MP3\n"
    "  play       play a text as Morse code on the default sound output\n"
    "  groups     print random groups of chosen characters for practice\n"
    "  calls      print random US amateur call signs for practice\n"
    "  score      score a copy against the text that was sent\n"
    "  koch       print the practice text of a lesson of a Koch course\n"
    "  stats      print a summary of the practice history\n"
    "\n"
    "Text comes from the arguments, joined by blanks, or else from standard input,\n"
    "taken whole (line breaks are characters of the text). It is read as UTF-8.\n"
    "Run 'quillon-cli COMMAND --help' for the options of a command.\n"
    "\n"
    "Exit status: 0 on success, 1 on a failure (a read or write error on a standard\n"
    "stream included), 2 on a usage error, 130 after Ctrl+C and 143 after SIGTERM.\n";

struct SCommandHelp {
    const char* pszUsage;
    const char* pszText;
};

const std::map<std::string, SCommandHelp> kCommandHelp{
    {"encode",
     {"Usage: quillon-cli encode [--double-space] [TEXT]...\n",
      "Print the dot-dash notation of TEXT: \" .-\" for A, \" /\" for a space.\n"
      "\n"
      "      --double-space   one more blank after every character\n"
      "  -h, --help           show this help and exit\n"}},
    {"decode",
     {"Usage: quillon-cli decode [CODE]...\n",
      "Print the text of a dot-dash notation; \"/\" stands for a space and pieces\n"
      "without a character are dropped.\n"
      "\n"
      "  -h, --help           show this help and exit\n"}},
    {"estimate",
     {"Usage: quillon-cli estimate [--wpm N] [--farnsworth F] [--units] [TEXT]...\n",
      "Print the time TEXT takes to send as HH:MM:SS; the hours go on past a day.\n"
      "\n"
      "      --wpm N          speed in words per minute, 1 to 999 (default 15)\n"
      "      --farnsworth F   Farnsworth factor, 0 to 99 (default 0)\n"
      "      --units          also print the unit count on a second line\n"
      "  -h, --help           show this help and exit\n"}},
    {"play",
     {"Usage: quillon-cli play [--wpm N] [--tone HZ] [--farnsworth F] [--events]\n"
      "                        [--timing tutor|standard] [--effective-wpm E]\n"
      "                        [--rise-ms R] [--lead-in-ms L] [--band PRESET]\n"
      "                        [band conditions as render takes them] [TEXT]...\n",
      "Play TEXT as Morse code on the sound server's default output and return when\n"
      "it has been heard. Ctrl+C (or SIGTERM) stops it after the dot or dash that is\n"
      "playing, with exit status 130 (143); a second one ends it at once. Without a\n"
      "sound server, or when the server is lost while playing, it exits with status 1.\n"
      "\n"
      "      --wpm N          speed in words per minute, 1 to 999 (default 15)\n"
      "      --tone HZ        pitch in hertz, 0 (silent) to 20000 (default 1000)\n"
      "      --farnsworth F   Farnsworth factor, 0 to 99 (default 0)\n"
      "      --events         print every message of the player with the milliseconds\n"
      "                       since the start\n"
      "      --timing T       tutor (the tutor's own spacing, the default) or standard\n"
      "                       (PARIS of 50 units, letter gaps of 3, word gaps of 7)\n"
      "      --effective-wpm E  standard timing: the overall speed, with the characters\n"
      "                       at --wpm and the gaps stretched (ARRL Farnsworth); implies\n"
      "                       --timing standard\n"
      "      --rise-ms R      shaped edges: a raised-cosine rise and fall of R ms, 1 to 10\n"
      "                       (0, the default, for hard edges)\n"
      "      --lead-in-ms L   silence before the first element, 0 to 1000 ms (default 0)\n"
      "  With any of the last four, the speed is 1 to 260 and the tone 100 to 3000 Hz.\n"
      "      --band PRESET, --snr DB, --bandwidth HZ, --filter HZ, --qsb slow|fast,\n"
      "      --qrm N, --qrn, --drift HZ, --fist PERCENT, --seed N\n"
      "                       the code on the air, as 'quillon-cli render --help' tells;\n"
      "                       the same seed sounds as the same render\n"
      "  -h, --help           show this help and exit\n"}},
    {"render",
     {"Usage: quillon-cli render -o FILE [--wpm N] [--effective-wpm E | --farnsworth F]\n"
      "                          [--tone HZ] [--timing tutor|standard] [--rise-ms R]\n"
      "                          [--lead-in-ms L] [--rate HZ] [--bitrate KBPS]\n"
      "                          [--format F] [--band PRESET] [--snr DB] [--bandwidth HZ]\n"
      "                          [--filter HZ] [--qsb slow|fast] [--qrm N] [--qrn]\n"
      "                          [--drift HZ] [--fist PERCENT] [--seed N] [TEXT]...\n",
      "Write the Morse code of TEXT as the live player sounds it into FILE, 16-bit mono;\n"
      "the extension chooses the container: .wav, .flac, .ogg (Vorbis) or .mp3. The\n"
      "sound is written as it is made, so memory stays small whatever the length; on a\n"
      "terminal a progress line shows how far it is. A FILE is put in place only when\n"
      "whole: a failure or Ctrl+C leaves no file, and an older file as it was.\n"
      "\n"
      "  -o, --output FILE    the file to write; - for standard output (see --format)\n"
      "      --wpm N          character speed in words per minute, 1 to 260 (default 15)\n"
      "      --effective-wpm E  standard timing: the overall speed (ARRL Farnsworth);\n"
      "                       implies --timing standard\n"
      "      --farnsworth F   tutor timing: Farnsworth factor, 0 to 99 (default 0)\n"
      "      --tone HZ        pitch in hertz, 100 to 3000 (default 1000)\n"
      "      --timing T       tutor (the default) or standard\n"
      "      --rise-ms R      shaped edges of R ms, 1 to 10 (0, the default: hard edges)\n"
      "      --lead-in-ms L   silence before the first element, 0 to 1000 ms (default 0)\n"
      "      --rate HZ        sample rate, 8000 to 96000 (default 48000); MP3 takes\n"
      "                       8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100\n"
      "                       or 48000\n"
      "      --bitrate KBPS   Ogg and MP3 bit rate (default 64); MP3 takes 32 to 320 at\n"
      "                       32000 Hz and above, 8 to 160 at 16000 to 24000 Hz and\n"
      "                       8 to 64 below, in the steps of the MPEG tables\n"
      "      --format F       wav, flac, ogg or mp3 for standard output (default wav)\n"
      "Band conditions: each is on only when given or in the preset, the preset first\n"
      "and the options over it, in any order:\n"
      "      --band PRESET    Clean (the plain sound), \"Quiet band\", \"Noisy band\",\n"
      "                       Contest or \"Mobile with fading\"\n"
      "      --snr DB         noise at this signal-to-noise ratio, -10 to 30 dB\n"
      "      --bandwidth HZ   the bandwidth the noise is counted in, 100 to 3000 (500)\n"
      "      --filter HZ      a receiver filter of this width, 100 to 3000 (default none)\n"
      "      --qsb slow|fast  fading: slow and deep, or fast and shallow\n"
      "      --qrm N          1 to 5 other stations in the passband\n"
      "      --qrn            static crashes\n"
      "      --drift HZ       a slow drift of the pitch, up to 50 Hz\n"
      "      --fist PERCENT   spread of element and gap lengths, 0 to 40\n"
      "      --seed N         the same seed gives the same sound: bit for bit at the\n"
      "                       same rate, and at another rate all but the noise's own\n"
      "                       samples; without one each render draws a fresh one and\n"
      "                       says which\n"
      "  -h, --help           show this help and exit\n"}},
    {"groups",
     {"Usage: quillon-cli groups [--count N] [--size S] [--chars SET]\n",
      "Print N random groups of S characters each, every group followed by one blank,\n"
      "as the tutor's Random button makes them. Each character is drawn from SET.\n"
      "\n"
      "      --count N        how many groups, 1 to 10000 (default 20)\n"
      "      --size S         characters in a group, 0 to 200000 (default 5); 0 gives\n"
      "                       groups of at most one character. All groups together\n"
      "                       hold at most 200000 characters\n"
      "      --chars SET      the characters to draw from, any that Quillon sends\n"
      "                       (letters, digits, punctuation; default the letters A-Z)\n"
      "  -h, --help           show this help and exit\n"}},
    {"calls",
     {"Usage: quillon-cli calls [--count N]\n",
      "Print N random US amateur call signs (K1ABC, WA2XYZ...), every one followed\n"
      "by one blank, as the tutor's US Call Signs command makes them. None repeats\n"
      "or is part of an earlier one.\n"
      "\n"
      "      --count N        how many call signs, 1 to 10000 (default 20)\n"
      "  -h, --help           show this help and exit\n"}},
    {"score",
     {"Usage: quillon-cli score --sent FILE|TEXT --copied FILE|TEXT [--json]\n",
      "Score a copy against the text that was sent: how many characters were copied\n"
      "right, substituted, dropped and inserted, the accuracy (1 less the errors per\n"
      "sent character, never below 0), and which characters were taken for which.\n"
      "Then the two texts one above the other in the groups of the sent text, with ^\n"
      "under every error and ~ where a side has no character. Blanks do not count and\n"
      "case is ignored; a missed or extra group costs only its own characters, and\n"
      "a missed character is marked in the group where the copy's blanks put it.\n"
      "A value that names an existing file (of at most 4 MB) stands for the file's\n"
      "text; any other value is the text itself. Both are read as UTF-8 and compared\n"
      "character for character, each side of at most 100,000 characters.\n"
      "\n"
      "      --sent X         the text that was sent: a file or the text\n"
      "      --copied X       what was copied: a file or the text\n"
      "      --json           print the counts, the accuracy (0 to 1) and the\n"
      "                       confusions as one JSON object\n"
      "  -h, --help           show this help and exit\n"}},
    {"koch",
     {"Usage: quillon-cli koch --lesson N [--order LETTERS] [--groups G] [--size S]\n"
      "                        [--seed X]\n",
      "Print the practice text of lesson N of a Koch course: G groups of S characters,\n"
      "every group followed by one blank. Lesson 1 has the first two characters of the\n"
      "order and each later lesson one more; the newest is drawn twice as often as each\n"
      "other one (for at most half of the draws). The common order fills lessons 1 to 40:\n"
      "K M U R E S N A P T L W I . J Z = F O Y , V G 5 / Q 9 2 H 3 8 B ? 4 7 C 1 D 6 0 X\n"
      "(\"=\" is the double dash); a shorter order reviews all of it in the lessons past\n"
      "its end. A lesson is passed with 90 % copied.\n"
      "\n"
      "      --lesson N       the lesson, 1 to 40\n"
      "      --order LETTERS  a course order of one's own: 2 to 41 characters that\n"
      "                       Quillon sends, no two of one code (K and ^ sound alike)\n"
      "                       (default the common order)\n"
      "      --groups G       how many groups, 1 to 10000 (default 50: a run of 5 minutes\n"
      "                       at 10 wpm, a group and its blank counting as one word)\n"
      "      --size S         characters in a group, 1 to 200000 (default 5); all groups\n"
      "                       together hold at most 200000 characters\n"
      "      --seed X         the same seed, 0 to 4294967295, gives the same text\n"
      "                       (default the time in seconds)\n"
      "  -h, --help           show this help and exit\n"}},
    {"stats",
     {"Usage: quillon-cli stats [--json] [--history FILE]\n",
      "Print a summary of the practice history: the runs, the minutes practised, the\n"
      "first and the last run, the mean accuracy of the last 10 runs and the highest\n"
      "Koch lesson copied at 90 % or better. stats only reads: a history not yet\n"
      "begun has no runs. A damaged history, or one written by a newer Quillon, is\n"
      "renamed beside itself, and the tutor's next run begins a new one; a history\n"
      "that cannot be reached, or that is not a regular file, is left as it is. Both\n"
      "are said on standard error with exit status 1, as are runs whose values cannot\n"
      "be right, which are left out of the summary.\n"
      "\n"
      "      --json           the same fields as one JSON object\n"
      "      --history FILE   the history file (default: the tutor's own)\n"
      "  -h, --help           show this help and exit\n"}},
    {"wav",
     {"Usage: quillon-cli wav -o FILE [--wpm N] [--farnsworth F] [TEXT]...\n",
      "Write the Morse code of TEXT into FILE: 11025 Hz, 16-bit mono WAV.\n"
      "A regular FILE is replaced whole, keeping its permissions, or left as it was\n"
      "when the command fails or is interrupted; a FIFO or device is written in\n"
      "place, and a symbolic link is followed.\n"
      "\n"
      "  -o, --output FILE    the file to write; - for standard output\n"
      "      --wpm N          speed in words per minute, 1 to 260 (default 15): above\n"
      "                       260 a dot is shorter than the file's tone block\n"
      "      --farnsworth F   Farnsworth factor, 0 to 99 (default 0)\n"
      "  -h, --help           show this help and exit\n"}},
};

bool ParseInt(const std::string& text, int low, int high, int& value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

std::string Join(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

} // namespace

struct CQuillonCli::SOptions {
    std::string strCommand;
    bool bHelp = false;
    bool bDoubleSpace = false;
    bool bUnits = false;
    bool bEvents = false;
    int nTone = 1000;
    int nWPM = 15;
    int nFarnsworth = 0;
    int nCount = 20;
    std::string strTiming;    // empty: tutor, unless an effective speed is given
    int nEffectiveWpm = -1;   // -1: not given
    bool bFarnsworth = false; // --farnsworth was given
    double dRiseMs = 0;
    int nLeadInMs = 0;
    int nRate = 48000;
    int nBitrate = CAudioExport::kDefaultBitrateKbps;
    std::string strFormat;
    bool bKeyingGiven = false; // an option of the keyed sound was given
    // The band as asked for: the last preset, then the named conditions over it in the
    // order given, whatever their places; see TakeBand.
    std::optional<std::string> strBandPreset;
    std::vector<std::function<void(SBandConditions&)>> bandSettings;
    bool bBandwidthGiven = false;
    bool bBitrateGiven = false;
    int nSize = 5;
    std::string strChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string strOutput;
    std::vector<std::string> words;
    std::optional<std::string> strSent;
    std::optional<std::string> strCopied;
    bool bJson = false;
    SKochRequest koch;
    std::string strHistory;
};

int CQuillonCli::Usage(const std::string& message) {
    m_err << kProgram << ": " << message << "\n";
    m_err << "Try 'quillon-cli --help' for more information.\n";
    return 2;
}

bool CQuillonCli::ParseOptions(const std::string& command, const std::vector<std::string>& args,
                               SOptions& options) {
    options.strCommand = command;
    const bool timed =
        command == "estimate" || command == "wav" || command == "play" || command == "render";
    const bool keyed = command == "play" || command == "render";
    const bool practice = command == "groups" || command == "calls";
    bool onlyWords = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // Code such as "-.-" or "--" (M) looks like an option: decode takes only --help.
        const bool isCode = command == "decode" && arg != "-h" && arg != "--help";
        if (onlyWords || isCode || arg.size() < 2 || arg[0] != '-') {
            options.words.push_back(arg);
            continue;
        }
        std::string value;
        bool hasValue = false;
        if (const auto equals = arg.find('=');
            arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            hasValue = true;
        }
        const auto takeValue = [&](std::string& out) {
            if (hasValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                Usage("option '" + arg + "' needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--") {
            onlyWords = true;
        } else if (arg == "-h" || arg == "--help") {
            options.bHelp = true;
        } else if (arg == "--double-space" && command == "encode") {
            options.bDoubleSpace = true;
        } else if (arg == "--events" && command == "play") {
            options.bEvents = true;
        } else if (arg == "--tone" && keyed) {
            std::string text;
            if (!takeValue(text))
                return false;
            // The keyed sound checks its own range once every option is known.
            if (!ParseInt(text, 0, 20000, options.nTone)) {
                Usage("--tone takes a whole number from 0 to 20000, not '" + text + "'");
                return false;
            }
        } else if (keyed && (arg == "--timing" || arg == "--effective-wpm" || arg == "--rise-ms" ||
                             arg == "--lead-in-ms")) {
            if (!ParseKeyingOption(arg, takeValue, options))
                return false;
        } else if (command == "render" && (arg == "--rate" || arg == "--bitrate")) {
            std::string text;
            if (!takeValue(text))
                return false;
            if (!ParseInt(text, 1, 1000000, arg == "--rate" ? options.nRate : options.nBitrate)) {
                Usage(arg + " takes a whole number, not '" + text + "'");
                return false;
            }
            if (arg == "--bitrate")
                options.bBitrateGiven = true;
        } else if (keyed &&
                   (arg == "--band" || arg == "--snr" || arg == "--bandwidth" ||
                    arg == "--filter" || arg == "--qsb" || arg == "--qrm" || arg == "--qrn" ||
                    arg == "--drift" || arg == "--fist" || arg == "--seed")) {
            if (!ParseBandOption(arg, takeValue, options))
                return false;
        } else if (arg == "--format" && command == "render") {
            if (!takeValue(options.strFormat))
                return false;
        } else if (arg == "--count" && practice) {
            std::string text;
            if (!takeValue(text))
                return false;
            if (!ParseInt(text, 1, CPracticeTextGenerator::kMaxWordCount, options.nCount)) {
                Usage("--count takes a whole number from 1 to 10000, not '" + text + "'");
                return false;
            }
        } else if (arg == "--size" && command == "groups") {
            std::string text;
            if (!takeValue(text))
                return false;
            if (!ParseInt(text, 0, CPracticeTextGenerator::kMaxGroupCharacters, options.nSize)) {
                Usage("--size takes a whole number from 0 to 200000, not '" + text + "'");
                return false;
            }
        } else if (arg == "--chars" && command == "groups") {
            if (!takeValue(options.strChars))
                return false;
        } else if ((arg == "--sent" || arg == "--copied") && command == "score") {
            std::optional<std::string>& text =
                arg == "--sent" ? options.strSent : options.strCopied;
            if (!takeValue(text.emplace()))
                return false;
        } else if (arg == "--json" && command == "score") {
            options.bJson = true;
        } else if (command == "koch" && (arg == "--lesson" || arg == "--groups" ||
                                         arg == "--size" || arg == "--order" || arg == "--seed")) {
            std::string text;
            if (!takeValue(text))
                return false;
            if (arg == "--order" || arg == "--seed") {
                (arg == "--order" ? options.koch.strOrder : options.koch.strSeed) = text;
            } else if (arg == "--lesson" &&
                       !ParseInt(text, 1, CKochCourse::kLessonCount, options.koch.nLesson)) {
                Usage("--lesson takes a whole number from 1 to 40, not '" + text + "'");
                return false;
            } else if (arg == "--groups" &&
                       !ParseInt(text, 1, CPracticeTextGenerator::kMaxWordCount,
                                 options.koch.nGroups)) {
                Usage("--groups takes a whole number from 1 to 10000, not '" + text + "'");
                return false;
            } else if (arg == "--size" &&
                       !ParseInt(text, 1, CPracticeTextGenerator::kMaxGroupCharacters,
                                 options.koch.nSize)) {
                Usage("--size takes a whole number from 1 to 200000, not '" + text + "'");
                return false;
            }
        } else if (arg == "--units" && command == "estimate") {
            options.bUnits = true;
        } else if ((arg == "-o" || arg == "--output") &&
                   (command == "wav" || command == "render")) {
            if (!takeValue(options.strOutput))
                return false;
        } else if (arg == "--wpm" && timed) {
            std::string text;
            if (!takeValue(text))
                return false;
            const int highest = command == "wav"      ? MaxWavWordsPerMinute()
                                : command == "render" ? SKeyingOptions::kWpmRange.nMax
                                                      : 999;
            if (!ParseInt(text, 1, highest, options.nWPM)) {
                Usage("--wpm takes a whole number from 1 to " + std::to_string(highest) +
                      (command == "wav" ? " for a sound file" : "") + ", not '" + text + "'");
                return false;
            }
        } else if (arg == "--farnsworth" && timed) {
            std::string text;
            if (!takeValue(text))
                return false;
            if (!ParseInt(text, 0, 99, options.nFarnsworth)) {
                Usage("--farnsworth takes a whole number from 0 to 99, not '" + text + "'");
                return false;
            }
            options.bFarnsworth = true;
        } else if (arg == "--json" && command == "stats") {
            options.bJson = true;
        } else if (arg == "--history" && command == "stats") {
            if (!takeValue(options.strHistory))
                return false;
            if (options.strHistory.empty()) {
                Usage("--history takes the name of a file, not an empty one");
                return false;
            }
        } else {
            Usage("unknown option '" + arg + "' for " + command);
            return false;
        }
    }
    return true;
}

bool CQuillonCli::ParseKeyingOption(const std::string& arg,
                                    const std::function<bool(std::string&)>& takeValue,
                                    SOptions& options) {
    std::string text;
    if (!takeValue(text))
        return false;
    options.bKeyingGiven = true;
    if (arg == "--timing") {
        if (text != "tutor" && text != "standard") {
            Usage("--timing takes tutor or standard, not '" + text + "'");
            return false;
        }
        options.strTiming = text;
        return true;
    }
    if (arg == "--rise-ms") {
        // A decimal such as 2.5; the keyed sound checks the range.
        char* end = nullptr;
        const double rise = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(rise)) {
            Usage("--rise-ms takes a number of milliseconds, not '" + text + "'");
            return false;
        }
        options.dRiseMs = rise;
        return true;
    }
    int& value = arg == "--effective-wpm" ? options.nEffectiveWpm : options.nLeadInMs;
    if (!ParseInt(text, 0, 1000000, value)) {
        Usage(arg + " takes a whole number, not '" + text + "'");
        return false;
    }
    return true;
}

bool CQuillonCli::ParseBandOption(const std::string& arg,
                                  const std::function<bool(std::string&)>& takeValue,
                                  SOptions& options) {
    using SConditions = SBandConditions;
    auto& settings = options.bandSettings;
    if (arg == "--qrn") {
        settings.push_back([](SConditions& band) { band.bQrn = true; });
        return true;
    }
    std::string text;
    if (!takeValue(text))
        return false;
    if (arg == "--band") {
        if (!SConditions::Preset(text)) {
            Usage("--band takes Clean, \"Quiet band\", \"Noisy band\", Contest or \"Mobile with "
                  "fading\", not '" +
                  text + "'");
            return false;
        }
        options.strBandPreset = text;
        return true;
    }
    if (arg == "--qsb") {
        if (text != "slow" && text != "fast") {
            Usage("--qsb takes slow or fast, not '" + text + "'");
            return false;
        }
        const auto qsb = text == "slow" ? SConditions::EQsb::Slow : SConditions::EQsb::Fast;
        settings.push_back([qsb](SConditions& band) { band.qsb = qsb; });
        return true;
    }
    if (arg == "--seed") {
        std::uint64_t seed = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
        if (text.empty() || ec != std::errc() || ptr != end) {
            Usage("--seed takes a whole number from 0 to 18446744073709551615, not '" + text + "'");
            return false;
        }
        settings.push_back([seed](SConditions& band) { band.seed = seed; });
        return true;
    }
    // The numbers; the conditions check their ranges once every option is known.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value)) {
        Usage(arg + " takes a number, not '" + text + "'");
        return false;
    }
    if (arg == "--snr") {
        settings.push_back([value](SConditions& band) {
            band.bNoise = true;
            band.dSnrDb = value;
        });
    } else if (arg == "--drift") {
        settings.push_back([value](SConditions& band) { band.dDriftHz = value; });
    } else if (arg == "--fist") {
        settings.push_back([value](SConditions& band) { band.dFistPercent = value; });
    } else if (value != std::floor(value) || std::fabs(value) > 1e6) {
        Usage(arg + " takes a whole number, not '" + text + "'");
        return false;
    } else {
        const int whole = static_cast<int>(value);
        if (arg == "--bandwidth") {
            options.bBandwidthGiven = true;
            settings.push_back([whole](SConditions& band) { band.nBandwidthHz = whole; });
        } else if (arg == "--filter") {
            settings.push_back([whole](SConditions& band) { band.nFilterHz = whole; });
        } else {
            settings.push_back([whole](SConditions& band) { band.nQrmStations = whole; });
        }
    }
    return true;
}

bool CQuillonCli::TakeBand(const SOptions& options, std::optional<SBandConditions>& band) {
    band.reset();
    SBandConditions conditions;
    // Only what is asked for: without a preset that has it, or --snr, there is no noise.
    conditions.bNoise = false;
    if (options.strBandPreset)
        conditions = *SBandConditions::Preset(*options.strBandPreset);
    for (const auto& setting : options.bandSettings)
        setting(conditions);
    if (options.bBandwidthGiven && !conditions.bNoise) {
        Usage("--bandwidth is the bandwidth the noise is counted in: give --snr, or a --band "
              "preset with noise");
        return false;
    }
    if (const std::string refusal = SBandConditions::Validate(conditions); !refusal.empty()) {
        Usage(refusal);
        return false;
    }
    conditions.bEnabled = conditions.ChangesSound();
    if (conditions.bEnabled)
        band = conditions;
    return true;
}

bool CQuillonCli::TakeKeying(const SOptions& options, int sampleRate, SKeyingOptions& keying) {
    const bool effective = options.nEffectiveWpm >= 0;
    if (effective && options.bFarnsworth) {
        Usage("--effective-wpm and --farnsworth are two ways of spacing the characters: "
              "give one of them");
        return false;
    }
    if (effective && options.strTiming == "tutor") {
        Usage("--effective-wpm is for the standard timing; the tutor timing spaces with "
              "--farnsworth");
        return false;
    }
    const bool standard =
        options.strTiming == "standard" || (effective && options.strTiming.empty());
    if (standard && options.bFarnsworth) {
        Usage("--farnsworth is for the tutor timing; the standard timing spaces with "
              "--effective-wpm");
        return false;
    }
    if (effective && options.nEffectiveWpm > options.nWPM) {
        Usage("--effective-wpm " + std::to_string(options.nEffectiveWpm) +
              " is above the character speed: the overall speed is 1 to --wpm " +
              std::to_string(options.nWPM));
        return false;
    }
    keying.timing = standard ? ETiming::Standard : ETiming::Tutor;
    keying.nWpm = options.nWPM;
    keying.nEffectiveWpm = effective ? options.nEffectiveWpm : 0;
    keying.nFarnsworth = options.nFarnsworth;
    keying.nToneHz = options.nTone;
    keying.dRiseMs = options.dRiseMs;
    keying.nLeadInMs = options.nLeadInMs;
    keying.nSampleRate = sampleRate;
    if (const std::string refusal = SKeyingOptions::Validate(keying); !refusal.empty()) {
        Usage(refusal);
        return false;
    }
    return true;
}

bool CQuillonCli::TakeText(const SOptions& options, std::string& text) {
    if (!options.words.empty()) {
        text = CAnsiCodePage::FromUtf8(Join(options.words));
        return true;
    }
    std::string utf8;
    char chunk[65536];
    while (m_in.read(chunk, sizeof chunk) || m_in.gcount() > 0)
        utf8.append(chunk, static_cast<std::size_t>(m_in.gcount()));
    if (m_in.bad()) {
        const std::string why = CDescriptorStreamBuf::ErrorTextOf(m_in);
        Fail("standard input: " + (why.empty() ? std::string("read error") : why));
        return false;
    }
    text = CAnsiCodePage::FromUtf8(utf8);
    return true;
}

int CQuillonCli::Fail(const std::string& message) {
    m_err << kProgram << ": " << message << "\n" << std::flush;
    return 1;
}

int CQuillonCli::FinishOutput(int status) {
    m_out.flush();
    if (m_out)
        return status;
    const std::string why = CDescriptorStreamBuf::ErrorTextOf(m_out);
    Fail("standard output: " + (why.empty() ? std::string("write error") : why));
    return status == 0 ? 1 : status;
}

int CQuillonCli::MaxWavWordsPerMinute() {
    static const int highest = [] {
        int wpm = 999;
        while (wpm > 1 && CCodeWaveGen::GetBlocksPerDot(CCodeTiming::GetDotSeconds(wpm)) == 0)
            --wpm;
        return wpm;
    }();
    return highest;
}

int CQuillonCli::Run(const std::vector<std::string>& args) {
    return FinishOutput(RunCommand(args));
}

int CQuillonCli::RunCommand(const std::vector<std::string>& args) {
    if (args.empty())
        return Usage(
            "a command is needed: encode, decode, estimate, wav, render, play, groups, calls, "
            "score, koch or stats");
    const std::string& command = args.front();
    if (command == "-h" || command == "--help") {
        m_out << kMainHelp;
        return 0;
    }
    const auto help = kCommandHelp.find(command);
    if (help == kCommandHelp.end())
        return Usage("unknown command '" + command + "'");
    SOptions options;
    if (!ParseOptions(command, std::vector<std::string>(args.begin() + 1, args.end()), options))
        return 2;
    if (options.bHelp) {
        m_out << help->second.pszUsage << help->second.pszText;
        return 0;
    }
    if (command == "encode")
        return Encode(options);
    if (command == "decode")
        return Decode(options);
    if (command == "estimate")
        return Estimate(options);
    if (command == "play")
        return Play(options);
    if (command == "render")
        return Render(options);
    if (command == "groups")
        return Groups(options);
    if (command == "calls")
        return Calls(options);
    if (command == "score")
        return CScoreCommand(m_out, m_err)
            .Run(options.strSent, options.strCopied, options.bJson, options.words);
    if (command == "koch")
        return options.words.empty()
                   ? RunKochCommand(options.koch, m_out,
                                    [this](const std::string& why) { return Usage(why); })
                   : Usage("koch takes no text: '" + options.words.front() + "'");
    if (command == "stats")
        return options.words.empty()
                   ? CStatsCommand(m_out, m_err).Run(options.strHistory, options.bJson)
                   : Usage("stats takes no text: '" + options.words.front() + "'");
    return Wav(options);
}

int CQuillonCli::Encode(SOptions& options) {
    CMemorySettingsStore store;
    CExerciseDocument document(store);
    document.Settings().SetDblSpace(options.bDoubleSpace ? 1 : 0);
    std::string text;
    if (!TakeText(options, text))
        return 1;
    m_out << document.TranslateText(text) << "\n";
    return 0;
}

int CQuillonCli::Decode(SOptions& options) {
    std::string code;
    if (!TakeText(options, code))
        return 1;
    m_out << CAnsiCodePage::ToUtf8(CCodeNotation::CodeToText(code)) << "\n";
    return 0;
}

int CQuillonCli::Estimate(SOptions& options) {
    std::string text;
    if (!TakeText(options, text))
        return 1;
    const std::uint32_t units =
        CCodeTiming::CountUnits(CCodeTiming::UpperCase(text), options.nFarnsworth);
    const double seconds =
        CCodeTiming::GetPlayTime(CCodeTiming::GetDotSeconds(options.nWPM), units);
    m_out << CCodeTiming::FormatTotalTime(seconds) << "\n";
    if (options.bUnits)
        m_out << units << "\n";
    return 0;
}

int CQuillonCli::Wav(SOptions& options) {
    if (options.strOutput.empty())
        return Usage("wav needs an output file: -o FILE");
    std::string text;
    if (!TakeText(options, text))
        return 1;
    CCodeWaveGen generator;
    generator.SetText(text);
    generator.SetWPM(options.nWPM);
    generator.SetFarnsworth(options.nFarnsworth);
    const std::string& name = options.strOutput;
    QByteArray bytes;
    try {
        bytes = generator.BuildFile();
    } catch (const std::exception& error) {
        return Fail(name + ": " + error.what());
    }
    if (name == "-") {
        m_out.write(bytes.constData(), bytes.size());
        return 0; // a write error is told once the output is flushed
    }
    // The name's own bytes: it need not be UTF-8.
    COutputFile file(QByteArray::fromStdString(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.Commit())
        return Fail(name + ": " + file.errorString().toStdString());
    return 0;
}

int CQuillonCli::Render(SOptions& options) {
    if (options.strOutput.empty())
        return Usage("render needs an output file: -o FILE");
    const std::string& name = options.strOutput;
    const bool toStream = name == "-";
    // The name's own bytes: it need not be UTF-8.
    const QString path = CFileName::Decode(QByteArray::fromStdString(name));
    SExportOptions exportOptions;
    QString error;
    if (toStream) {
        const QString format =
            QString::fromStdString(options.strFormat.empty() ? "wav" : options.strFormat);
        if (!CAudioFileFormat::FromName(format, exportOptions.eFormat, error))
            return Usage("--format: " + error.toStdString());
    } else {
        if (!options.strFormat.empty())
            return Usage("--format is for standard output; a file's extension names its format");
        if (!CAudioFileFormat::FromPath(path, exportOptions.eFormat, error))
            return Usage(error.toStdString());
    }
    const bool lossy =
        exportOptions.eFormat == EAudioFormat::Ogg || exportOptions.eFormat == EAudioFormat::Mp3;
    if (options.bBitrateGiven && !lossy)
        return Usage("--bitrate is for Ogg and MP3: WAV and FLAC are lossless and keep every "
                     "sample");
    exportOptions.nBitrateKbps = options.nBitrate;
    SKeyingOptions keying;
    if (!TakeKeying(options, options.nRate, keying))
        return 2;
    std::optional<SBandConditions> band;
    if (!TakeBand(options, band))
        return 2;
    std::string text;
    if (!TakeText(options, text))
        return 1;
    // On the air, or the clean keyed tone.
    std::unique_ptr<ISampleSource> pSource;
    if (band)
        pSource = std::make_unique<CBandChannel>(CCodeTiming::UpperCase(text), keying, *band);
    else
        pSource = std::make_unique<CKeyedToneRenderer>(CCodeTiming::UpperCase(text), keying);
    ISampleSource& renderer = *pSource;
    if (const QString refusal = CAudioExport::Refusal(renderer, exportOptions); !refusal.isEmpty())
        return Usage(refusal.toStdString());
    int shownPercent = -1;
    if (m_bProgressTerminal) {
        exportOptions.progress = [this, &shownPercent](std::uint64_t done, std::uint64_t total) {
            const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            m_err << "\r" << kProgram << ": rendering " << percent << "%" << std::flush;
        };
    }
    SExportResult result;
    if (toStream) {
        // What standard output holds already goes first: the sound follows it.
        m_out.flush();
        result = CAudioExport::Export(renderer, STDOUT_FILENO, exportOptions);
    } else {
        result = CAudioExport::Export(renderer, path, exportOptions);
    }
    if (shownPercent >= 0)
        m_err << "\n" << std::flush;
    if (!result.Ok())
        return Fail(result.strMessage.toStdString());
    // A fresh draw is told, so that the same sound can be made again.
    if (band && !band->seed)
        m_err << kProgram << ": band conditions drawn with --seed "
              << static_cast<const CBandChannel&>(renderer).Seed() << "\n";
    return 0;
}

std::string CQuillonCli::DescribeMessage(unsigned message) {
    switch (message) {
    case QuillonMessage::kPlayFinished:
        return "WM_APP+1 play finished";
    case QuillonMessage::kNextChar:
        return "WM_APP+2 next character";
    case QuillonMessage::kToneOff:
        return "WM_APP+3 tone off";
    case QuillonMessage::kToneOn:
        return "WM_APP+4 tone on";
    default:
        if (message == CCodeSoundGen::WorkFinishedMessage())
            return QuillonMessage::kWorkFinishedName;
        return "message " + std::to_string(message);
    }
}

namespace {

// The sound server's output, watched for a failure the player itself goes on past (it
// then plays silently to the end): nothing could be heard, and play is to say why.
class CWatchedOutput : public IAudioOutput {
public:
    int Open(IMarkSink* pMarks) override {
        const int result = m_output.Open(pMarks);
        if (result != 0)
            Failed(m_output.ErrorText());
        return result;
    }
    void Close() override { m_output.Close(); }
    bool Write(const std::uint8_t* pSamples, std::size_t count) override {
        const bool written = m_output.Write(pSamples, count);
        if (!written)
            Failed(m_output.ErrorText());
        return written;
    }
    void Mark(std::uint64_t token) override { m_output.Mark(token); }
    void Drain() override { m_output.Drain(); }
    void Discard() override { m_output.Discard(); }
    std::string ErrorText() const override { return m_output.ErrorText(); }

    // Empty while the sound reaches the server; called from any thread.
    std::string Failure() const {
        std::lock_guard lock(m_mutex);
        return m_strFailure;
    }

private:
    void Failed(const std::string& why) {
        std::lock_guard lock(m_mutex);
        if (m_strFailure.empty())
            m_strFailure = why.empty() ? "the sound server stopped taking the sound" : why;
    }

    CPulseAudioOutput m_output;
    mutable std::mutex m_mutex;
    std::string m_strFailure;
};

} // namespace

int CQuillonCli::Play(SOptions& options) {
    // The keyed sound only when asked for: otherwise the tutor's own tones, as ever.
    std::optional<SKeyingOptions> keying;
    if (options.bKeyingGiven || options.nEffectiveWpm >= 0) {
        keying.emplace();
        if (!TakeKeying(options, IAudioOutput::kSampleRate, *keying))
            return 2;
    }
    std::optional<SBandConditions> band;
    if (!TakeBand(options, band))
        return 2;
    std::string text;
    if (!TakeText(options, text))
        return 1;
    if (text.empty())
        return 0;
    std::string error;
    if (!CPulseAudioOutput::Probe(error))
        return Fail("no sound server: " + error);
    CWatchedOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetText(text);
    player.SetWPM(options.nWPM);
    player.SetTone(options.nTone);
    player.SetFarnsworth(options.nFarnsworth);
    if (keying)
        player.SetKeying(*keying);
    if (band)
        player.SetBand(*band);
    player.SetNotifyWnd(&queue);
    if (m_pInterrupt)
        m_pInterrupt->bDeferred = true;
    const auto start = std::chrono::steady_clock::now();
    if (player.Toggle() == 0) {
        if (m_pInterrupt)
            m_pInterrupt->bDeferred = false;
        return Fail("the player could not be started");
    }
    bool stopped = false;
    for (;;) {
        // A signal, a lost server or an output that cannot be written: nothing more to hear.
        const bool interrupted = m_pInterrupt && m_pInterrupt->nSignal.load() != 0;
        if (!stopped && player.IsRunning() &&
            (interrupted || !output.Failure().empty() || !m_out)) {
            player.Toggle();
            stopped = true;
        }
        const auto message = queue.Take(std::chrono::milliseconds(20));
        if (!message)
            continue;
        if (options.bEvents && m_out) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(message->posted - start);
            m_out << ms.count() << " " << DescribeMessage(message->nMessage) << "\n" << std::flush;
        }
        if (message->nMessage == QuillonMessage::kPlayFinished)
            break;
    }
    if (m_pInterrupt) {
        m_pInterrupt->bDeferred = false;
        if (const int signal = m_pInterrupt->nSignal.load())
            return 128 + signal;
    }
    if (const std::string failure = output.Failure(); !failure.empty())
        return Fail("the code could not be heard: " + failure);
    return 0;
}

namespace {

std::uint32_t TimeSeed() {
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

} // namespace

int CQuillonCli::Groups(SOptions& options) {
    if (!options.words.empty())
        return Usage("groups takes no text: '" + options.words.front() + "'");
    if (CPracticeTextGenerator::LimitWordSize(options.nCount, options.nSize) != options.nSize)
        return Usage("--count " + std::to_string(options.nCount) + " --size " +
                     std::to_string(options.nSize) + " asks for more than 200000 characters");
    // The set as the tutor's buttons hold it: capitals, and only characters it sends.
    std::string selection;
    for (const char32_t codePoint : QString::fromStdString(options.strChars).toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // The code page writes "?" for what it cannot hold; only a real "?" is one.
        const std::string ansi = CCodeTiming::UpperCase(CAnsiCodePage::FromUnicode(character));
        const char ch = ansi.empty() ? '\0' : ansi.front();
        if (ansi.size() != 1 || (ch == '?' && character != u'?') || !CCodeTable::FindRow(ch))
            return Usage("--chars: '" + character.toStdString() +
                         "' is not a character Quillon sends");
        selection += ch;
    }
    if (selection.empty())
        return Usage("--chars needs at least one character");
    CPracticeTextGenerator generator;
    generator.Seed(TimeSeed());
    m_out << generator.MakeGroups(options.nCount, options.nSize, selection) << "\n";
    return 0;
}

int CQuillonCli::Calls(SOptions& options) {
    if (!options.words.empty())
        return Usage("calls takes no text: '" + options.words.front() + "'");
    m_out << CPracticeTextGenerator().MakeCallSigns(options.nCount, TimeSeed()) << "\n";
    return 0;
}
