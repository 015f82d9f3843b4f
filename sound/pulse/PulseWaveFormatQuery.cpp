/*
 * Decides whether a format can be recorded by mapping it to a PulseAudio sample spec and then
 * looking the source up on the server. A query that passes the first test opens its own
 * connection, which lasts only for that call.
 */
#include "sound/pulse/PulseWaveFormatQuery.h"

#include "sound/pulse/PulseConnection.h"
#include "sound/pulse/PulseSampleSpec.h"

#include <pulse/pulseaudio.h>

CPulseWaveFormatQuery::CPulseWaveFormatQuery(std::string applicationName)
    : m_strApplication(std::move(applicationName)) {}

bool CPulseWaveFormatQuery::IsInputFormat(std::uint32_t deviceNumber, const SWaveFormat& format) {
    m_strError.clear();
    // Tested first, so an unsupported format is refused without contacting the server.
    if (!PulseSampleSpec(format)) {
        m_strError = "The sound server has no such sample format";
        return false;
    }
    CPulseConnection connection(m_strApplication);
    if (!connection.Connect()) {
        m_strError = connection.ErrorText();
        return false;
    }
    bool found = false;
    const auto onInfo = [](pa_context*, const pa_source_info* pInfo, int eol, void* pFound) {
        if (!eol && pInfo)
            *static_cast<bool*>(pFound) = true;
    };
    const std::string source = PulseSourceName(deviceNumber);
    connection.Lock();
    // These two numbers are not server indexes, so they are looked up by name; any other number is
    // used as the source index itself.
    const bool named = deviceNumber == kWaveMapper || deviceNumber == kOutputMonitor;
    pa_operation* pOperation = named ? pa_context_get_source_info_by_name(
                                           connection.Context(), source.c_str(), onInfo, &found)
                                     : pa_context_get_source_info_by_index(
                                           connection.Context(), deviceNumber, onInfo, &found);
    const bool answered = connection.WaitOperation(pOperation);
    connection.Unlock();
    // With no error on the connection, a missing entry means that the source does not exist.
    if (!found)
        m_strError = connection.ErrorText().empty() ? "The sound server has no such input"
                                                    : connection.ErrorText();
    return answered && found;
}
