#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

// Samples handed from one thread to another without either waiting: a single writer (a
// capture stream's thread) pushes, a single reader takes. When the reader falls more than
// the ring behind, the newest samples are dropped and counted, so the writer never blocks.
class CSampleRing {
public:
    // capacity is rounded up to a power of two.
    explicit CSampleRing(std::size_t capacity);

    // The writer's side: keeps as many of the samples as there is room for.
    void Push(const float* pSamples, std::size_t count);
    // The reader's side: moves up to most samples out, oldest first; returns how many.
    std::size_t Pop(float* pSamples, std::size_t most);
    // From the reader while the writer is stopped.
    void Clear();

    std::size_t Capacity() const { return m_nMask + 1; }
    // The samples waiting, from either side: exact for the side that asks, give or take
    // what the other is doing.
    std::size_t Size() const {
        return m_nWritten.load(std::memory_order_acquire) - m_nRead.load(std::memory_order_acquire);
    }
    std::size_t Dropped() const { return m_nDropped.load(std::memory_order_relaxed); }

private:
    std::size_t m_nMask;
    std::unique_ptr<float[]> m_samples;
    std::atomic<std::size_t> m_nWritten{0};
    std::atomic<std::size_t> m_nRead{0};
    std::atomic<std::size_t> m_nDropped{0};
};
