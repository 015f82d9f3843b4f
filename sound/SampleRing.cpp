/*
 * Two counters that only Push and Pop advance share the ring: each side stores its own with
 * release and loads the other's with acquire.
 */
#include "sound/SampleRing.h"

#include <algorithm>
#include <bit>

// The power-of-two size lets a mask replace the modulo: capacity 3 gives 4 slots and mask 3, and 0
// gives 2 slots.
CSampleRing::CSampleRing(std::size_t capacity)
    : m_nMask(std::bit_ceil(std::max<std::size_t>(capacity, 2)) - 1),
      m_samples(std::make_unique<float[]>(m_nMask + 1)) {}

void CSampleRing::Push(const float* pSamples, std::size_t count) {
    const std::size_t written = m_nWritten.load(std::memory_order_relaxed);
    const std::size_t read = m_nRead.load(std::memory_order_acquire);
    // The counters are never masked, so their unsigned difference stays right even after they
    // overflow.
    const std::size_t room = Capacity() - (written - read);
    const std::size_t take = std::min(count, room);
    for (std::size_t i = 0; i < take; ++i)
        m_samples[(written + i) & m_nMask] = pSamples[i];
    m_nWritten.store(written + take, std::memory_order_release);
    if (take < count)
        m_nDropped.fetch_add(count - take, std::memory_order_relaxed);
}

std::size_t CSampleRing::Pop(float* pSamples, std::size_t most) {
    const std::size_t read = m_nRead.load(std::memory_order_relaxed);
    const std::size_t written = m_nWritten.load(std::memory_order_acquire);
    const std::size_t take = std::min(most, written - read);
    for (std::size_t i = 0; i < take; ++i)
        pSamples[i] = m_samples[(read + i) & m_nMask];
    // Stored after the copy, so the writer cannot reuse a slot still being read.
    m_nRead.store(read + take, std::memory_order_release);
    return take;
}

void CSampleRing::Clear() {
    m_nRead.store(m_nWritten.load(std::memory_order_acquire), std::memory_order_release);
    m_nDropped.store(0, std::memory_order_relaxed);
}
