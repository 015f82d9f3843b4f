/*
 * Both queries open a sequencer handle of their own, list the ports afresh and close it again. A
 * device number is an index into that list, so it may mean another port once clients come or go.
 */
#include "sound/alsa/MidiOutputQuery.h"

#include <alsa/asoundlib.h>

#include <vector>

namespace {

struct SPort {
    int nClient;
    int nPort;
};

// Ports that take subscribed writes, in client and port order; the system client's
// timer and announcement ports are not outputs.
std::vector<SPort> OutputPorts(snd_seq_t* pSequencer) {
    std::vector<SPort> ports;
    snd_seq_client_info_t* pClient = nullptr;
    snd_seq_port_info_t* pPort = nullptr;
    // Stack memory, released when the function returns; allocated before the loops so that it does
    // not grow with each port.
    snd_seq_client_info_alloca(&pClient);
    snd_seq_port_info_alloca(&pPort);
    // The query looks for the next client above the one set, so -1 starts before the first.
    snd_seq_client_info_set_client(pClient, -1);
    while (snd_seq_query_next_client(pSequencer, pClient) >= 0) {
        const int client = snd_seq_client_info_get_client(pClient);
        if (client == SND_SEQ_CLIENT_SYSTEM)
            continue;
        snd_seq_port_info_set_client(pPort, client);
        // Reset for each client, or the search would go on from the previous client's last port.
        snd_seq_port_info_set_port(pPort, -1);
        while (snd_seq_query_next_port(pSequencer, pPort) >= 0) {
            const unsigned wanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
            // Both bits must be set; a port with only one of them is left out.
            if ((snd_seq_port_info_get_capability(pPort) & wanted) == wanted)
                ports.push_back({client, snd_seq_port_info_get_port(pPort)});
        }
    }
    return ports;
}

snd_seq_t* OpenSequencer() {
    snd_seq_t* pSequencer = nullptr;
    if (snd_seq_open(&pSequencer, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK) < 0)
        return nullptr;
    return pSequencer;
}

// ALSA prints its own complaints to standard error; the tutor reports in its own words.
void QuietErrors(const char*, int, const char*, int, const char*, ...) {}

} // namespace

int CMidiOutputQuery::CountOutputDevices() {
    // Set before opening, so that a failed open prints nothing either.
    snd_lib_error_set_handler(&QuietErrors);
    snd_seq_t* pSequencer = OpenSequencer();
    if (!pSequencer)
        return 0;
    const int count = static_cast<int>(OutputPorts(pSequencer).size());
    snd_seq_close(pSequencer);
    return count;
}

std::optional<std::string> CMidiOutputQuery::QueryCapabilities(int device) {
    snd_lib_error_set_handler(&QuietErrors);
    snd_seq_t* pSequencer = OpenSequencer();
    if (!pSequencer)
        return std::string(snd_strerror(-ENOENT));
    const std::vector<SPort> ports = OutputPorts(pSequencer);
    std::optional<std::string> error;
    // With two ports, devices 0 and 1 pass and 2 gets the ENODEV text.
    if (device < 0 || device >= static_cast<int>(ports.size())) {
        error = snd_strerror(-ENODEV);
    } else {
        snd_seq_port_info_t* pPort = nullptr;
        snd_seq_port_info_alloca(&pPort);
        // Asks for the port again, since it may have gone after the list was made.
        const int result = snd_seq_get_any_port_info(pSequencer, ports[std::size_t(device)].nClient,
                                                     ports[std::size_t(device)].nPort, pPort);
        if (result < 0)
            error = snd_strerror(result);
    }
    snd_seq_close(pSequencer);
    return error;
}
