#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a key can be read from on this machine, for the Key page's lists.
class CKeyPorts {
public:
    struct SMidiPort {
        QString strName; // "client:port", as the learner's choice is stored
        int nClient = 0;
        int nPort = 0;
    };

    // The ALSA sequencer's ports that another program can read from (an adapter's MIDI
    // out), in client and port order; empty without a sequencer.
    static std::vector<SMidiPort> MidiPorts();
    static QStringList MidiPortNames();
    // The serial devices: the stable names in /dev/serial/by-id first, then ttyUSB*,
    // ttyACM* and the ttyS* that have a port behind them (their type in the tty class
    // folder is not 0), each in the order of its number. The folders are arguments so that
    // a test can give folders of its own.
    static QStringList
    SerialDevices(const QString& devFolder = QStringLiteral("/dev"),
                  const QString& ttyClassFolder = QStringLiteral("/sys/class/tty"));
};
