/*
 * Subscribes a sequencer port of its own to the key's adapter and turns the events that arrive
 * into parser calls. Start runs Connect on the caller's thread and then leaves the sequencer and
 * the parser to a thread that runs Read. Stop wakes that thread through the pipe, joins it and
 * only then closes what it used. Reading can also end by itself, and then the thread lifts the
 * lines and calls the failure handler. The error text can be asked for while the thread writes it,
 * so a mutex guards it.
 */
#include "keys/MidiKeyInput.h"

#include "keys/KeyPorts.h"
#include "sending/SteadyMs.h"

#include <QCoreApplication>
#include <alsa/asoundlib.h>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

void QuietErrors(const char*, int, const char*, int, const char*, ...) {}

QString Tr(const char* text) {
    return QCoreApplication::translate("CMidiKeyInput", text);
}

QString SystemText(int error) {
    return QString::fromLocal8Bit(snd_strerror(error));
}

} // namespace

CMidiKeyInput::CMidiKeyInput(IKeyEventSink& sink) : m_parser(sink) {}

CMidiKeyInput::~CMidiKeyInput() {
    Stop();
}

QString CMidiKeyInput::SequencerError(int error) {
    const QString reason = SystemText(error);
    if (error == -ENOENT || error == -ENODEV || error == -ENXIO)
        return Tr("The ALSA sequencer is not available: /dev/snd/seq is missing (%1). Load "
                  "its kernel module (sudo modprobe snd-seq) or plug in the MIDI adapter.")
            .arg(reason);
    if (error == -EACCES || error == -EPERM)
        return Tr("No permission to open the ALSA sequencer /dev/snd/seq (%1): add your user "
                  "to the audio group (sudo adduser $USER audio) and log in again.")
            .arg(reason);
    return Tr("The ALSA sequencer /dev/snd/seq cannot be opened: %1.").arg(reason);
}

QString CMidiKeyInput::Error() const {
    const std::lock_guard lock(m_mutex);
    return m_strError;
}

bool CMidiKeyInput::Start(const QString& port) {
    // Ends an earlier run first, so that no thread uses the sequencer, the pipe or m_strPort while
    // Connect replaces them.
    Stop();
    {
        const std::lock_guard lock(m_mutex);
        m_strError.clear();
    }
    if (!Connect(port)) {
        // Connect can fail halfway, with the sequencer open but no pipe made; Close undoes what
        // there is and leaves the error text in place.
        Close();
        return false;
    }
    // A run that ended because its port went away leaves this true, and Read would then take no
    // events, so it is cleared before the thread begins.
    m_bEnded = false;
    m_thread = std::thread([this] { Read(); });
    return true;
}

