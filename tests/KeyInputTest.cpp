#include "keys/KeyPorts.h"
#include "keys/MidiKeyInput.h"
#include "keys/SerialKeyInput.h"
#include "keys/WakeableThread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <alsa/asoundlib.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Key events from a reader's thread, kept for the test's.
class CWaitingSink : public IKeyEventSink {
public:
    void OnKeyEvent(const SKeyEvent& event) override {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }
    // False when fewer than count events came within the deadline.
    bool WaitFor(std::size_t count, std::chrono::milliseconds deadline) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, deadline, [&] { return m_events.size() >= count; });
    }
    std::vector<SKeyEvent> Events() {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SKeyEvent> m_events;
};

// Runs what may block in a thread of its own; a call still running at the deadline ends
// the program with what it waited for, rather than leaving the test hanging.
void WithDeadline(const char* what, const std::function<void()>& call) {
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(10s) != std::future_status::ready) {
        std::fprintf(stderr, "Still waiting after 10 s for %s\n", what);
        std::fflush(stderr);
        std::_Exit(1);
    }
    done.get();
}

bool HaveSequencer() {
    return access("/dev/snd/seq", F_OK) == 0;
}

TEST(SerialKeyInputTest, AMissingDeviceIsNamedWithTheReason) {
    const struct {
        const char* device;
        std::vector<const char*> said;
    } kCases[] = {
        {"", {"No serial device is chosen", "Key page"}},
        {"/dev/ttyUSB-none-here", {"/dev/ttyUSB-none-here", "does not exist"}},
        {"/nonexistent/ttyS3", {"/nonexistent/ttyS3", "does not exist"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.device);
        CWaitingSink sink;
        CSerialKeyInput input(sink);
        WithDeadline("a serial input to refuse a missing device",
                     [&] { EXPECT_FALSE(input.Start(QString::fromUtf8(c.device))); });
        for (const char* text : c.said)
            EXPECT_TRUE(input.Error().contains(QString::fromUtf8(text)))
                << input.Error().toStdString();
        input.Stop();
        EXPECT_TRUE(sink.Events().empty());
    }
}

// The tests run as whoever runs them, often root, to whom every device opens: the refusal
// is made from the error number.
TEST(SerialKeyInputTest, NoPermissionNamesTheGroupThatMayOpenTheDevice) {
    const QString message = CSerialKeyInput::OpenError("/nonexistent/ttyS0", EACCES);
    EXPECT_TRUE(message.contains("/nonexistent/ttyS0")) << message.toStdString();
    EXPECT_TRUE(message.contains("dialout group")) << message.toStdString();
    EXPECT_TRUE(CSerialKeyInput::OpenError("/dev/ttyUSB0", EBUSY).contains("another program"));
}

// A pseudo-terminal has no modem lines (TIOCMGET and TIOCMIWAIT are refused), so the
// reading itself cannot be tried without a serial port; a pseudo-terminal is refused as
// one without them, at once.
TEST(SerialKeyInputTest, APseudoTerminalIsRefusedAsHavingNoModemLines) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const QString device = QString::fromLocal8Bit(ptsname(master));
    CWaitingSink sink;
    CSerialKeyInput input(sink);
    WithDeadline("a serial input to refuse a pseudo-terminal",
                 [&] { EXPECT_FALSE(input.Start(device)); });
    EXPECT_TRUE(input.Error().contains(device)) << input.Error().toStdString();
    EXPECT_TRUE(input.Error().contains("modem lines")) << input.Error().toStdString();
    close(master);
}

// The serial reader's thread waits in a call that only a change of the lines ends; Stop
// has to cut it short however soon after Start it comes. A read of an empty pipe blocks
// the same way.
TEST(WakeableThreadTest, StopEndsABlockingCall) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::atomic<int> interrupted{0};
    for (int round = 0; round < 200; ++round) {
        CWakeableThread thread;
        std::promise<void> started;
        const bool waitForStart = round % 2 == 0;
        thread.Start([&](const std::atomic<bool>& stop) {
            started.set_value();
            char byte = 0;
            while (!stop) {
                if (read(fds[0], &byte, 1) < 0 && errno == EINTR)
                    ++interrupted;
            }
        });
        if (waitForStart) {
            started.get_future().wait();
            std::this_thread::sleep_for(1ms); // into its read, as a reader between changes
        }
        WithDeadline("Stop to end a thread blocked in read", [&] { thread.Stop(); });
        EXPECT_FALSE(thread.Running());
    }
    EXPECT_GT(interrupted.load(), 0);
    close(fds[0]);
    close(fds[1]);
}

