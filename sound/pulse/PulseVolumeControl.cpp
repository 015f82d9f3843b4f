/*
 * Reads and sets the volume of whatever output the server has as its default, over one PulseAudio
 * connection. Requests are asynchronous: the public calls lock the connection, start an operation
 * whose callback fills a local result, and wait for it before unlocking. SetVolume does nothing
 * until Open has succeeded, while GetVolume relies on the connection alone. Volumes are capped at
 * the normal level in both directions.
 */
#include "sound/pulse/PulseVolumeControl.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

CPulseVolumeControl::CPulseVolumeControl(std::string applicationName)
    : m_connection(std::move(applicationName)) {}

bool CPulseVolumeControl::ReadSink(SSinkVolume& sink) {
    const auto onInfo = [](pa_context*, const pa_sink_info* pInfo, int eol, void* pSink) {
        // PulseAudio ends an info reply with a call that has no entry and a nonzero eol, negative
        // on error.
        if (eol || !pInfo)
            return;
        auto* pResult = static_cast<SSinkVolume*>(pSink);
        pResult->bFound = true;
        pResult->nVolume = pa_cvolume_max(&pInfo->volume);
    };
    if (!m_connection.IsReady())
        return false;
    pa_operation* pOperation =
        pa_context_get_sink_info_by_name(m_connection.Context(), kSink, onInfo, &sink);
    if (!m_connection.WaitOperation(pOperation))
        return false;
    // The wait can succeed without an entry having come, so bFound decides and the error is set
    // here.
    if (!sink.bFound)
        m_connection.Fail(PA_ERR_NOENTITY, "The sound server has no output");
    return sink.bFound;
}

bool CPulseVolumeControl::Open(std::uint32_t& minimum, std::uint32_t& maximum) {
    if (!m_connection.Connect())
        return false;
    m_connection.Lock();
    SSinkVolume sink;
    const bool found = ReadSink(sink);
    m_connection.Unlock();
    if (!found)
        return false;
    m_bOpen = true;
    minimum = PA_VOLUME_MUTED;
    maximum = PA_VOLUME_NORM;
    return true;
}

bool CPulseVolumeControl::GetVolume(std::uint32_t& value) {
    m_connection.Lock();
    SSinkVolume sink;
    const bool found = ReadSink(sink);
    m_connection.Unlock();
    // An amplified output can read above normal: 80000 is reported as 65536. On failure value is
    // left alone.
    if (found)
        value = std::min<std::uint32_t>(sink.nVolume, PA_VOLUME_NORM);
    return found;
}

bool CPulseVolumeControl::SetVolume(std::uint32_t value) {
    if (!m_bOpen)
        return false;
    // One channel: the server applies it to every channel of whatever output is the
    // default now, which may have other channels than the one found at start-up.
    pa_cvolume volume;
    pa_cvolume_set(&volume, 1, std::min<std::uint32_t>(value, PA_VOLUME_NORM));
    struct SResult {
        bool bSuccess = false;
    } result;
    const auto onDone = [](pa_context*, int success, void* pResult) {
        static_cast<SResult*>(pResult)->bSuccess = success != 0;
    };
    m_connection.Lock();
    bool done = false;
    if (m_connection.IsReady()) {
        pa_operation* pOperation = pa_context_set_sink_volume_by_name(m_connection.Context(), kSink,
                                                                      &volume, onDone, &result);
        done = m_connection.WaitOperation(pOperation) && result.bSuccess;
        // The refusal is recorded only while the connection is still ready.
        if (!done && m_connection.IsReady())
            m_connection.FailFromContext("The sound server refused the volume");
    }
    m_connection.Unlock();
    return done;
}
