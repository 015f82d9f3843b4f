/*
 * Decodes the Morse code of a sound file in two passes and prints the text or a JSON object. Run
 * opens the file, Decode reads it once to learn pitch and speed and again with those as hints, and
 * ReadOnce does each pass with a fresh receiver. The second pass needs a source that can be
 * rewound, so standard input is first copied to a temporary file. The helpers report their own
 * failures, and Run then only returns 1 without printing a result.
 */
#include "cli/ReceiveCommand.h"

#include "cli/CliContext.h"
#include "cli/DescriptorStreamBuf.h"
#include "export/SoundFileReader.h"
#include "receive/MorseReceiver.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kBlockFrames = 8192;

// Only the text is put in lower case, so the tail must be given that way: "CQ.MP3" ends with
// ".mp3".
bool EndsWith(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size())
        return false;
    std::string end = text.substr(text.size() - tail.size());
    for (char& ch : end)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return end == tail;
}

// One write may take only part of the data or be interrupted by a signal, so it goes on from where
// the last one stopped. When it returns false, errno still holds the reason for the caller's
// message.
bool WriteAll(int fd, const char* pData, std::size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, pData, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        pData += done;
        size -= std::size_t(done);
    }
    return true;
}

} // namespace

CReceiveCommand::CReceiveCommand(const CCliContext& context) : CCliCommand(context, "receive") {
    SetAbout("Read the Morse code in a sound file back as text: WAV, FLAC, Ogg and the other\n"
             "containers libsndfile reads, MP3 included where it decodes MP3. - reads\n"
             "standard input. The pitch (300 to 1200 Hz) and the speed (5 to 60 wpm,\n"
             "Farnsworth spacing too) are found from the sound, and changes are followed;\n"
             "the file is read twice, first for them, then to decode. A stretch that cannot\n"
             "be read is printed as *; silence and noise give an empty line.\n");
    AddToSynopsis("FILE|-");
    Add(CCliOption::Flag("--json",
                         "print the text, the pitch in hertz, the speed in words per\n"
                         "minute and the signal-to-noise ratio in 3000 Hz in dB as one\n"
                         "JSON object",
                         [this] { m_bJson = true; }));
    Add(CCliOption::Whole("--pitch", "HZ", 100, 3000,
                          "the pitch the code is near, 100 to 3000: only 50 Hz either side\n"
                          "of it is searched",
                          [this](int value) { m_nPitchHz = value; }));
    Add(CCliOption::Whole("--wpm", "N", 5, 60,
                          "the speed to start from, 5 to 60; changes are still followed",
                          [this](int value) { m_nWpm = value; }));
}

int CReceiveCommand::Run() {
    if (Words().size() != 1)
        return m_cli.Usage(Words().empty()
                               ? "receive needs a sound file, or - for standard input"
                               : "receive reads one sound file, not '" + Words()[1] + "'");
    const std::string& name = Words().front();
    CSoundFileReader reader;
    // Stays -1 for a named file, so that only a descriptor made here is closed.
    int spooled = -1;
    if (name == "-") {
        spooled = SpoolStandardInput();
        if (spooled < 0)
            return 1;
        if (!reader.OpenDescriptor(spooled)) {
            ::close(spooled);
            return m_cli.Fail("standard input: " + reader.ErrorString());
        }
    } else if (!reader.Open(name)) {
        std::string why = reader.ErrorString();
        if (EndsWith(name, ".mp3") && !CSoundFileReader::ReadsMp3())
            why += " (this libsndfile does not read MP3)";
        return m_cli.Fail(name + ": " + why);
    }
    SResult result;
    const bool decoded = Decode(reader, name == "-" ? "standard input" : name, result);
    // Closed only after Decode, which still reads through this descriptor in both passes.
    if (spooled >= 0)
        ::close(spooled);
    if (!decoded)
        return 1;
    // The line break is added to an empty text too, so silence prints an empty line.
    m_cli.Out() << (m_bJson ? FormatJson(result) : result.text + "\n");
    return 0;
}

