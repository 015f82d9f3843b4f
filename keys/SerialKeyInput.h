#pragma once

#include "keys/KeyInput.h"
#include "keys/WakeableThread.h"
#include "sending/ModemLineParser.h"

#include <mutex>

// A key or paddles on a serial port's modem lines. DTR and RTS are raised to feed the
// contacts; a thread of its own waits for a change of DSR or CTS in TIOCMIWAIT, which the
// driver ends at each change, and hands the lines read with TIOCMGET to the parser. Stop
// wakes the wait with a signal (CWakeableThread).
class CSerialKeyInput : public IKeyInput {
public:
    explicit CSerialKeyInput(IKeyEventSink& sink);
    ~CSerialKeyInput() override;

    // The parser's paddle swap and straight key are set before Start.
    CModemLineParser& Parser() { return m_parser; }

    bool Start(const QString& device) override;
    void Stop() override;
    QString Error() const override;
    void SetFailureHandler(FailureHandler handler) override { m_onFailure = std::move(handler); }

    // The message for a device that cannot be opened, from errno: a missing device, no
    // permission (with the group that may open it: the device's own, or dialout), a port
    // in use or without hardware.
    static QString OpenError(const QString& device, int error);

private:
    void Read(const std::atomic<bool>& stop);
    void Fail(const QString& error);
    void Close();

    CModemLineParser m_parser;
    CWakeableThread m_thread;
    int m_fd = -1;
    QString m_strDevice;
    mutable std::mutex m_mutex;
    QString m_strError;
    FailureHandler m_onFailure;
};