// On a real serial port the reader waits in TIOCMIWAIT, which only a change of its lines
// or the wake signal ends. Opening a port raises its DTR and RTS, which no test may do to
// a learner's devices unasked: the port is named in QUILLON_TEST_SERIAL_DEVICE.
TEST(SerialKeyInputTest, StopEndsTheWaitOnARealPort) {
    const QString device = qEnvironmentVariable("QUILLON_TEST_SERIAL_DEVICE");
    if (device.isEmpty())
        GTEST_SKIP() << "no QUILLON_TEST_SERIAL_DEVICE: no serial port of this machine is "
                        "opened unasked";
    CWaitingSink sink;
    CSerialKeyInput input(sink);
    ASSERT_TRUE(input.Start(device)) << input.Error().toStdString();
    std::this_thread::sleep_for(50ms); // into its wait
    WithDeadline("Stop to end the wait for the port's modem lines", [&] { input.Stop(); });
    // Whatever was down at the start is up again.
    std::size_t downs = 0;
    for (const SKeyEvent& event : sink.Events())
        downs += event.bDown ? 1 : 0;
    EXPECT_EQ(downs * 2, sink.Events().size());
}

TEST(MidiKeyInputTest, NoPortChosenIsSaid) {
    CWaitingSink sink;
    CMidiKeyInput input(sink);
    EXPECT_FALSE(input.Start(""));
    EXPECT_TRUE(input.Error().contains("No MIDI port is chosen")) << input.Error().toStdString();
    input.Stop();
}

TEST(MidiKeyInputTest, AMissingSequencerIsNamed) {
    if (HaveSequencer())
        GTEST_SKIP() << "/dev/snd/seq is present: a missing sequencer cannot be seen here";
    CWaitingSink sink;
    CMidiKeyInput input(sink);
    WithDeadline("a MIDI input to refuse a missing sequencer",
                 [&] { EXPECT_FALSE(input.Start("USB Keyer:USB Keyer MIDI 1")); });
    EXPECT_TRUE(input.Error().contains("/dev/snd/seq")) << input.Error().toStdString();
    EXPECT_TRUE(CKeyPorts::MidiPorts().empty());
    EXPECT_TRUE(CMidiKeyInput::SequencerError(-EACCES).contains("audio group"));
}