// Returns a descriptor the caller must close, set back to the start of the data, or -1 when the
// failure has already been reported.
int CReceiveCommand::SpoolStandardInput() {
    const QByteArray folder = QDir::tempPath().toLocal8Bit();
    // A file opened this way has no name in the folder and is gone once its descriptor is closed,
    // however the program ends.
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A file system without unnamed files: a named one, unlinked at once.
        std::string pattern = folder.toStdString() + "/quillon-receive-XXXXXX";
        // mkostemp writes the name it chose over the X's, so the pattern has to be a string that
        // can be changed, and unlink then finds the real name in it.
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(pattern.c_str());
    }
    if (fd < 0) {
        m_cli.Fail(std::string("cannot make a file to hold standard input: ") +
                   std::strerror(errno));
        return -1;
    }
    std::istream& in = m_cli.In();
    std::vector<char> chunk(65536);
    // The last read usually comes up short and fails, yet still delivers bytes, which gcount
    // tells. Of 70000 bytes the first read brings 65536, the second fails with 4464 that must be
    // kept, and the third brings none and ends the loop.
    while (in.read(chunk.data(), std::streamsize(chunk.size())) || in.gcount() > 0) {
        if (!WriteAll(fd, chunk.data(), std::size_t(in.gcount()))) {
            m_cli.Fail(std::string("cannot hold standard input: ") + std::strerror(errno));
            ::close(fd);
            return -1;
        }
    }
    // Reaching the end of the input sets other flags; only a real read error sets bad.
    if (in.bad()) {
        m_cli.Fail("standard input: " + CDescriptorStreamBuf::ErrorTextOf(in));
        ::close(fd);
        return -1;
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// The options serve as hints for the first pass only; the second starts from what the first found,
// and its text and figures replace the earlier ones.
bool CReceiveCommand::Decode(CSoundFileReader& reader, const std::string& name, SResult& result) {
    SReceiveHints hints;
    hints.dPitchHz = m_nPitchHz;
    hints.dWpm = m_nWpm;
    SReceiveHints next;
    if (!ReadOnce(reader, name, hints, &next, result))
        return false;
    if (result.dPitchHz == 0)
        return true; // nothing heard: a second reading would hear nothing either
    if (!reader.Rewind()) {
        m_cli.Fail(name + ": " + reader.ErrorString());
        return false;
    }
    return ReadOnce(reader, name, next, nullptr, result);
}

// The result is written only after the whole file has been read, so a read error leaves it as it
// was. A null pNext means that no further reading follows.
bool CReceiveCommand::ReadOnce(CSoundFileReader& reader, const std::string& name,
                               const SReceiveHints& hints, SReceiveHints* pNext, SResult& result) {
    CMorseReceiver receiver(reader.SampleRate(), hints);
    std::vector<float> block(kBlockFrames);
    std::string text;
    while (const std::size_t got = reader.Read(block.data(), block.size())) {
        receiver.Feed(block.data(), got);
        text += receiver.TakeText();
    }
    // Read gives 0 both at the end and on an error; the error text tells the two apart.
    if (!reader.ErrorString().empty()) {
        m_cli.Fail(name + ": " + reader.ErrorString());
        return false;
    }
    // Finish comes before the last TakeText, so that characters still held back at the end of the
    // sound are part of the text.
    receiver.Finish();
    result.text = text + receiver.TakeText();
    result.dPitchHz = receiver.PitchHeardHz();
    result.dWpm = receiver.WpmHeard();
    result.dSnrDb = receiver.SnrDbHeard();
    if (pNext)
        *pNext = receiver.HintsForSecondReading();
    return true;
}

// The figures with one decimal (the pitch whole), as Qt's writer would give them all the
// digits of the nearest double; the text is escaped by Qt.
std::string CReceiveCommand::FormatJson(const SResult& result) {
    // Without a pitch the three figures have no meaning and are written as null, while the text is
    // still given.
    const bool heard = result.dPitchHz > 0;
    const auto figure = [heard](double value, int decimals) {
        if (!heard)
            return std::string("null");
        char text[32];
        // to_chars writes a point whatever the locale, as JSON demands, and rounds: 19.96 with one
        // decimal becomes 20.0.
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        return std::string(text, end.ptr);
    };
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromStdString(result.text)})
                                 .toJson(QJsonDocument::Compact);
    // A QJsonDocument holds an array or an object but no bare string, so the text is wrapped in an
    // array and the brackets are cut off: ["CQ"] has 6 characters, and the 4 from index 1 are the
    // quoted string.
    const std::string text = array.mid(1, array.size() - 2).toStdString();
    return "{\"text\": " + text + ", \"pitch_hz\": " + figure(result.dPitchHz, 0) +
           ", \"wpm\": " + figure(result.dWpm, 1) + ", \"snr_db\": " + figure(result.dSnrDb, 1) +
           "}\n";
}
