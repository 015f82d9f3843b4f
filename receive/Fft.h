#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// An in-place radix-2 transform of a length fixed at construction, with its twiddles made
// once, for the power spectra the pitch is found in.
class CFft {
public:
    // size is a power of two.
    explicit CFft(std::size_t size);

    std::size_t Size() const { return m_nSize; }
    void Forward(std::vector<std::complex<double>>& data) const;

private:
    std::size_t m_nSize;
    std::vector<std::complex<double>> m_twiddles;
    std::vector<std::size_t> m_reversed;
};
