#pragma once

#include "keys/KeyInput.h"
#include "sending/MidiKeyParser.h"

#include <atomic>
#include <mutex>
#include <thread>

struct _snd_seq;

// A MIDI keyer adapter read through the ALSA sequencer: a client of its own whose port is
// connected from the chosen port. At connect it sends control change 0 of value 0 and
// program change 0, which put the common adapters into pass-through, so that the tutor
// does the timing. Events are read on a thread of its own that waits in poll on the
// sequencer's descriptors and on a pipe that Stop writes to.
class CMidiKeyInput : public IKeyInput {
public:
    explicit CMidiKeyInput(IKeyEventSink& sink);
    ~CMidiKeyInput() override;

    // The parser's paddle swap is set before Start.
    CMidiKeyParser& Parser() { return m_parser; }

    // The port by its listed name ("client:port"), or an address the sequencer takes
    // ("24:0").
    bool Start(const QString& port) override;
    void Stop() override;
    QString Error() const override;
    void SetFailureHandler(FailureHandler handler) override { m_onFailure = std::move(handler); }

    // The message for a sequencer that cannot be opened, from its negative error number.
    static QString SequencerError(int error);

private:
    bool Connect(const QString& port);
    void SendPassThrough(int client, int port);
    void Read();
    void HandleEvent(const void* pEvent);
    void Fail(const QString& error);
    void Close();

    CMidiKeyParser m_parser;
    _snd_seq* m_pSequencer = nullptr;
    int m_nPort = -1;
    int m_nSourceClient = -1;
    int m_nSourcePort = -1;
    QString m_strPort;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_bEnded{false};
    mutable std::mutex m_mutex;
    QString m_strError;
    FailureHandler m_onFailure;
};
