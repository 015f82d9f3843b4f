/*
 * Plays a text through a player that reports back by messages, and turns the way it ended into an
 * exit status. Run sets the player up, starts it, and then waits on the message queue, looking
 * between messages for a signal, a lost sound server or an output that can no longer be written.
 * Any of these asks the player to stop, but the loop still waits for its finished message.
 * CWatchedOutput sits between player and sound server and remembers the first failure, which Run
 * reads on its own side under a mutex.
 */
#include "cli/PlayCommand.h"

#include "cli/CliContext.h"
#include "sound/MessageQueue.h"
#include "sound/PlayerMessages.h"
#include "sound/band/BandConditions.h"
#include "sound/keying/KeyingOptions.h"
#include "sound/live/CodeSoundGen.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <chrono>
#include <mutex>
#include <ostream>

namespace {

// The sound server's output, watched for a failure the player itself goes on past (it
// then plays silently to the end): nothing could be heard, and play is to say why.
class CWatchedOutput : public IAudioOutput {
public:
    // The result goes on to the player unchanged; noting the reason here is what lets Run report
    // it later.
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
        // The string is copied while the lock is held, as Failed may be writing it on another
        // thread.
        std::lock_guard lock(m_mutex);
        return m_strFailure;
    }

private:
    void Failed(const std::string& why) {
        std::lock_guard lock(m_mutex);
        // The first reason is kept, so a later failure cannot replace the one that began the
        // trouble. A failure without a text gets a fixed one, because an empty string stands for
        // no failure.
        if (m_strFailure.empty())
            m_strFailure = why.empty() ? "the sound server stopped taking the sound" : why;
    }

    CPulseAudioOutput m_output;
    mutable std::mutex m_mutex;
    std::string m_strFailure;
};

// The widest a line of help is.
constexpr std::size_t kHelpWidth = 80;

} // namespace

CPlayCommand::CPlayCommand(const CCliContext& context)
    : CCliCommand(context, "play"), m_keying(context) {
    SetAbout("Play TEXT as Morse code on the sound server's default output and return when\n"
             "it has been heard. Ctrl+C (or SIGTERM) stops it after the dot or dash that is\n"
             "playing, with exit status 130 (143); a second one ends it at once. Without a\n"
             "sound server, or when the server is lost while playing, it exits with status 1.\n");
    Add(m_keying.Wpm(999, "speed in words per minute, 1 to 999 (default 15)"));
    Add(m_keying.Tone("pitch in hertz, 0 (silent) to 20000 (default 1000)"));
    Add(m_keying.Farnsworth("Farnsworth factor, 0 to 99 (default 0)"));
    Add(CCliOption::Flag("--events",
                         "print every message of the player with the milliseconds\n"
                         "since the start",
                         [this] { m_bEvents = true; }));
    Add(m_keying.Timing("tutor (the tutor's own spacing, the default) or standard\n"
                        "(PARIS of 50 units, letter gaps of 3, word gaps of 7)"))
        .ShownAs("tutor|standard");
    Add(m_keying.EffectiveWpm("standard timing: the overall speed, with the characters\n"
                              "at --wpm and the gaps stretched (ARRL Farnsworth); implies\n"
                              "--timing standard"));
    Add(m_keying.RiseMs("shaped edges: a raised-cosine rise and fall of R ms, 1 to 10\n"
                        "(0, the default, for hard edges)"));
    Add(m_keying.LeadInMs("silence before the first element, 0 to 1000 ms (default 0)"));
    Add(CCliOption::Note(
        "  With any of the last four, the speed is 1 to 260 and the tone 100 to 3000 Hz.\n"));
    // The band conditions in one entry, named as render takes them: its help tells each.
    std::vector<CCliOption> band = m_keying.Band({});
    std::string names;
    std::string line = "     ";
    // Packs the names into indented lines. Each name brings its own leading blank and, except for
    // the last, a comma; it moves to a new line when it would bring the current one to 80
    // characters, so 70 plus a name of 10 wraps and 70 plus 9 stays.
    for (std::size_t i = 0; i < band.size(); ++i) {
        const std::string name = " " + band[i].NameAndValue() + (i + 1 < band.size() ? "," : "");
        if (line.size() + name.size() >= kHelpWidth) {
            names += line + "\n";
            line = "     ";
        }
        line += name;
    }
    Add(CCliOption::Note(names + line + "\n" +
                         "                       the code on the air, as 'quillon-cli render "
                         "--help' tells;\n"
                         "                       the same seed sounds as the same render\n"));
    // Only --band stays in the synopsis by name; the phrase added after the loop stands for the
    // others. The options are moved out here, so the names had to be collected before.
    for (CCliOption& option : band) {
        if (option.LongName() != "--band")
            option.NotInSynopsis();
        Add(std::move(option));
    }
    AddToSynopsis("[band conditions as render takes them]");
    AddToSynopsis("[TEXT]...");
}