bool CMidiKeyInput::Connect(const QString& port) {
    m_strPort = port;
    if (port.trimmed().isEmpty()) {
        Fail(Tr("No MIDI port is chosen: choose the key's adapter on the Key page of the "
                "configuration sheet."));
        return false;
    }
    snd_lib_error_set_handler(&QuietErrors);
    const int opened =
        snd_seq_open(&m_pSequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    if (opened < 0) {
        // Keeps Close from closing a client that was never opened.
        m_pSequencer = nullptr;
        Fail(SequencerError(opened));
        return false;
    }
    snd_seq_set_client_name(m_pSequencer, "Quillon key");
    m_nPort = snd_seq_create_simple_port(
        m_pSequencer, "Key", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (m_nPort < 0) {
        Fail(Tr("The ALSA sequencer gives the tutor no port: %1.").arg(SystemText(m_nPort)));
        return false;
    }
    snd_seq_addr_t source{};
    bool found = false;
    // Listed names are tried before addresses. When two adapters carry the same name, the first
    // one in the list is taken.
    for (const CKeyPorts::SMidiPort& listed : CKeyPorts::MidiPorts()) {
        if (listed.strName == port) {
            source.client = static_cast<unsigned char>(listed.nClient);
            source.port = static_cast<unsigned char>(listed.nPort);
            found = true;
            break;
        }
    }
    // Not a listed name, so it is read as an address: "24:0" gives client 24, port 0.
    if (!found)
        found = snd_seq_parse_address(m_pSequencer, &source, port.toUtf8().constData()) >= 0;
    if (!found) {
        Fail(Tr("The MIDI port \"%1\" was not found: plug in the key's adapter, or choose "
                "another port on the Key page of the configuration sheet.")
                 .arg(port));
        return false;
    }
    const int connected = snd_seq_connect_from(m_pSequencer, m_nPort, source.client, source.port);
    if (connected < 0) {
        Fail(Tr("The MIDI port \"%1\" cannot be read: %2.").arg(port, SystemText(connected)));
        return false;
    }
    m_nSourceClient = source.client;
    m_nSourcePort = source.port;
    SendPassThrough(source.client, source.port);
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        Fail(Tr("The MIDI input cannot start: %1.").arg(QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    return true;
}

void CMidiKeyInput::SendPassThrough(int client, int port) {
    // An adapter with no MIDI in takes nothing; it keys the same, so a refusal is no error.
    snd_seq_event_t event;
    for (bool program : {false, true}) {
        // One event serves both rounds, so it is cleared each time: the control change goes out
        // first, then the program change.
        snd_seq_ev_clear(&event);
        snd_seq_ev_set_source(&event, m_nPort);
        snd_seq_ev_set_dest(&event, client, port);
        snd_seq_ev_set_direct(&event);
        if (program)
            snd_seq_ev_set_pgmchange(&event, 0, 0);
        else
            snd_seq_ev_set_controller(&event, 0, 0, 0);
        snd_seq_event_output_direct(m_pSequencer, &event);
    }
}

void CMidiKeyInput::Read() {
    const int count = snd_seq_poll_descriptors_count(m_pSequencer, POLLIN);
    // One slot more than the sequencer needs: the last watches the pipe's read end, so that Stop
    // can end a poll that has no timeout.
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    snd_seq_poll_descriptors(m_pSequencer, fds.data(), static_cast<unsigned>(count), POLLIN);
    fds.back() = {m_wake[0], POLLIN, 0};
    for (;;) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            Fail(Tr("Reading the MIDI port \"%1\" failed: %2.")
                     .arg(m_strPort, QString::fromLocal8Bit(strerror(errno))));
            break;
        }
        // An end that was asked for is no failure, and Stop lifts the lines itself after the join,
        // so the code behind the loop is skipped.
        if (fds.back().revents != 0)
            return; // Stop
        snd_seq_event_t* pEvent = nullptr;
        int result = 0;
        // The sequencer was opened non-blocking, so this takes the waiting events until -EAGAIN
        // says there are none left, and poll waits again. HandleEvent sets m_bEnded when the
        // source goes away; result is then not negative, which is why the flag is tested apart
        // from it below.
        while (!m_bEnded && (result = snd_seq_event_input(m_pSequencer, &pEvent)) >= 0)
            HandleEvent(pEvent);
        // -ENOSPC: events were lost while the thread was late; the next ones still count.
        if (m_bEnded || (result < 0 && result != -EAGAIN && result != -ENOSPC)) {
            if (!m_bEnded)
                Fail(Tr("Reading the MIDI port \"%1\" failed: %2.")
                         .arg(m_strPort, SystemText(result)));
            break;
        }
    }
    // A key held when the adapter goes away sends no release, so it is lifted here, before the
    // handler is told. The handler runs on this thread and must not call Stop, which would join
    // the thread from itself.
    m_parser.ReleaseAll(SteadyMs());
    if (m_onFailure)
        m_onFailure(Error());
}

void CMidiKeyInput::HandleEvent(const void* pData) {
    const auto* pEvent = static_cast<const snd_seq_event_t*>(pData);
    const double now = SteadyMs();
    switch (pEvent->type) {
    case SND_SEQ_EVENT_NOTEON:
    case SND_SEQ_EVENT_NOTEOFF:
        m_parser.OnNote(pEvent->data.note.note, pEvent->data.note.velocity,
                        pEvent->type == SND_SEQ_EVENT_NOTEON, now);
        break;
    case SND_SEQ_EVENT_CONTROLLER:
        m_parser.OnControl(static_cast<int>(pEvent->data.control.param), now);
        break;
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
        // The adapter was unplugged, or another program took the connection away.
        if (pEvent->data.connect.sender.client == m_nSourceClient &&
            pEvent->data.connect.sender.port == m_nSourcePort) {
            Fail(Tr("The MIDI port \"%1\" went away.").arg(m_strPort));
            m_bEnded = true;
        }
        break;
    default:
        break;
    }
}

void CMidiKeyInput::Fail(const QString& error) {
    const std::lock_guard lock(m_mutex);
    m_strError = error;
}

void CMidiKeyInput::Stop() {
    // A thread that ended by itself is still joinable and must be joined too; the byte then stays
    // unread and goes with the pipe.
    if (m_thread.joinable()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = write(m_wake[1], &wake, 1);
        m_thread.join();
        m_parser.ReleaseAll(SteadyMs());
    }
    Close();
}

// Runs only while no thread is reading: after the join in Stop, or in Start before the thread is
// made. Each handle is reset once closed, so a second call does nothing.
void CMidiKeyInput::Close() {
    if (m_pSequencer) {
        snd_seq_close(m_pSequencer);
        m_pSequencer = nullptr;
    }
    for (int& fd : m_wake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    m_nPort = -1;
}
