/*
 * The ring pointer doubles as the running state: Start sets it, Stop clears it, and Deliver pushes
 * only while it is set.
 */
#include "fakes/FakeLiveInput.h"

#include "sound/SampleRing.h"

bool CFakeLiveInput::Start(ELiveSource source, const std::string& name, int rate,
                           CSampleRing* pRing) {
    ++m_nStarts;
    m_source = source;
    m_strName = name;
    m_nRate = rate;
    m_nDelivered = 0;
    // A failed Start still records its arguments and counts as a start.
    m_strError = m_strFailure;
    m_pRing = m_strFailure.empty() ? pRing : nullptr;
    return m_pRing != nullptr;
}

void CFakeLiveInput::Stop() {
    m_pRing = nullptr;
}

bool CFakeLiveInput::Deliver(const float* pSamples, std::size_t count) {
    if (!m_pRing)
        return false;
    m_pRing->Push(pSamples, count);
    m_nDelivered += count;
    return true;
}
