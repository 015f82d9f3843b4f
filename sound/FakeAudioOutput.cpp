/*
 * Samples and marks are stored under one mutex and read back as copies, while marks are answered
 * at once on the caller's own thread.
 */
#include "sound/FakeAudioOutput.h"

#include <thread>

int CFakeAudioOutput::Open(IMarkSink* pMarks) {
    if (m_nOpenResult != 0)
        return m_nOpenResult;
    // fetch_add returns the old count, so anything but 0 means an earlier Open has not been
    // closed.
    if (m_nOpenNow.fetch_add(1) != 0)
        m_bOverlapped = true;
    ++m_nOpens;
    m_pMarks = pMarks;
    return 0;
}

void CFakeAudioOutput::Close() {
    if (m_pMarks) {
        m_nOpenNow.fetch_sub(1);
        ++m_nCloses;
    }
    m_pMarks = nullptr;
}

bool CFakeAudioOutput::Write(const std::uint8_t* pSamples, std::size_t count) {
    {
        std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), pSamples, pSamples + count);
    }
    // Sleeps with the mutex released, so readers need not wait: 9600 samples at speedup 2 take
    // 0.05 s.
    if (m_dSpeedup > 0)
        std::this_thread::sleep_for(
            std::chrono::duration<double>(double(count) / kSampleRate / m_dSpeedup));
    return true;
}

void CFakeAudioOutput::Mark(std::uint64_t token) {
    {
        std::lock_guard lock(m_mutex);
        m_marks.push_back({token, m_samples.size()});
    }
    // Called unlocked, so the sink may call Marks() without deadlock.
    if (m_pMarks)
        m_pMarks->OnMarkPlayed(token);
}

std::vector<std::uint8_t> CFakeAudioOutput::Samples() const {
    std::lock_guard lock(m_mutex);
    return m_samples;
}

std::vector<CFakeAudioOutput::SMark> CFakeAudioOutput::Marks() const {
    std::lock_guard lock(m_mutex);
    return m_marks;
}
