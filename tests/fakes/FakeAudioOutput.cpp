/*
 * Collects samples and marks under one mutex, while atomic counters track how players open, close
 * and discard. The recording is kept across Opens, so stream positions run on from one player to
 * the next.
 */
#include "fakes/FakeAudioOutput.h"

#include <thread>

int CFakeAudioOutput::Open(IMarkSink* pMarks) {
    if (m_openDelay.count() > 0)
        std::this_thread::sleep_for(m_openDelay);
    if (m_nOpenResult != 0)
        return m_nOpenResult;
    // fetch_add returns the count before this Open, so anything but zero means another player has
    // not closed yet.
    if (m_nOpenNow.fetch_add(1) != 0)
        m_bOverlapped = true;
    ++m_nOpens;
    m_pMarks = pMarks;
    std::lock_guard lock(m_mutex);
    m_bDiscarding = false;
    return 0;
}

void CFakeAudioOutput::Close() {
    // A second Close in a row finds no mark sink and leaves the counts alone.
    if (m_pMarks) {
        m_nOpenNow.fetch_sub(1);
        ++m_nCloses;
    }
    m_pMarks = nullptr;
}

bool CFakeAudioOutput::Write(const std::uint8_t* pSamples, std::size_t count) {
    {
        std::lock_guard lock(m_mutex);
        if (m_bDiscarding)
            return true;
        m_samples.insert(m_samples.end(), pSamples, pSamples + count);
    }
    m_written.notify_all();
    if (count > m_nLargestWrite)
        m_nLargestWrite = count;
    // The sleep is outside the lock, so Discard and the readers can get in meanwhile; 9600 samples
    // at 96000 Hz and speedup 2 take 0.05 s.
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
    // Called after the lock is released, so the sink may read this object without a deadlock.
    if (m_pMarks)
        m_pMarks->OnMarkPlayed(token);
}

void CFakeAudioOutput::Discard() {
    std::lock_guard lock(m_mutex);
    if (m_nOpenNow.load() == 0)
        return;
    m_bDiscarding = true;
    ++m_nDiscards;
}

std::vector<std::uint8_t> CFakeAudioOutput::Samples() const {
    std::lock_guard lock(m_mutex);
    return m_samples;
}

std::vector<CFakeAudioOutput::SMark> CFakeAudioOutput::Marks() const {
    std::lock_guard lock(m_mutex);
    return m_marks;
}

bool CFakeAudioOutput::WaitForSamples(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_written.wait_for(lock, timeout, [&] { return m_samples.size() >= count; });
}