// The finished-work message is fetched by a call and compared after the fixed cases. A number that
// matches nothing is still printed, so --events drops no message.
std::string CPlayCommand::DescribeMessage(unsigned message) {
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

int CPlayCommand::Run() {
    // The keyed sound only when asked for: otherwise the tutor's own tones, as ever.
    std::optional<SKeyingOptions> keying;
    std::optional<SBandConditions> band;
    std::string text;
    // A status other than 0 ends the command here; otherwise the call has filled in the text and,
    // where asked for, the keying and the band.
    if (const int code =
            m_keying.TakeSound(IAudioOutput::kSampleRate, false, Words(), keying, band, text))
        return code;
    // An empty text succeeds before the sound server is looked for, so it gives 0 even where there
    // is none.
    if (text.empty())
        return 0;
    std::string error;
    // Asked before the player exists, since the player would go on silently without a server and
    // the user would wait for nothing.
    if (!CPulseAudioOutput::Probe(error))
        return m_cli.Fail("no sound server: " + error);
    // The output and the queue are declared before the player, which is given pointers to both, so
    // they are destroyed after it.
    CWatchedOutput output;
    CMessageQueue queue;
    CCodeSoundGen player(&output);
    player.SetText(text);
    player.SetWPM(m_keying.Wpm());
    player.SetTone(m_keying.ToneHz());
    player.SetFarnsworth(m_keying.FarnsworthFactor());
    if (keying)
        player.SetKeying(*keying);
    if (band)
        player.SetBand(*band);
    player.SetNotifyWnd(&queue);
    CQuillonCli::SInterrupt* pInterrupt = m_cli.Interrupt();
    // Set before the start so that a signal arriving as the first element sounds already asks for
    // a stop instead of ending the program. Every way out of Run from here on clears it again.
    if (pInterrupt)
        pInterrupt->bDeferred = true;
    const auto start = std::chrono::steady_clock::now();
    if (player.Toggle() == 0) {
        if (pInterrupt)
            pInterrupt->bDeferred = false;
        return m_cli.Fail("the player could not be started");
    }
    bool stopped = false;
    for (;;) {
        // A signal, a lost server or an output that cannot be written: nothing more to hear.
        const bool interrupted = pInterrupt && pInterrupt->nSignal.load() != 0;
        // The stopped flag keeps this to one call: Toggle both starts and stops, and the stop
        // conditions stay true on later rounds.
        if (!stopped && player.IsRunning() &&
            (interrupted || !output.Failure().empty() || !m_cli.Out())) {
            player.Toggle();
            stopped = true;
        }
        // The wait is cut to 20 ms so that the stop conditions above are looked at again even
        // while the player sends nothing.
        const auto message = queue.Take(std::chrono::milliseconds(20));
        if (!message)
            continue;
        if (m_bEvents && m_cli.Out()) {
            // The time is counted to when the message was posted, not to when it is taken out, so
            // waiting in the queue does not distort it. The flush shows each line at once and lets
            // a write error be seen on the next round.
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(message->posted - start);
            m_cli.Out() << ms.count() << " " << DescribeMessage(message->nMessage) << "\n"
                        << std::flush;
        }
        // The only way out of the loop, after a requested stop as well.
        if (message->nMessage == QuillonMessage::kPlayFinished)
            break;
    }
    if (pInterrupt) {
        pInterrupt->bDeferred = false;
        // A signal outranks a failure of the sound server. SIGINT is 2 and gives 130, SIGTERM is
        // 15 and gives 143.
        if (const int signal = pInterrupt->nSignal.load())
            return 128 + signal;
    }
    if (const std::string failure = output.Failure(); !failure.empty())
        return m_cli.Fail("the code could not be heard: " + failure);
    // Playing stopped because standard output failed also ends here; CQuillonCli::FinishOutput
    // makes a 1 of it.
    return 0;
}