// A client of the test's own stands in for an adapter: its port is listed, the input
// connects to it, and the notes it sends arrive as key events after the pass-through
// messages have reached it.
TEST(MidiKeyInputTest, ReadsTheNotesOfAPortOnTheSequencer) {
    if (!HaveSequencer())
        GTEST_SKIP() << "/dev/snd/seq is absent: this machine has no ALSA sequencer";
    snd_seq_t* pAdapter = nullptr;
    ASSERT_GE(snd_seq_open(&pAdapter, "default", SND_SEQ_OPEN_DUPLEX, 0), 0);
    snd_seq_set_client_name(pAdapter, "Quillon test keyer");
    const int port = snd_seq_create_simple_port(
        pAdapter, "Paddles",
        SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ | SND_SEQ_PORT_CAP_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    ASSERT_GE(port, 0);
    const QString name = QStringLiteral("Quillon test keyer:Paddles");
    ASSERT_TRUE(CKeyPorts::MidiPortNames().contains(name));

    CWaitingSink sink;
    CMidiKeyInput input(sink);
    EXPECT_FALSE(input.Start("No such keyer:Port 9"));
    EXPECT_TRUE(input.Error().contains("No such keyer:Port 9")) << input.Error().toStdString();
    ASSERT_TRUE(input.Start(name)) << input.Error().toStdString();

    // The two pass-through messages, read with a deadline; the notice of the new
    // connection comes too.
    std::vector<std::pair<int, int>> received; // type, value
    for (int tries = 0; tries < 200 && received.size() < 2; ++tries) {
        if (snd_seq_event_input_pending(pAdapter, 1) <= 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        snd_seq_event_t* pEvent = nullptr;
        if (snd_seq_event_input(pAdapter, &pEvent) < 0)
            continue;
        if (pEvent->type == SND_SEQ_EVENT_CONTROLLER)
            received.push_back({pEvent->type, static_cast<int>(pEvent->data.control.param)});
        if (pEvent->type == SND_SEQ_EVENT_PGMCHANGE)
            received.push_back({pEvent->type, pEvent->data.control.value});
    }
    EXPECT_EQ(received, (std::vector<std::pair<int, int>>{{SND_SEQ_EVENT_CONTROLLER, 0},
                                                          {SND_SEQ_EVENT_PGMCHANGE, 0}}));

    for (const auto& [note, on] : {std::pair{1, true}, std::pair{1, false}, std::pair{2, true}}) {
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_source(&event, port);
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        if (on)
            snd_seq_ev_set_noteon(&event, 3, note, 100);
        else
            snd_seq_ev_set_noteoff(&event, 3, note, 0);
        snd_seq_event_output_direct(pAdapter, &event);
    }
    ASSERT_TRUE(sink.WaitFor(3, 5s)) << "waited 5 s for three key events";
    WithDeadline("a MIDI input to stop", [&] { input.Stop(); });
    std::vector<SKeyEvent> events = sink.Events();
    ASSERT_EQ(events.size(), 4u); // Stop lifts the dah held
    const bool downs[] = {true, false, true, false};
    const EKeyLine lines[] = {EKeyLine::Dit, EKeyLine::Dit, EKeyLine::Dah, EKeyLine::Dah};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].bDown, downs[i]) << i;
        EXPECT_EQ(events[i].line, lines[i]) << i;
    }
    snd_seq_close(pAdapter);
}

// The serial devices a learner can choose, from folders laid out as /dev and the tty class
// folder are: stable names first, then by kind and number; a ttyS* without a UART left out.
TEST(KeyPortsTest, ListsTheSerialDevicesWithAPortBehindThem) {
    QTemporaryDir dev;
    QTemporaryDir sys;
    ASSERT_TRUE(dev.isValid() && sys.isValid());
    const auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    };
    const auto writeType = [&](const char* name, const char* type) {
        ASSERT_TRUE(QDir(sys.path()).mkpath(name));
        QFile file(sys.filePath(QString::fromLatin1(name) + "/type"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(type);
    };
    for (const char* name : {"ttyS0", "ttyS1", "ttyS10", "ttyS2", "ttyUSB10", "ttyUSB2", "ttyACM0",
                             "tty1", "ttyprintk", "console"})
        touch(dev.filePath(name));
    writeType("ttyS0", "4\n");
    writeType("ttyS1", "0\n");
    writeType("ttyS10", "4\n");
    // ttyS2's type is not there: kept.
    ASSERT_TRUE(QDir(dev.path()).mkpath("serial/by-id"));
    ASSERT_TRUE(QFile::link(dev.filePath("ttyUSB2"),
                            dev.filePath("serial/by-id/usb-FTDI_FT232R_keyer-if00-port0")));
    const QStringList expected = {dev.filePath("serial/by-id/usb-FTDI_FT232R_keyer-if00-port0"),
                                  dev.filePath("ttyUSB2"),
                                  dev.filePath("ttyUSB10"),
                                  dev.filePath("ttyACM0"),
                                  dev.filePath("ttyS0"),
                                  dev.filePath("ttyS2"),
                                  dev.filePath("ttyS10")};
    EXPECT_EQ(CKeyPorts::SerialDevices(dev.path(), sys.path()).join('\n').toStdString(),
              expected.join('\n').toStdString());
    EXPECT_TRUE(CKeyPorts::SerialDevices(dev.filePath("none"), sys.path()).isEmpty());
}

} // namespace
