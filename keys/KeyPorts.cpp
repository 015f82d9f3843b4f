/*
 * Finds what a key can be read from: MIDI ports by asking the ALSA sequencer, serial devices by
 * reading folders. Both lists are built afresh on each call and nothing is kept between calls. The
 * MIDI side opens a sequencer client for the length of one query and closes it before returning.
 * The serial side opens no device and judges by node names and the type file in the tty class
 * folder.
 */
#include "keys/KeyPorts.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <alsa/asoundlib.h>

namespace {

// ALSA prints its own complaints to standard error; the tutor reports in its own words.
void QuietErrors(const char*, int, const char*, int, const char*, ...) {}

// Device names in the order of their numbers: ttyUSB2 before ttyUSB10.
void SortNaturally(QStringList& names) {
    // Cuts the name before its trailing digits, so that equal stems compare by number: ttyUSB10
    // becomes ("ttyUSB", 10) and sorts after ("ttyUSB", 2). A name without trailing digits gets
    // the number 0.
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name[digits - 1].isDigit())
            --digits;
        return std::pair{name.left(digits), name.mid(digits).toULongLong()};
    };
    std::sort(names.begin(), names.end(),
              [&](const QString& a, const QString& b) { return split(a) < split(b); });
}

// A ttyS* node exists for every port the kernel could drive; only those whose UART was
// found have a type other than 0. One whose type cannot be read is kept.
bool HasSerialPort(const QString& ttyClassFolder, const QString& name) {
    QFile type(ttyClassFolder + u'/' + name + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly))
        return true;
    return type.readAll().trimmed() != "0";
}

} // namespace

std::vector<CKeyPorts::SMidiPort> CKeyPorts::MidiPorts() {
    std::vector<SMidiPort> ports;
    snd_lib_error_set_handler(&QuietErrors);
    snd_seq_t* pSequencer = nullptr;
    if (snd_seq_open(&pSequencer, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0)
        return ports;
    snd_seq_client_info_t* pClient = nullptr;
    snd_seq_port_info_t* pPort = nullptr;
    snd_seq_client_info_alloca(&pClient);
    snd_seq_port_info_alloca(&pPort);
    // The query moves on to the client after the one set here, so -1 makes it begin at client 0;
    // the port query below is started the same way for each client.
    snd_seq_client_info_set_client(pClient, -1);
    // Both bits are needed: READ lets events be read from the port, SUBS_READ lets another client
    // subscribe to it.
    const unsigned wanted = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    while (snd_seq_query_next_client(pSequencer, pClient) >= 0) {
        const int client = snd_seq_client_info_get_client(pClient);
        if (client == SND_SEQ_CLIENT_SYSTEM)
            continue; // the timer and the announcements
        const QString clientName = QString::fromUtf8(snd_seq_client_info_get_name(pClient));
        snd_seq_port_info_set_client(pPort, client);
        snd_seq_port_info_set_port(pPort, -1);
        while (snd_seq_query_next_port(pSequencer, pPort) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(pPort);
            if ((caps & wanted) != wanted || (caps & SND_SEQ_PORT_CAP_NO_EXPORT))
                continue;
            ports.push_back(
                {clientName + u':' + QString::fromUtf8(snd_seq_port_info_get_name(pPort)), client,
                 snd_seq_port_info_get_port(pPort)});
        }
    }
    snd_seq_close(pSequencer);
    return ports;
}

QStringList CKeyPorts::MidiPortNames() {
    QStringList names;
    for (const SMidiPort& port : MidiPorts())
        names << port.strName;
    return names;
}

QStringList CKeyPorts::SerialDevices(const QString& devFolder, const QString& ttyClassFolder) {
    QStringList devices;
    const QDir byId(devFolder + QStringLiteral("/serial/by-id"));
    // Device nodes are not regular files, so Qt lists them only with the System filter.
    QStringList stable = byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    SortNaturally(stable);
    // An adapter listed here can come again below under its ttyUSB* or ttyACM* name, as the two
    // lists are not compared.
    for (const QString& name : stable)
        devices << byId.filePath(name);
    const QDir dev(devFolder);
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        QStringList names =
            dev.entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files);
        SortNaturally(names);
        for (const QString& name : names) {
            if (name.startsWith(QStringLiteral("ttyS")) && !HasSerialPort(ttyClassFolder, name))
                continue;
            devices << dev.filePath(name);
        }
    }
    return devices;
}
